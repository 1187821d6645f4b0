/*
 * Keeps the sprite names of each sheet in one map shared by the whole program, and turns a sheet
 * and an index into a sprite by name when asked.
 */
#include "engine/text/sprite_sheets.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>

namespace engine::text {
namespace {

std::map<std::string, std::vector<std::string>, std::less<>> sheets;

} // namespace

void registerSpriteSheet(std::string_view sheet, std::vector<std::string> spriteNames) {
    // Registering a sheet again replaces its whole list.
    sheets[std::string(sheet)] = std::move(spriteNames);
}

const Sprite* sheetSprite(std::string_view sheet, int index) {
    const auto found = sheets.find(sheet);
    if (found != sheets.end() && index >= 0 && index < std::ssize(found->second))
        return sprite(found->second[static_cast<std::size_t>(index)]);
    log::noteMissing("inline sprite", fmt::format("{}#{}", sheet, index));
    return nullptr;
}

} // namespace engine::text
