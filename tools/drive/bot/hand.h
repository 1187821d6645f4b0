// The bot's way with menus: it looks, takes a moment, and presses. Whatever does not turn up as expected
// is a Failure, from which the bot recovers by backing out to the map.
#pragma once

#include "drive/fighter.h"
#include "drive/session.h"

namespace drive {

class Hand {
public:
    explicit Hand(Session& session) : session_(session) {}

    // Waits for that window or screen, reading any message that stands in its way.
    void expect(std::string_view name);
    // Waits for the button, and presses it.
    void press(std::string_view button);
    // The same for the entry named `prefix` and `index` of a list, which it drags until that shows.
    void pressEntry(std::string_view prefix, int index);
    // Presses the message box's one button, or the first of two, once its text is complete.
    void agree(std::string_view button = "ButtonC");
    // Closes windows until `name` is in front.
    void backTo(std::string_view name);

    // One try at getting rid of the front window. Mostly that is the back key.
    void dismiss(const View& view);
    void pause() { session_.wait(kReactionSeconds); }

    Session& session() { return session_; }

private:
    // Gives the message box in front, if any, the same time whether or not its text is complete, and
    // completes it if not.
    void read(const View& view, const engine::Callback<void(const View&)>& complete);
    void declineToQuit(const View& view);
    void leave(const View& view);
    void placeNewSkill(const View& view);
    bool tryPress(const View& view, std::string_view button);

    Session& session_;
    std::size_t tries_ = 0;
    // The last window whose back key asked whether to quit the game.
    const engine::Node* noBackKey_ = nullptr;
};

} // namespace drive
