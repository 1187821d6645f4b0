// What a skill does in battle: its cooldown, its numbers and the action that it fires.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

class ItemDataMana;
class ItemOne;

// The attack figure, then three numbers whose meaning depends on the action.
using SkillNumbers = std::array<float, 4>;
using SkillAction = void (*)(const SkillNumbers& numA);

class SkillDataOne {
public:
    // A `tapTime` of 0 or more makes it a tap skill.
    SkillDataOne(const ItemOne& skill, SkillAction action, float tapTime);

    // The attack figure with the bonuses of weapon slots and upgrades.
    float GetAkuseLastATK() const;
    // Brings `numA` up to date with the hero's stats.
    void SetAkuse();
    // The cooldown in a skill slot, with the hero's and the slot's reductions.
    float GetBattleIntervalSec(int slotID) const;
    // Fires it.
    void SkillON() const;
    std::string ToString() const;

    const ItemOne* item;
    const ItemOne* baseSkill; // the lowest level of its kind
    float intervalSec;
    SkillNumbers numA_Base;
    SkillNumbers numA{}; // what the action gets
    bool isTapSkill;     // it waits for a tap once its gauge is full
    float tapSkill_AtkTime;

private:
    SkillAction func;
};

class SkillDataMana {
public:
    static inline SkillDataMana* inst = nullptr;

    SkillDataMana() = default;
    SkillDataMana(const SkillDataMana&) = delete;
    SkillDataMana& operator=(const SkillDataMana&) = delete;
    ~SkillDataMana();

    // Builds a record for every id in the skill band and becomes `inst`.
    void ManaInit(const ItemDataMana& itemDataMana);

    // Null for an id that is no skill of the table; that is logged once for each id.
    static SkillDataOne* GetSkillDataOne(int skillID);
    // The action of a kind of skill, or null.
    static SkillAction GetSkillFunc(int TypeID);
    // How long a tap skill's attack lasts; -1 for any other kind.
    static float GetTapSkillATKTime(int TypeID);

private:
    std::unordered_map<int, SkillDataOne> skillDict_ItemID;
};
