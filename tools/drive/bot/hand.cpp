#include "drive/bot/hand.h"

#include "drive/bot/judgement.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "hero/skills/new_skill_window.h"
#include "shell/windows/back_key.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pop_windows.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

using engine::Vec2;

namespace drive {
namespace {

// How many times it looks for something before it gives up.
constexpr int kLooks = 60;
constexpr double kDragSeconds = 0.4;
constexpr float kLongestStroke = 0.25f;
constexpr float kShortestStroke = 0.05f;

// The reachable entries of a list, by their numbers.
std::map<int, Vec2> entriesOf(const View& view, std::string_view prefix) {
    std::map<int, Vec2> entries;
    for (const SeenButton& button : view.buttons) {
        if (!button.reachable || !button.name.starts_with(prefix)) continue;
        if (const auto number = engine::parseNumber<int>(std::string_view(button.name).substr(prefix.size())))
            entries[*number] = button.rect.center();
    }
    return entries;
}

} // namespace

void Hand::expect(std::string_view name) {
    for (int look = 0; look < kLooks; ++look) {
        pause();
        const View view = View::take();
        if (view.isReady(name)) return;
        if (view.isReady("MessageBox")) dismiss(view);
    }
    throw Failure(fmt::format("{} did not come", name));
}

void Hand::press(std::string_view button) {
    for (int look = 0; look < kLooks; ++look) {
        pause();
        const View view = View::take();
        if (view.isReady(view.frontName()) && tryPress(view, button)) return;
    }
    throw Failure(fmt::format("{} could not be pressed", button));
}

void Hand::pressEntry(std::string_view prefix, int index) {
    float stroke = 0;
    for (int look = 0; look < kLooks; ++look) {
        pause();
        const std::map<int, Vec2> entries = entriesOf(View::take(), prefix);
        if (entries.contains(index)) return session_.tap(entries.at(index));
        if (entries.empty()) continue;

        // The list glides on after a drag, so a stroke that went too far is followed by a shorter one.
        const bool liesBelow = index > entries.begin()->first;
        const float length = stroke == 0                 ? kLongestStroke
                             : liesBelow == (stroke < 0) ? std::abs(stroke)
                                                         : std::max(std::abs(stroke) / 2, kShortestStroke);
        stroke = liesBelow ? -length : length;
        const Vec2 from = liesBelow ? entries.rbegin()->second : entries.begin()->second;
        session_.drag(from, from + Vec2(0, stroke), kDragSeconds);
        session_.wait(1);
    }
    throw Failure(fmt::format("{}{} could not be reached", prefix, index));
}

void Hand::agree(std::string_view button) {
    expect("MessageBox");
    pause();
    read(View::take(), [&](const View& view) { tryPress(view, button); });
    // The text may finish typing in the frames that a tap takes, and then the press that was to complete it
    // has answered the box.
    if (View::take().isReady("MessageBox")) press(button);
}

// A press on a box that is still typing only completes its text, and a short text is complete by the time
// that he looks. So he gives every box one look for its text, typed or not: how long he spends on it then
// depends neither on the text's length nor on its language, and nor does anything that comes after.
void Hand::read(const View& view, const engine::Callback<void(const View&)>& complete) {
    const auto* box = view.windows.empty() ? nullptr : view.windows.front()->get<CommonPopWindow>();
    if (!box) return;
    const std::int64_t before = engine::frameCount();
    if (box->isTyping()) complete(view);
    session_.wait(Session::kTapSeconds -
                  static_cast<double>(engine::frameCount() - before) * Session::kFrameSeconds);
}

void Hand::backTo(std::string_view name) {
    for (int look = 0; look < kLooks; ++look) {
        pause();
        const View view = View::take();
        if (view.isReady(name)) return;
        if (!view.windows.empty() && view.frontName() != name) dismiss(view);
    }
    throw Failure(fmt::format("there was no way back to {}", name));
}

void Hand::dismiss(const View& view) {
    const std::string window = view.frontName();
    if (!view.isReady(window)) return;
    if (window == "MessageBox" && AndroidEscapeFunc::isAskingToQuit()) return declineToQuit(view);
    if (window == "NewSkill") return placeNewSkill(view);
    if (window == "Tutorial") return session_.tap({0.5f, 0.5f});
    if (tryPress(view, "Next")) return;
    if (window != "MessageBox") return leave(view);
    read(view, [this](const View&) { session_.back(); });
    pause();
    if (const View now = View::take(); now.isReady(window)) leave(now);
}

// A window that has not registered with the back key leaves it to the game, which asks whether to quit.
// He says no, and closes that window by its cross, as a player would.
void Hand::declineToQuit(const View& view) {
    if (view.windows.size() > 1) noBackKey_ = view.windows[1];
    if (!tryPress(view, "Button2")) session_.back();
}

// Mostly the back key, and now and then the window's own way out.
void Hand::leave(const View& view) {
    constexpr std::size_t kBackKeysInTurn = 4;
    if (!view.windows.empty() && view.windows.front() == noBackKey_ && tryPress(view, "Close")) return;
    if (++tries_ % (kBackKeysInTurn + 1) != 0) return session_.back();
    constexpr std::array kWaysOut{"Close", "Confirm"};
    if (std::ranges::none_of(kWaysOut, [&](const char* button) { return tryPress(view, button); }))
        session_.tap({0.5f, 0.02f});
}

void Hand::placeNewSkill(const View& view) {
    const std::optional<int> slot =
        judgement::slotFor(*PopWindowMediator::GetSkillChangeWindowClass().skill());
    if (!slot) {
        tryPress(view, "Sell");
        return;
    }
    tryPress(view, fmt::format("Slot{}", *slot));
    session_.wait(1);
    if (View::take().frontName() == "ItemCompare") press("Confirm");
}

bool Hand::tryPress(const View& view, std::string_view button) {
    const SeenButton* seen = view.button(button);
    if (!seen || !seen->reachable) return false;
    session_.tap(seen->rect.center());
    return true;
}

} // namespace drive
