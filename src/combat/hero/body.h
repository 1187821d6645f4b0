// The hero's body in battle: its clip, its breathing and its facing, which the camera leads.
#pragma once

#include "shell/widgets/hero_part.h"

class MyAnimeMana : public engine::Component {
public:
    void battleInit();
    // A clip that is playing already goes on.
    void chAnime(MyPartAnime::MyAnimeString s);
    void UPD();
    // Turns him toward an x, and gives the new facing.
    float setMoveStart(float tMousePosX);

    // The facing (muki): -1 is to the right and 1 to the left.
    int lastMyMukiX = 1;

    // Body, head and cloak.
    MyPartAnime* karada = nullptr;
    MyPartAnime* atama = nullptr;
    MyPartAnime* manto = nullptr;
    // Holds the three, and breathes.
    engine::Node* mySpriteTF = nullptr;

private:
    void face(int muki);

    MyPartAnime::MyAnimeString tempS = MyPartAnime::MyAnimeString::未設定;
    std::size_t pattern = 0; // the next step of the breath
    float time = 0;
};
