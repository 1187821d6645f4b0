// The cells of the scroll lists, and the bar that shows how far a list has been scrolled.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

// What a cell shows and does: each list's owner derives its own.
class UIScrollButtonFuncExt : public engine::Component {
public:
    // Shows entry `id`, which may lie past the last one.
    virtual void showUpdate(int /*id*/) {}
    virtual void click() {}

protected:
    UIScrollButtonFuncExt() = default;
};

// One cell. It passes a tap on to its content, unless the finger went on to drag the list.
class UIScrollButton : public engine::Component, public engine::PointerListener {
public:
    UIScrollButtonFuncExt* func_slotScript = nullptr;
    engine::Image* targetImage = nullptr;
    // Left unset, the face's sprite at the first init.
    const engine::Sprite* normalSprite = nullptr;
    const engine::Sprite* PressedSprite = nullptr;

    // Its place in the list's cells, its column, and the entry that it shows.
    int listID = 0;
    int xID = 0;
    int currentID = 0;

    void init();
    void showUpdate() { func_slotScript->showUpdate(currentID); }
    // Lets go of a press, so that lifting the finger clicks nothing.
    void currentClickDisable();

    void onPointerDown() override;
    void onPointerExit() override;
    void onPointerClick() override;
    void onDisable() override { currentClickDisable(); }

private:
    bool click_ = false;
};

// A kind of cell (see kit::cellTemplate). A list tells templates apart by address, so keep each in one place.
struct UIScrollTemplate {
    engine::Vec2 size;
    // Builds one cell as a child of the given node.
    engine::Callback<UIScrollButton*(engine::Node&)> build;
};

// On the track, which stretches with its parent. The thumb's share of the track is the view's of the content.
class ScrollBar : public engine::Component {
public:
    engine::Node* bar = nullptr; // the thumb

    // Sizes the thumb for a content `maxH` high in a view `h` high, and puts it at the top.
    void init(float maxH, float h);
    // 0 is the top and 1 the bottom.
    void set(float w);

private:
    float travel_ = 0;
};
