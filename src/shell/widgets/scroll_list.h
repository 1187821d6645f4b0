// Vertical lists of cells in columns, dragged by touch, with a dead zone and inertia. kit::list builds them.
// A list is empty until lastInit, and one that is shorter than its view does not scroll.
#pragma once

#include "shell/widgets/scroll_cell.h"

#include <deque>
#include <string_view>
#include <vector>

// What the two kinds of list share: the cells, the columns and the dragging.
class UIScrollBase : public engine::Component {
public:
    // A drag starts only where the front-most thing under the finger has this tag.
    static constexpr std::string_view UISCROLLTAG = "UI/UIScrll1";

    // The view, and the content that moves in it, whose origin is the view's top left corner.
    engine::Node* rectLayerRTF = nullptr;
    engine::Node* scrollLayerRTF = nullptr;
    ScrollBar* scrollBar = nullptr;
    // The template that lastInit uses when it is given none.
    const UIScrollTemplate* objP = nullptr;
    // The number of columns, and the gap between rows.
    int xTimes = 2;
    float skimaH = 6;
    // The cells in use, in the order in which they were placed.
    std::vector<UIScrollButton*> objList;

    // Has every cell show its entry again, even those past the last entry.
    void AllShowUpdate();
    // Whether a press at that screen point would start a drag of this list.
    bool IsMouseDownOK_ReacastSystem(engine::Vec2 pos) const;

    void onFrame() override;
    void onDisable() override;

protected:
    // Puts every cell back in the pool, or destroys them if they are of another template.
    void beginBuild(const UIScrollTemplate& cellTemplate);
    UIScrollButton& addCell(int column);
    // Moves a cell to the row of entry `id` and shows that entry, or switches the cell off if there is none.
    void assign(UIScrollButton& cell, int id, bool exists) const;
    // Sets the height of the content, of which `header` lies above the first row.
    void setExtent(float maxH, float header);
    void scrollToTop();
    // To that y of the content, within its extent.
    void scrollTo(float y);
    void updateThumb();
    virtual void onScrolled() {}

    float viewHeight() const { return rectLayerRTF->size().y; }
    float rowPitch() const { return objP->size.y + skimaH; }
    float columnX(int column) const;

    // Of the last build; null before the first.
    const UIScrollTemplate* currentObjP_ = nullptr;

private:
    UIScrollButton& GetPoolObj();
    void followPointer();
    float unitsPerPixel() const;
    void glide();

    std::vector<UIScrollButton*> poolObj_; // starts with the cells of objList
    float maxH_ = 0;
    float top_ = 0;     // the content's y when scrolled to the top
    float topLine_ = 0; // and to the bottom
    float maxDY_ = 0;   // this frame's movement; negative brings later entries into view
    bool mouseOn_ = false;
    float firstPosY_ = 0; // pixels
    float tempPosY_ = 0;
};

// A list of any length with only as many cells as its view needs, which are moved round as it scrolls.
class UIScroll : public UIScrollBase {
public:
    // An optional header of that height, a child of the content, which scrolls with the rows.
    engine::Node* topUILayerRTF = nullptr;
    int topUILayerH = 0;

    // Rebuilds the list for `times` entries and scrolls to the top. A null template keeps the current one.
    void lastInit(const UIScrollTemplate* nobjP, int times);
    void lastInit(const UIScrollTemplate* nobjP, int times, int columns, float rowGap);
    void TopFix();
    // Scrolls the least that shows the whole row of that entry, or its top part when the view is shorter.
    void bringIntoView(int id);
    // Follows a change of the view's height without moving the content. Cheap enough for every frame.
    void Resize();
    // The cell that shows that entry, or null.
    UIScrollButton* GetButtonFromCurrentGameID(int currentGameID) const;

    // Resizes by itself when the view has changed, as it does round a banner.
    void onAfterFrame() override;

private:
    using Column = std::deque<UIScrollButton*>;

    void onScrolled() override { check(); }
    void measure();
    void addMissingRows();
    void check();
    // Moves the column's top cell to its bottom, and the other way.
    void hyouziSort_UeKaraSita(Column& column);
    void hyouziSort_SitaKaraUe(Column& column);

    std::vector<Column> objList_HyoiziSort_; // each from the top down
    int visibleTimes_ = 0;                   // the number of entries
    float measuredHeight_ = 0;
};

// A short list with a cell for every entry.
class UIScroll_NoPool : public UIScrollBase {
public:
    // The columns are spread over the view's width, so `skimaW` has no effect.
    void setXY(int columns, float skimaW, float rowGap);
    // Rebuilds the list.
    void lastInit(const UIScrollTemplate* nobjP, int times);
    const std::vector<UIScrollButton*>& GetOneList() const { return objList; }
    // From one column to the next; with fewer than three columns, the width of a cell.
    float GetObjAndSkimaWidth() const;
    // For an owner that moves the cells about: lets the list be dragged over that height.
    void setContentHeight(float height) { setExtent(height, 0); }
};
