// A filled accessory slot as a small icon, for the rows that list weapons.
#pragma once

#include "theme/box.h"

namespace engine {
class Image;
}
class ItemAkuseOne;

class BukiKyoukaLayer_ButtonOne_Slot : public engine::Component {
public:
    // Shows the accessory's skill.
    void Init(const ItemAkuseOne& akuse) const;

    engine::Image* icoImage = nullptr;
};

BukiKyoukaLayer_ButtonOne_Slot& buildAccessoryIcon(engine::Node& parent, const theme::Box& box);
