// Makes the storage layer's system calls fail, for as long as it lives.
#pragma once

#include "engine/storage/files.h"

#include <cerrno>
#include <string>
#include <vector>

class FaultyDisk : public engine::storage::SystemCalls {
public:
    FaultyDisk() { engine::storage::setSystemCalls(this); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk() override { engine::storage::setSystemCalls(nullptr); }

    // The call of this index fails, and with `staysBroken` every later one; -1 for none.
    int failAt = -1;
    bool staysBroken = false;
    int cause = EIO;
    // A write takes no more than this many bytes.
    std::size_t longestWrite = 1 << 30;
    // The names of the calls so far.
    std::vector<std::string> calls;

    bool hasFailed() const { return failAt >= 0 && std::ssize(calls) > failAt; }

private:
    bool fails(const char* name) {
        calls.emplace_back(name);
        errno = cause;
        return hasFailed() && (staysBroken || std::ssize(calls) == failAt + 1);
    }

    int open(const char* path, int flags, mode_t mode) override {
        return fails("open") ? -1 : SystemCalls::open(path, flags, mode);
    }
    ssize_t read(int file, void* buffer, std::size_t size) override {
        return fails("read") ? -1 : SystemCalls::read(file, buffer, size);
    }
    ssize_t write(int file, const void* buffer, std::size_t size) override {
        return fails("write") ? -1 : SystemCalls::write(file, buffer, std::min(size, longestWrite));
    }
    int fsync(int file) override { return fails("fsync") ? -1 : SystemCalls::fsync(file); }
    int close(int file) override {
        SystemCalls::close(file);
        return fails("close") ? -1 : 0;
    }
    int rename(const char* from, const char* to) override {
        return fails("rename") ? -1 : SystemCalls::rename(from, to);
    }
    int mkdir(const char* path, mode_t mode) override {
        return fails("mkdir") ? -1 : SystemCalls::mkdir(path, mode);
    }
};
