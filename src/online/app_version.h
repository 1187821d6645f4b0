// The app's version, the versions that have run this save, and the prompt to update.
#pragma once

#include <string_view>

namespace SystemDataInit {

// As the player sees it, and as rules and the backend compare it.
inline constexpr std::string_view AppVerStr = "1.4.1";
inline constexpr int AppVerInt = 141;

// Records the running version in the save, unless it was the last to run it.
void Init();
// The first, the latest and the highest version recorded; 0 when there is none.
int GetFirstVer();
int GetLastVer();
int GetMaxVer();

// Shows the update prompt if one is due; with `ifBatuOFF`, only one that cannot be closed. True when it
// cannot be, and the caller must not go on. A ban, or a save that a newer version has run, always forces it.
bool CheckVerUpd(bool ifBatuOFF);

} // namespace SystemDataInit
