// A cell that shows one skill or item, in the chooser and in the roulette.
#pragma once

#include "engine/core/callback.h"
#include "theme/box.h"

#include <vector>

namespace engine {
class Image;
}
class ButtonW;
class GlyphTextCvsW;
class ItemOne;

class CurrentSkillSelectWindow_ChangeButtonOne : public engine::Component {
public:
    // Shows the item, unmarked. Null hides the cell.
    void SetItem(const ItemOne* item);
    // The same, and a tap then calls `tapped` with `number`.
    void SetItem(const ItemOne* item, int number, const engine::Callback<void(int)>& tapped);
    // A cell that cannot be chosen is grey and takes no touches.
    void setChoosable(bool choosable) const;
    void Delete();
    void BUTTON_OK();

    ButtonW* buttonW = nullptr;
    engine::Image* icoimage = nullptr;
    engine::Image* starimage = nullptr;
    engine::Image* markimage = nullptr;
    GlyphTextCvsW* downGTXW = nullptr; // the text at its foot

private:
    engine::Callback<void(int)> buttonFunc;
    int num = 0;
};

CurrentSkillSelectWindow_ChangeButtonOne& buildChooserCell(engine::Node& parent, std::string_view name,
                                                           const theme::Box& box);
// The same, smaller, with its text under the cell rather than over the icon's lower edge.
CurrentSkillSelectWindow_ChangeButtonOne&
buildChooserCellAboveText(engine::Node& parent, std::string_view name, const theme::Box& box);
// The same with a smaller icon, whose text stands below it rather than over its lower edge.
CurrentSkillSelectWindow_ChangeButtonOne&
buildCaptionedChooserCell(engine::Node& parent, std::string_view name, const theme::Box& box);

// Random skills, with which a developer fills a grid to see its layout.
std::vector<const ItemOne*> sampleSkills(int count);
