// What a display name may hold. Other players' games show it in a rich-text label, so it may hold no tag, and
// on every player's leaderboard, so it must show as something, and hold nothing that breaks a line, turns the
// text around, hides or piles up over its neighbours.
#pragma once

#include <string_view>

namespace service {

// 1 to 24 code points, not beginning with a mark, of which at least one is a visible letter, digit, symbol or
// punctuation.
bool isFitDisplayName(std::string_view name);

} // namespace service
