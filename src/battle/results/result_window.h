// What the results of a stage and of the arena share. They spring open, swallow the back key, and can be left
// only by their next button, which appears once the show is over.
#pragma once

#include "engine/tween/tween.h"
#include "shell/windows/window.h"

#include <span>
#include <string>

class ResultWindow : public WindowExt {
public:
    using WindowExt::OpenBase;
    void OpenBase(const engine::Action& escapeFunc) override;
    // The next button.
    void BUTTON_ClearWindowClose();

    ButtonW* nextButtonW = nullptr;

protected:
    // The window stands open: starts the show.
    virtual void OpenAnimeEnd() = 0;
    // The next button was accepted.
    virtual void goOn() = 0;

    // Stops what is left of an earlier opening, before the window is filled anew.
    void stopShow();
    // Flattens a part out of sight, and springs it back.
    static void fold(engine::Node& part);
    static engine::Tween unfold(engine::Node& part);

    bool nextButtonTuchOK = false;
    // The fixed words are written at the first opening, in the language chosen before any battle.
    bool isLabelInit = false;
};

// The figures of a battle as the results write them.
namespace resultText {

struct Detail {
    const char* key; // of its name, in the main table
    std::string value;
};

// A line for each: its name, " : " and its value.
std::string details(std::span<const Detail> lines);
// "12.3s". The large form is for a big label, where a unit that is a whole word is set smaller.
std::string seconds(float time);
std::string largeSeconds(float time);

} // namespace resultText
