/*
 * Places, recycles and scrolls the cells of both kinds of list. A build starts with beginBuild,
 * takes cells from the pool through addCell, gives them entries through assign, then sets the
 * extent and scrolls to the top. After that, movement goes through scrollTo, which clamps the
 * content's y, updates the thumb and calls onScrolled; there the recycling list moves cells that
 * have left the view to the other end of their column. Content y grows as the list scrolls down,
 * while the rows lie at negative y inside it.
 */
#include "shell/widgets/scroll_list.h"

#include "engine/core/strings.h"
#include "shell/util/transform_extension.h"

#include <algorithm>

namespace {

// Rows beyond those that fit the view: one leaving and one arriving.
constexpr int kSpareRows = 2;

} // namespace

void UIScrollBase::AllShowUpdate() {
    for (std::size_t i = 0; i < objList.size(); ++i)
        objList[i]->showUpdate();
}

void UIScrollBase::beginBuild(const UIScrollTemplate& cellTemplate) {
    for (UIScrollButton* cell : objList)
        cell->node().setActive(false);
    objList.clear();
    // Cells of another template cannot be reused. Those of the same one stay in the pool, switched
    // off, and are handed out again in the same order.
    if (currentObjP_ != &cellTemplate) {
        for (UIScrollButton* cell : poolObj_)
            cell->node().destroy();
        poolObj_.clear();
    }
    objP = currentObjP_ = &cellTemplate;
    maxDY_ = 0;
}

UIScrollButton& UIScrollBase::GetPoolObj() {
    // The pool begins with the cells in use, so the size of objList is the index of the next free
    // one. addCell must append the cell before this is called again.
    if (objList.size() == poolObj_.size()) poolObj_.push_back(currentObjP_->build(*scrollLayerRTF));
    return *poolObj_[objList.size()];
}

UIScrollButton& UIScrollBase::addCell(int column) {
    UIScrollButton& cell = GetPoolObj();
    cell.init();
    cell.listID = static_cast<int>(objList.size());
    cell.xID = column;
    objList.push_back(&cell);
    return cell;
}

void UIScrollBase::assign(UIScrollButton& cell, int id, bool exists) const {
    // With 3 columns, entry 7 goes to row 2. The column comes from xID, so the id must belong to
    // that column. A cell without an entry still gets its id and position, which recycling relies
    // on.
    const int row = id / xTimes;
    cell.currentID = id;
    cell.node().setName("Cell" + engine::toText(id));
    cell.node().setPosition({columnX(cell.xID), -rowPitch() * static_cast<float>(row)});
    cell.node().setActive(exists);
    if (exists) cell.showUpdate();
}

float UIScrollBase::columnX(int column) const {
    if (xTimes < 2) return 0;
    // The first column touches the left edge and the last the right: a view 320 wide with 3 cells
    // of 100 puts them at 0, 110 and 220. A single column has returned already, as it would divide
    // by zero here.
    const float spare = rectLayerRTF->size().x - objP->size.x;
    return spare * static_cast<float>(column) / static_cast<float>(xTimes - 1);
}

void UIScrollBase::setExtent(float maxH, float header) {
    maxH_ = maxH;
    // Row 0 sits at the content's origin, so a header needs a negative y to show. Height 1000,
    // view 400 and header 50 give a range from -50 to 550.
    top_ = -header;
    topLine_ = maxH - viewHeight() - header;
    scrollBar->init(maxH, viewHeight());
}

void UIScrollBase::scrollToTop() {
    TransformExtension::SetAnchoredPositionY(*scrollLayerRTF, top_);
    updateThumb();
}

void UIScrollBase::scrollTo(float y) {
    // With content shorter than the view topLine_ falls below top_, and std::clamp needs its
    // bounds in order.
    TransformExtension::SetAnchoredPositionY(*scrollLayerRTF, std::clamp(y, top_, std::max(top_, topLine_)));
    updateThumb();
    onScrolled();
}

void UIScrollBase::updateThumb() {
    const float range = topLine_ - top_;
    scrollBar->set(range > 0 ? engine::clamp01((scrollLayerRTF->anchoredPosition().y - top_) / range) : 0);
}

void UIScroll::lastInit(const UIScrollTemplate* nobjP, int times, int columns, float rowGap) {
    xTimes = columns;
    skimaH = rowGap;
    lastInit(nobjP, times);
}

void UIScroll::lastInit(const UIScrollTemplate* nobjP, int times) {
    // This sets objP, which the row pitch below is read from. The columns must be emptied before
    // rows are added, and xTimes must be at least 1.
    beginBuild(nobjP ? *nobjP : *objP);
    visibleTimes_ = times;
    objList_HyoiziSort_.assign(static_cast<std::size_t>(xTimes), {});
    addMissingRows();
    measure();
    scrollToTop();
    if (topUILayerRTF) TransformExtension::setLocalY(*topUILayerRTF, static_cast<float>(topUILayerH));
}

