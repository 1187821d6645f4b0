/*
 * Shows battle backgrounds on a test field and compares the layers drawn with the shipped tables.
 * A test asks for a place and a variant, lets frames run, and then reads the visible renderers
 * under the backgrounds node. Log lines are captured too, so that a test can demand either silence
 * or a certain message. The last test needs no field and gives faulty rows straight to the loader.
 */
#include "battle/stage/background_table.h"
#include "battle/stage/backgrounds.h"
#include "combat/effects/motes.h"
#include "data/tables/route_tables.h"
#include "support/field_test.h"
#include "support/log_capture.h"

#include <map>
#include <set>

using engine::SpriteRenderer;

namespace {

class Backgrounds : public FieldTest {
protected:
    std::vector<SpriteRenderer*> layers() const { return shownUnder(stage.backgrounds.node()); }
    void show(int id, int variant) {
        stage.backgrounds.MapON(id, variant);
        runFrames(2);
    }

    LogCapture log;
};

TEST_F(Backgrounds, EveryPlaceThatAStageNamesExistsAndFillsTheViewAtBothEndsOfAWideField) {
    for (const auto& row : DO_Excel_RootMapOne::load().param) {
        for (const auto [id, variant] : row.StageMapObjID) {
            // A negative id names no place, so the entry is skipped.
            if (id < 0) continue;
            for (const float x : {-1800.0f, 1800.0f}) {
                SCOPED_TRACE(row.MRSOneMapStrID);
                camera.node().setPosition({x, 0});
                show(id, variant);
                const engine::Rect view = camera.battleCameraSE->cameraCmponent.viewRect();
                ASSERT_FALSE(layers().empty());
                int skies = 0;
                for (const SpriteRenderer* layer : layers()) {
                    const engine::Rect bounds = layer->bounds();
                    const bool spans = bounds.min.x <= view.min.x && bounds.max.x >= view.max.x;
                    // A tiled layer must reach across the whole view, while a single sprite may be
                    // narrower, as long as a sky lies behind it.
                    EXPECT_TRUE(spans || layer->mode != SpriteRenderer::Mode::Tiled);
                    // A sky is a plain sprite as wide as the view and not additive, since an
                    // additive one would let what lies behind it shine through.
                    skies +=
                        spans && layer->mode == SpriteRenderer::Mode::Simple && !layer->material.additive;
                }
                EXPECT_GE(skies, 1);
            }
        }
    }
    EXPECT_EQ(log.lines, std::vector<std::string>());
}

TEST_F(Backgrounds, EachVariantShowsItsOwnLayersAndThoseThatItShares) {
    for (int id = 0; id < BattleMapList::kBackgrounds; ++id) {
        show(id, 0);
        MapObjOne& map = *stage.backgrounds.node().getInChildren<MapObjOne>();
        // The variant counter and the map's own button advance together, starting from variant 0
        // shown above, so the two stay in step.
        for (int variant = 0; variant < std::ssize(map.splitObjList); ++variant, map.SplitButton()) {
            const auto wanted = std::ranges::count_if(shippedBackgrounds(), [&](const BackgroundLayer& row) {
                // A row with no variants listed is shared by all of them.
                return row.background == id &&
                       (row.variants.empty() || std::ranges::count(row.variants, variant));
            });
            // Renderers are counted by their parent node, so a row drawn with several of them
            // still counts once.
            std::set<const engine::Node*> shown;
            for (const SpriteRenderer* layer : layers())
                shown.insert(layer->node().parent());
            EXPECT_EQ(std::ssize(shown), wanted) << id << ": " << map.DynamicLabel();
        }
    }
}

TEST_F(Backgrounds, LayersLagBehindTheCameraByTheirParallax) {
    show(0, 0);
    std::map<int, float> before;
    for (const SpriteRenderer* layer : layers())
        before[layer->order] = layer->node().worldPosition().x;
    camera.node().setPosition({200, 0});
    runFrames(1);
    // The first background's rows come first in the table.
    for (const SpriteRenderer* layer : layers()) {
        // A layer's order, less the base, is its row in the table, which holds only for the first
        // background.
        const auto& row =
            shippedBackgrounds().at(static_cast<std::size_t>(layer->order - Config::Map1_OrderInLayer));
        // At a parallax of 0.25, for example, a camera move of 200 carries the layer 50 along, so
        // it slips back by 150 in the view.
        EXPECT_NEAR(layer->node().worldPosition().x - before[layer->order], 200 * row.parallax, 0.01);
    }
}

TEST_F(Backgrounds, AnUnknownVariantShowsTheFirstAndAnUnknownPlaceOnlyMotes) {
    show(0, 0);
    const engine::Sprite* firstSky = layers().front()->sprite;
    const std::size_t count = layers().size();
    show(0, 9);
    EXPECT_TRUE(log.contains("no variant 9"));
    EXPECT_EQ(layers().size(), count);
    EXPECT_EQ(layers().front()->sprite, firstSky);

    // The old place is ended first, so that the empty node below shows that the unknown one added
    // nothing. The motes hang under a node of their own.
    stage.backgrounds.BattleSceneEnd();
    show(kTitleBackground, 0);
    EXPECT_TRUE(log.contains("未作成マップ:21"));
    EXPECT_TRUE(stage.backgrounds.node().children().empty());
    EXPECT_EQ(shownUnder(effects.motes->node()).size(), 270U);
}

TEST(BackgroundTable, AFaultyCellIsReportedWithItsPlace) {
    const std::string header = "background\tvariant\tsprite\tmode\tscale_x\n";
    const std::pair<const char*, const char*> cases[] = {
        {"0\t-1\teffects/mote\ttile\t1", "t:2:2"},
        {"0\t*\teffects/nothing\ttile\t1", "t:2:3"},
        {"0\t0,1\teffects/mote\tfloor\t1", "t:2:4"},
        {"0\t*\teffects/mote\ttile\t0", "t:2:5"},
    };
    for (const auto& [row, place] : cases) {
        try {
            loadBackgrounds({"t", header + row});
            ADD_FAILURE() << row;
        } catch (const TableError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(place)) << error.what();
        }
    }
}

} // namespace
