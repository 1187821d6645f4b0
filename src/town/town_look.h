// How a town is shown, in all of its windows.
#pragma once

#include <span>
#include <string>

namespace engine {
class Image;
}
class MapInfoOne_OPD;

namespace town_look {

// The picture of the town's map icon, without the tint that the map gives it.
void showIcon(engine::Image& image, const MapInfoOne_OPD& town);
// One icon for each facility that it has, from the first slot on. The other slots are hidden.
void showFacilities(std::span<engine::Image* const> slots, const MapInfoOne_OPD& town);
// As "12LV".
std::string levelText(const MapInfoOne_OPD& town);
// The notice on a button that cannot be used.
std::string unavailableText();

} // namespace town_look
