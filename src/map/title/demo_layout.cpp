/*
 * Builds the demo's nodes under one field and wires the components together; nothing starts until
 * TitleDemo::play(). The crowd is made before the swords, because each of them keeps a pointer to
 * it. The impacts and the swords' shadows are children of the field and not of the swords, so a
 * sword's movement, lean and mirroring do not carry over to them. The demo uses the pointers set
 * here directly, so each of them has to be filled.
 */
#include "map/title/demo_layout.h"

#include "battle/draw_order.h"
#include "battle/stage/backgrounds.h"
#include "battle/stage/stage_layout.h"
#include "combat/effects/effects_layout.h"
#include "combat/effects/phased_flip_book.h"
#include "engine/render/effects/particle_system.h"
#include "map/title/demo.h"
#include "map/title/demo_crowd.h"
#include "map/title/demo_hero.h"
#include "shell/camera/frame_rate_probe.h"
#include "theme/layers.h"

using engine::Between;
using engine::Color;
using engine::Node;
using engine::ParticleStyle;
using engine::ParticleSystem;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

// The first crowd shifts its own order by -2 to 1, so a distance of 5 keeps the hole below all of
// them.
constexpr int kHoleOrder = Config::Enmey_OrderInLayer - 5;
constexpr int kMeteorOrder = Config::Map_SordObj_OrderInLayer - 1;

SpriteRenderer& addPicture(Node& parent, std::string_view picture, int order) {
    return parent.addChild("Picture").add<SpriteRenderer>(engine::sprite(picture), order);
}

SpriteRenderer& addShadow(Node& parent, Vec2 scale) {
    SpriteRenderer& shadow = addPicture(parent, "effects/shadow", Config::Shadow_OrderInLayer);
    shadow.node().setScale(scale);
    // It stays unseen until its owner's onAfterFrame() sets the alpha from the height.
    shadow.color.a = 0;
    return shadow;
}

// Dust, flying earth and sparks; `size` 1 suits a meteor sword.
ParticleSystem& buildImpact(Node& field, float size) {
    // Counts are rounded to whole particles. At the giant sword's size of 2.4, the usual 14 pieces
    // of earth become 34 (from 33.6), and the 12 sparks become 29 (from 28.8).
    const auto count = [size](float usual) { return engine::roundToInt(usual * size); };
    // In these styles the named fields must keep the order in which ParticleStyle declares them,
    // or the code does not compile. At size 2.4 the dust lives for 0.3 + 0.48 = 0.78 seconds.
    const ParticleStyle dust{.frames = engine::spriteFrames("effects/smoke"),
                             .burst = 1,
                             .lifetime = 0.3f + 0.2f * size,
                             .size = 210 * size};
    const ParticleStyle earth{.sprite = engine::sprite("effects/fragment"),
                              .burst = count(14),
                              .extent = {14 * size, 2},
                              .lifetime = {0.5f, 0.9f},
                              .speed = {200, 300 + 150 * size},
                              .direction = Between(40, 140),
                              .gravity = {0, -1100},
                              .size = {6, 10 + 4 * size},
                              .rotation = {0, 360},
                              .spin = {-500, 500},
                              .startColor = Color::rgb(0x4A4470),
                              .otherStartColor = Color::rgb(0x5F9A86)};
    const ParticleStyle sparks{.sprite = engine::sprite("ui/glow"),
                               .material = engine::kAdditive,
                               .burst = count(12),
                               .lifetime = {0.25f, 0.5f},
                               .speed = {350, 600 * size},
                               .direction = Between(10, 170),
                               .drag = 0.95f,
                               .size = {8, 14},
                               .stretch = 4,
                               .startColor = Color::rgb(0xFFE090)};

    // The dust sits on the root and the other two systems below it, so a sword that places or
    // turns the returned system's node moves all three.
    Node& root = field.addChild("Impact");
    root.addChild("Earth").add<ParticleSystem>(earth, drawOrder::kFragments);
    root.addChild("Sparks").add<ParticleSystem>(sparks, drawOrder::kSpriteEffects + 1);
    return root.add<ParticleSystem>(dust, drawOrder::kSpriteEffects);
}

// The crowd's PEne gets this function as its builder. The picture has no sprite until setEnemy()
// gives it one, and it has a node of its own so that size and sway stay apart from the facing,
// which is set on the root.
TitleEneOneMana& buildEnemy(Node& parent) {
    Node& root = parent.addChild(Config::EnemyName);
    auto& enemy = root.add<TitleEneOneMana>();
    enemy.sr = &root.addChild("Picture").add<SpriteRenderer>(nullptr, Config::Enmey_OrderInLayer);
    enemy.shadow = &buildShadow(root);
    return enemy;
}

