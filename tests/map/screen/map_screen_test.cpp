/*
 * Drives the map screen as a player would and checks what it then shows. Most tests start a game
 * on a preset, send clicks, drags and waits through drive::Session and read the result from the
 * map's own objects, from a view of the buttons or from the pixels of a screenshot. Battles are
 * not played: winAwayFromTheMap changes the route and opens the map again. That opening plays an
 * animation with the map locked, so the tests wait for "map" before they look at where it ended.
 */
#include "battle/battle_screen.h"
#include "data/items/item_catalog.h"
#include "drive/view.h"
#include "engine/render/png.h"
#include "engine/ui/group.h"
#include "map/icons/clearing.h"
#include "map/icons/icon_manager.h"
#include "map/icons/icon_trim.h"
#include "map/icons/node_icon.h"
#include "map/icons/tours.h"
#include "map/map_facade.h"
#include "map/route/route_map.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "save/options.h"
#include "save/player_state.h"
#include "shell/camera/screen_fitting.h"
#include "shell/util/colors.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"

#include <algorithm>
#include <filesystem>

using engine::Vec2;
using MapSelectMediator::GetInfo;
using MapSelectMediator::IsMSMC_OK;

namespace {

class MapScreen : public GameTest {
protected:
    static MapSelectUIMana& menus() { return *MapSelectSceneMana::inst->mapSelectUIMana; }
    static Vec2 mapPosition() { return MapSelectIcoButtonMana::inst->mapBlockLayerTF->position(); }
    // Whether no clearing has opened round the node.
    static bool isInFog(int id) { return GetInfo(id)->mapIco->mapMask->node().scale().x < 0.01f; }

