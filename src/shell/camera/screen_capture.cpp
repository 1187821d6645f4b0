/*
 * Requests a screen still and hands the shared texture to the caller once the frame has ended.
 */
#include "shell/camera/screen_capture.h"

void CameraSS::GetSS(const engine::Callback<void(const Still&)>& callback) {
    engine::spawn(*this, capture(callback));
}

void CameraSS::ResetTex2D() {
    if (inst) inst->tex2D.reset();
}

engine::Task<> CameraSS::capture(engine::Callback<void(const Still&)> callback) {
    if (!tex2D) tex2D = std::make_shared<engine::Capture>();
    tex2D->request();
    // Shared before the wait, so a ResetTex2D in the meantime cannot leave the callback with null.
    const Still still = tex2D;
    co_await engine::wait::endOfFrame();
    callback(still);
}
