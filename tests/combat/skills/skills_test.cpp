/*
 * Fires the skills in a running battle and checks their reach, their damage, and that what they
 * launch goes back to its pool. One table-driven test takes a skill of each type through its
 * gauge, while the others call the launchers directly with chosen numbers. Launched objects are
 * reused from pools shared by the whole battle, so several tests look for traces of an earlier
 * use: a late hit, a faded picture, or a beam still bound to an enemy. Damage is read from a
 * single enemy or from the battle's running total for skills.
 */
#include "battle/stage/guarded_sword.h"
#include "combat/skills/blades/arrows.h"
#include "combat/skills/blades/knives.h"
#include "combat/skills/blades/meteor.h"
#include "combat/skills/blades/slashes.h"
#include "combat/skills/blades/sword_rain.h"
#include "combat/skills/cut_in.h"
#include "combat/skills/magic/barrier.h"
#include "combat/skills/magic/crystals.h"
#include "combat/skills/magic/lasers.h"
#include "combat/skills/magic/lightning.h"
#include "combat/skills/magic/runes.h"
#include "combat/skills/magic/spirits.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "engine/render/batcher.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "shell/widgets/text_label.h"
#include "support/skill_test.h"

#include <glm/geometric.hpp>

#include <map>

using engine::Vec2;

namespace {

using LineLaser = MySkill_RazerBeam_One_PulseForge_Laser;
using GreatLaser = MySkill_RazerBeam_One_JZP_Laser;

// Those in use, and any that is free and still shows.
template <class... Kinds>
std::ptrdiff_t out() {
    const auto isOut = [](const auto* object) { return !object->isPoolOK || object->node().activeSelf(); };
    return (std::ranges::count_if(Kinds::GetList(), isOut) + ...);
}

// Zero here means that all these pools are at rest. The barrier and the guarded sword's shield are
// not pooled and have checks of their own.
std::ptrdiff_t allOut() {
    return out<MySkill_MeteoSord_one, MySkill_SordRain_One, SwordPortal, MySkill_Knife_One,
               MySkill_MagicBow_One, MySkill_RengekiBook_One, MySkill_SpecialBook_One,
               MySkill_RedCrystalPiece_One, LineLaser, GreatLaser, MySkill_Lightning_One,
               MySkill_DarkRune_One, MySkill_GroundTrap_One, MySkill_SeireiBook_One>();
}

bool barrierIsUp() {
    return MySkill_KakuseiMana::inst->effectMySkill->baria->mainObj->activeSelf();
}

bool swordIsShielded() {
    return MainBattleMana_CommonType::inst->mapSordObj->IsMukou();
}

// Each kind gives a plain function without arguments, which the table below can store as a
// pointer.
template <class Kind>
bool launched() {
    return out<Kind>() > 0;
}

enum class Work { Hurts, Pushes, Shields };

// Types in one row launch the same kind of object and do the same work, which is damage unless the
// row says otherwise.
struct SkillType {
    std::vector<int> typeIds;
    bool (*shows)();
    Work work = Work::Hurts;
};

// Must name each type that has both an action and an item, and name it once. A missing type is
// left over at the end of the test, and a repeated one is no longer found among the untried.
const SkillType kSkillTypes[] = {
    {{250000, 250030, 250060}, launched<MySkill_MeteoSord_one>},
    {{250100, 250120}, launched<MySkill_SordRain_One>},
    {{250400}, barrierIsUp, Work::Pushes},
    {{250420}, swordIsShielded, Work::Shields},
    {{250700}, launched<MySkill_RedCrystalPiece_One>},
    {{250800}, launched<MySkill_DarkRune_One>},
    {{250900, 253960}, launched<MySkill_SeireiBook_One>},
    {{251000}, launched<MySkill_Lightning_One>},
    {{252300, 252400, 252500, 252600, 253500}, launched<MySkill_Knife_One>},
    {{253100}, launched<MySkill_GroundTrap_One>},
    {{255100, 255120, 255140, 255500, 255520, 255600}, launched<MySkill_MagicBow_One>},
    {{257100}, launched<LineLaser>},
    {{257140, 257180, 257220, 257260, 257300}, launched<GreatLaser>},
    {{365400}, launched<MySkill_SpecialBook_One>},
};

class Skills : public SkillTest {
protected:
    // Wherever a skill falls near the hero, it finds someone. Gives the rightmost.
    EnemyOneMana& surroundHero() {
        // Enemies left from the skill before are hurt or moved, so each skill starts with ten
        // fresh ones.
        pool().AllForceActiveOFF();
        for (const float x : {-150.0f, -120.0f, -90.0f, -60.0f, -30.0f, 30.0f, 60.0f, 90.0f, 120.0f})
            addTarget(x);
        return addTarget(150);
    }
    static double skillDamage() { return MainBattleMana_CommonType::inst->AtaetaSkillDamage; }

