// The temple's (sinden) window. It closes as soon as an exchange is asked for; see skill_exchange.h.
#pragma once

#include "shell/windows/window.h"

class SkillRandWindow;

class SindenWindow : public WindowExt {
public:
    void Open();
    // Asks which of the two exchanges is wanted.
    void BUTTON_SkillChange();
    void BUTTON_close();
    void Close();

    SkillRandWindow* _SkillRandWindow = nullptr;

private:
    void chooseForRandomExchange();
    void chooseForUpperExchange();
};

// With its roulette.
SindenWindow& buildTemple(engine::Node& layer);
