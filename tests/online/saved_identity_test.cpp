/*
 * Checks what identity and version data survive a restart. Ids set through PlayerIDMana travel in
 * the main record's uuid list as own id, backend id and number, and deleting the own id also drops
 * the number.
 */
#include "online/app_version.h"
#include "online/player_ids.h"
#include "support/save_test.h"

using SavedIdentity = SaveTest;

TEST_F(SavedIdentity, TheOwnIdLastsUntilItIsDeleted) {
    PlayerIDMana::SetNID(42);
    const std::string own = PlayerIDMana::GetUID();
    EXPECT_EQ(own.size(), 32U);
    EXPECT_EQ(own.find_first_not_of("0123456789abcdef"), std::string::npos);
    PlayerIDMana::SetZandriUID("backend");
    mainRecord().Save();
    restart();
    EXPECT_EQ(mainRecord().uuid.value(), (std::vector<std::string>{own, "backend", "42"}));
    EXPECT_EQ(PlayerIDMana::GetNID(), 42);

    PlayerIDMana::DeleteUID();
    EXPECT_EQ(PlayerIDMana::GetNID(), -1);
    EXPECT_NE(PlayerIDMana::GetUID(), own);
}

TEST_F(SavedIdentity, AVersionIsRecordedWhenItDiffersFromTheLast) {
    using namespace SystemDataInit;
    EXPECT_EQ(GetMaxVer(), 0);
    // The last entry, 999, differs from the running version, so that version is appended although
    // it is already in the list. The second Init finds it last and adds nothing.
    mainRecord().VerList.value() = {AppVerInt, 999};
    Init();
    Init();
    runFrames(1);
    restart();
    EXPECT_EQ(mainRecord().VerList.value(), (std::vector{AppVerInt, 999, AppVerInt}));
    EXPECT_EQ(GetMaxVer(), 999);
}
