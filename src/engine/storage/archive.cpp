/*
 * Lists the files below a folder and packs such a list into a zip archive with libzip. listFiles
 * yields entries that hold both the path to read and the name to store, and writeZip adds them in
 * the order given. Nothing reaches the target until the archive is closed, so a failure while
 * adding simply discards it.
 */
#include "engine/storage/archive.h"

#include "engine/storage/errors.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint32_t kHighestCompression = 9;

bool add(zip_t* archive, const FolderEntry& entry) {
    zip_source_t* source = zip_source_file(archive, entry.path.c_str(), 0, 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // A source belongs to the archive only once it has been added; until then it must be freed
        // here.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                    kHighestCompression) == 0;
}

} // namespace

std::vector<FolderEntry> listFiles(const std::string& folder) {
    std::vector<FolderEntry> files;
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // symlink_status looks at the link itself, so a link to a regular file is passed over.
            if (!fs::is_regular_file(entry.symlink_status())) continue;
            files.push_back(
                {entry.path(), entry.path().lexically_relative(folder).generic_string(), entry.file_size()});
        }
    } catch (const fs::filesystem_error& error) {
        throw Error("cannot list " + folder + ": " + error.code().message());
    }
    // Directory iteration has no set order; sorting makes the result the same for the same files.
    std::ranges::sort(files, {}, &FolderEntry::name);
    return files;
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    // A failure, such as a missing path, also gives false.
    return fs::equivalent(first, second, ignored);
}

void writeZip(const std::string& path, std::span<const FolderEntry> entries) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw Error("cannot create " + path);

    const bool added =
        std::ranges::all_of(entries, [&](const FolderEntry& entry) { return add(archive.get(), entry); });
    // When closing fails the archive stays open, so its message can still be read and the pointer
    // then discards it.
    if (!added || zip_close(archive.get()) != 0)
        throw Error("cannot write " + path + ": " + zip_strerror(archive.get()));
    // Closing has freed it.
    static_cast<void>(archive.release());
}

} // namespace engine::storage
