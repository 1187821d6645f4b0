/*
 * Measures how many hit points an item takes off enemies in a second, in a battle that is reset
 * whenever too few enemies are left. trial() gets into a battle if none is on, puts the item on
 * and plays frame by frame. A Meter compares the enemies' hit points between readings and adds the
 * losses to one sum, which is divided by the requested time at the end.
 */
#include "drive/bot/trial.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "data/items/item_catalog.h"
#include "drive/bot/errands.h"
#include "drive/bot/hand.h"
#include "engine/core/clock.h"
#include "save/battle_stats.h"
#include "save/player_state.h"

#include <algorithm>

using Common = MainBattleMana_CommonType;

namespace drive {
namespace {

// One great blow could kill this many, and end the battle.
constexpr int kFewestLeft = 18;

// Shares the enemies' losses out between sword and skill, by what each has dealt since the last reading.
class Meter {
public:
    void read(TrialResult& sum) {
        double lost = 0;
        // An enemy object whose id has changed no longer holds the noted enemy, so all the hit
        // points noted for it count as lost. Clamping at 0 leaves out what a blow dealt beyond the
        // kill.
        for (const Life& life : lives_)
            lost += life.hp - (life.enemy->currentHashID == life.id ? std::max(life.enemy->hp, 0.0) : 0);
        const double bySword = Common::inst->AtaetaNormalDamage - dealt_.swordDamage;
        const double bySkill = Common::inst->AtaetaSkillDamage - dealt_.skillDamage;
        if (const double dealt = bySword + bySkill; dealt > 0) {
            // A loss of 90, with tallies of 100 by sword and 50 by skill, is split into 60 and 30.
            sum.swordDamage += lost * bySword / dealt;
            sum.skillDamage += lost * bySkill / dealt;
        }
        dealt_ = {Common::inst->AtaetaNormalDamage, Common::inst->AtaetaSkillDamage};
        lives_.clear();
        for (const EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyLifeList())
            lives_.push_back({enemy, enemy->currentHashID, std::max(enemy->hp, 0.0)});
    }

private:
    struct Life {
        const EnemyOneMana* enemy;
        int id;
        double hp;
    };

    std::vector<Life> lives_;
    TrialResult dealt_;
};

// The presets wear their sword in the first slot.
void wear(const ItemOne& item) {
    DataVI38W::ResetSkill();
    item.isSkill ? DataVI38W::SetSkill(0, item.ItemID, false) : DataVI38W::SetEquipItem(0, item.ItemID);
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
}

} // namespace

TrialResult trial(Session& session, int itemID, double seconds) {
    const ItemOne* item = ItemDataMana::inst ? ItemDataMana::GetItem(itemID) : nullptr;
    if (!item || seconds <= 0) throw Failure("expected an item's id and a time");
    if (View::take().screenName() != "battle") {
        Hand hand(session);
        setOut(hand);
        session.until("battle");
    }
    wear(*item);

    MainBattleMana_NormalType& battle = *MainBattleMana_NormalType::inst;
    TrialResult sum;
    for (const double end = engine::gameTime() + seconds; engine::gameTime() < end;) {
        if (Common::isDecided()) throw Failure("the battle has ended");
        battle.Debug_Reset();
        shelterSword();
        // A new meter for each reset: its first reading has no noted enemies, so it adds nothing
        // and only sets the baseline. An old one would count the reset itself as losses.
        Meter meter;
        const auto isOver = [&] {
            meter.read(sum);
            return battle.enemiesLeft() < kFewestLeft || engine::gameTime() >= end;
        };
        do {
            session.frame();
            strike(session, true, {}, isOver);
        } while (!isOver());
    }
    return {sum.swordDamage / seconds, sum.skillDamage / seconds};
}

} // namespace drive
