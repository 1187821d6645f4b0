// The hero's picture: three flip-books, of which the head and the cloak take the colours the player chose.
#pragma once

#include "engine/render/sprite_renderer.h"

#include <array>
#include <vector>

// One part of the hero. It stands still unless the picture's owner calls UPD every frame.
class MyPartAnime : public engine::Component {
public:
    // Not set, head, cloak, body.
    enum class Part { 未設定, 頭, マント, 身体 };
    // Standing, attacking, jumping.
    enum class MyAnimeString { 未設定, 攻撃, ジャンプ };

    // A clip, and where the part sits while it plays.
    struct Anime {
        bool on = false; // the part has this clip; if not, the standing one plays
        bool loop = true;
        float animeTimeMax = 0.1f; // seconds a frame
        std::vector<const engine::Sprite*> sp;
        float offsetX = 0;
        float scaleX = 1;
        float offsetY = 0;
        float scaleY = 1;
    };

    using Palette = std::array<engine::Color, 8>;
    // The colours on offer for the head and the cloak.
    static const Palette AtamaColorA;
    static const Palette MantColorA;
    // The chosen indices: the head's, then the cloak's.
    static inline std::array<int, 2> TempColorNum{};

    // Left unset, it is told from the node's name.
    Part part = Part::未設定;
    engine::SpriteRenderer* sr = nullptr;
    Anime defaultAnime;
    Anime jump;
    Anime atk;

    // Starts a clip from its first frame.
    void chAnime(MyAnimeString s);
    void UPD();
    // Applies a changed choice of colour.
    void InitUpdCheck();
    // Chooses and saves the colour of the head (id 0) or the cloak (id 1), for every picture of the hero.
    static void SetColorNum(int id, int num);

    void onStart() override { chAnime(MyAnimeString::未設定); }

private:
    void settlePart();

    const Anime* curretnAnime_ = nullptr;
    std::size_t animeMode_ = 0; // the next frame
    float animeTime_ = 0;
    int tempColorNum_ = -1; // the index last applied
};

struct HeroPicture {
    engine::Node& root; // its origin is between the feet
    MyPartAnime& karada;
    MyPartAnime& atama;
    MyPartAnime& manto;
};

// The hero, 42 units high and facing right. Cloak, body and head are drawn at `order` and the two after it;
// over a window, that has to be above the order of the window's canvas.
HeroPicture buildHeroPicture(engine::Node& parent, int order);
