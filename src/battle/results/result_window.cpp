/*
 * Opens a result window, guards its next button and writes a battle's figures as text. OpenBase
 * ends in the subclass's OpenAnimeEnd, at once or after the spring, and a press of the next button
 * reaches goOn only while nextButtonTuchOK is set.
 */
#include "battle/results/result_window.h"

#include "data/localize.h"
#include "debug/switches.h"
#include "engine/core/strings.h"
#include "engine/task/task.h"
#include "shell/audio/sound_effects.h"
#include "shell/windows/back_key.h"

namespace {

constexpr float kOpenSpeed = 3;
constexpr float kUnfoldSeconds = 0.3f;

} // namespace

void ResultWindow::OpenBase(const engine::Action& escapeFunc) {
    AndroidEscapeFunc::AddEscapeFunc(node(), escapeFunc);
    node().setActive(true);
    // With fast animations there is no spring, so OpenAnimeEnd runs before OpenBase returns.
    if (DebugCheckBox::inst->isFastAnime) return OpenAnimeEnd();
    WindowOpenAnimetionFunc::WindowOpenAnime(*windowRTF, kOpenSpeed, engine::Ease::OutBack,
                                             [this] { OpenAnimeEnd(); });
}

void ResultWindow::BUTTON_ClearWindowClose() {
    if (!nextButtonTuchOK) return AndroidEscapeFunc::AddEscapeFunc(node(), nullptr);
    engine::tween::kill(node());
    goOn();
    AudioMana_Sound::Sound_System_Click();
}

void ResultWindow::stopShow() {
    engine::stopTasks(*this);
    engine::tween::kill(node());
}

void ResultWindow::fold(engine::Node& part) {
    engine::tween::kill(part);
    // The width keeps three quarters while the height goes to 0, so unfold springs both back to 1.
    part.setScale({0.75f, 0});
}

engine::Tween ResultWindow::unfold(engine::Node& part) {
    return engine::tween::scale(part, 1, kUnfoldSeconds).ease(engine::Ease::OutBack);
}

std::string resultText::details(std::span<const Detail> lines) {
    std::string text;
    for (const Detail& line : lines) {
        // Breaking before each line but the first leaves no empty line at the end.
        if (!text.empty()) text += '\n';
        text += L::Main(line.key) + " : " + line.value;
    }
    return text;
}

std::string resultText::seconds(float time) {
    return engine::toFixedText(time, 1) + L::Main("秒");
}

std::string resultText::largeSeconds(float time) {
    // In these languages the unit shrinks to 65%; the tag can stay open because the unit ends the
    // text.
    const bool unitIsAWord = L::IsContryKanji2() || L::EqualContry(L::E::ID);
    return engine::toFixedText(time, 1) + (unitIsAWord ? "<size=65%>" : "") + L::Main("秒");
}