    void fireAndCheck(const ItemOne& item, const SkillType& type) {
        EnemyOneMana& enemy = surroundHero();
        if (type.work == Work::Pushes) enemy.knockBack = 1;
        const float enemyX = enemy.TF.position().x;
        const double damageBefore = skillDamage();
        gauges().myAtkStart_EffectCheck(enemy.TF.position());
        // If something of this type were already out, the wait below would end at once without the
        // skill having fired.
        ASSERT_FALSE(type.shows());

        equip({item.ItemID});
        const SkillDataOne& skill = skillOf(item.ItemID);
        // A tap skill must not go off by itself even when its whole interval has passed. It fires
        // on the tap.
        if (skill.isTapSkill) {
            game.wait(skill.intervalSec);
            ASSERT_FALSE(type.shows());
            MySkillMana::inst->OnTapATK();
        }
        game.waitFor("the skill", type.shows, skill.intervalSec);
        // Puts a gauge of 1000 seconds without an action in the skill's place, so that it does not
        // fire again while the next seconds let the first use run out.
        gauges().skillGaugeList.front()->init(1000, "", nullptr);
        game.wait(7);

        // The comparison works both ways: a type that hurts must add to the total, and one that
        // pushes or shields must not.
        EXPECT_EQ(skillDamage() > damageBefore, type.work == Work::Hurts);
        EXPECT_EQ(enemy.TF.position().x < enemyX - 20, type.work == Work::Pushes);
        EXPECT_EQ(allOut(), 0);
        EXPECT_FALSE(barrierIsUp());
    }
};

TEST_F(Skills, EveryTypeFiresFromItsGaugeDoesItsWorkAndLeavesThePoolsWhole) {
    stats().kakuseiHatudouTime = 1e6f;
    std::map<int, const ItemOne*> untried;
    // emplace keeps the first item found for a type, so further levels of the same type are not
    // fired.
    for (const auto& [id, item] : ItemDataMana::inst->GetItemDict_ItemID())
        if (SkillDataMana::GetSkillFunc(item->TypeID)) untried.emplace(item->TypeID, &*item);

    for (const SkillType& type : kSkillTypes) {
        for (const int typeId : type.typeIds) {
            SCOPED_TRACE(typeId);
            ASSERT_TRUE(untried.contains(typeId));
            // extract takes the type out of the map as it is tried, which is what leaves the map
            // empty when the table is complete.
            fireAndCheck(*untried.extract(typeId).mapped(), type);
        }
    }
    // Whatever remains has an action but no row in kSkillTypes.
    EXPECT_TRUE(untried.empty());
}

TEST_F(Skills, NothingOfOneBattleHurtsInTheNext) {
    surroundHero();
    // Started directly and without gauges, so that many kinds of object are in the air together
    // when the battle ends 0.3 seconds later.
    for (const int id :
         {SkillID::ソードレイン, SkillID::欠けた赤い水晶, SkillID::精霊の書, SkillID::ライトニング,
          SkillID::投げナイフ全方位, SkillID::魔法発動装置, SkillID::矢の雨, SkillID::レーザーロッド,
          SkillID::ドラゴンの杖, SkillID::メテオソード, SkillID::千本切り})
        skillOf(id).SkillON();
    game.wait(0.3);
    gauges().BattleSceneEnd();
    equip({});
    EXPECT_EQ(allOut(), 0);
    // The thousand cuts lock their targets against dying. Cut short here, they must still release
    // them, or those enemies could not be killed.
    EXPECT_TRUE(std::ranges::none_of(pool().enemyActiveList, &EnemyOneMana::isDamageLock));

    // The total is read after the end of the battle, so that any hit still on a timer would show
    // in the next three seconds.
    const double damage = skillDamage();
    game.wait(3);
    EXPECT_EQ(skillDamage(), damage);
    EXPECT_EQ(allOut(), 0);
}

TEST_F(Skills, AnObjectsEndingDoesNotReachIntoItsNextUse) {
    const EnemyOneMana& enemy = addTarget(100);
    launchers().knife->SkillON_line(hero().position() + Vec2(0, 20), 100, 1, 1);
    game.waitFor("the hit", [&] { return damageTo(enemy) > 0; });
    // The knife has just hit and is in its ending when it is called back, so whatever that ending
    // had still to do must be dropped with it.
    MySkill_Knife_One::AllReturn();

    pool().AllForceActiveOFF();
    launchers().knife->SkillON_all({0, 0}, 100, 1);
    game.wait(0.6);
    // A count of 1 proves that the second throw reused the same knife. Otherwise the two checks
    // below would look at a fresh one.
    ASSERT_EQ(MySkill_Knife_One::GetPoolCount(), 1);
    EXPECT_EQ(out<MySkill_Knife_One>(), 1);
    // The old ending, had it gone on, would have changed the new knife's colour or sent it back to
    // the pool too early.
    EXPECT_EQ(MySkill_Knife_One::GetList().front()->sr->color, engine::kWhite);
}

TEST_F(Skills, TheThousandCutsAllLandHoweverSlowTheFramesAndKillOnlyWithTheLast) {
    const EnemyOneMana& strong = addTarget(100);
    // With a life of 50, the first cut of 100 would already kill this one if its damage were not
    // locked.
    const EnemyOneMana& weak = addTarget(-100, 0, 50);
    const EnemyOneMana& far = addTarget(320);
    launchers()._SpecialBook->SkillON_SenbonGiri(100);
    // Three long frames, 0.91 seconds in all, have to carry all six cuts. A frame that spans
    // several cuts must not lose any.
    game.frame(0.33);
    EXPECT_TRUE(weak.IsLIFE());
    game.frame(0.25);
    game.frame(0.33);

    // Six cuts of 100, each give or take one.
    EXPECT_NEAR(damageTo(strong), 600, 6);
    EXPECT_FALSE(strong.isDamageLock);
    EXPECT_FALSE(weak.IsLIFE());
    EXPECT_EQ(damageTo(far), 0);
    game.wait(1.5);
    CutInMana& cutIn = *MySkillMana::inst->cutInMana;
    // Both enemies count with 600, the weak one too although it had only 50 to lose.
    EXPECT_EQ(cutIn.numText->plainText(), "1200 Damage");

    // The next cut-in counts from nothing, and not toward the last one's total, until its skill reports.
    cutIn.OnCutIn("", 0);
    game.wait(0.1);
    EXPECT_EQ(cutIn.numText->plainText(), "0 Damage");
}

TEST_F(Skills, TheThousandCutsCountLittleOfAnAttackAboveTheirLimit) {
    // Half the attack a cut, with a limit of 200.
    for (const auto& [attack, cut] : {std::pair{100.0, 50.0}, {700.0, 125.0}, {5000.0, 150.0}}) {
        pool().AllForceActiveOFF();
        const EnemyOneMana& enemy = addTarget(100);
        stats().atk = attack;
        MySkill_KakuseiMana::SkillON_SpecialBook_SenbonGiri({50, 200});
        game.wait(1);
        EXPECT_NEAR(damageTo(enemy), 6 * cut, 6) << attack;
    }
}

TEST_F(Skills, AnArrowStopsAtItsAllowedHitsAndHitsNobodyTwice) {
    // Four enemies share one spot. With 1 or 3 hits the first ones in the list lose 1000 and the
    // rest nothing. With 9 there are hits to spare, and still each enemy is struck once.
    for (const int hits : {1, 3, 9}) {
        pool().AllForceActiveOFF();
        for (int i = 0; i < 4; ++i)
            addTarget(90);
        // A large attack of 1000 makes a second hit plain, as the total would then be near 2000.
        launchers()._MagicBow->SkillON(hero().position() + Vec2(0, 15), 1, {.atk = 1000, .hits = hits});
        game.wait(2.5);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(damageTo(*pool().enemyActiveList[i]), i < hits ? 1000 : 0, 1) << hits;
    }
}

TEST_F(Skills, PairedLightningSpreadsOutwardAndEachBoltTicksFiveTimes) {
    const EnemyOneMana& inner = addTarget(-55);
    const EnemyOneMana& outer = addTarget(225, 400);
    const auto strike = [&](int count) {
        launchers()._Lightning->SkillON(hero().position().x, 1000, count, 0.1f, 2);
        game.wait(2.5);
    };
    strike(3);
    // Five ticks of about 200 make up the 1000, and the tolerance allows each of them to be off by
    // one.
    EXPECT_NEAR(damageTo(inner), 1000, 5);
    EXPECT_EQ(damageTo(outer), 0);
    // Three bolts did not reach the enemy at 225. Ten spread far enough, and a single bolt
    // accounts for all that it loses.
    strike(10);
    EXPECT_NEAR(damageTo(outer), 1000, 5);
}

TEST_F(Skills, BeamsTakeAnEnemyEachAndDoNotFollowItIntoItsNextLife) {
    EnemyOneMana& near = addTarget(100);
    const EnemyOneMana& far = addTarget(300);
    // Three beams meet two enemies. Each loses about one beam's damage, so the third beam does not
    // double up on either.
    for (int beam = 0; beam < 3; ++beam)
        launchers()._RazerBeam->SkillON(10000, 1, beam);
    game.wait(2);
    // Whether the last ticks fit into the beam's life depends on their length.
    EXPECT_NEAR(damageTo(near), 10000, 1500);
    EXPECT_NEAR(damageTo(far), 10000, 2100);

    // The target goes back to the pool and is taken out again at once, so the beam's pointer would
    // still be valid but mean another enemy. The assertion on the address makes sure that this
    // case really occurs.
    launchers()._RazerBeam->SkillON(10000, 1, 3);
    near.ForceActiveOff_AndReturnPool();
    const EnemyOneMana& reborn = addTarget(100);
    ASSERT_EQ(&reborn, &near);
    game.wait(2);
    EXPECT_EQ(damageTo(reborn), 0);
}

// Its picture repeats along the field at one length and slides at one pace, however large the picture is.
TEST_F(Skills, ALineLasersPulsesRepeatEvery90UnitsAndSlideAt630ASecond) {
    addTarget(300);
    launchers()._RazerBeam->SkillON(100, 1, 0);
    game.wait(0.3);
    const engine::LineRenderer& line = *LineLaser::GetList().front()->view->line;
    const auto spacing = [&line] {
        // The picture is repeated a number of times along the line, so the line's length over that
        // number is the length of one pulse.
        return engine::length(line.points[1] - line.points[0]) / line.material.repeat.x;
    };
    EXPECT_NEAR(spacing(), 90, 0.01);

    const float scrolled = line.material.scroll.x;
    game.wait(0.5);
    // The scroll value falls as the pulses move on, so the earlier one is the larger. It counts in
    // repeats: 630 a second for half a second is 315 units, or 3.5 repeats of 90.
    EXPECT_NEAR((scrolled - line.material.scroll.x) * spacing() / 0.5f, 630, 1);
}

// Its particles stand at its origin, and each is stretched along the beam as far as where it aims.
TEST_F(Skills, AGreaterLaserIsDrawnFromItsOriginToWhereItAims) {
    addTarget(300, 150);
    launchers()._RazerBeam->SkillON(100, 1, 2);
    game.wait(0.3);
    ParticleBeamView& view = *GreatLaser::GetList().front()->view;
    const Vec2 origin = view.node().worldPosition();
    const Vec2 aim = view.endPointTF->worldPosition();
    const Vec2 along = engine::normalized(aim - origin);
    // The beam must be long enough for a tolerance of 2 units to mean something.
    ASSERT_GT(engine::length(aim - origin), 100);

    for (engine::ParticleSystem* stream : {view.laser_alpha_ParticleSystem, view.laser_add_ParticleSystem}) {
        engine::Batcher batcher;
        // A view this wide keeps the particles from being culled, so that all their corners are
        // measured.
        batcher.begin({Vec2(-5000), Vec2(5000)});
        batcher.setSpace(stream->node().toWorld());
        stream->draw(batcher);
        ASSERT_FALSE(batcher.vertices().empty());
        float nearest = 1e9f;
        float farthest = -1e9f;
        for (const auto& corner : batcher.vertices()) {
            // The projection onto the beam's direction gives how far along it a corner lies,
            // whatever the beam's width or slope. The smallest must be about 0 and the largest the
            // distance to the aim.
            const float reached = glm::dot(corner.position - origin, along);
            nearest = std::min(nearest, reached);
            farthest = std::max(farthest, reached);
        }
        EXPECT_NEAR(nearest, 0, 2);
        EXPECT_NEAR(farthest, engine::length(aim - origin), 2);
    }
}

TEST_F(Skills, AShardsKillBurstsIntoAtLeastTwoWeakerShards) {
    // Ten points of life, so that the first shard of 1000 is sure to kill.
    const EnemyOneMana& victim = addTarget(300, 0, 10);
    launchers()._RedCrystalPiece->SkillON(1000, 1, 40, 0);
    game.waitFor(
        "the kill", [&] { return !victim.IsLIFE(); }, 3);
    // Added only after the kill, so the first shard cannot have hurt it. The new shards carry 40
    // percent of 1000, and two of them make 800.
    const EnemyOneMana& bystander = addTarget(300);
    game.wait(3);
    EXPECT_NEAR(damageTo(bystander), 2 * 400, 2);
}

TEST_F(Skills, AMineWaitsForAnEnemyAndItsRuneThrowsItUp) {
    launchers()._GroundTrap->SkillON(100, 1);
    // Nobody is near for 20 seconds, and the mine must neither go off nor expire.
    game.wait(20);
    ASSERT_EQ(out<MySkill_GroundTrap_One>(), 1);

    const float mineX = MySkill_GroundTrap_One::GetList().front()->node().position().x;
    // The mine picks its own place, while addTarget counts from the hero, hence the subtraction.
    EnemyOneMana& enemy = addTarget(mineX - hero().position().x);
    enemy.knockBack = 1;
    game.wait(0.15);
    // There is a short delay between stepping on the mine and the rune, and the enemy is thrown up
    // after that.
    EXPECT_FALSE(launched<MySkill_DarkRune_One>());
    game.waitFor(
        "the throw", [&] { return enemy.TF.position().y > kGround + 100; }, 1);
    game.wait(2);
    // Mine and rune together deal the 100 once.
    EXPECT_NEAR(damageTo(enemy), 100, 1);
}

TEST_F(Skills, TheComboSlashesSixTimesAndALoneDemonFindsItsPlace) {
    const EnemyOneMana& enemy = addTarget(0);
    MySkill_KakuseiMana::SkillON_RengekiBook({});
    game.wait(1);
    // Six slashes of 15 each, give or take one a slash.
    EXPECT_NEAR(damageTo(enemy), 6 * 15, 6);

    const double before = damageTo(enemy);
    // One demon is fewer than the two rings call for, yet it must get a position from which it
    // lands its full 1000.
    launchers()._SeireiBook->SkillON(1000, 1, Spirit::Demon);
    game.wait(3);
    EXPECT_NEAR(damageTo(enemy) - before, 1000, 1);
}

} // namespace
