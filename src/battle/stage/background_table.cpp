/*
 * Reads the table of background layers, keeping the order of its rows, on which the drawing order
 * rests. The small readers check one cell each and fail it if the layout could not use its value,
 * such as an unknown picture or mode.
 */
#include "battle/stage/background_table.h"

#include "data/tables/table_reader.h"
#include "engine/render/sprite.h"

#include <algorithm>

namespace {

BackgroundLayer::Mode modeOf(const TableCell& cell) {
    // In the order of Mode.
    constexpr std::string_view kNames[] = {"sky", "tile", "single", "ray", "front"};
    const auto name = std::ranges::find(kNames, cell.raw());
    if (name == std::end(kNames)) cell.fail("expected sky, tile, single, ray or front");
    // The index becomes the enum value, so "ray" gives 3.
    return static_cast<BackgroundLayer::Mode>(name - kNames);
}

std::vector<int> variantsOf(const TableCell& cell) {
    // The star gives an empty list, which the layout takes as a layer of all variants.
    if (cell.required().raw() == "*") return {};
    std::vector<int> variants = cell.integers();
    // Variants serve as list indexes, so a negative one has no place.
    if (std::ranges::min(variants) < 0) cell.fail("variants count from 0");
    return variants;
}

std::string pictureOf(const TableCell& cell) {
    if (!engine::hasSprite(cell.required().raw())) cell.fail("there is no such picture");
    return cell.word();
}

float scaleOf(const TableCell& cell) {
    // The tiling divides by the horizontal scale, and a picture scaled to 0 could not be seen. A
    // negative scale passes and mirrors it.
    if (cell.number(1) == 0) cell.fail("a scale cannot be 0");
    return cell.number(1);
}

} // namespace

std::vector<BackgroundLayer> loadBackgrounds(const TableSource& source) {
    TableReader row(source, {"background", "variant", "sprite", "x", "y", "scale_x", "scale_y", "parallax",
                             "mode", "tint"});
    std::vector<BackgroundLayer> layers;
    while (row.next()) {
        BackgroundLayer& layer = layers.emplace_back();
        layer.background = row["background"].required().integer();
        layer.variants = variantsOf(row["variant"]);
        layer.sprite = pictureOf(row["sprite"]);
        layer.position = {row["x"].number(), row["y"].number()};
        layer.scale = {scaleOf(row["scale_x"]), scaleOf(row["scale_y"])};
        layer.parallax = row["parallax"].number();
        layer.mode = modeOf(row["mode"]);
        layer.tint = row["tint"].color();
    }
    return layers;
}

const std::vector<BackgroundLayer>& shippedBackgrounds() {
    // Read at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto layers = loadBackgrounds(TableSource::asset("tables/backgrounds.tsv"));
    return layers;
}
