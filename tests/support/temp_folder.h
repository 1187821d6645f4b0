// An empty folder that is removed, with its contents, when this goes.
#pragma once

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }
    // Every file in it and below, as sorted relative paths.
    std::vector<std::string> files() const;

private:
    std::string path_;
};
