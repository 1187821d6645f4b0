// Whole files, read and written so that a crash or a full disk never leaves half of one.
// Every failure is thrown as a FileError that names the file and the cause.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Nothing when there is no such file.
std::optional<std::string> readFile(const std::string& path);
// Afterwards, whatever happens, the path holds all of its old bytes or all of the new ones; on return the
// new ones are on the disk. Makes the missing folders. Only the user can read the file.
void writeFile(const std::string& path, std::string_view bytes);
// A missing file is no failure.
void removeFile(const std::string& path);
bool fileExists(const std::string& path);

// The system calls behind the above, so that a test can make each of them fail.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int file, void* buffer, std::size_t size);
    virtual ssize_t write(int file, const void* buffer, std::size_t size);
    virtual int fsync(int file);
    virtual int close(int file);
    virtual int rename(const char* from, const char* to);
    virtual int mkdir(const char* path, mode_t mode);
};

// Null brings back the real ones.
void setSystemCalls(SystemCalls* calls);

} // namespace engine::storage
