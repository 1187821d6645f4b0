/*
 * Reads a record's values from one document over several frames and later writes them back through
 * the same store. The store exists only once load has created it, so settle, setAside and save
 * must come after that.
 */
#include "save/save_record.h"

#include "engine/task/task.h"
#include "save/save_store.h"

SaveRecord::SaveRecord() = default;
SaveRecord::~SaveRecord() = default;

void SaveRecord::settle() {
    stashmana_->settle();
}

const std::vector<std::string>& SaveRecord::setAside() const {
    return stashmana_->setAside();
}

engine::Task<> SaveRecord::load(std::string_view path, std::vector<Values> groups) {
    if (std::exchange(isLoad_, true)) co_return;
    co_await engine::wait::frames(1);
    stashmana_ = std::make_unique<QVRStashMana>(path);
    for (const Values& group : groups) {
        co_await engine::wait::frames(1);
        for (SaveTypeWParent* value : group)
            value->Load(*stashmana_);
    }
}

void SaveRecord::save(const Values& timeStamps, const Values& values) {
    for (SaveTypeWParent* stamp : timeStamps)
        stamp->Save(*stashmana_);
    // Every value gets its Save call, as |= does not short-circuit; the results of the stamps
    // above are ignored.
    for (SaveTypeWParent* value : values)
        fileIsBehind_ |= value->Save(*stashmana_);
    if (!fileIsBehind_) return;
    stashmana_->Sync();
    fileIsBehind_ = false;
}
