// The title's choice of language (lange): a message box with a button for each.
#pragma once

#include "data/localize.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <optional>

class ButtonW;
class TitleSceneMana;

class TitleLangeMana : public engine::Component {
public:
    // Does nothing while it is open.
    void Open(TitleSceneMana& screen);
    bool IsOpen() const { return !buttonA.empty(); }

    // Makes a button of that name beside the box's centre button, and like it.
    engine::Callback<ButtonW*(const ButtonW& model, std::string_view name)> copyButton;

private:
    // The box has closed, with or without a choice.
    void ButtonFunc_Lange(std::optional<L::E> language);

    std::vector<ButtonW*> buttonA;
    TitleSceneMana* title = nullptr;
};
