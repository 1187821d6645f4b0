// The black curtain behind which screens are swapped. It swallows touches while it shows.
// Frame time is capped here, so the long frame at black cannot skip the fade back in.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Group;
class Image;
} // namespace engine
class GlyphTextCvsW;

class SceneTransitonAnimeMana : public engine::Component {
public:
    struct Fade {
        float startFeedTime = 0;    // seconds to black
        engine::Action f1;          // at black
        float matiTime = 0;         // seconds at black
        engine::Action f2;          // when they are over
        float endFeedTime = 0;      // seconds back from black
        engine::Action f3;          // when the curtain is gone
        bool onLoadingText = false; // says "loading" at black
        bool locksMap = false;      // the map's controls wait for the curtain, now and in every later fade
    };

    static inline SceneTransitonAnimeMana* inst = nullptr;

    ~SceneTransitonAnimeMana() override { inst = nullptr; }

    void Init();

    // Starts a fade. One that is running is dropped, with its callbacks.
    static void Feed(const Fade& fade);
    // Hold the fade where it is, and let it go on.
    static void FuncAsyncUPDPouseON() { inst->isUpdAsyncPouse = true; }
    static void FuncAsyncUPDPouseOFF() { inst->isUpdAsyncPouse = false; }

    void onFrame() override;

    engine::Image* sr = nullptr;
    engine::Group* strCG = nullptr;
    GlyphTextCvsW* LabelGTXW_yomikomi = nullptr;
    GlyphTextCvsW* animeStrText = nullptr;

private:
    enum class Phase { ToBlack, ShowLabel, AtBlack, FromBlack };

    void start(const Fade& fade);
    void animateDots(float dt);
    void advance();
    void enter(Phase phase, const engine::Action& callback);
    void fadeLabel(float alpha);

    Fade fade_;
    Phase type = Phase::ToBlack;
    float time = 0;
    bool isUpdAsyncPouse = false;
    float animeStrTimer = 0;
    std::size_t animeStrMode = 0;
};

SceneTransitonAnimeMana& buildFader(engine::Node& scene);
