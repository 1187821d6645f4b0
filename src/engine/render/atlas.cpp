#include "engine/render/atlas.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

// The columns after the name.
constexpr std::size_t kNumberColumns = 13;

} // namespace

Atlas::Atlas(std::string folder) : folder_(std::move(folder)) {
    const std::string file = folder_ + "/atlas.tsv";
    const std::string table = assets::read(file).value_or("");
    const auto rows = split(table, '\n');
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].empty() && !addRow(rows[i])) log::error(fmt::format("{}:{}: not a sprite", file, i + 1));
    }
}

const Sprite* Atlas::find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::span<const Sprite* const> Atlas::frames(std::string_view name) {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
    auto& frames = frames_[std::string(name)];
    while (const Sprite* frame = find(fmt::format("{}_{}", name, frames.size())))
        frames.push_back(frame);
    return frames;
}

bool Atlas::addRow(std::string_view row) {
    const auto fields = split(row, '\t');
    if (fields.size() != kNumberColumns + 1) return false;
    std::array<float, kNumberColumns> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = parseNumber<float>(fields[i + 1]);
        if (!number) return false;
        numbers[i] = *number;
    }
    const auto [pageNumber, x, y, w, h, width, height, pivotX, pivotY, left, bottom, right, top] = numbers;

    const int index = toInt(pageNumber);
    const Texture& page =
        pages_.try_emplace(index, fmt::format("{}/page_{}.png", folder_, index)).first->second;
    const Vec2 pageSize(page.width(), page.height());
    sprites_[std::string(fields[0])] = {.texture = &page,
                                        .uv = {Vec2(x, y + h) / pageSize, Vec2(x + w, y) / pageSize},
                                        .size = {width, height},
                                        .pivot = {pivotX, pivotY},
                                        .borders = {left, bottom, right, top}};
    return true;
}

} // namespace engine
