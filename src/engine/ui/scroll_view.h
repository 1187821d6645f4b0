// Lets a finger drag tall content up and down behind its node, with a glide after the release.
// The node needs a Clip and something touchable. The content is a child with its anchors and pivot at the
// top.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class ScrollView : public Component, public DragListener {
public:
    explicit ScrollView(Node& content) : content_(content) {}

    Node& content() const { return content_; }
    // 0 at the top and 1 at the bottom.
    float share() const;
    void scrollToTop();

    void onDrag(Vec2 movement) override;
    void onDragEnd() override { dragging_ = false; }
    void onDisable() override;
    void onFrame() override;

private:
    float travel() const;
    void scrollBy(float distance);

    Node& content_;
    float speed_ = 0;
    bool dragging_ = false;
};

} // namespace engine
