/*
 * Builds the blades' objects out of sprites, particle systems and triggers, and tells each
 * launcher how to build its own. buildBladeLaunchers() is the way in: it adds the six launchers
 * and sets their `build` pointers to the functions above it, each of which makes one object under
 * the node that it is given. The builders set up the parts that last, while ObjON() and open()
 * later set what changes from one use to the next. Those methods follow the pointers to sprites
 * and particles without a test, so a builder has to fill them in.
 */
#include "combat/skills/blades/arrows.h"
#include "combat/skills/blades/knives.h"
#include "combat/skills/blades/meteor.h"
#include "combat/skills/blades/slashes.h"
#include "combat/skills/blades/sword_rain.h"
#include "combat/skills/launcher_parts.h"
#include "shell/widgets/particle_controls.h"

using engine::Between;
using engine::Color;
using engine::kAdditive;
using engine::kWhite;
using engine::Node;
using engine::ParticleStyle;
using engine::ParticleSystem;

namespace skill {
namespace {

constexpr Color kFlame = Color::rgb(0xFF7A24);
constexpr Color kWhiteHot = Color::rgb(0xFFD77A);

// The pictures point to their upper right, and a blade at rest points down.
engine::SpriteRenderer& addBlade(Node& parent, std::string_view name) {
    engine::SpriteRenderer& blade = addSprite(parent, picture(name), kMiddle);
    // The picture's 45 degrees less 135 make -90, which is straight down. bladeRotation() counts
    // from this rest, so a new picture must point the same way or every aim is off.
    blade.node().setRotation(-135);
    return blade;
}

ParticleSystem& addImpact(Node& parent) {
    ParticleStyle embers = fountain({280, 720}, {7, 13});
    embers.burst = 44;
    embers.startColor = kFlame;
    embers.otherStartColor = kWhiteHot;
    ParticleSystem& impact = addParticles(parent, kFront, embers);

    // Each flash is a single particle in a system of its own, hung under the embers. land() calls
    // play() on the embers' system alone, so the flashes have to stay its children.
    const auto flash = [&](std::string_view name, float size, float seconds, Color color) -> Node& {
        return addParticles(impact.node(), kFront,
                            {.sprite = picture(name),
                             .burst = 1,
                             .lifetime = seconds,
                             .size = size,
                             .startColor = color,
                             .colorOverLife = {{0, kWhite}, {0.3f, kWhite}, {1, kWhite.withAlpha(0)}},
                             .sizeOverLife = {{0, 0.25f}, {0.3f, 0.8f}, {1, 1}}})
            .node();
    };
    // It opens at 400 * 0.25 = 100, reaches 320 after 0.3 of its life, which is 0.09 seconds, and
    // then fades while it grows to 400.
    flash("flare", 400, 0.3f, kWhiteHot);
    // The shock wave runs along the ground.
    flash("halo", 420, 0.42f, kFlame).setScale({1, 0.28f});
    return impact;
}

MySkill_MeteoSord_one& buildMeteor(Node& launcher) {
    auto& meteor = addObject<MySkill_MeteoSord_one>(launcher);
    meteor.sr = &addBlade(meteor.node(), "meteor_sword");
    const float length = bladeLength(*meteor.sr->sprite);
    // The flames loop until land() stops them. In world space they stay where they were born, so
    // the falling sword draws them out into a trail. At 320 a second and 0.2 to 0.4 seconds of
    // life, about 96 burn at once.
    meteor.flames = &addParticles(meteor.node(), kBack,
                                  {.sprite = picture("glow"),
                                   .looping = true,
                                   .rate = 320,
                                   .shape = ParticleStyle::Shape::Box,
                                   .extent = {16, 0.42f * length},
                                   .worldSpace = true,
                                   .lifetime = {0.2f, 0.4f},
                                   .speed = {20, 90},
                                   .direction = Between(60, 120),
                                   .size = {70, 130},
                                   .startColor = Color::rgba(0xFF4A14E0),
                                   .otherStartColor = Color::rgba(0xFFC040E0),
                                   .sizeOverLife = {{0, 1}, {1, 0.25f}}});
    // Added light would turn white against a day sky.
    meteor.flames->style.material = engine::kNormal;
    meteor.flames->node().setPosition({0, -0.58f * length});
    meteor.meteoSordParticle1 = &addImpact(meteor.node());
    // The node is at the pommel and the blade at rest points down, so its tip is one whole length
    // below. The burst turns and scales with the sword, and land() takes the turn back out.
    meteor.meteoSordParticle1->node().setPosition({0, -length});
    return meteor;
}

MySkill_SordRain_One& buildRainSword(Node& launcher) {
    auto& sword = addObject<MySkill_SordRain_One>(launcher);
    sword.sr = &addBlade(sword.node(), "rain_sword");
    return sword;
}

// Its rings and its glow are flattened, as if seen from the side.
SwordPortal& buildPortal(Node& launcher) {
    auto& portal = addObject<SwordPortal>(launcher);
    // One particle lives 0.4 seconds and is invisible at both ends of its life. At 7 a second
    // about three rings overlap, which hides the fades and keeps the portal steady. The burst of 1
    // shows the first ring without a wait. The colour is left to SwordPortal::open().
    const auto pulse = [](std::string_view name, float rate, float size, float alpha) {
        return ParticleStyle{.sprite = picture(name),
                             .burst = 1,
                             .rate = rate,
                             .lifetime = 0.4f,
                             .size = size,
                             .rotation = {0, 360},
                             .spin = 240,
                             .colorOverLife = {{0, kWhite.withAlpha(0)},
                                               {0.4f, kWhite.withAlpha(alpha)},
                                               {1, kWhite.withAlpha(0)}},
                             .sizeOverLife = {{0, 0.6f}, {1, 1}}};
    };
    auto& systems = portal.node().add<QVR_SoftPortalGold>();
    systems.m1 = &addParticles(portal.node(), kBack, pulse("portal", 7, 72, 1));
    // Only the glow is added light, so that the ring keeps its colour against a day sky.
    systems.m1->style.material = engine::kNormal;
    // The glow and the glints are children of this node, so this one scale flattens them too: the
    // glow of 110 is about 50 high. It also lets open() start all three by playing `m1`.
    systems.m1->node().setScale({1, 0.45f});
    systems.m2 = &addParticles(systems.m1->node(), kBack, pulse("glow", 5, 110, 0.45f));

    ParticleStyle glints = glitterTrail(12, {14, 24});
    // The portal closes after a set time, so the glints must run out with the duration that open()
    // sets.
    glints.looping = false;
    glints.extent = {28, 28};
    systems.m3 = &addParticles(systems.m1->node(), kBack, glints);
    portal.particles = &systems;
    return portal;
}

MySkill_Knife_One& buildKnife(Node& launcher) {
    auto& knife = addObject<MySkill_Knife_One>(launcher);
    knife.sr = &addBlade(knife.node(), "knife");
    knife.shadowsr = &addSprite(knife.node(), picture("streak"), kBack, kAdditive);
    // This turns the streak's X axis to run along the blade, away from its tip. fly() can then
    // lengthen the streak by its X scale alone.
    knife.shadowsr->node().setRotation(90);
    return knife;
}

MySkill_MagicBow_One& buildArrow(Node& launcher) {
    auto& arrow = addObject<MySkill_MagicBow_One>(launcher);
    arrow.spA = frames("arrow");
    arrow.syutugenEffectSpA = frames("arrow_flash");
    arrow.sr = &addSprite(arrow.node(), arrow.spA.front(), kMiddle);
    arrow.glow = &addSprite(arrow.node(), picture("glow"), kBack, kAdditive);
    // Dividing by the glow's own size makes it 2.2 times as long and 1.6 times as high as the
    // arrow's first frame, whatever the two pictures measure. An arrow of 100 by 20 gets a glow of
    // 220 by 32. `sr` must be set before this.
    arrow.glow->node().setScale(arrow.sr->sprite->size * engine::Vec2(2.2f, 1.6f) / arrow.glow->sprite->size);
    arrow.sparks = &addParticles(arrow.node(), kBack, glitterTrail(45, {16, 30}));
    return arrow;
}

MySkill_RengekiBook_One& buildSlash(Node& launcher) {
    auto& slash = addObject<MySkill_RengekiBook_One>(launcher);
    slash.spA = frames("slash");
    slash.sr = &addSprite(slash.node(), slash.spA.front(), kFront, kAdditive);
    // The box belongs to the slash, so it turns with the angle that ObjON() gives it.
    addTrigger(slash).setBox({280, 70});
    return slash;
}

MySkill_SpecialBook_One& buildThousandCuts(Node& launcher) {
    auto& cuts = addObject<MySkill_SpecialBook_One>(launcher);
    // This needs more than 11 frames, because the last cut, which is the one that throws the
    // enemies back, falls on frame 11.
    cuts.spA = engine::spriteFrames("effects/thousand_cuts/cuts");
    cuts.sr = &addSprite(cuts.node(), cuts.spA.front(), kFront, kAdditive);
    // It reaches any enemy near enough to the tap to set it off.
    addTrigger(cuts).setCircle(260);
    return cuts;
}

} // namespace

void buildBladeLaunchers(EffectMySkill& launchers) {
    launchers.meteoSord = &addLauncher<MySkill_MeteoSord>(launchers, "Meteor");
    launchers.meteoSord->objCP.build = &buildMeteor;
    launchers.sordRain = &addLauncher<MySkill_SordRain>(launchers, "SwordRain");
    launchers.sordRain->objCP.build = &buildRainSword;
    // The rain has two builders, since drop() opens a portal for every sword that it takes.
    launchers.sordRain->portalTemplate.build = &buildPortal;
    launchers.knife = &addLauncher<MySkill_Knife>(launchers, "Knife");
    launchers.knife->objCP.build = &buildKnife;
    launchers._MagicBow = &addLauncher<MySkill_MagicBow>(launchers, "Arrow");
    launchers._MagicBow->objCP.build = &buildArrow;
    launchers._RengekiBook = &addLauncher<MySkill_RengekiBook>(launchers, "Slash");
    launchers._RengekiBook->objCP.build = &buildSlash;
    launchers._SpecialBook = &addLauncher<MySkill_SpecialBook>(launchers, "ThousandCuts");
    launchers._SpecialBook->objCP.build = &buildThousandCuts;
}

} // namespace skill
