/*
 * Makes, steps and blows away the crowd. The opening crowd and the hole both go through addEne(),
 * which lists a plain pointer to each enemy; enemies leave the list in UPD() once they have faded,
 * or all together in removeAll(). Both kinds of blast turn an enemy's place into a Blow, from
 * which they work out the sideways and upward force for deadForce(). A blown enemy stays listed
 * while it fades, and later blasts reach it without effect.
 */
#include "map/title/demo_crowd.h"

#include "battle/field_geometry.h"
#include "engine/core/random.h"
#include "map/title/demo_swords.h"
#include "shell/loop/tween_shapes.h"
#include "shell/util/math.h"

#include <algorithm>
#include <cmath>

using engine::cosmeticRandom;
using engine::Vec2;
using MoveType = TitleEneOneMana::MoveType;

namespace {

constexpr float kGround = Config::gameGamenZimenY;

struct Kind {
    int count;
    std::size_t sprite;
    int order;
    MoveType moves;
    float scale;
};
constexpr Kind kFirstCrowd[] = {
    {28, 0, 0, MoveType::Hopper, 1},    {28, 1, 0, MoveType::Hopper, 1}, {24, 3, -1, MoveType::Hopper, 1},
    {5, 3, -2, MoveType::Hopper, 1.9f}, {28, 2, 1, MoveType::Flyer, 1},
};

// A blast as one enemy feels it.
struct Blow {
    // `reach` is the enemy's squared distance as a share of the blast's squared range.
    Blow(Vec2 center, Vec2 enemy, float reach) : strength(std::clamp(1 - reach, 0.25f, 0.8f)) {
        const float angle = QVRMath::getAim(center, enemy);
        direction = {std::cos(angle), std::sin(angle)};
    }

    float outward() const { return direction.x < 0 ? -strength : strength; }
    // Strengths of 0.25, 0.5 and 0.8 lift by about 51, 95 and 164.
    float lift() const { return 100 * strength * strength + 100 * strength + 20; }

    float strength;
    Vec2 direction;
};

// Keeps a sideways share from being too near 0 to show.
float awayFromZero(float share) {
    return share < 0 ? std::min(share, -0.2f) : std::max(share, 0.2f);
}

void blowByMeteor(TitleEneOneMana& enemy, const Blow& blow) {
    // What would press an enemy into the ground pushes it away from the hole instead.
    const float rise = blow.direction.y < -0.6f ? 0.5f * blow.direction.y - 0.3f : blow.direction.y;
    const float deflected = rise - blow.direction.y;
    const float toHole = enemy.node().position().x < mapSordOffSetX ? 1 : -1;
    const float along = blow.direction.x + toHole * deflected;
    // A push towards the hole is halved and turned back. An enemy left of the hole, blown along
    // (0.6, -0.8), has a rise of -0.7 and a deflection of 0.1, so its lean is 0.5 * (0.1 - 0.6) =
    // -0.25, to the left.
    const float lean = blow.direction.x * toHole > 0 ? 0.5f * (toHole * deflected - blow.direction.x) : along;

    // The lean only tempers the flight; the blow's own side weighs more. At strength 0.5 to the
    // right, the example above gives 37.5 - 5 + 30 = 62.5 before the random factor. The 30 shifts
    // all these flights to the right.
    const float flyX = cosmeticRandom().range(1.0f, 1.2f) *
                       ((30 * blow.strength + 60) * blow.outward() + 20 * awayFromZero(lean) + 30);
    enemy.deadForce(flyX, (blow.lift() + 10 * rise) * cosmeticRandom().range(1.0f, 1.4f));
}

} // namespace

TitleEneOneMana& TitleEnemyMana::addEne(Vec2 place, std::size_t spID, int addSortOrder, MoveType moveType,
                                        float scale) {
    TitleEneOneMana& enemy = *enemyList.emplace_back(&PEne.make());
    // The place is set first, because setEnemy() chooses the walking target from it.
    enemy.node().setPosition(place);
    enemy.setEnemy(*testSp[spID], addSortOrder, moveType, scale);
    return enemy;
}

void TitleEnemyMana::addInitEne() {
    for (const Kind& kind : kFirstCrowd) {
        for (int i = 0; i < kind.count; ++i) {
            const float x = cosmeticRandom().range(-0.7f, 0.8f) * Config::kyoukaisen;
            const float height = kind.moves == MoveType::Flyer ? cosmeticRandom().range(50.0f, 200.0f) : 0;
            addEne({x, kGround + height}, kind.sprite, kind.order, kind.moves, kind.scale);
        }
    }
}

void TitleEnemyMana::addInitEneHole(int muki) {
    engine::Random& random = cosmeticRandom();
    const auto side = static_cast<float>(muki);
    const float x = mapSordOffSetX + random.value() * 20 * side;
    const float y = kGround + random.range(10.0f, 60.0f);
    // This stretches the distance and the time alike, so the average sideways speed does not
    // depend on it: a drawn 120 is covered at 100 units a second whether vigour is 1 or 2.
    const float vigour = random.range(1.0f, 2.0f);
    const int nearest = random.value() < 0.1f ? 200 : 50;
    const float distance = vigour * static_cast<float>(random.range(nearest, 250));
    const float height = vigour * random.value() * 80 + 200;
    QVREaser::LocalJump(addEne({x, y}, 0, 0, MoveType::Hopper, 1).node(), {x + distance * side, kGround},
                        height, vigour * 1.2f);
}

void TitleEnemyMana::removeAll() {
    // The list is emptied before the loop starts, so it holds no pointer to an enemy that is being
    // removed.
    for (TitleEneOneMana* enemy : std::exchange(enemyList, {}))
        enemy->objOFF();
}

void TitleEnemyMana::UPD(float dt) {
    // The predicate runs once for each enemy, so each is stepped once per call, and one that has
    // faded is removed and unlisted in the same pass.
    std::erase_if(enemyList, [dt](TitleEneOneMana* enemy) {
        const bool gone = enemy->UPD(dt);
        if (gone) enemy->objOFF();
        return gone;
    });
}

void TitleEnemyMana::meteoSordHit(float tyusin_x, float tyusin_y, float hitRange) {
    const Vec2 center{tyusin_x, tyusin_y};
    for (TitleEneOneMana* enemy : enemyList) {
        const Vec2 place = enemy->node().position();
        const Vec2 gap = place - center;
        // Height counts for less than width, which makes the ellipse about 1.8 times as tall as it
        // is wide. With a range of 100, a gap of (50, 100) gives (2500 + 3000) / 10000 = 0.55, a
        // hit of strength 0.45.
        const float reach = (gap.x * gap.x + 0.3f * gap.y * gap.y) / (hitRange * hitRange);
        if (reach <= 1) blowByMeteor(*enemy, {center, place, reach});
    }
}

void TitleEnemyMana::EneHuttobi(Vec2 center) {
    constexpr float kRange = 500;
    for (TitleEneOneMana* enemy : enemyList) {
        const Vec2 place = enemy->node().position();
        // There is no test of the range here: beyond 500 the strength simply stays at its floor of
        // 0.25. At 250 it is 0.75, and nearer than about 223 it is capped at 0.8.
        const Blow blow(center, place, QVRMath::getLen2(center, place) / (kRange * kRange));
        const float flyX =
            ((40 * blow.strength + 60) * blow.outward() + 20 * awayFromZero(blow.direction.x) + 30) *
            cosmeticRandom().range(1.0f, 1.4f);
        enemy->deadForce(flyX, (blow.lift() + 20 * blow.direction.y) * cosmeticRandom().range(1.0f, 2.2f));
    }
}
