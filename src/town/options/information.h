// The buttons of the options menu that only show a box or open a page. Each plays the click.
#pragma once

namespace OptionInformation {

void BUTTON_Hint();
void BUTTON_Credit();
// The plans and the update history.
void BUTTON_UpdInfo();
// The licences of what the game is built on.
void BUTTON_Copyright();
// Asks before it opens the policy in the browser.
void BUTTON_Privacy();
// Opens the store's review page.
void BUTTON_Rebyu();
void BUTTON_Share();

} // namespace OptionInformation
