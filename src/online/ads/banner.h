// The banner over the map screen.
#pragma once

#include "engine/scene/component.h"

class QVRAdsMana : public engine::Component {
public:
    static void BannerShow();
    static void BannerHide();
};
