// Where the built assets are: `assets/` beside the program, or `../share/swordward/` once installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// The full path of an asset such as "tables/items.tsv".
std::string path(std::string_view asset);
// The asset's bytes, or nothing when it cannot be read.
std::optional<std::string> read(std::string_view asset);
// The files directly in a folder, as assets ("text/main/shop.tsv"), sorted.
std::vector<std::string> list(std::string_view folder);
// How often any of these has been called, by which a benchmark tells that a frame loaded nothing.
int accessCount();

// Logs an error, once for each asset, and records it as missing.
void reportMissing(std::string_view asset);

} // namespace engine::assets
