// The base of every component that cameras draw. A camera draws those of its layers from the lowest order
// to the highest, and equal orders as they were added. Only live ones cost anything.
#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Batcher;

// How a drawable treats the sprite masks whose range holds its order.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

class Drawable : public Component {
public:
    ~Drawable() override;

    int order = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // Emits its triangles, in its node's space. It must not change the scene.
    virtual void draw(Batcher& batcher) = 0;
    // False while something else draws it, as a canvas does its graphics.
    virtual bool drawsItself() const { return true; }

    // An override must call these.
    void onEnable() override;
    void onDisable() override;

    bool isBehind(const Drawable& other) const {
        return order != other.order ? order < other.order : serial() < other.serial();
    }

    // In no particular order.
    static const std::vector<Drawable*>& live();

private:
    void unlist();

    int place_ = -1; // in live()
};

} // namespace engine