    // What a battle does to the map, without the battle.
    static void winAwayFromTheMap(int id) {
        // The map is left first and started again last, so that it opens on a route that already
        // holds the win. The animation has not run when this returns, so the callers wait for it.
        MapSelectSceneMana::inst->SceneEnd();
        GetInfo(id)->setPlayTimes(GetInfo(id)->playTimes() + 1);
        MapSelectMediator::StageClear_NormalBattleType(id);
        MapSelectMediator::MapSelectSceneStart(BattleEndType::NormalBattle_Clear);
    }
};

TEST_F(MapScreen, AWinLocksTheMapUntilTheNextNodeHasComeOutOfTheFog) {
    drive::Session& game = startOnMap("first-win");
    game.wait(1);
    EXPECT_FALSE(isInFog(1));
    EXPECT_TRUE(isInFog(2));

    winAwayFromTheMap(1);
    game.wait(2);
    // After two seconds the animation is still on its way: the map is locked and node 2 covered.
    EXPECT_FALSE(IsMSMC_OK());
    EXPECT_TRUE(isInFog(2));

    game.until("map");
    EXPECT_FALSE(isInFog(2));
    EXPECT_TRUE(isInFog(3));
    // The map scrolls by moving the layer under the icons, so node 2 is centred when the layer's
    // position is the negative of the node's.
    EXPECT_EQ(mapPosition(), -GetInfo(2)->mapIco->rotaAssistLocalPos());
    EXPECT_EQ(MapSelectIcoButtonMana::inst->mapBlockLayerCanvasScaleTF->scale(), Vec2(1));
    EXPECT_EQ(drive::View::take().button("Shop"), nullptr);

    winAwayFromTheMap(2);
    game.until("MessageBox"); // the bonus of level 3
    game.wait(3);
    game.back();
    game.until("map");
    EXPECT_FALSE(isInFog(3));
    EXPECT_NE(drive::View::take().button("Shop"), nullptr);
}

TEST_F(MapScreen, ALossSweepsTheFogBackOverTheWholeRoute) {
    drive::Session& game = startOnMap("level-60");
    DataVI38W::setHP_s(0);
    MapSelectMediator::MapSelectSceneStart(BattleEndType::NormalBattle_GameOver);
    game.wait(20);
    // Follows the parents from the highest cleared node back to the start, so branches that were
    // not taken are left out.
    for (const MapInfoOne_OPD* node = MapSelectMediator::GetMaxLVClearMap(); node; node = node->parentMap)
        EXPECT_TRUE(isInFog(node->MapInfoUID())) << node->MapInfoUID();
    EXPECT_FALSE(IsMSMC_OK());

    // The next run takes the same icons from the pool.
    MapSelectMediator::GameOverKakuteiData(MapSelectSceneStartType::ゲームオーバ画面から帰還);
    game.wait(1);
    // A clearing left as the sweep closed it would hide node 0, and one left open would show node
    // 1.
    EXPECT_FALSE(isInFog(0));
    EXPECT_TRUE(isInFog(1));
}

class MapDrag : public MapScreen, public testing::WithParamInterface<engine::screen::Phone> {};

// The way is measured in the screen's own pixels, so that the render scale of the quality changes nothing.
TEST_P(MapDrag, TheMapMovesByThreeQuartersOfTheFingersWayInTheScreensOwnPixels) {
    const engine::screen::Phone phone = GetParam();
    drive::Session& game =
        start({.overrides = {"debug.skipTitle=true"}, .phone = phone, .preset = "level-60"}, "map");
    const Vec2 way{0.05f, -0.1f}; // toward the earlier stages, well within the route
    // On the phone of 1080 by 1920 this is 0.05 * 1080 * 0.75 = 40.5 across and 0.1 * 1920 * 0.75
    // = 144 in height. The sign of y turns, because places on the screen grow downward and places
    // on the map upward.
    const Vec2 expected = Vec2{way.x, -way.y} * Vec2(phone.width, phone.height) * 0.75f;
    for (const int quality : {0, 2}) {
        ScreenMana::ChangeScreenRate(DataVI59W::GetScreenScaletype(), quality);
        game.frame();
        const Vec2 before = mapPosition();
        game.drag({0.4f, 0.6f}, Vec2{0.4f, 0.6f} + way, 0.3);
        const Vec2 moved = mapPosition() - before;
        EXPECT_NEAR(moved.x, expected.x, 1) << quality;
        EXPECT_NEAR(moved.y, expected.y, 1) << quality;
        // The drag must not count as a press on something it passed over, which could open a
        // window.
        EXPECT_TRUE(drive::View::take().windows.empty());
    }
    // The quality outlives the game, and a high one would spare later tests their camera shake.
    ScreenMana::ChangeScreenRate(DataVI59W::GetScreenScaletype(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoShapes, MapDrag,
                         testing::Values(engine::screen::Phone{1080, 1920, 420},
                                         engine::screen::Phone{1440, 1920, 420}));

TEST_F(MapScreen, TheMapResistsPastItsEndAndSpringsBack) {
    drive::Session& game = startOnMap("first-win");
    const Vec2 atTopEnd = mapPosition();
    game.drag({0.1f, 0.25f}, {0.1f, 0.85f}, 1);
    // The finger goes down by 0.6 of the screen, yet the map gives way by more than 60 and at most
    // 120.
    EXPECT_LT(mapPosition().y, atTopEnd.y - 60);
    EXPECT_GE(mapPosition().y, atTopEnd.y - 120);
    game.wait(1);
    EXPECT_NEAR(mapPosition().y, atTopEnd.y, 0.1f);
}

TEST_F(MapScreen, EitherLockOrACoverKeepsTheMapStill) {
    drive::Session& game = startOnMap("first-win");
    const auto isDraggable = [&] {
        const Vec2 before = mapPosition();
        // A short drag is enough, since a locked map must not move at all.
        game.drag({0.1f, 0.6f}, {0.1f, 0.58f}, 0.1);
        return mapPosition() != before;
    };
    // Types 0 and 5 set two separate locks. Opening the other one, by type 1 in the first round
    // and type 0 in the second, must not free the map. The lock set by type 5 is opened by type 1.
    for (const int type : {0, 5}) {
        MapSelectMediator::SetAvailableMSMSC_False(type);
        MapSelectMediator::SetAvailableMSMSC_True(type == 0 ? 1 : 0);
        EXPECT_FALSE(isDraggable());
        MapSelectMediator::SetAvailableMSMSC_True(type == 0 ? 0 : 1);
    }
    engine::Node& cover = engine::sceneRoot().addChild("Cover");
    MapSelectMediator::SetNoOpenCheckMSMSC(cover);
    EXPECT_FALSE(isDraggable());
    cover.setActive(false);
    EXPECT_TRUE(isDraggable());
}

TEST_F(MapScreen, TheHeaderWarnsOfLowHitPointsAndCountsReplays) {
    drive::Session& game = startOnMap("first-win");
    // The bound belongs to the lower band: 0.3 still has a warning colour, 0.31 the plain one. The
    // last round leaves the share at 0.31, hence the 31/100 below.
    for (const auto& [share, color] :
         {std::pair{0.15, QVRColor::cFF6262FF}, {0.3, QVRColor::cFB9E3FFF}, {0.31, QVRColor::c111}}) {
        DataVI38W::setHP_s(share);
        MapSelectMediator::InfoUPD_HPNum_CoinNum();
        EXPECT_EQ(menus().hpText->color, color) << share;
    }
    EXPECT_EQ(menus().hpText->plainText(), "31/100");
    EXPECT_EQ(menus().battleTimesGTX->plainText(), "1");
    winAwayFromTheMap(0);
    game.until("map");
    EXPECT_EQ(menus().battleTimesGTX->plainText(), "2+2");
}

// Its picture is drawn to read upright at that angle, and each shake swings about it.
TEST_F(MapScreen, TheNewItemMarkRestsTurnedBy160DegreesAndShakesFromThere) {
    drive::Session& game = startOnMap("first-win");
    // A power stone, which could fill one of the empty slots.
    ItemDataMana::inst->haveItem.Puls1HaveItemData(401, 1, false);
    MapSelectMediator::NewItemIcoCheck();
    game.wait(0.1);
    const engine::Node& mark = *menus().newItemMark;
    ASSERT_TRUE(mark.activeSelf());
    EXPECT_EQ(mark.rotation(), 160);
    for (int shake = 0; shake < 2; ++shake) {
        // Both moments fall into a shake, so the mark is off its rest, but by no more than 18
        // degrees. A shake about 0 would be far from that.
        game.wait(2.7);
        EXPECT_NEAR(mark.rotation(), 160, 18) << shake;
        EXPECT_NE(mark.rotation(), 160) << shake;
    }
}

TEST_F(MapScreen, QuickPressesOfTheFlagWalkBackAlongTheRoute) {
    drive::Session& game = startOnMap("second-run");
    // The pauses come before the press. After 0.5 and 1.5 seconds the press goes one node further
    // back, and after 2 seconds it starts over at node 2.
    for (const auto& [pause, id] : {std::pair{0.0, 2}, {0.5, 1}, {1.5, 0}, {2.0, 2}}) {
        game.wait(pause);
        game.click("MapTop");
        EXPECT_EQ(mapPosition(), -GetInfo(id)->mapIco->rotaAssistLocalPos()) << id;
    }
}

TEST_F(MapScreen, AWarpAsksFirstAndADragOverItDoesNot) {
    drive::Session& game = startOnMap("at-warp");
    game.click("MapTop");
    // The view is gone after this statement, so the centre is copied out of it.
    const Vec2 warp = drive::View::take().button("Warp")->rect.center();
    game.drag(warp, warp - Vec2{0, 0.06f}, 0.2);
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());

    game.click("Warp");
    game.wait(3);
    // Three seconds after the press the world is still the normal one, as the question has not
    // been answered.
    EXPECT_TRUE(MapRootSystemMana::IsNormalWorld(MapRootSystemMana::GetCurrentWorld()));
    game.click("Button1");
    game.wait(2);
    const WorldTypeMapIcoObjList* world = MapRootSystemMana::GetCurrentWorld();
    ASSERT_TRUE(MapRootSystemMana::IsBonusWorld(world));
    EXPECT_FALSE(isInFog(world->mapInfoList.front()->MapInfoUID()));
    for (const MapSelectIcoButtonOne* icon : MapRootSystemMana::inst->normalWorldMapInfoList.mapIcoButtonList)
        EXPECT_FALSE(icon->node().activeSelf());

    // The way back is still under the fog.
    MapSelectIcoButtonOne& wayBack = *world->mapInfoList.back()->mapIco;
    // Called on the icon itself, so it is the icon that has to refuse, and not a touch that misses
    // it.
    wayBack.onPointerDown();
    wayBack.onPointerClick();
    EXPECT_EQ(MapRootSystemMana::GetCurrentWorld(), world);
}

TEST_F(MapScreen, TheRouteZigzagsUpwardAndATownStandsLowAndLeft) {
    startOnMap("first-win");
    for (const auto& [id, x, y] : {std::tuple{0, 0.0f, 0.0f}, {1, -60.0f, 0.9f}, {2, -20.0f, 1.9f}}) {
        EXPECT_FLOAT_EQ(GetInfo(id)->mapIcoInfoData.cnx, x) << id;
        EXPECT_FLOAT_EQ(GetInfo(id)->mapIcoInfoData.cny, y) << id;
    }
    const auto branch = [](int index) { return GetInfo(2)->nextMap.at(index)->mapIcoInfoData; };
    // The town stands 0.28 below its neighbour, 2.52 against 2.8, and to the left of the fork at
    // -20. The middle branch lies halfway between the outer two.
    EXPECT_FLOAT_EQ(branch(0).cny, 2.52f);
    EXPECT_FLOAT_EQ(branch(1).cny, 2.8f);
    EXPECT_LT(branch(0).cnx, -20);
    EXPECT_FLOAT_EQ(branch(1).cnx, (branch(0).cnx + branch(2).cnx) / 2);
}

// A line is redrawn with its own node's state only, and clearing a second branch leaves that state as it was.
TEST_F(MapScreen, ALineToASecondClearedBranchKeepsItsLook) {
    drive::Session& game = startOnMap("second-run");
    const MapInfoOne_OPD& fork = *GetInfo(2);
    std::vector<std::size_t> battles;
    for (std::size_t i = 0; i < fork.nextMap.size(); ++i)
        if (!fork.nextMap[i]->isTown) battles.push_back(i);
    ASSERT_GE(battles.size(), 2U);
    const auto lineTo = [&fork](std::size_t index) -> const MapSelectIcoButtonOne_Line& {
        // Relies on the lines being in the order of nextMap.
        return *fork.mapIco->node().find("Lines")->children().at(index)->get<MapSelectIcoButtonOne_Line>();
    };

    winAwayFromTheMap(fork.nextMap[battles[0]]->MapInfoUID());
    game.until("map");
    EXPECT_EQ(lineTo(battles[0]).colorLeft, QVRColor::cACE7FFFF);
    EXPECT_EQ(lineTo(battles[1]).colorLeft, QVRColor::c111);

    winAwayFromTheMap(fork.nextMap[battles[1]]->MapInfoUID());
    game.until("MessageBox"); // a level bonus
    game.wait(3);
    game.back();
    game.until("map");
    // The second branch is cleared now, but its line has kept the left colour it had before the
    // win.
    EXPECT_EQ(lineTo(battles[1]).colorLeft, QVRColor::c111);
    EXPECT_EQ(lineTo(battles[1]).colorRight, QVRColor::c10605);
}

TEST_F(MapScreen, NoIconOfALongRunHidesAnother) {
    startOnMap("level-250");
    const auto& icons = MapRootSystemMana::GetCurrentWorld()->mapIcoButtonList;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_GT(engine::length(icons[i]->rotaAssistLocalPos() - icons[k]->rotaAssistLocalPos()), 110)
                << i << " and " << k;
    }
}

// The node before stands a row lower, and a caption of three lines, in the widest language, keeps above it.
TEST_F(MapScreen, ACaptionKeepsOffTheIconOfTheNodeBeforeIt) {
    start({.overrides = {"debug.skipTitle=true"}, .language = "ja", .preset = "level-60"}, "map");
    int threeLines = 0;
    for (const MapSelectIcoButtonOne* icon : MapRootSystemMana::GetCurrentWorld()->mapIcoButtonList) {
        const MapInfoOne_OPD* before = icon->info->parentMap;
        // Left out are the first node, one whose predecessor has no icon, and pairs with a town on
        // either side.
        if (!before || !before->mapIco || icon->info->isTown || before->isTown) continue;
        // Both boxes are measured in the space of the icons' parent. On the screen the route
        // leans, and upright boxes round leaning shapes would overlap sooner than the shapes do.
        const engine::Affine toRoute = icon->node().parent()->toWorld().inverse();
        const auto inRoute = [&toRoute](const engine::Node& node, const engine::Rect& rect) {
            return (toRoute * node.toWorld()).bounds(rect);
        };
        const GlyphTextCvsW& caption = *icon->mapOptionText;
        // The square that the icon's rim fills.
        const engine::Node& square = before->mapIco->node();
        threeLines += caption.lineCount() == 3;
        EXPECT_FALSE(inRoute(caption.node(), caption.renderedRect()).overlaps(inRoute(square, square.rect())))
            << icon->info->MapInfoUID() << ": " << caption.plainText();
    }
    // Without a caption of three lines the tightest case would have gone unchecked.
    EXPECT_GT(threeLines, 0);
}

TEST(MapSweep, ALongRouteIsSweptFaster) {
    // For each unit of length that is 1.5 seconds at 2, 0.645 at 10 and less than 0.05 at 500.
    EXPECT_FLOAT_EQ(sweepSeconds(2), 3);
    EXPECT_FLOAT_EQ(sweepSeconds(10), 6.45f);
    EXPECT_LT(sweepSeconds(500), 25);
}

} // namespace

