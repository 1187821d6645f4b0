/*
 * Puts together the nodes, pictures and particles of the magic skills and hangs their launchers on
 * EffectMySkill. Most launchers get a build function, which makes one object for their pool under
 * the launcher's node. Such a function sets up what stays the same for the object's whole life,
 * while position, damage and mostly colour come later, when the object is launched. Links between
 * skills are read as an object is built, so the launchers they point to must be in place by then.
 */
#include "combat/skills/launcher_parts.h"
#include "combat/skills/magic/barrier.h"
#include "combat/skills/magic/crystals.h"
#include "combat/skills/magic/lasers.h"
#include "combat/skills/magic/lightning.h"
#include "combat/skills/magic/runes.h"
#include "combat/skills/magic/spirits.h"
#include "engine/render/effects/line_renderer.h"

using engine::Color;
using engine::kAdditive;
using engine::kWhite;
using engine::Node;
using engine::ParticleStyle;

namespace skill {
namespace {

// The barrier has no pool: its one pair of rings is made here and stays hidden until it is wanted.
MySkill_Baria& buildBarrier(EffectMySkill& launchers) {
    auto& barrier = addLauncher<MySkill_Baria>(launchers, "Barrier");
    barrier.mainObj = &barrier.node().addChild("Rings");
    barrier.mainObj->setActive(false);
    barrier.sr1 = &addSprite(*barrier.mainObj, picture("barrier"), kFront, kAdditive);
    barrier.sr2 = &addSprite(*barrier.mainObj, picture("barrier_wave"), kFront, kAdditive);
    return barrier;
}

MySkill_Lightning_One& buildBolt(Node& launcher) {
    auto& bolt = addObject<MySkill_Lightning_One>(launcher);
    // No picture yet, as ObjON() sets the first frame of the bolt's type.
    bolt.sr = &addSprite(bolt.node(), nullptr, kMiddle);
    return bolt;
}

MySkill_RazerBeam_One_PulseForge_Laser& buildLineLaser(Node& launcher) {
    auto& laser = addObject<MySkill_RazerBeam_One_PulseForge_Laser>(launcher);
    Node& node = laser.node();
    // The view sits on the laser's own node, so that it can be reached through `laser.view` and
    // shares the laser's place.
    BeamView& view = node.add<BeamView>();
    view.line = &node.add<engine::LineRenderer>();
    view.line->order = kMiddle;
    view.beamStart = &addSprite(node, picture("flare"), kFront, kAdditive);
    view.beamEnd = &addSprite(node, picture("flare"), kFront, kAdditive);
    laser.view = &view;
    return laser;
}

// Sizes are shares of the beam's width. Its pictures and stretch are the look's, and change as it is dressed.
MySkill_RazerBeam_One_JZP_Laser& buildParticleLaser(Node& launcher) {
    auto& laser = addObject<MySkill_RazerBeam_One_JZP_Laser>(launcher);
    Node& node = laser.node();
    ParticleBeamView& view = node.add<ParticleBeamView>();
    // A layer of its own, so that scaling it to the beam's width leaves the node and the end point
    // unscaled.
    view.scaleLayerTF = &node.addChild("ScaleLayer");

    // Short lives that overlap, each a little to one side, make the beam waver and shimmer.
    const auto stream = [&](int order, float alpha, engine::Between lifetime) -> engine::ParticleSystem& {
        const Color shown = kWhite.withAlpha(alpha);
        // The burst of 2 fills the beam from its first moment. After that, 40 a second living 0.1
        // to 0.16 seconds keep about 4 to 6 alive, enough to leave no gap. The extent is a share
        // too: 0.015 of a beam 119 wide is about 1.8 units.
        return addParticles(
            *view.scaleLayerTF, order,
            {.looping = true,
             .burst = 2,
             .rate = 40,
             .shape = ParticleStyle::Shape::Box,
             .extent = {0, 0.015f},
             .lifetime = lifetime,
             .rotation = 180,
             .stretch = 1,
             .startColor = shown,
             .colorOverLife = {{0, kWhite.withAlpha(0.3f)}, {0.35f, kWhite}, {1, kWhite.withAlpha(0)}}});
    };
    view.laser_alpha_ParticleSystem = &stream(kMiddle, 0.55f, {0.1f, 0.16f});
    // It covers what is behind it.
    view.laser_alpha_ParticleSystem->style.material.additive = false;
    // One order above the body, so that the light is added over it and not covered by it.
    view.laser_add_ParticleSystem = &stream(kMiddle + 1, 0.5f, {0.06f, 0.12f});

    view.endPointTF = &node.addChild("EndPoint");
    // Shares of the width again: on a beam 119 wide these flares measure about 107 to 155. Random
    // rotation and short lives make the glow flicker.
    view.endGlow = &addParticles(*view.endPointTF, kFront,
                                 {.sprite = picture("flare"),
                                  .looping = true,
                                  .burst = 2,
                                  .rate = 24,
                                  .lifetime = {0.08f, 0.14f},
                                  .size = {0.9f, 1.3f},
                                  .rotation = {0, 360},
                                  .colorOverLife = {{0, kWhite.withAlpha(0.7f)}, {1, kWhite.withAlpha(0)}}});
    laser.view = &view;
    return laser;
}

MySkill_RazerBeam& buildLasers(EffectMySkill& launchers) {
    // One name gives two pictures: "fire" loads effects/beams/fire_body and
    // effects/beams/fire_light.
    const auto look = [](const std::string& name, float width, float scrollSpeed, std::uint32_t glow) {
        const std::string stem = "effects/beams/" + name;
        return BeamLook{engine::sprite(stem + "_body"), engine::sprite(stem + "_light"), width, scrollSpeed,
                        Color::rgb(glow)};
    };
    // `light` stays null and `width` stays 1, the defaults of BeamLook.
    const BeamLook line{
        .body = engine::sprite("effects/beams/plain"), .scrollSpeed = 7, .glow = Color::rgb(0x5CC8FF)};
    auto& lasers = addLauncher<MySkill_RazerBeam>(launchers, "Laser");
    // Two pools under one launcher: this one serves variant 0, the next one all the others.
    lasers.objCP.build = &buildLineLaser;
    lasers.JZP_LaserP.build = &buildParticleLaser;
    // The place in this list is the variant number, and kLifeSeconds in lasers.cpp goes by the
    // same order. Dragon, at 3, thus lasts 1.9 seconds. Move an entry here and its life must move
    // too.
    lasers.looks = {line,
                    look("fire", 0.7f, 6, 0xFF8A30),
                    look("light", 0.7f, 4, 0xFFEBA0),
                    look("dragon", 0.75f, 4, 0x4AF0A0),
                    look("dark", 0.7f, 3, 0xB060FF),
                    look("ruin", 0.7f, 9, 0xFF4060)};
    return lasers;
}

MySkill_RedCrystalPiece_One& buildShard(Node& launcher) {
    auto& shard = addObject<MySkill_RedCrystalPiece_One>(launcher);
    // The way back to the launcher, by which a kill sends out the next group. The launcher
    // component must already be on this node.
    shard._MySkill_RedCrystalPiece = launcher.get<MySkill_RedCrystalPiece>();
    shard.sr = &addSprite(shard.node(), picture("shard"), kMiddle);
    shard.glitter = &addParticles(shard.node(), kBack, glitterTrail(60, {16, 30}));
    return shard;
}

MySkill_SeireiBook_One& buildSpirit(Node& launcher) {
    auto& spirit = addObject<MySkill_SeireiBook_One>(launcher);
    // The picture is left open, as there are three to choose from.
    spirit.sr = &addSprite(spirit.node(), nullptr, kMiddle);
    spirit.sra = {picture("spirit_small"), picture("spirit_great"), picture("spirit_demon")};

    // Sizes run from 70% of the given one up to the whole: 60 gives 42 to 60. The colours carry
    // their alpha in the last byte, unlike the rgb() ones elsewhere.
    const auto wisps = [&](float size, std::uint32_t color, std::uint32_t otherColor) {
        ParticleStyle style = glitterTrail(45, {0.7f * size, size});
        style.sprite = picture("glow");
        // Upward is positive here, so the wisps are drawn up and not down.
        style.gravity = {0, 260};
        style.startColor = Color::rgba(color);
        style.otherStartColor = Color::rgba(otherColor);
        return &addParticles(spirit.node(), kBack, style);
    };
    spirit.psa = {wisps(60, 0x40E890A0, 0xA0FF70A0), wisps(42, 0x3A9CFFA0, 0x70E0FFA0),
                  wisps(75, 0xA030FFB0, 0xFF3070B0)};
    return spirit;
}

MySkill_DarkRune_One& buildRune(Node& launcher) {
    using Rune = MySkill_DarkRune_One;
    auto& rune = addObject<Rune>(launcher);
    rune.spA = frames("rune");
    rune.sr = &addSprite(rune.node(), rune.spA.front(), kMiddle);
    rune.boxCol2d = &addTrigger(rune);
    rune.boxCol2d->setBox({Rune::kWidth, Rune::kHeight});
    // Raised by half its height, the box stands with its foot on the node, which is placed at
    // ground level. Without this half of it would lie below the ground.
    rune.boxCol2d->offset = {0, Rune::kHeight / 2};

    // The glow is fullest at 0.4 of its 0.55 seconds, about 0.22, close to the moment when the
    // rune's box hits.
    rune.glow = &addParticles(
        rune.node(), kBack,
        {.sprite = picture("pillar"),
         .burst = 2,
         .lifetime = 0.55f,
         .size = 2 * Rune::kWidth,
         .colorOverLife = {{0, kWhite.withAlpha(0.3f)}, {0.4f, kWhite}, {1, kWhite.withAlpha(0)}},
         .sizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 1.1f}}});
    ParticleStyle embers = fountain({250, 560}, {5, 9});
    embers.startDelay = 0.17f;
    embers.burst = 22;
    embers.extent = {Rune::kWidth / 2, 0};
    embers.lifetime = {0.2f, 0.36f};
    // Within 25 degrees of straight up, which is 90.
    embers.direction = engine::Between(65, 115);
    // The embers hang on the glow's node, and MySkill_DarkRune_One::rise() calls play() on the
    // glow alone.
    rune.embers = &addParticles(rune.glow->node(), kFront, embers);
    return rune;
}

