// What the two save records share: a document, and the rule that its file is written at most once for each
// save and only when something other than a time stamp has changed.
#pragma once

#include "save/save_value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class Result>
class Task;
} // namespace engine

class SaveRecord {
public:
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    // The store, once the load has opened it.
    const QVRStashMana& store() const { return *stashmana_; }
    // Makes the files keep what the load found: see QVRStashMana::settle. Until then no file has changed.
    void settle();
    // The copies, named in the data folder, that `settle` could not read and set aside for a fresh document.
    const std::vector<std::string>& setAside() const;

protected:
    using Values = std::vector<SaveTypeWParent*>;

    SaveRecord();
    ~SaveRecord();

    // Opens the document and reads each group of values, a frame apart, changing no file. A second call does
    // nothing.
    engine::Task<void> load(std::string_view path, std::vector<Values> groups);
    // Throws when the file cannot be written; the next call then writes it, changed again or not.
    void save(const Values& timeStamps, const Values& values);

    std::unique_ptr<QVRStashMana> stashmana_;

private:
    bool isLoad_ = false;
    bool fileIsBehind_ = false;
};
