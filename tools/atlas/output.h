// The files that the engine reads: page_N.png and atlas.tsv.
#pragma once

#include "packing.h"

namespace atlas {

// Throws std::runtime_error when a file cannot be written.
void write(const std::vector<Picture>& pictures, const Atlas& atlas, const std::filesystem::path& folder);

} // namespace atlas
