/*
 * Checks the small text helpers: lists and maps written as text, lists that grow by index, fields
 * and blocks cut out of a string, and times converted both ways. The expected strings are exact,
 * since a stored text has to keep its form.
 */
#include "shell/util/collections.h"
#include "shell/util/log.h"
#include "shell/util/strings.h"
#include "shell/util/time.h"

#include <gtest/gtest.h>

TEST(CollectionTexts, HaveTheFormThatTheServiceStores) {
    EXPECT_EQ(QVRLog::GetStr(std::vector<int>()), "[]");
    EXPECT_EQ(QVRLog::GetStr(std::vector{1.5, 2.0, 100000.0, 0.1 + 0.2, 1e15}), "[1.5,2,100000,0.3,1E+15]");
    // The map keeps the order of insertion, so 3 comes before 1.
    const engine::OrderedMap<int, int> map{{3, 7}, {1, 2}};
    EXPECT_EQ(QVRLog::GetStr(map), "[3:7,1:2]");
    EXPECT_EQ(QVRLog::GetStrKey(map), "[3,1]");
    const int five = 5;
    EXPECT_EQ(QVRLog::strList(std::vector<const int*>{nullptr, &five}), "[,5]");
}

TEST(IdLists, GrowOnWritingOnly) {
    std::vector list{1};
    // Writing at index 2 fills index 1 with -1, and adding at index 4 fills with 0. The read at
    // index 5 gives 0 and leaves the list at five elements.
    OtherExtension::Set_ForceID_FillX(list, 2, 9, -1);
    OtherExtension::Add_ForceID_Fill0(list, 4, 3);
    OtherExtension::Add_ForceID_Fill0(list, 0, 3);
    EXPECT_EQ(OtherExtension::Get_ForceID_No0(list, 5), 0);
    EXPECT_EQ(list, (std::vector{4, -1, 9, 0, 3}));
}

TEST(Texts, AreCutAtFieldsBlocksAndWholeCharacters) {
    EXPECT_EQ(QVRStr::GetStrParameter("id:5,lv:12", "id"), "5");
    // A field without a value gives an empty text, unlike a field that is absent.
    EXPECT_EQ(QVRStr::GetStrParameter("id:5,lv:", "lv"), "");
    EXPECT_EQ(QVRStr::GetStrParameter("id:5", "lv"), std::nullopt);
    EXPECT_EQ(QVRStr::MaxSubstring("大きな剣", 2), "大き");
    EXPECT_EQ(QVRStr::GetStrBlockA("[a][bc][", '[', ']'), (std::vector<std::string>{"a", "bc", ""}));
    // Zero and negative numbers have length 0 here.
    for (const auto& [number, digits] : {std::pair{-5, 0}, {0, 0}, {9, 1}, {10, 2}, {2147483647, 10}})
        EXPECT_EQ(QVRNum::GetIntLength(number), digits);
}

TEST(StoredTimes, AreWholeSecondsOfUtc) {
    // The fraction is dropped, so the way back gives the whole second.
    const DateTime moment = QVRTime::FromUnixTime(1709622249.7);
    EXPECT_EQ(QVRTime::strDataTime(moment), "2024/3/5 7:4:9");
    EXPECT_EQ(QVRTime::ToUnixTime(moment), 1709622249);
}
