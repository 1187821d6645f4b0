// The game's own source files as text, for checks that the code names only content that exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The paths of all headers and sources, from src/.
std::vector<std::string> gameSourcePaths();
std::string readGameSource(std::string_view path);
