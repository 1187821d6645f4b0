// The title's demo. The camera travels over a crowd while meteor swords rain down on it, the giant sword
// plugs the hole that the crowd pours from, and the hero floats down beside it. It plays once.
#pragma once

#include "combat/effects/motes.h"
#include "engine/tween/tween.h"
#include "map/title/demo_swords.h"

class SpriteEffect;
class TitleEnemyMana;
class Title_FPSGet;
class Title_MyAnimeMana;

// Switching it off freezes the crowd and the motes.
class TitleDemo : public engine::Component {
public:
    static constexpr std::size_t kMeteors = 7;

    // `onLogo` runs at the logo's moment.
    void play(bool measureFrameRate, const engine::Action& onLogo);
    // Stops the timeline where it is.
    void stop();
    // Puts everything where the demo leaves it.
    void showEnd();

    void onFrame() override;

    Title_FPSGet* _Title_FPSGet = nullptr;
    TitleEnemyMana* enemyMana = nullptr;
    Title_MyAnimeMana* myAnimeMana = nullptr;
    Title_MapSord* title_MapSord = nullptr;
    std::array<Title_MySkill_MeteoSord_one*, kMeteors> listMeteoSord{};
    // The hole, and the updraught that breaks the hero's fall (rakka).
    SpriteEffect* generatorEnemyHoleEffect = nullptr;
    SpriteEffect* myRakkaEffect = nullptr;

private:
    // The second stage is the rain of swords, the third the giant sword and the hero.
    void startAnimeOn2();
    void startAnimeOn3();
    void stepEnemyStream();

    MoteField motes_;
    engine::Action onLogo_;
    bool measuresFrameRate_ = false;

    bool isEneGeneOn = false; // enemies pour from the hole
    float eneAddTime = 0;     // seconds of quiet since the last burst
    int eneGeneMuki = 1;      // the side that most of this burst goes to
    std::size_t burstFrame_ = 0;
};
