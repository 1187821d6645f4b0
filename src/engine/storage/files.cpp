/*
 * Reads and replaces whole files through descriptors that close themselves. A write goes to a
 * temporary file beside the target, is synced, takes the real name by a rename, and the folder is
 * synced last; that order is what leaves either the old or the new bytes after a crash. System
 * calls go through one replaceable object, except access, unlink and the close in a destructor.
 */
#include "engine/storage/files.h"

#include "engine/storage/errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace engine::storage {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

SystemCalls realCalls;
SystemCalls* calls = &realCalls;

FileError::Cause causeOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return FileError::Cause::Full;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::Cause::Denied;
    default: return FileError::Cause::Other;
    }
}

// The default `errno` is read at the call, before building the message can change it.
[[noreturn]] void fail(const char* action, const std::string& path, int cause = errno) {
    throw FileError(std::string("cannot ") + action + ' ' + path + ": " +
                        std::generic_category().message(cause),
                    causeOf(cause));
}

class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), file_(calls->open(path_.c_str(), flags | O_CLOEXEC, kPrivateFile)) {
        if (file_ < 0) fail("open", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (file_ >= 0) ::close(file_);
    }

    std::string readAll() {
        std::string bytes;
        std::array<char, 16384> buffer;
        // Zero ends the file. An interrupted read gives -1 with EINTR and is simply tried again.
        while (const ssize_t count = calls->read(file_, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) fail("read", path_);
            if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = calls->write(file_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) fail("write", path_);
            // Zero bytes taken from a non-empty rest would loop for ever, so it counts as a full
            // disk.
            if (count == 0) fail("write", path_, ENOSPC);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void syncAndClose() {
        // EINVAL: this file system has nothing to sync, as some say of their folders.
        if (calls->fsync(file_) != 0 && errno != EINVAL) fail("sync", path_);
        // The descriptor is given up before the close, so that the destructor does not repeat a
        // close that failed.
        if (calls->close(std::exchange(file_, -1)) != 0) fail("close", path_);
    }

private:
    std::string path_;
    int file_;
};

// "a/b.sav" gives "a", "/b.sav" gives "/" and "b.sav" gives ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new name lasts only once its folder has been synced.
void syncName(const std::string& path) {
    OpenFile(folderOf(path), O_RDONLY | O_DIRECTORY).syncAndClose();
}

// Parents come first: the recursion ends at a folder that exists, at the latest "/" or ".". EEXIST
// is accepted because another process may have made the folder since the look.
void makeFolder(const std::string& folder) {
    if (fileExists(folder)) return;
    makeFolder(folderOf(folder));
    if (calls->mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST) fail("create", folder);
    syncName(folder);
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).readAll();
}

void writeFile(const std::string& path, std::string_view bytes) {
    makeFolder(folderOf(path));
    const std::string temporary = path + ".tmp";
    // One left by a crash would keep its mode.
    removeFile(temporary);
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.writeAll(bytes);
        file.syncAndClose();
        if (calls->rename(temporary.c_str(), path.c_str()) != 0) fail("replace", path);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try, since the temporary name is gone by now: a failure here is thrown although
    // the new bytes already stand at the path.
    syncName(path);
}

void removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path);
}

bool fileExists(const std::string& path) {
    if (::access(path.c_str(), F_OK) == 0) return true;
    // Only ENOENT means absent. A folder that may not be searched throws, so `readFile` cannot
    // take it for a missing file.
    if (errno != ENOENT) fail("look for", path);
    return false;
}

// The replacement is not owned and must outlive its use here.
void setSystemCalls(SystemCalls* replacement) {
    calls = replacement ? replacement : &realCalls;
}

int SystemCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t SystemCalls::read(int file, void* buffer, std::size_t size) {
    return ::read(file, buffer, size);
}
ssize_t SystemCalls::write(int file, const void* buffer, std::size_t size) {
    return ::write(file, buffer, size);
}
int SystemCalls::fsync(int file) {
    return ::fsync(file);
}
int SystemCalls::close(int file) {
    return ::close(file);
}
int SystemCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int SystemCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

} // namespace engine::storage