TEST_F(MapScreen, TheFogVeilsOnlyTheNodesOutOfReach) {
    drive::Session& game = startOnMap("first-win");
    game.wait(1.5);
    // Takes a screenshot by way of a file, which is removed once it has been read.
    const auto shotAt = [&](const std::string& name) {
        const std::string file = testing::TempDir() + name;
        game.shot(file);
        engine::Picture picture = engine::readPng(file).value();
        std::filesystem::remove(file);
        return picture;
    };
    const auto pixelOf = [](const engine::Picture& picture, int id) {
        const engine::Node& icon = GetInfo(id)->mapIco->node();
        const Vec2 place = drive::placeOf(icon.worldPosition(), icon.layer());
        const auto x = static_cast<std::size_t>(place.x * static_cast<float>(picture.width));
        const auto y = static_cast<std::size_t>(place.y * static_cast<float>(picture.height));
        // Four bytes a pixel, row by row: in a picture 1080 wide, column 10 of row 2 begins at 4 *
        // (2 * 1080 + 10) = 8680. Only the first three bytes are compared.
        const std::size_t at = 4 * (y * static_cast<std::size_t>(picture.width) + x);
        return std::vector<std::uint8_t>(picture.pixels.begin() + at, picture.pixels.begin() + at + 3);
    };
    const engine::Picture fogged = shotAt("map_with_fog.png");
    // The second picture is taken with the fog switched off. Node 1 lies in a clearing and must
    // look the same in both, while node 2 must not.
    engine::sceneRoot().find("map/fog")->setActive(false);
    const engine::Picture clear = shotAt("map_without_fog.png");
    EXPECT_EQ(pixelOf(fogged, 1), pixelOf(clear, 1));
    EXPECT_NE(pixelOf(fogged, 2), pixelOf(clear, 2));
}

