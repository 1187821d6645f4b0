#include "shell/windows/back_key.h"

#include "data/localize.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/update_loop.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <vector>

namespace AndroidEscapeFunc {
namespace {

// Windows may close without removing their entries; from this many on, a removal sweeps those out.
constexpr std::size_t kSweepThreshold = 10;

constexpr float kQuitDelay = 0.2f;

struct Obj_Func {
    engine::Handle<engine::Node> obj;
    engine::Action func;

    bool isShowing() const { return obj && obj->activeInTree(); }
};

// Drops the entries of windows that are gone, and all but the newest of each window. A window that is
// switched off stays: it may only be hidden beneath another, like the status window under the item list, and
// it comes back without registering again. With one entry a window, the stack stays as short as the windows.
void sweep(std::vector<Obj_Func>& entries) {
    std::vector<const engine::Node*> kept;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const engine::Node* window = entries[i].obj.get();
        if (!window || std::ranges::count(kept, window) > 0) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            kept.push_back(window);
        }
    }
}

class Handler : public GeneralUPDOne {
public:
    Handler() { GeneralUPDMana::AddUPD(*this); }

    void UPD(float dt) override {
        if (engine::input::backPressed()) {
            if (!runNewestAction()) askToQuit();
        } else if (quit_ == Quit::Ending) {
            endTime_ += dt;
            // The request is made once; a game started after it in this process begins idle.
            if (endTime_ > kQuitDelay) {
                restart();
                engine::requestQuit();
            }
        }
    }

    // Forgets the quit box of an earlier game. Its windows' entries read as gone already.
    void restart() {
        quit_ = Quit::Idle;
        endTime_ = 0;
    }

    bool isAsking() const { return quit_ == Quit::Asking; }

    std::vector<Obj_Func> escapeFunc; // the newest last

private:
    enum class Quit { Idle, Asking, Ending };

    bool runNewestAction() {
        const auto winner = std::find_if(escapeFunc.rbegin(), escapeFunc.rend(),
                                         [](const Obj_Func& entry) { return entry.isShowing(); });
        if (winner == escapeFunc.rend()) {
            escapeFunc.clear();
            return false;
        }
        if (const engine::Action action = winner->func) {
            RemoveEscapeFunc(*winner->obj);
            action();
        }
        return true;
    }

    void askToQuit() {
        if (quit_ != Quit::Idle) return;
        DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
        quit_ = Quit::Asking;
        const auto yes = [this] {
            DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
            quit_ = Quit::Ending;
        };
        const auto no = [this] { quit_ = Quit::Idle; };
        PopWindowMediator::StartCommonTitleMesageButton2(L::Main("アプリを終了しますか"), "",
                                                         L::Button("はい"), L::Button("いいえ"), yes, no)
            .OP_SetWH(640, 440);
        AudioMana_Sound::Sound_System_Click(false);
    }

    Quit quit_ = Quit::Idle;
    float endTime_ = 0;
};

Handler& inst() {
    static Handler handler;
    return handler;
}

} // namespace

void Init() {
    inst().restart();
}

bool isAskingToQuit() {
    return inst().isAsking();
}

void AddEscapeFunc(engine::Node& obj, const engine::Action& f) {
    inst().escapeFunc.push_back({obj, f});
}

void RemoveEscapeFunc(const engine::Node& obj) {
    auto& entries = inst().escapeFunc;
    std::erase_if(entries, [&obj](const Obj_Func& entry) { return entry.obj == &obj; });
    if (entries.size() >= kSweepThreshold) sweep(entries);
}

void SetFuncNull(const engine::Node& obj) {
    for (Obj_Func& entry : inst().escapeFunc) {
        if (entry.obj == &obj) entry.func = nullptr;
    }
}

void AllRemoveEscapeFunc() {
    inst().escapeFunc.clear();
}

} // namespace AndroidEscapeFunc
