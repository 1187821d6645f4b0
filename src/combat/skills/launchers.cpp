/*
 * Steps and clears the pools of skill objects for the whole battle. The kinds are sorted into two
 * lists: those stepped here each frame and put away at the end of the battle, and the brief ones,
 * which are put away when the next battle is prepared. Init comes before a battle, onFrame runs
 * during it and BattleSceneEnd closes it.
 */
#include "combat/skills/launchers.h"

#include "combat/skills/blades/arrows.h"
#include "combat/skills/blades/knives.h"
#include "combat/skills/blades/meteor.h"
#include "combat/skills/blades/slashes.h"
#include "combat/skills/blades/sword_rain.h"
#include "combat/skills/magic/crystals.h"
#include "combat/skills/magic/lasers.h"
#include "combat/skills/magic/lightning.h"
#include "combat/skills/magic/runes.h"
#include "combat/skills/magic/spirits.h"
#include "data/items/item.h"
#include "data/items/item_ids.h"
#include "data/skills/skill_catalog.h"
#include "save/battle_stats.h"

namespace {

// Calls the static functions of each kind in the order of the list. A new kind that is stepped
// from here needs just its name in the list, and is then put away as well.
template <class... Kinds>
struct Pools {
    static void step() { (Kinds::UPDMana(), ...); }
    static void putAway() { (Kinds::AllReturn(), ...); }
};

using SteppedHere = Pools<MySkill_SordRain_One, MySkill_Knife_One, MySkill_DarkRune_One,
                          MySkill_SeireiBook_One, MySkill_RazerBeam_One_PulseForge_Laser,
                          MySkill_Lightning_One, MySkill_MagicBow_One, MySkill_GroundTrap_One>;
using Brief = Pools<MySkill_MeteoSord_one, SwordPortal, MySkill_RazerBeam_One_JZP_Laser,
                    MySkill_RengekiBook_One, MySkill_SpecialBook_One>;

} // namespace

void EffectMySkill::Init() const {
    Brief::putAway();
    // Only what can be needed, since the pages are large.
    for (const auto& [skill, slot] : GameDataMana::inst->skillList) {
        // These stand inside the loop, so a hero without skills loads none of them.
        for (const char* folder : {"effects/skills", "effects/beams", "effects/gauges"})
            engine::preloadSprites(folder);
        if (skill->item->TypeID == SkillID::千本切り) engine::preloadSprites("effects/thousand_cuts");
        // The three crystals share one kind of skill.
        if (skill->item->TypeID == SkillID::欠けた赤い水晶) _RedCrystalPiece->reserve();
    }
}

void EffectMySkill::onFrame() {
    // Lightning is the one launcher that is stepped itself, and it goes before the objects in the
    // pools.
    _Lightning->UPD();
    SteppedHere::step();
}

void EffectMySkill::BattleSceneEnd() const {
    _Lightning->BattleSceneEnd();
    SteppedHere::putAway();
    // The crystals are named apart because they are put away here but not stepped by onFrame.
    MySkill_RedCrystalPiece_One::AllReturn();
}
