/*
 * Checks how the language is chosen, how texts are looked up and filled, and how a damage number
 * is split into digits. A choice made by the player is saved and outranks the device's locale, so
 * the tests set a locale, start the tables and restart in that order.
 */
#include "data/localize_data.h"
#include "engine/device/device.h"
#include "save/options.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace {

using L::E;

class LocalizeTest : public SaveTest {
protected:
    static void startOn(std::string_view locale) {
        // The locale must be set before L::Init, which settles the language.
        engine::device::setLocale(locale);
        // The key appears twice on purpose: the first row wins. The second of the three tables is
        // left empty, so button texts are missing.
        const auto table = DO_Excel_Localize::load({"t", "key\tja\ten\tfr\n"
                                                         "数\t[0]と[0]と[1]\t[0] of [1]\t[0] sur [1]\n"
                                                         "数\tlater\tlater\tlater\n"});
        L::Init({table, {}, table});
    }
};

TEST_F(LocalizeTest, TheDeviceDecidesUntilThePlayerChooses) {
    // French has texts but is not picked from the device; only the player can choose it.
    const std::pair<const char*, E> devices[] = {{"ja_JP", E::JA}, {"zh", E::ZHCN}, {"zh-TW", E::ZHTW},
                                                 {"de_DE", E::DE}, {"pt", E::EN},   {"fr_FR", E::EN}};
    for (const auto& [locale, language] : devices) {
        startOn(locale);
        EXPECT_EQ(L::GetContry(), language) << locale;
    }

    const std::string& english = L::Main("数");
    L::ChangeLocalize(E::FR);
    // The reference taken before the change still reads the English text.
    EXPECT_EQ(english, "[0] of [1]");
    DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
    restart();
    startOn("ja");
    EXPECT_EQ(L::Main("数", 1, 2), "1 sur 2");
    EXPECT_EQ(L::GetContryStr(), "fr");
    // Compares with the device, now Japanese, and not with the player's French.
    EXPECT_TRUE(L::EqualDeviceContry(E::KO, E::JA));
    EXPECT_FALSE(L::IsContryKanji2());
}

TEST_F(LocalizeTest, ASavedNumberThatNamesNoLanguageLeavesTheChoiceToTheDevice) {
    for (const int saved : {12, 99, -7}) {
        DataVI59W::SetLen(saved);
        startOn("fr_FR");
        EXPECT_EQ(L::GetContry(), E::EN) << saved;
        EXPECT_EQ(L::Main("数"), "[0] of [1]") << saved;
    }
}

TEST_F(LocalizeTest, FillsPlaceholdersAndRecordsMissingKeys) {
    const LogCapture log;
    startOn("ja");
    // Placeholders are filled in order: [0] becomes "[1]", and the next step turns that into 7 as
    // well.
    EXPECT_EQ(L::Main("数", "[1]", 7), "7と7と7");
    EXPECT_EQ(L::Button("数"), "");
    EXPECT_TRUE(log.errors.empty());
    // A missing item text gives back its key and logs an error, unlike a missing button text,
    // which is empty and silent. Both are recorded.
    EXPECT_EQ(L::Item("無"), "無");
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(engine::log::missing(), (std::vector<std::string>{"button text:数", "item text:無"}));

    L::ChangeLocalize(E::KO);
    // The table has no Korean column, so the text is empty and doesn't fall back to another
    // language.
    EXPECT_EQ(L::Main("数"), "");
}

TEST(DamageDigitsTest, ComeLowestFirst) {
    EXPECT_EQ(L::TaniA(0.7), std::vector{0});
    EXPECT_EQ(L::TaniA(1000), (std::vector{0, 0, 0, 1}));
    EXPECT_EQ(L::TaniA(1234.9), (std::vector{4, 3, 2, 1}));
    // floor(-15.5) is -16, whose last digit gives -6.
    EXPECT_EQ(L::TaniA(-15.5), std::vector{-6}) << "one digit, of floor(t), negated";
}

} // namespace
