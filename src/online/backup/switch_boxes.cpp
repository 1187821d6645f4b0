#include "online/backup/switch_boxes.h"

#include "data/localize.h"
#include "shell/widgets/button.h"
#include "shell/windows/pop_windows.h"

namespace switch_boxes {
namespace {

// The back key presses the hidden button, which only brings the box up again.
void showForGood(std::string_view text, const engine::Action& showAgain) {
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1("", text, "", showAgain);
    box.buttonC->node().setActive(false);
}

} // namespace

void LoadingLoop() {
    showForGood(L::Main("読み込み中"), &LoadingLoop);
}

void RestartLoop() {
    showForGood(L::Main("再起動"), &RestartLoop);
}

} // namespace switch_boxes
