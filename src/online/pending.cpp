/*
 * Definitions that do no network work: nobody counts as logged in, no update is due, and jobs,
 * events and id requests do nothing.
 */
#include "online/app_version.h"
#include "online/backend/backend_client.h"
#include "online/player_ids.h"

bool ZandriMana::isLoggedIn() {
    return false;
}
void ZandriMana::UpdRunFunc(int, float) {}
void ZandriMana::SetEvent(std::string_view, int) {}
// Runs success before it returns and never uses the second callback.
void ZandriMana::SetToukei_Slime_Fast(const engine::Action& success, const engine::Action&) {
    success();
}

void PlayerIDMana::GetNIDServerRun() {}
void ZandriMana::InstInit() {}

bool SystemDataInit::CheckVerUpd(bool) {
    return false;
}
void ZandriMana::SetData(int) {}
