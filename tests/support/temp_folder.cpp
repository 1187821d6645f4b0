/*
 * Creates a uniquely named folder under the system's temporary directory, lists its files, and
 * removes it on destruction.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "swordward-test-XXXXXX") {
    // Replaces the six X characters in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_))
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(path_));
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}
