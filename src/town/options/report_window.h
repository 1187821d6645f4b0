// The problem report (huguai houkoku): the player's words, sent to the operator with facts about the game
// and, for a longer text, a copy of the saves.
#pragma once

#include "online/own_server/form_client.h"
#include "shell/windows/window.h"

namespace engine {
class TextField;
}

class Option_HuguaiHoukokuWindow : public WindowExt {
public:
    GlyphTextCvsW* LabelGTXW_setumei = nullptr; // the explanation
    ButtonW* sousinButtonW = nullptr;           // send
    engine::TextField* _input = nullptr;

    void Open();
    // Lifts the window clear of an on-screen keyboard.
    void OnValueChanged();
    // Sends what was typed. There is one press to an opening.
    void BUTTON_Sousin();
    void BUTTON_Close();

private:
    // Waits a moment behind the busy overlay, and then posts.
    void sousin(const std::string& inputStr);
    void sousin2(const std::string& inputStr);
    void receive(const WWWMana::Dict* reply);
};

// Build it after the window that opens it, so that it is drawn in front. Its node is named "Report".
Option_HuguaiHoukokuWindow& buildProblemReport(engine::Node& layer);
