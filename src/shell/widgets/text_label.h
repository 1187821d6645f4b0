// The game's label. It knows the game's inline icons, takes the shared text buffers as they are, and is set
// in the faces of the chosen language. All labels follow that language, so there is no list of them to keep.
#pragma once

#include "engine/ui/label.h"

class RopeText;

class GlyphTextCvsW : public engine::Label {
public:
    explicit GlyphTextCvsW(std::string_view text = {});

    // Shows the buffer's written part.
    void SetRopeText_EveryChangeLen(const RopeText& f);
    // The same, and zeroes the buffer's leftovers.
    void SetRopeText(RopeText& f);

    // Switches every label to the faces of the language now chosen.
    static void ChangeLange();
    // The same for the language that a game starts in, whatever an earlier game in this process chose.
    static void ChangeLangeReInit();
};
