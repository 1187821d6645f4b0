// Statistics and the rankings by them: highest first, counted from 0. The last write wins and shows at once.
#pragma once

#include "service/database.h"

#include <vector>

namespace service::leaderboards {

struct Entry {
    std::string player;
    std::string displayName;
    std::int64_t position;
    std::int64_t value;
};

void write(Database& db, std::string_view player, std::string_view statistic, int value);

std::int64_t playerCount(Database& db, std::string_view statistic);
std::vector<Entry> from(Database& db, std::string_view statistic, std::int64_t position, int count);
// With the player as near the middle as the ends allow. Empty for a player with no value.
std::vector<Entry> around(Database& db, std::string_view statistic, std::string_view player, int count);

} // namespace service::leaderboards
