#include "drive/monkey.h"

#include "shell/windows/back_key.h"

namespace drive {

void Monkey::act(int inputs) {
    for (int i = 0; i < inputs && !session_.hasQuit(); ++i) {
        actOnce();
        // Mostly faster than any animation, now and then long enough for one to end.
        const bool rests = random_.value() < 0.15f;
        session_.wait(random_.range(0.0f, rests ? 1.0f : 0.1f));
        declineToQuit();
    }
}

// By its button: a window that opened under the box meanwhile may have taken the back key.
void Monkey::declineToQuit() {
    session_.waitFor("the end of the quit box", [this] {
        if (!AndroidEscapeFunc::isAskingToQuit()) return true;
        const View view = View::take();
        const SeenButton* no = view.button("Button2");
        no && no->reachable ? session_.tap(no->rect.center()) : session_.back();
        return false;
    });
}

void Monkey::actOnce() {
    const float choice = random_.value();
    if (choice < 0.06f) return session_.back();
    if (choice > 0.2f) return session_.tap(somewhereWorthTapping());
    const engine::Vec2 from = anywhere();
    const engine::Vec2 to = anywhere();
    session_.drag(from, to, random_.range(0.05f, 0.4f));
}

engine::Vec2 Monkey::anywhere() {
    const float x = random_.value();
    return {x, random_.value()};
}

// Buttons are small, so a blind monkey would seldom get anywhere.
engine::Vec2 Monkey::somewhereWorthTapping() {
    std::vector<SeenButton> buttons = View::take().buttons;
    std::erase_if(buttons, [](const SeenButton& button) { return !button.reachable; });
    if (buttons.empty() || random_.value() < 0.3f) return anywhere();
    return buttons[static_cast<std::size_t>(random_.range(0, static_cast<int>(buttons.size())))]
        .rect.center();
}

} // namespace drive