MySkill_GroundTrap_One& buildMine(Node& launcher) {
    auto& mine = addObject<MySkill_GroundTrap_One>(launcher);
    // Copied once, when the mine is built. _DarkRune must be set before that, or the mine would
    // keep a null pointer and fail at its blast.
    mine._MySkill_DarkRune = launcher.getInParents<EffectMySkill>()->_DarkRune;
    mine.sr = &addSprite(mine.node(), picture("mine"), kBack);
    return mine;
}

} // namespace

void buildMagicLaunchers(EffectMySkill& launchers) {
    launchers.baria = &buildBarrier(launchers);
    launchers._RazerBeam = &buildLasers(launchers);
    launchers._Lightning = &addLauncher<MySkill_Lightning>(launchers, "Lightning");
    launchers._Lightning->objCP.build = &buildBolt;
    // In the order of the types 0, 1 and 2, by which Generation() picks the frames.
    launchers._Lightning->spA = {frames("bolt_yellow"), frames("bolt_blue"), frames("bolt_violet")};
    launchers._RedCrystalPiece = &addLauncher<MySkill_RedCrystalPiece>(launchers, "Shard");
    launchers._RedCrystalPiece->objCP.build = &buildShard;
    launchers._SeireiBook = &addLauncher<MySkill_SeireiBook>(launchers, "Spirit");
    launchers._SeireiBook->objCP.build = &buildSpirit;
    // Set before the mines' launcher, whose objects take this pointer.
    launchers._DarkRune = &addLauncher<MySkill_DarkRune>(launchers, "Rune");
    launchers._DarkRune->objCP.build = &buildRune;
    launchers._GroundTrap = &addLauncher<MySkill_GroundTrap>(launchers, "Mine");
    launchers._GroundTrap->objCP.build = &buildMine;
}

} // namespace skill
