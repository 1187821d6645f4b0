/*
 * Parses count ranges into a start and a width, and reports bad text as an empty optional instead
 * of throwing.
 */
#include "data/tables/range_text.h"

#include "engine/core/strings.h"
#include "shell/util/strings.h"

std::optional<RandRangeInt> parseRange(std::string_view text) {
    const auto ends = engine::split(text, '-');
    const auto low = engine::parseNumber<int>(QVRStr::trimmed(ends.front()));
    const auto high = engine::parseNumber<int>(QVRStr::trimmed(ends.back()));
    // Without a dash, front and back are the same piece: "3" gives num 3 and r 0, "2-4" gives num
    // 2 and r 2.
    if (ends.size() > 2 || !low || !high || *high < *low) return {};
    return RandRangeInt{*low, *high - *low};
}

std::optional<DO_Excel_MapEnemyGroup::Param::GroundAirTiems> parseCountRange(std::string_view text) {
    const auto parts = engine::split(text, ',');
    const auto first = parseRange(parts.front());
    const auto air = parseRange(parts.back());
    if (parts.size() > 2 || !first || !air) return {};
    // A single part fills the shared pair; "1,2-3" gives cg 1, cgr 0, ca 2 and car 1.
    if (parts.size() == 1) return {{.cga = first->num, .cgar = first->r}};
    return {{.cg = first->num, .cgr = first->r, .ca = air->num, .car = air->r}};
}
