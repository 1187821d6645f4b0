// What each kind of skill makes of its four numbers.
#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/guarded_sword.h"
#include "combat/hero/body.h"
#include "combat/hero/hero.h"
#include "combat/skills/awakening.h"
#include "combat/skills/blades/arrows.h"
#include "combat/skills/blades/knives.h"
#include "combat/skills/blades/meteor.h"
#include "combat/skills/blades/slashes.h"
#include "combat/skills/blades/sword_rain.h"
#include "combat/skills/launchers.h"
#include "combat/skills/magic/barrier.h"
#include "combat/skills/magic/crystals.h"
#include "combat/skills/magic/lasers.h"
#include "combat/skills/magic/lightning.h"
#include "combat/skills/magic/runes.h"
#include "combat/skills/magic/spirits.h"
#include "save/battle_stats.h"

using engine::toInt;
using engine::Vec2;

namespace {

// MySkill_KakuseiMana::inst and its effectMySkill must both be set before a skill fires, since
// nearly every entry point below goes through here.
const EffectMySkill& launchers() {
    return *MySkill_KakuseiMana::inst->effectMySkill;
}

// The saved stats are read at the moment of firing, so a bonus that changes between two shots
// counts from the next one.
const BattleStats& stats() {
    return *GameDataMana::inst;
}

// Above the hero's head, and drawn by the share `pull` toward the middle of the air.
Vec2 overhead(float rise, float pull = 0) {
    // A pull of 0 keeps the point right over the head, and 1 puts it at the middle height. With
    // the head at 80, a rise of 20 and the middle at 200, a pull of 0.25 gives 100 + 25 = 125.
    const Vec2 head = MyMana::GetPos(1);
    return {head.x, engine::lerp(head.y + rise, Config::GetMapPosY(0.5f), pull)};
}

// The three meteor skills differ in scale alone. They aim at the stored mouse1Pos and not at the
// hero's place.
void dropMeteor(const SkillNumbers& numA, float scale) {
    launchers().meteoSord->SkillON(MySkill_KakuseiMana::inst->mouse1Pos, numA[0], numA[1], scale);
}

// From over his shoulder: a facing of -1 is to the right.
void shootArrows(const SkillNumbers& numA, ArrowColor color, float size) {
    const auto facing = static_cast<float>(MyMana::inst->myAnimeMana->lastMyMukiX);
    // Facing right gives -30, so the arrows start 30 units behind him and 30 above his middle.
    const Vec2 start = MyMana::GetPos(0.5f) + Vec2(facing * 30, 30);
    launchers()._MagicBow->SkillON(start, toInt(numA[1]), {numA[0], toInt(numA[2]), color, size});
}

// The caller has already put the attack and the hits into `kind`, so only the second number is
// read here.
void lobArrows(const SkillNumbers& numA, const ArrowKind& kind) {
    launchers()._MagicBow->SkillON_Yamanari(overhead(30, 0.25f), toInt(numA[1]), kind);
}

} // namespace

void MySkill_KakuseiMana::SkillON_meteoSord(const SkillNumbers& numA) {
    dropMeteor(numA, 1);
}

void MySkill_KakuseiMana::SkillON_meteoSord_sin(const SkillNumbers& numA) {
    dropMeteor(numA, 1.8f);
}

void MySkill_KakuseiMana::SkillON_meteoSord_tyou(const SkillNumbers& numA) {
    dropMeteor(numA, 1.4f);
}

void MySkill_KakuseiMana::SkillON_sordRain(const SkillNumbers& numA) {
    // The saved bonus comes on top of the skill's own number: a bonus of 2 and a second number of
    // 5 make 7.
    launchers().sordRain->SkillON(numA[0], stats().Kyouka_SkillSordReinTimes + toInt(numA[1]));
}

void MySkill_KakuseiMana::SkillON_sordRainKai(const SkillNumbers& numA) {
    // This rain has a saved bonus of its own; the one for the plain rain doesn't count here.
    launchers().sordRain->SkillON_Kai(numA[0], stats().Kyouka_SkillSordReinKaiTimes + toInt(numA[1]));
}

void MySkill_KakuseiMana::SkillON_baria(const SkillNumbers& numA) {
    launchers().baria->SkillON(numA[0]);
}

void MySkill_KakuseiMana::SkillON_MapSordShield(const SkillNumbers& numA) {
    // This one acts on the stage's sword through the running battle, so it needs that instance and
    // no launcher.
    MainBattleMana_CommonType::inst->mapSordObj->MapSordDamageMukou(toInt(numA[0]));
}

void MySkill_KakuseiMana::SkillON_RedCrystalPiece(const SkillNumbers& numA) {
    launchers()._RedCrystalPiece->SkillON(numA[0], toInt(numA[1]), numA[2], toInt(numA[3]));
}