TEST_F(MapScreen, IconsLeanWithTheRouteAndEachLineEndsAtTheNextIcon) {
    startOnMap("first-win");
    const MapSelectIcoButtonOne& icon = *GetInfo(1)->mapIco;
    // Normalized, as the node's scale would otherwise change the length of the vector.
    const Vec2 up = engine::normalized(icon.node().toWorld().vector({0, 1}));
    const Vec2 leaning = engine::rotated({0, 1}, MapSelectIcoButtonOne::kRouteTilt);
    EXPECT_NEAR(up.x, leaning.x, 1e-4f);
    EXPECT_NEAR(up.y, leaning.y, 1e-4f);

    const std::vector<engine::Node*>& lines = icon.node().find("Lines")->children();
    ASSERT_EQ(lines.size(), GetInfo(1)->nextMap.size());
    const std::vector<engine::Node*>& icons = icon.node().parent()->children();
    // Children are drawn in their order, a later one above an earlier one.
    const auto drawingOrder = [&icons](const engine::Node& node) { return std::ranges::find(icons, &node); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::Node& line = *lines[i];
        const engine::Node& next = GetInfo(1)->nextMap[i]->mapIco->node();
        // A line runs along its own x axis, so its far end is at the right edge of its rect.
        const Vec2 end = line.toWorld().point({line.rect().max.x, 0});
        EXPECT_LT(engine::length(end - next.worldPosition()), 0.5f) << i;
        EXPECT_GT(drawingOrder(next), drawingOrder(icon.node())) << "the line ends under the icon " << i;
    }
}

