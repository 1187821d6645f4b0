// A skill slot as a cell, and the words that go with skill slots.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace engine {
class Image;
}
class ItemOne;

class SkillCahngeWindow_SoubiSkillSlotOne : public engine::Component {
public:
    // Draws a usable slot with its skill, or empty for null; and a locked slot.
    void USEOK(const ItemOne* skill);
    void USENO();
    // Bounces the skill in.
    engine::Tween SelectONAndAnime(const ItemOne& skill);

    int slotID = 0;
    engine::Image* backImage = nullptr;
    engine::Image* ico = nullptr;
    engine::Image* starIcoImage = nullptr;
    engine::Image* lockIco = nullptr;
    engine::Image* bonusLVIco = nullptr; // the gauge of the slot's level

private:
    void show(const ItemOne* skill, bool locked);
};

// Draws the cell over the whole of `face`; its star juts out a little at the top left.
SkillCahngeWindow_SoubiSkillSlotOne& buildSkillSlotFace(engine::Node& face, int slotID);

// "Slot 3", for the slot of index 2.
std::string slotTitle(int slotID);
// The name of the ring that opens a slot, coloured and with its icon.
std::string skillRingName();
// Opens a box that says which rings open a locked slot.
void explainLockedSkillSlot(std::string_view title);