void MySkill_KakuseiMana::SkillON_DarkRune(const SkillNumbers& numA) {
    // The saved bonus is a share added to the skill's own size: 1.5 with a bonus of 0.2 gives 1.8.
    const float scale = numA[1] * (1 + stats().Kyouka_SkillYaminoRuneSizes);
    launchers()._DarkRune->SkillON(MyMana::GetPos(0).x, numA[0], scale);
}

void MySkill_KakuseiMana::SkillON_SeireiBook(const SkillNumbers& numA) {
    const MySkill_SeireiBook& book = *launchers()._SeireiBook;
    // The third number picks the spirit: 0 for the small ones, whose count the saved bonus raises,
    // and 1 for the great ones, which get no bonus. With any other value nothing is launched.
    const int kind = toInt(numA[2]);
    if (kind == 0)
        book.SkillON(numA[0], stats().Kyouka_SkillSeireiNoSyoTimes + toInt(numA[1]), Spirit::Small);
    if (kind == 1) book.SkillON(numA[0], toInt(numA[1]), Spirit::Great);
}

void MySkill_KakuseiMana::SkillON_AkumaBook(const SkillNumbers& numA) {
    // Demons come from the same launcher as the spirits, but their count gets no saved bonus.
    launchers()._SeireiBook->SkillON(numA[0], toInt(numA[1]), Spirit::Demon);
}

void MySkill_KakuseiMana::SkillON_Lightning(const SkillNumbers& numA) {
    // Only the hero's x is passed on, so his height has no say in where the lightning goes.
    launchers()._Lightning->SkillON(MyMana::GetPos(0).x, numA[0], toInt(numA[1]), numA[2], toInt(numA[3]));
}

void MySkill_KakuseiMana::SkillON_knife_direct(const SkillNumbers& numA) {
    launchers().knife->SkillON_line(overhead(30), numA[0], toInt(numA[1]), toInt(numA[2]));
}

void MySkill_KakuseiMana::SkillON_knife_split(const SkillNumbers& numA) {
    launchers().knife->SkillON_split(overhead(30), numA[0], toInt(numA[1]));
}

void MySkill_KakuseiMana::SkillON_knife_all(const SkillNumbers& numA) {
    const int count = stats().Kyouka_SkillNageNaihuZenhouiTimes + toInt(numA[1]);
    // The pull of 0.6 starts these more than halfway to the middle height, while the other two
    // throws start right over the head.
    launchers().knife->SkillON_all(overhead(35, 0.6f), numA[0], count);
}

void MySkill_KakuseiMana::SkillON_GroundTrap(const SkillNumbers& numA) {
    launchers()._GroundTrap->SkillON(numA[0], numA[1]);
}

void MySkill_KakuseiMana::SkillON_MagicBow_Line(const SkillNumbers& numA) {
    shootArrows(numA, ArrowColor::Blue, 0.95f);
}

void MySkill_KakuseiMana::SkillON_MagicBow_Line_BigSize(const SkillNumbers& numA) {
    shootArrows(numA, ArrowColor::Gold, 1.3f);
}

void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari(const SkillNumbers& numA) {
    // The third number is the hits of a lobbed arrow. With 3 it is a dark arrow of 3 hits; with 1
    // or 0 it is an ice arrow, whose hits are set to 1 so that a zero can't get through.
    const bool pierces = numA[2] >= 2;
    lobArrows(numA, pierces ? ArrowKind{numA[0], toInt(numA[2]), ArrowColor::Dark, 0.925f}
                            : ArrowKind{numA[0], 1, ArrowColor::Ice, 0.85f});
}

void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari_Homing(const SkillNumbers& numA) {
    // A homing arrow has a single hit whatever the skill's numbers say.
    lobArrows(numA, {.atk = numA[0], .hits = 1, .color = ArrowColor::Rose, .scale = 0.7f, .homing = 1});
}

void MySkill_KakuseiMana::SkillON_RazerBeam(const SkillNumbers& numA) {
    launchers()._RazerBeam->SkillON(numA[0], numA[1], toInt(numA[2]));
}

// A cut is a percentage of the hero's attack, which counts for little above the skill's own limit.
void MySkill_KakuseiMana::SkillON_SpecialBook_SenbonGiri(const SkillNumbers& numA) {
    const double limit = numA[1];
    // Above the limit only a tenth of the excess counts, and the result stops at one and a half
    // limits, which an attack of six limits reaches. With a limit of 1000 and a cut of 50 percent,
    // an attack of 3000 counts as 1200 and cuts for 600; one of 8000 would count as 1700, is held
    // to 1500 and cuts for 750.
    const double attack = stats().atk > limit ? 0.1 * stats().atk + 0.9 * limit : stats().atk;
    launchers()._SpecialBook->SkillON_SenbonGiri(std::min(attack, 1.5 * limit) * numA[0] * 0.01);
}

// The parameter stays, unnamed, so that this has the same signature as the other entry points.
void MySkill_KakuseiMana::SkillON_RengekiBook(const SkillNumbers& /*numA*/) {
    launchers()._RengekiBook->SkillON();
}
