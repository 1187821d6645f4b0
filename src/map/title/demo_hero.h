// The hero of the title's demo: he breathes, and his shadow grows as he comes down.
#pragma once

#include "shell/widgets/hero_part.h"

class Title_MyAnimeMana : public engine::Component {
public:
    Title_MyAnimeMana(const HeroPicture& picture, engine::SpriteRenderer& shadow);

    void UPD();
    // Changes the clip, unless it is playing.
    void chAnime(MyPartAnime::MyAnimeString s);

    void onAfterFrame() override;

private:
    std::array<MyPartAnime*, 3> parts_;
    engine::Node& mySpriteTF;
    engine::SpriteRenderer& shadowSR;
    MyPartAnime::MyAnimeString tempS = MyPartAnime::MyAnimeString::未設定;
    std::size_t pattern = 0; // the step of the breath
    float time = 0;
};
