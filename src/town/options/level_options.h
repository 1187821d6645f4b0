// The three settings of the options menu. A press steps one down, and from the lowest back to the top; the
// change is saved and applied at once.
#pragma once

#include "engine/scene/component.h"

class OptionWindow_BGMSound : public engine::Component {
public:
    // The fillings of the level bars.
    engine::Node* BGMBarImage = nullptr;
    engine::Node* SoundBarImage = nullptr;
    engine::Node* QualityBarImage = nullptr;

    // Sets the bars from the saved levels. One that is out of range leaves its bar alone.
    void Init();
    void BUTTON_BGM();
    void BUTTON_Sound();
    void BUTTON_Quality();
};
