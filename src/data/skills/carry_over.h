// Chooses which skills of the run that just ended come along into the next, and puts them into the slots.
// Every 100 skill fragments carry one skill, and the rest is the chance of one more, in percent.
#pragma once

#include "data/items/item.h"
#include "engine/scene/component.h"

#include <span>

class GameStartBunusEffect_SkillBunus;

class GameStartSkillBunusMana : public engine::Component {
public:
    static constexpr float kFragmentsPerSkill = 100;

    static inline GameStartSkillBunusMana* inst = nullptr;

    explicit GameStartSkillBunusMana(GameStartBunusEffect_SkillBunus& staging);
    ~GameStartSkillBunusMana() override;

    // Makes the choice, writes it and plays the staging. Call it once, as a run starts after a game over.
    static void BunusHanteiAndOpen();
    // Writes the choice into the first skill slots, unless that has been done.
    static void Kakutei();
    // Replaces the choice by the player's own, and writes it.
    static void KakuteiAndCahngeAri(std::vector<int> ids);
    static std::vector<int> GetCurrentSelectSkillA();
    static void EffectEnd();

    // The records of the skill ids that are not excluded, rarest first.
    static ItemList GetItemA(std::span<const int> baseList, std::span<const int> exclusion);
    // The id of a random one of the rarest records; -1 when there are none.
    static int GetSpecialRandomItem(const ItemList& records);

private:
    void pickOne();

    GameStartBunusEffect_SkillBunus& skillBunusEffect;
    std::vector<int> tGetSkillIDList;
    bool isSave = false;
};

// Builds the chooser and its staging on a node of the map screen that lies at the middle of the world.
GameStartSkillBunusMana& buildSkillCarryOver(engine::Node& parent);
