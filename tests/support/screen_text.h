// What a test of the real game can read on the screen.
#pragma once

#include "drive/view.h"

#include <algorithm>

// Whether some label shows these words.
inline bool shows(std::string_view words) {
    return std::ranges::any_of(drive::View::take().labels, [words](const drive::SeenLabel& label) {
        return label.text.find(words) != std::string::npos;
    });
}

// Whether a button of that name would react to a tap.
inline bool offers(std::string_view name) {
    const drive::View view = drive::View::take();
    const drive::SeenButton* button = view.button(name);
    return button && button->reachable;
}