TitleEnemyMana& buildCrowd(Node& field) {
    Node& root = field.addChild("Crowd");
    auto& crowd = root.add<TitleEnemyMana>();
    crowd.PEne = {&root, buildEnemy};
    // The first crowd uses the indices 0 to 3, so at least four frames are needed. The span owns
    // none of them, and they have to outlive the crowd.
    crowd.testSp = engine::spriteFrames("title/enemy");
    return crowd;
}

Title_MySkill_MeteoSord_one& buildMeteor(Node& field, TitleEnemyMana& crowd) {
    Node& root = field.addChild("MeteorSword");
    // The sword is hidden until ON() or ForcedEND() switches it on. Its shadows lie outside this
    // node and rely on their alpha of 0 instead.
    root.setActive(false);
    auto& meteor = root.add<Title_MySkill_MeteoSord_one>();
    meteor.enemyMana = &crowd;
    meteor.sr = &addPicture(root, "title/meteor_sword", kMeteorOrder);
    // This stands the picture's diagonal upright, so that the root's rotation alone is the lean of
    // the sword, with 0 for straight down.
    meteor.sr->node().setRotation(-45);
    meteor.zimen1Sp = engine::sprite("title/meteor_sword_steep");
    meteor.zimen2Sp = engine::sprite("title/meteor_sword_shallow");
    meteor.meteoSordParticle1 = &buildImpact(field, 1);
    meteor.shadow1SR = &addShadow(field, {4, 1.8f});
    meteor.shadow2SR = &addShadow(field, {2, 1.4f});
    return meteor;
}

Title_MapSord& buildGiantSword(Node& field, TitleEnemyMana& crowd) {
    // Unlike a meteor's, this root stays active; ReInit() and On() switch only the picture.
    Node& root = field.addChild("GiantSword");
    auto& sword = root.add<Title_MapSord>();
    sword.enemyMana = &crowd;
    sword.sr = &addPicture(root, "title/giant_sword", Config::Map_SordObj_OrderInLayer);
    sword.zimenSp = engine::sprite("title/giant_sword_stuck");
    sword.shadowSR = &addShadow(field, {5, 2.4f});
    sword.kenZimenPS = &buildImpact(field, 2.4f);
    return sword;
}

Title_MyAnimeMana& buildHero(Node& field) {
    Node& root = field.addChild("Hero");
    return root.add<Title_MyAnimeMana>(buildHeroPicture(root, Config::My_OrderInLayer),
                                       addShadow(root, {1, 1}));
}

// The frames that are neither among the first `opening` nor the last `closing` are the loop.
SpriteEffect& buildFlipBook(Node& field, std::string_view pictures, int order, std::size_t opening,
                            std::size_t closing) {
    const SpriteEffect::Frames frames = engine::spriteFrames(pictures);
    Node& root = field.addChild("FlipBook");
    root.setActive(false);
    auto& book = root.add<SpriteEffect>();
    book.sr = &root.add<SpriteRenderer>(nullptr, order);
    // Of ten frames with an opening and a closing of 2, the loop gets the six from index 2 to 7.
    // The two counts together must not exceed the number of frames, since the subtraction is
    // unsigned and would wrap round.
    book.loopSpA = frames.subspan(opening, frames.size() - opening - closing);
    // Without an opening, all the frames serve as the start, so it is not left empty.
    book.startSpA = opening > 0 ? frames.first(opening) : frames;
    book.endSpA = frames.last(closing);
    return book;
}

} // namespace

TitleDemo& buildTitleDemo(Node& screen) {
    Node& field = screen.addChild("Demo");
    field.setLayer(theme::layer::kBattle);
    // Without scenery the demo is still built, only with no background.
    if (MapObjOne* scenery = buildBackground(field, kTitleBackground)) scenery->node().setActive(true);

    auto& demo = field.add<TitleDemo>();
    demo._Title_FPSGet = &field.add<Title_FPSGet>();
    demo.enemyMana = &buildCrowd(field);
    // The loop variable is a reference to the pointer, so the assignment fills the demo's own
    // array.
    for (Title_MySkill_MeteoSord_one*& meteor : demo.listMeteoSord)
        meteor = &buildMeteor(field, *demo.enemyMana);
    demo.title_MapSord = &buildGiantSword(field, *demo.enemyMana);
    demo.myAnimeMana = &buildHero(field);
    // With 0 and 0 the whole strip is both start and loop, and the end is empty.
    demo.generatorEnemyHoleEffect = &buildFlipBook(field, "title/hole", kHoleOrder, 0, 0);
    demo.myRakkaEffect = &buildFlipBook(field, "title/landing", drawOrder::kSpriteEffects, 2, 2);
    return demo;
}
