/*
 * Moves saved values between their members and the store's document in memory, by key; no disk
 * file is written here. A save first clears the change mark, then passes the value on if the mark
 * was set, and tells its caller whether it did.
 */
#include "save/save_value.h"

#include "save/save_store.h"

template <class T>
void SaveTypeW<T>::Load(const QVRStashMana& store) {
    // The current value serves as the default, so a missing key leaves it as it is but still marks
    // it for the next save.
    setValue(store.Load<T>(id, value_));
}

template <class T>
bool SaveTypeW<T>::Save(QVRStashMana& store) {
    if (!std::exchange(changed_, false)) return false;
    store.Save(id, value_);
    return true;
}

template <class Collection>
void SavedCollection<Collection>::Load(const QVRStashMana& store) {
    // A repeated load would overwrite what has been changed in memory since the first.
    if (loaded_) return;
    contents_ = store.Load<Collection>(id);
    loaded_ = true;
}

template <class Collection>
bool SavedCollection<Collection>::Save(QVRStashMana& store) {
    if (!std::exchange(mayHaveChanged_, false)) return false;
    if (tracking_ == ChangeTracking::Compared) {
        // lastWritten_ starts without a value and then equals no collection, not even an empty
        // one, so the first marked save writes.
        if (lastWritten_ == contents_) return false;
        lastWritten_ = contents_;
    }
    store.Save(id, contents_);
    return true;
}

// The template bodies stand here and not in the header, so a type without a line below would not
// link.
template class SaveTypeW<int>;
template class SaveTypeW<float>;
template class SaveTypeW<double>;
template class SaveTypeW<std::string>;
template class SavedCollection<std::vector<int>>;
template class SavedCollection<std::vector<double>>;
template class SavedCollection<std::vector<std::string>>;
template class SavedCollection<engine::OrderedSet<int>>;
template class SavedCollection<engine::OrderedMap<int, int>>;
template class SavedCollection<engine::OrderedMap<int, double>>;
template class SavedCollection<engine::OrderedMap<int, std::string>>;
template class SavedCollection<engine::OrderedMap<int, std::vector<int>>>;
template class SavedCollection<engine::OrderedMap<int, std::vector<std::string>>>;
