// The speech balloons (hukidasi) before a new player's first two battles. The opening asks CHECK whether it
// may go on; each tap that counts makes it ask again, which moves the tutorial on by one step.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Group;
class Image;
struct Sprite;
} // namespace engine
class GlyphTextCvsW;

class BattleTutorialMana : public engine::Component {
public:
    // True while the tutorial of that row of the route map holds the battle. `fast` starts it from the top.
    bool CHECK(bool fast, const engine::Action& endfunc, int row);
    // Destroys it.
    void Del();
    // Whether a tap would count now.
    bool takesTap() const { return funcOK; }

    void onFrame() override;
    void onAfterFrame() override;

    engine::Node* rtf = nullptr; // the balloon, with its pivot at the bottom
    engine::Group* hukidasiCG = nullptr;
    // Its tail, upright or leaning.
    engine::Image* hukidasiImage = nullptr;
    const engine::Sprite* sp1 = nullptr;
    const engine::Sprite* sp2 = nullptr;
    GlyphTextCvsW* hukidasiText = nullptr;
    GlyphTextCvsW* hukidasiTentenText = nullptr; // the dots that ask for a tap
    // The pictures (gazou) of the growing sword and of skills, and the shade over the whole screen.
    engine::Group* mode3GazouSetumeiCG = nullptr;
    engine::Group* mode4GazouSetumeiCG = nullptr;
    engine::Image* tutorialZenmen = nullptr;
    engine::Node* mapSordTF = nullptr;
    engine::Node* myTF = nullptr;

private:
    // What the next tap leaves. The first balloon takes two taps.
    enum class Step { Start, Sword, SwordAgain, Attack, Last };

    // Where a balloon stands, from the sword or the hero, and how far right of that its tail points.
    struct Place {
        bool followsHero = false;
        engine::Vec2 offset;
        float tailX = 0;
    };

    void begin(int row);
    void tellOfSword();
    void tellOfAttack();
    void tellOfGrowth();
    void tellOfSkills();
    void finish();

    void say(const std::string& text, const engine::Sprite* tail, const Place& place);
    // No wider than the screen allows.
    void resize(engine::Vec2 size) const;
    // Fades the balloon out, and then has `next` tell the next thing.
    void changeTo(void (BattleTutorialMana::*next)());
    void fadeIn(float dotsDelay, engine::Group* picture = nullptr);
    void Tenten0FuncOKDelay(float delay);

    std::array<bool, 2> rowsToCome_{true, true};
    engine::Action endfunc_;
    Step mode = Step::Start;
    Place place_;
    bool funcOK = false;
    std::size_t tentenNum = 0;
    float time = 0; // of the dots
};

// It stands on a canvas of its own in `root`, in world units, and registers with TutorialMana.
BattleTutorialMana& buildBattleTutorial(engine::Node& root, engine::Node& guardedSword, engine::Node& hero);