// An icon shows when it is in view, or follows one that is. One that only leads into the view stays hidden.
TEST_F(MapScreen, IconsShowInViewAndAfterThoseInView) {
    drive::Session& game = startOnMap("level-250");
    game.wait(0.1);
    const engine::Node& field = *MapSelectIcoButtonMana::inst->field;
    const engine::Rect view = field.toWorld().bounds(field.rect());
    const auto& icons = MapRootSystemMana::GetCurrentWorld()->mapIcoButtonList;
    const auto isInView = [&view](const MapSelectIcoButtonOne* icon) { return icon->mapMask->reaches(view); };
    int leadingIn = 0;
    for (const MapSelectIcoButtonOne* icon : icons) {
        const bool followsOneInView = std::ranges::any_of(icons, [&](const MapSelectIcoButtonOne* before) {
            return isInView(before) &&
                   std::ranges::find(before->info->nextMap, icon->info) != before->info->nextMap.end();
        });
        EXPECT_EQ(icon->node().activeSelf(), isInView(icon) || followsOneInView) << icon->info->MapInfoUID();
        // Counts the icons out of view that lead into it. The check after the loop makes sure
        // there was at least one, or the case that should stay hidden would not have come up.
        leadingIn +=
            !isInView(icon) && std::ranges::any_of(icon->info->nextMap, [&](const MapInfoOne_OPD* next) {
                // A next node may have no icon yet, hence the check before its use.
                return next->mapIco && isInView(next->mapIco);
            });
    }
    EXPECT_GT(leadingIn, 0);
}

// English, like Turkish, Russian and French, gives the clears caption room on the left and wider letters.
TEST_F(MapScreen, TheClearsCaptionIsLeftAlignedWithTheRoomOfItsLanguage) {
    start({.overrides = {"debug.skipTitle=true"}, .language = "en", .preset = "two-wins"}, "map");
    const WorldTypeMapIcoObjList* world = MapRootSystemMana::GetCurrentWorld();
    bool sawTown = false;
    for (const MapSelectIcoButtonOne* icon : world->mapIcoButtonList) {
        const engine::TextStyle& style = icon->mapOptionText->style;
        EXPECT_EQ(style.margins, (engine::Margins{.left = 15}));
        EXPECT_EQ(style.characterSpacing, 3);
        EXPECT_EQ(style.align, icon->info->isTown ? engine::Align::Center : engine::Align::Left);
        sawTown |= icon->info->isTown;
    }
    // Without a town in the preset the centred case would have gone unchecked.
    EXPECT_TRUE(sawTown);
}