void UIScroll::TopFix() {
    // Unlike scrollTo, this does not call onScrolled, so the cells have to be moved round
    // explicitly.
    scrollToTop();
    check();
}

void UIScroll::bringIntoView(int id) {
    const int row = id / xTimes;
    const float rowTop = rowPitch() * static_cast<float>(row);
    const float shown = scrollLayerRTF->anchoredPosition().y;
    const float cellHeight = objP->size.y;
    // With a pitch of 110, cells of 100 and a view of 400, row 6 starts at 660: from 0 the list
    // goes to 360, from 500 it stays, and from 700 it returns to 660. The outer min lets the row's
    // top win in a short view.
    scrollTo(std::min(std::max(shown, rowTop + cellHeight - viewHeight()), rowTop));
}

void UIScroll::Resize() {
    // Before the first build there may be no template to take a row pitch from.
    if (!currentObjP_) return;
    addMissingRows();
    measure();
    updateThumb();
}

UIScrollButton* UIScroll::GetButtonFromCurrentGameID(int currentGameID) const {
    const auto found = std::ranges::find(objList, currentGameID, &UIScrollButton::currentID);
    return found == objList.end() ? nullptr : *found;
}

void UIScroll::onAfterFrame() {
    if (viewHeight() != measuredHeight_) Resize();
}

void UIScroll::measure() {
    measuredHeight_ = viewHeight();
    // Not the number of rows, but with the one added it always covers them.
    const int yTimesMax = (visibleTimes_ + visibleTimes_ % xTimes) / xTimes;
    const auto header = static_cast<float>(topUILayerH);
    // The last row has no gap below it, so one is taken off.
    setExtent(rowPitch() * static_cast<float>(yTimesMax + 1) - skimaH + header, header);
}

void UIScroll::addMissingRows() {
    // A view of 440 with a pitch of 110 gets 4 + 2 rows. Rows are only added, below the current
    // last one, so a view that shrinks keeps its extra cells.
    const int rows = engine::toInt(viewHeight() / rowPitch()) + kSpareRows;
    while (std::ssize(objList_HyoiziSort_.front()) < rows) {
        for (int x = 0; x < xTimes; ++x) {
            Column& column = objList_HyoiziSort_[static_cast<std::size_t>(x)];
            const int id = column.empty() ? x : column.back()->currentID + xTimes;
            column.push_back(&addCell(x));
            assign(*column.back(), id, id < visibleTimes_);
        }
    }
}

void UIScroll::check() {
    // While a header is showing y is negative; raising it to 0 makes the upward loop stop at row
    // 0, before ids turn negative.
    const float scrolled = std::max(0.0f, scrollLayerRTF->anchoredPosition().y);
    for (Column& column : objList_HyoiziSort_) {
        const auto overhang = [&] { return scrolled + column.front()->node().position().y; };
        // With a pitch of 110 and 250 scrolled, a column starting at row 0 overhangs by 250, then
        // 140, then 30, so two cells move down.
        while (overhang() > rowPitch())
            hyouziSort_UeKaraSita(column);
        while (overhang() < 0)
            hyouziSort_SitaKaraUe(column);
    }
}

void UIScroll::hyouziSort_UeKaraSita(Column& column) {
    UIScrollButton& cell = *column.front();
    const int id = column.back()->currentID + xTimes;
    column.pop_front();
    column.push_back(&cell);
    assign(cell, id, id < visibleTimes_);
}

void UIScroll::hyouziSort_SitaKaraUe(Column& column) {
    UIScrollButton& cell = *column.back();
    const int id = column.front()->currentID - xTimes;
    column.pop_back();
    column.push_front(&cell);
    assign(cell, id, id < visibleTimes_);
}

void UIScroll_NoPool::setXY(int columns, float, float rowGap) {
    xTimes = columns;
    skimaH = rowGap;
}

void UIScroll_NoPool::lastInit(const UIScrollTemplate* nobjP, int times) {
    beginBuild(nobjP ? *nobjP : *objP);
    for (int id = 0; id < times; ++id)
        assign(addCell(id % xTimes), id, true);
    // A last row that is not full must still come into view.
    const int rows = (times + xTimes - 1) / xTimes;
    // Seven entries in 3 columns make (7 + 2) / 3 = 3 rows.
    setExtent(rowPitch() * static_cast<float>(rows) - skimaH, 0);
    scrollToTop();
}

float UIScroll_NoPool::GetObjAndSkimaWidth() const {
    // Columns are evenly spaced, so one neighbouring pair stands for the rest.
    return xTimes < 3 ? objP->size.x : columnX(2) - columnX(1);
}
