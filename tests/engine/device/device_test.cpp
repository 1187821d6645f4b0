/*
 * Checks the device layer: the language read from a locale, which addresses may be opened, and the
 * free storage of the data folder. These are process-wide, so what one call sets is seen by the
 * next.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

namespace device = engine::device;

TEST(Device, ReadsTheLanguageFromAnyFormOfLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "Japanese"},
        {"de@euro", "German"},
        {"zh", "Chinese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh-HK", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
        {"pt-BR", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"", "English"},
    };
    for (const auto& [locale, name] : cases) {
        device::setLocale(locale);
        EXPECT_EQ(device::languageName(device::language()), name) << locale;
    }
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    EXPECT_TRUE(device::openUrl("https://example.org/privacy"));
    for (const char* refused : {"", "--help", "/bin/sh", "file:///bin/sh"})
        EXPECT_FALSE(device::openUrl(refused)) << refused;
    // The four refused calls must leave the last opened address as it was.
    EXPECT_EQ(device::lastOpenedUrl(), "https://example.org/privacy");
}

TEST(Device, FreeStorageIsUnknownForAFolderThatIsNotThere) {
    device::setDataFolder(testing::TempDir());
    EXPECT_TRUE(device::freeStorageBytes());
    device::setDataFolder(testing::TempDir() + "no/such/folder/");
    EXPECT_FALSE(device::freeStorageBytes());
    // Puts the shared folder setting back to empty for later tests.
    device::setDataFolder("");
}
