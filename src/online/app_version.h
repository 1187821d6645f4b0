// The app's version, and the versions that have run this save.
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

// Shows the update prompt if one is due; with `ifBatuOFF`, only one that cannot be closed. True for such a
// one.
bool CheckVerUpd(bool ifBatuOFF);

} // namespace SystemDataInit
