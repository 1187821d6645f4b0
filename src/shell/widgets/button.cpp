/*
 * Switches a button's touches on and off at its face and, where it has one, at its wider hit area.
 */
#include "shell/widgets/button.h"

#include "theme/button_skin.h"

engine::Node& ButtonW::content() const {
    return skin->content();
}

void ButtonW::setTouchable(bool touchable) {
    findHitArea();
    image->touchable = touchable;
    if (haniExt) haniExt->touchable = touchable;
}

void ButtonW::findHitArea() {
    // The flag is set even if nothing is found, so the children are searched once at most.
    if (!std::exchange(isInitHaniExt_, true) && !haniExt)
        haniExt = node().getInChildren<InvisibleGraphicButtonExt>();
}
