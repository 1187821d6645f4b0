// Sharing a screenshot, and asking for a review.
#pragma once

#include "engine/scene/component.h"

class SnsMana : public engine::Component {
public:
    static void ReviewPopFromLV100();
};
