// The sprites of one art folder, as the build packs them: `atlas.tsv` and the `page_N.png` that it refers to.
// Only the table is read here. A bad row is logged with its file and line, and left out.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <map>

namespace engine {

class Atlas {
public:
    // A folder among the assets. One without a table makes an empty atlas.
    explicit Atlas(std::string folder);

    // Null when there is none of that name.
    const Sprite* find(std::string_view name) const;
    // `name_0`, `name_1` and so on, up to the first gap.
    std::span<const Sprite* const> frames(std::string_view name);

    const std::map<int, Texture>& pages() const { return pages_; }

private:
    bool addRow(std::string_view row);

    std::string folder_;
    std::map<int, Texture> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, std::vector<const Sprite*>, std::less<>> frames_;
};

} // namespace engine
