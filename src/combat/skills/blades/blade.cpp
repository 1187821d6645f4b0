/*
 * Shared measurements of the blades, and their hit test, which treats a blade as two parallel
 * edges. moveTo lays the edges and touch tests one enemy against them, so touch needs a moveTo
 * that returned true.
 */
#include "combat/skills/blades/blade.h"

#include "battle/field_geometry.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

using engine::Vec2;

namespace skill {

float bladeLength(const engine::Sprite& picture) {
    return picture.size.y * 1.414f;
}

float bladeRotation(float radians) {
    return radians * engine::kRadiansToDegrees + 90;
}

int anyBladeOrder() {
    return QVRRandom::RandomRangeBase(Config::skill_OrderInLayer_Start, Config::skill_OrderInLayer_END, 0.5f,
                                      0.9f, engine::cosmeticRandom());
}

bool BladeEdges::moveTo(Vec2 center, float reach) {
    const engine::Rect around{center - reach, center + reach};
    // A cheap test against the box around all living enemies; when it fails, the edges stay as
    // they were.
    if (!around.overlaps(EnemyMana_CommonType::inst->GetEnemyLifeAllXYWH().rect())) return false;

    const Vec2 way = heading(QVRMath::getAim(std::exchange(parent, center), center));
    // Heading along (1, 0) with hit_w 3.5 and hit_h 28, one edge runs from (28, 3.5) to (-28, 3.5)
    // and the other lies at -3.5.
    const auto edge = [&](float side) {
        const Vec2 middle = center + side * Vec2(-way.y, way.x);
        const Vec2 tip = middle + hit_h * way;
        const Vec2 tail = middle - hit_h * way;
        return Line{tip.x, tip.y, tail.x, tail.y};
    };
    edges_ = {edge(hit_w), edge(-hit_w)};
    return true;
}

bool BladeEdges::touch(const EnemyOneMana& enemy) const {
    const auto circles = enemy.GetXYRA();
    return QVRMath::Hit_SenMaru(edges_[0], circles) || QVRMath::Hit_SenMaru(edges_[1], circles);
}

EnemyOneMana* BladeEdges::firstTouched(Vec2 center, float reach) {
    if (!moveTo(center, reach)) return nullptr;
    return firstLiving([this](const EnemyOneMana& enemy) { return touch(enemy); });
}

} // namespace skill
