// The block of an item window that shows an item's icon, rarity, name and description.
// The window's layout sets the references.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

class GlyphTextCvsW;
class ItemOne;

class ItemInfoInWindow : public engine::Component {
public:
    // Shows the icon with the star of the item's rarity, or neither for null.
    void SetIco(const ItemOne* item);
    // Shows an icon with no rarity.
    void SetIcoItemOnly(const engine::Sprite* sprite);
    // The name over a line with the rarity, which ends in + when shops never sell the item.
    void SetNameAndReaNumAndSlotLV(const ItemOne& item);
    // The name alone.
    void SetName(const ItemOne& item);
    void SetName(std::string_view name);

    engine::Image* icoImage = nullptr;
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* nameText = nullptr;
    GlyphTextCvsW* setumeiText = nullptr; // the description, which the window writes

private:
    void showIcon(const engine::Sprite* sprite);
};
