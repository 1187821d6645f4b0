// Sharing a screenshot, and asking for a review.
// However a share ends, its button and the music come back.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

#include <string>
#include <vector>

class SnsMana : public engine::Component {
public:
    engine::Node* mapSelectButtonObj = nullptr; // the map's share button

    // Shares the screen without the button that was pressed. A press during a share only hides its button
    // until that share ends.
    void BUTTON_Share(engine::Node& visibleOFFButton);
    // Starts a share unless one is running.
    void Share();
    // Only writes the picture.
    void SS();
    static std::string GetImagePath();
    // The words that go with the picture.
    static std::string TweetStr();

    // Asks whether the player would like to leave a review.
    static void ReviewPopFromLV100();
    // The shop has a moment for asking too, at which the player is left in peace.
    static void ReviewPopFromShop() {}
    // Opens the game's page in the store.
    static void OpenReview();
    // Opens a web page, or says that there is none to open.
    static void OpenURL(std::string_view address);

private:
    engine::Task<> shareRoutine();

    // Every button pressed during the share: all of them come back at its end.
    std::vector<engine::Node*> tempVisibleOFFButtons;
    bool isShareing = false;
};
