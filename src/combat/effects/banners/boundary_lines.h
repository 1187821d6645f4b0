// What shows at the sides of the screen: a line (kyoukai) while the hero stands at that end of his range, and
// a warning when the guarded sword is hit out of view on that side.
#pragma once

#include "engine/render/sprite_renderer.h"

class MapSordWarning;

class BattleKyoukaiLineMana : public engine::Component {
public:
    static inline BattleKyoukaiLineMana* inst = nullptr;

    BattleKyoukaiLineMana() { inst = this; }
    ~BattleKyoukaiLineMana() override { inst = nullptr; }

    void UPD();

    // Moves the ends of the field out to suit the stage's width factor.
    static void SetKyoukaiScaleX(float x);
    // Shakes (yure) the warning on the guarded sword's side, if the sword is out of view.
    // `wariai` is the share of its hit points that is left.
    static void CheckActLRYure(float wariai);
    static void LYure(float wariai);
    static void RYure(float wariai);

    // A line left showing by the last battle is not carried over.
    void onEnable() override;

    engine::Node* myTF = nullptr;
    engine::SpriteRenderer* myLineLSp = nullptr;
    engine::SpriteRenderer* myLineRSp = nullptr;
    engine::Node* mapKyoukaiLineTF = nullptr;
    MapSordWarning* LWarningObj = nullptr;
    MapSordWarning* RWarningObj = nullptr;

private:
    enum class Mode { Hidden, FadingIn, Shown };

    static void show(engine::SpriteRenderer& line, Mode& mode, bool atLimit);

    Mode MyLineLMode = Mode::Hidden;
    Mode MyLineRMode = Mode::Hidden;
};
