// Object pools. Members keep their addresses, and a pool allocates nothing once it has grown.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

#include <memory>
#include <vector>

// How copies of a scene object are made, and where.
template <class T>
struct Template {
    engine::Node* parent = nullptr;
    engine::Callback<T&(engine::Node& parent)> build;

    // A new copy, which has had its creation callbacks if it is active.
    T& make(engine::Node& under) const {
        T& copy = build(under);
        copy.node().wake();
        return copy;
    }
    T& make() const { return make(*parent); }
};

// The search that the pools with returnable members share. Each reuse starts it one place further on,
// wherever the last free member was found.
class PoolSearch {
public:
    // A free member, now marked as in use, or null.
    template <class Members>
    auto* take(const Members& members) {
        decltype(std::to_address(members.front())) found = nullptr;
        for (std::size_t k = 0; !found && k < members.size(); ++k) {
            auto* member = std::to_address(members[(offset + k) % members.size()]);
            if (member->isPoolOK) found = member;
        }
        if (found) {
            found->isPoolOK = false;
            ++offset;
        }
        return found;
    }

private:
    std::size_t offset = 0;
};

// The base of a pooled scene object. Each type T has one pool, whichever template a member was made from.
template <class T>
class PoolObjMana : public engine::Component {
public:
    // A pool whose members are all gone, as at a game's end, searches the next game's from the start.
    ~PoolObjMana() override {
        std::erase(poolList, self_);
        if (poolList.empty()) search = {};
    }

    // A free member or a new copy, in use from now on. It is not switched on or off.
    static T& GetObj(const Template<T>& pattern, engine::Node& parent) {
        if (T* free = search.take(poolList)) return *free;
        T& copy = pattern.make(parent);
        copy.self_ = poolList.emplace_back(&copy);
        return copy;
    }
    static T& GetObj(const Template<T>& pattern) { return GetObj(pattern, *pattern.parent); }
    // A free member, in use from now on, or null; the pool does not grow.
    static T* GetFreeObj() { return search.take(poolList); }
    // Makes free copies until the pool holds `count`, so that handing them out allocates nothing.
    static void Reserve(const Template<T>& pattern, engine::Node& parent, int count) {
        poolList.reserve(static_cast<std::size_t>(count));
        while (GetPoolCount() < count) {
            T& copy = pattern.make(parent);
            copy.self_ = poolList.emplace_back(&copy);
            copy.isPoolOK = true;
        }
    }

    // Marks it free; a second time changes nothing.
    void ReturnPool() { isPoolOK = true; }

    // Calls AllReturnOne on every member in use.
    static void AllReturn() { forEachInUse(&PoolObjMana::AllReturnOne); }
    // Calls UPD on every member in use.
    static void UPDMana() { forEachInUse(&PoolObjMana::UPD); }

    static int GetPoolCount() { return static_cast<int>(poolList.size()); }
    static const std::vector<T*>& GetList() { return poolList; }

    // Puts this member away; as a rule by switching it off and calling ReturnPool.
    virtual void AllReturnOne() {}
    virtual void UPD() {}

    // True while it is free.
    bool isPoolOK = false;

private:
    static void forEachInUse(void (PoolObjMana::*operation)()) {
        for (std::size_t i = 0; i < poolList.size(); ++i) {
            if (!poolList[i]->isPoolOK) (poolList[i]->*operation)();
        }
    }

    static inline std::vector<T*> poolList;
    static inline PoolSearch search;
    T* self_ = nullptr;
};

// The base of a pooled plain object.
class PoolChildClassMana {
public:
    virtual ~PoolChildClassMana() = default;

    virtual void ReturnPool() { isPoolOK = true; }

    // True while it is free.
    bool isPoolOK = false;
};

// Owns a pool of plain objects that derive from PoolChildClassMana.
template <class T>
class PoolParentClassMana {
public:
    // A free member, in use from now on, or null.
    T* GetClass() { return search_.take(poolList); }
    // Adds a member, in use, after GetClass found none.
    T& IfNotClass(std::unique_ptr<T> member) { return *poolList.emplace_back(std::move(member)); }
    // Both in one.
    template <class... Args>
    T& getOrMake(Args&&... args) {
        T* free = GetClass();
        return free ? *free : IfNotClass(std::make_unique<T>(std::forward<Args>(args)...));
    }

    std::vector<std::unique_ptr<T>> poolList;

private:
    PoolSearch search_;
};

// Hands the same items out again, in the same order, in every pass. It owns them, unless `Holder` is a
// plain pointer, as for components.
template <class T, class Holder = std::unique_ptr<T>>
class PoolClassMana {
public:
    // The next item of this pass, or null when all are out.
    T* GetClass() { return poolCount < poolList.size() ? std::to_address(poolList[poolCount++]) : nullptr; }
    // Adds an item after GetClass found none.
    T& IfNotClass(Holder item) {
        ++poolCount;
        return *poolList.emplace_back(std::move(item));
    }
    // Both in one.
    T& getOrMake() {
        T* next = GetClass();
        return next ? *next : IfNotClass(std::make_unique<T>());
    }

    // Begins a new pass.
    void AllReset() { poolCount = 0; }
    void DelClear() {
        AllReset();
        poolList.clear();
    }
    int GetPoolTimes() const { return static_cast<int>(poolList.size()); }

private:
    std::vector<Holder> poolList;
    std::size_t poolCount = 0;
};
