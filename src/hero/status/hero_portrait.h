// The hero standing in a window, in the colours that the player chose.
#pragma once

#include "engine/scene/component.h"

class MyPartAnime;

class StatusLayerContent_MyImage : public engine::Component {
public:
    // Advances and redraws the three parts, as every frame does.
    void IfInit() const;

    void onFrame() override { IfInit(); }

    // Body, head and cloak.
    MyPartAnime* karada = nullptr;
    MyPartAnime* atama = nullptr;
    MyPartAnime* manto = nullptr;
};

// See buildHeroPicture for its size, its origin and `order`.
StatusLayerContent_MyImage& buildHeroPortrait(engine::Node& parent, int order);
