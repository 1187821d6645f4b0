// One line of text that the player types, with an input method or without. A press on its node gives it the
// caret; Enter, a press elsewhere or switching it off takes the caret away. A long text scrolls to the caret.
// It makes its own labels inside its node's rectangle; a frame behind them is the theme's business.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

#include <string>
#include <string_view>

namespace engine {

class Image;
class Label;

namespace input {
struct Edit;
}

class TextField : public Component, public PointerListener {
public:
    // `padding` is kept clear at the left and the right.
    explicit TextField(float padding = 20);
    ~TextField() override;

    // In code points; 0 is no limit.
    std::size_t characterLimit = 0;
    // After each change that the player makes.
    Callback<void(const std::string&)> onValueChanged;

    // For setting the size and the colour, which the caret shares.
    Label& label() { return *label_; }
    // Shown while the field is empty.
    Label& placeholder() { return *placeholder_; }

    // Without what an input method has not finished.
    const std::string& text() const { return text_; }
    // Puts the caret at the end, and calls nobody.
    void setText(std::string_view text);

    bool focused() const { return focused_ == this; }
    void focus();
    void blur();

    void onFrame() override;
    void onDisable() override { blur(); }
    void onPointerDown() override;

private:
    void moveCaretToPointer();
    void apply(const input::Edit& edit);
    void insert(std::string_view typed);
    void erase(std::size_t index);
    std::size_t offsetOf(std::size_t index) const;
    void refresh();

    static inline TextField* focused_ = nullptr;

    Node* view_;
    Label* label_;
    Label* placeholder_;
    Image* caretMark_;
    Image* underline_;

    std::string text_;
    std::string composing_;
    std::size_t caret_ = 0; // in code points
    float scroll_ = 0;
    float blinkTime_ = 0;
};

} // namespace engine
