#include "online/backup/switch_boxes.h"

#include "data/localize.h"
#include "shell/widgets/button.h"
#include "shell/windows/pop_windows.h"

namespace switch_boxes {
namespace {

bool isLoading = false;
engine::Handle<CommonPopWindow> loadingBox;

// The back key presses the hidden button, which only brings the box up again.
CommonPopWindow& showForGood(std::string_view text, const engine::Action& showAgain) {
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1("", text, "", showAgain);
    box.buttonC->node().setActive(false);
    return box;
}

} // namespace

void LoadingLoop() {
    isLoading = true;
    loadingBox = showForGood(L::Main("読み込み中"), [] {
        if (isLoading) LoadingLoop();
    });
}

void RestartLoop() {
    showForGood(L::Main("再起動"), &RestartLoop);
}

void Unreadable() {
    // Should the box still be popping open, it does not close, but the back key then takes it away for good.
    isLoading = false;
    if (CommonPopWindow* box = loadingBox.get(); box && box->node().activeSelf())
        box->AfterCloseAndCloseCheck();
    PopWindowMediator::StartCommonTitleMesageButton1("", L::Main("復元できず"), L::Button("決定"));
}

} // namespace switch_boxes
