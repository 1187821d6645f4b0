/*
 * Checks the column of gauges beside the battle: where each one stands, how fast it fills, and
 * what happens when it is full. A test sets the stats before it calls equip or battleInit, then
 * moves time on or adds charge by hand, and reads the fill from the bar's scale. Ordinary skills
 * fire by themselves from a full gauge, tap skills wait for the hero's next strike, and a shadow
 * sword waits for an enemy. Awakening runs the other way, as its gauge empties while it lasts.
 */
#include "combat/hero/movement.h"
#include "combat/hits.h"
#include "combat/skills/blades/knives.h"
#include "combat/sword/hero_sword.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "shell/widgets/text_label.h"
#include "support/skill_test.h"

namespace {

class Gauges : public SkillTest {
protected:
    // The bar is drawn by stretching it, so its x scale is the filled share, from 0 to 1.
    static float shown(const SkillGaugeOne* gauge) { return gauge->gaugeSR->node().scale().x; }
    // Below the awakening gauge.
    static int rowOf(const SkillGaugeOne* gauge) {
        // Dividing by the world scale turns the drop back into the gauge's own units, so the row
        // does not depend on the size of the screen. Rounding takes up small float errors.
        const float drop = gauges().KakuseiGauge->node().worldPosition().y - gauge->node().worldPosition().y;
        return engine::roundToInt(drop / gauge->node().worldScale().y / MySkill_KakuseiMana::kRowPitch);
    }
};

TEST_F(Gauges, TheSkillsFollowTheLastShadowSwordAndAPlaceholderStandsForNone) {
    // The rows are fixed: the second shadow sword alone still pushes the skills down to row 3, as
    // if the first one's row were taken.
    for (const auto& [first, second, row] :
         {std::tuple{false, false, 1}, {true, false, 2}, {false, true, 3}}) {
        stats().isKageKen1 = first;
        stats().isKageKen2 = second;
        equip({SkillID::メテオソード, SkillID::ライトニング});
        EXPECT_EQ(rowOf(gauges().skillGaugeList[0]), row);
        EXPECT_EQ(rowOf(gauges().skillGaugeList[1]), row + 1);
        EXPECT_EQ(gauges().autoAtkGauge->node().activeSelf(), first);
        EXPECT_FALSE(gauges().skillGaugeOneP->node().activeSelf());
    }

    // Taken before the skills are removed, since the list may no longer hold the gauge afterwards.
    // The gauge itself must be hidden.
    const SkillGaugeOne* used = gauges().skillGaugeList[1];
    equip({});
    game.wait(1);
    EXPECT_FALSE(used->node().activeSelf());
    EXPECT_TRUE(gauges().skillGaugeOneP->node().activeSelf());
    EXPECT_FLOAT_EQ(shown(gauges().skillGaugeOneP), 0.05f);
}

// The icon covers the left end of the row, so a bar that started under it would hide its first share.
TEST_F(Gauges, ASkillsBarStartsBesideItsIconSoThatTheLeastFillShows) {
    equip({SkillID::ライトニング});
    SkillGaugeOne& gauge = *gauges().skillGaugeList[0];
    gauge.set(0.05f);
    // Icon and bar are compared in world space because each has its own scale and parent offsets.
    const auto box = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    const engine::Rect icon = box(gauge.icoImage->node());
    const engine::Rect bar = box(gauge.gaugeSR->node());
    EXPECT_NEAR(bar.min.x, icon.max.x, 0.01f);
    EXPECT_GT(bar.max.x, icon.max.x);
}

TEST_F(Gauges, ASkillTakesItsOwnSlotsCutAndFillsFasterWhileAwakened) {
    stats().addSkillTime_s = 0;
    // Only the third entry is set and the skill goes into slot index 2, so a cut read from another
    // slot would leave the full interval.
    stats().addSkillTime_s_KobetuList = {0, 0, 0.5f};
    stats().addSkillTime_s_OnKakusei_MaxOnly = 1;
    equip({SkillID::メテオソード}, 2);
    SkillGaugeOne* gauge = gauges().skillGaugeList.front();
    // The slot's cut of 0.5 halves the interval, and this is an eighth of that half.
    const float eighth = 0.5f * skillOf(SkillID::メテオソード).intervalSec / 8;

    gauge->set(0);
    game.wait(eighth);
    EXPECT_NEAR(shown(gauge), 0.125, 0.01);
    gauges().kakuseiON();
    game.wait(eighth);
    // Awakening adds 1 to the speed and so doubles it: the same time now fills two eighths, and
    // 0.125 + 0.25 = 0.375.
    EXPECT_NEAR(shown(gauge), 0.375, 0.01);
}

TEST_F(Gauges, AFullGaugeFiresOnceAndShortFramesGatherTheirTime) {
    equip({SkillID::投げナイフ単射});
    // Five times the full charge must still give one shot, with the surplus thrown away and the
    // gauge back at 0.
    gauges().AddAllSkillPlus(5);
    // One frame of 6 ms is too short for the gauge to act. Its time must be kept, so that the
    // second frame brings the sum to 12 ms and the skill fires.
    game.frame(0.006);
    EXPECT_EQ(MySkill_Knife_One::GetPoolCount(), 0);
    game.frame(0.006);
    EXPECT_EQ(shown(gauges().skillGaugeList.front()), 0);
    game.wait(0.5);
    EXPECT_EQ(MySkill_Knife_One::GetPoolCount(), 1);
}

TEST_F(Gauges, ATapSkillWaitsOnceForATapNearAnEnemy) {
    MySkillMana& firing = *MySkillMana::inst;
    const engine::Vec2 enemy = addTarget(100).TF.position();
    equip({SkillID::千本切り});
    EXPECT_FALSE(firing.IsNextTapSkill(enemy));
    gauges().AddAllSkillPlus(1);
    game.wait(1);
    // A tap counts as near up to 250 units from the enemy, so the one at 255 is refused although
    // the skill is ready.
    EXPECT_TRUE(firing.IsNextTapSkill(enemy + engine::Vec2(0, 250)));
    EXPECT_FALSE(firing.IsNextTapSkill(enemy + engine::Vec2(0, 255)));

    // With a skill waiting, the tap uses it, empties the gauge and returns 0.75. The second call
    // finds none waiting and returns 0.5.
    EXPECT_EQ(firing.OnTapATK(), 0.75f);
    EXPECT_EQ(shown(gauges().skillGaugeList.front()), 0);
    EXPECT_FALSE(firing.IsNextTapSkill(enemy));
    EXPECT_EQ(firing.OnTapATK(), 0.5f);
}

TEST_F(Gauges, ATapSkillTakesThePlaceOfEachOfTheThreeStrikes) {
    MyMoveMana& movement = *MyMana::inst->myMoveMana;
    const EnemyOneMana& enemy = addTarget(100);
    const engine::Vec2 feet = enemy.TF.position();
    equip({SkillID::千本切り});
    // The tap heights lead the hero through his three strikes in turn. The gauge is filled again
    // each time, because a used tap skill empties it.
    for (const float height : {0.0f, 120.0f, 0.0f}) {
        const double before = damageTo(enemy);
        gauges().AddAllSkillPlus(1);
        // Gives the gauge a few frames to pass the full skill on as waiting before the strike
        // starts.
        game.wait(0.05);
        movement.moveStart_selectATK_atkStart(feet + engine::Vec2(0, height), feet, false);
        game.waitFor(
            "the attack's end", [&] { return !movement.isAttackOn(); }, 3);
        EXPECT_GT(damageTo(enemy), before) << movement.lastAtkModeNum;
    }
    EXPECT_EQ(movement.lastAtkModeNum, 2);
    // No normal damage in all three rounds, so the skill replaced the sword's own hit and was not
    // added to it.
    EXPECT_EQ(MainBattleMana_CommonType::inst->AtaetaNormalDamage, 0);
    game.wait(0.2);
    // The sword must be fully opaque again once the skill is over.
    EXPECT_EQ(MyMana::inst->mySordMana->mySordSR->color.a, 1);
}

TEST_F(Gauges, ACriticalSwingMayHurryTheSkills) {
    equip({SkillID::千本切り});
    SkillGaugeOne* gauge = gauges().skillGaugeList.front();
    stats().skilTimeTansyukuFromCritikal_power = 0.25f;
    // Both chances must succeed: -1 never does and 2 always does. Only the last case, with both at
    // 2, adds the power of 0.25 to the empty gauge.
    const struct { float critical, hurry, filled; } cases[] = {{-1, 2, 0}, {2, -1, 0}, {2, 2, 0.25f}};
    for (const auto& [critical, hurry, filled] : cases) {
        stats().critical_s = critical;
        stats().skilTimeTansyukuFromCritikal_s_MaxOnly = hurry;
        gauge->set(0);
        ColliderFuncMyMana::inst->EneHitColliderStart();
        EXPECT_NEAR(shown(gauge), filled, 0.001) << critical << ", " << hurry;
    }
}

TEST_F(Gauges, AShadowSwordsGaugeStaysFullUntilThereIsSomethingToAttack) {
    stats().isKageKen1 = true;
    stats().kageKen1Time = 3;
    stats().kageKen1ATK = 7;
    equip({});
    MyMana::inst->battleInit();
    game.wait(4);
    // Four seconds exceed the sword's three, so the gauge is full, and with nobody to attack it
    // must stay so.
    EXPECT_EQ(shown(gauges().autoAtkGauge), 1);

    const EnemyOneMana& enemy = addTarget(300);
    game.wait(1.5);
    // The sword strikes as soon as the enemy appears and its gauge starts again from 0, so 1.5 of
    // 3 seconds fill it by half.
    EXPECT_NEAR(shown(gauges().autoAtkGauge), 0.5, 0.05);
    EXPECT_EQ(damageTo(enemy), 7);
}

TEST_F(Gauges, AwakeningRunsDownAndHitsWinTimeBackWhileTheirChargesLast) {
    stats().kakuseiZikan100P = 120;
    stats().kakusei_kaihukuTimeOnDamage_MaxOnly = 2;
    stats().kakusei_kaihukuMaxTimesOnDamage_MaxOnly = 2;
    EnemyOneMana& enemy = addTarget(100);
    const auto hitAfter = [&](double seconds, bool bySword) {
        game.wait(seconds);
        enemy.Damage(1, bySword);
        game.frame();
        // This awakening lasts 6 seconds, so six times the shown share is the time left in
        // seconds.
        return 6 * shown(gauges().KakuseiGauge);
    };

    gauges().kakuseiON();
    // After 1 second 5 are left, and the hit's 2 would make 7, but the gauge stops at its full 6.
    EXPECT_NEAR(hitAfter(1, true), 6, 0.1);
    // Three seconds go by, and a hit that is not by the sword wins nothing back and uses no
    // charge.
    EXPECT_NEAR(hitAfter(3, false), 3, 0.1);
    // From 3 down to 2, then up by 2 with the second and last charge.
    EXPECT_NEAR(hitAfter(1, true), 4, 0.1);
    // From 4 to 3: this sword hit finds no charge left. Of the 3 seconds, 2.8 pass with awakening
    // still on, and 0.3 more end it.
    EXPECT_NEAR(hitAfter(1, true), 3, 0.1);
    game.wait(2.8);
    EXPECT_TRUE(MySkill_KakuseiMana::IsKakusei());
    game.wait(0.3);
    EXPECT_FALSE(MySkill_KakuseiMana::IsKakusei());
    EXPECT_LT(shown(gauges().KakuseiGauge), 0.02);
}

TEST_F(Gauges, EverySkillsCaptionShowsAtFullSizeInAColumnOfOneWidthInEveryLanguage) {
    stats().isKageKen1 = true;
    for (int language = static_cast<int>(L::E::JA); language <= static_cast<int>(L::E::DE); ++language) {
        L::ChangeLocalize(static_cast<L::E>(language));
        for (const ItemOne* item : ItemDataMana::inst->GetAllSkillList()) {
            equip({SkillID::メテオソード, item->ItemID});
            const SkillGaugeOne& gauge = *gauges().skillGaugeList[1];
            // The label shrinks its text when it does not fit, so an equal size means that the
            // caption had room.
            EXPECT_EQ(gauge.label->renderedFontSize(), gauge.label->style.fontSize) << gauge.label->text();
            for (const SkillGaugeOne* other :
                 {gauges().KakuseiGauge, gauges().autoAtkGauge, gauges().skillGaugeList[0]})
                EXPECT_EQ(other->node().size().x, gauge.node().size().x);
        }
    }
}

} // namespace
