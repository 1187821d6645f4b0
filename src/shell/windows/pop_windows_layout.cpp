/*
 * Builds the pop-up layer: one sublayer each for the message boxes, the busy overlay and the
 * toast. The overlay and the toast are built at once and start out unseen, while boxes are built
 * when the pool asks for one through the buildMessageBox callback. Each box carries a
 * MessageBoxFit, which reads what is showing after every frame and places the title and the text
 * around it.
 */
#include "shell/windows/pop_windows_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "shell/widgets/kit.h"
#include "shell/windows/busy_overlay.h"
#include "shell/windows/pop_windows.h"
#include "shell/windows/toast.h"
#include "theme/layers.h"

namespace {

using namespace kit;

constexpr float kTextMargin = 50;
constexpr float kButtonsY = CommonPopWindow::kButtonsY;
// The bottom of the text's area; the text ends its height delta above it.
constexpr float kTextAreaBottom = 38;
constexpr float kButtonGap = 12; // between the text and the top of the buttons

// Callers resize a box and leave parts of it out at will, so the rest is arranged from what is showing.
class MessageBoxFit : public engine::Component {
public:
    MessageBoxFit(CommonPopWindow& box, Image& bullet) : box_(box), bullet_(bullet) {}

    // Working from the current state each frame lets callers chain options in any order, with no
    // call to lay the box out again.
    void onAfterFrame() override {
        const Image& header = *box_._WindowSettingEditor->windowInBlackImage;
        const bool titled = !box_.titleText->text().empty();
        // A box whose frame is hidden still shows its title at the header's place.
        const bool hasHeader = titled || (header.node().activeInTree() && header.enabled());
        // The bullet marks a title that has no icon beside it.
        bullet_.setEnabled(!box_.icoImage->enabled() && titled);
        fitTitleToHeader();
        // With neither a header nor a cross, the text moves up to the plain margin.
        fitText(hasHeader ? kHeaderHeight + 26 : showing(box_.close) ? 92 : kTextMargin);
        // Gold marks the main answer: the centre button when button 1 is hidden, otherwise button
        // 1.
        box_.buttonC->skin->tone = showing(box_.button1) ? Tone::Blue : Tone::Gold;
    }

private:
    static bool showing(const ButtonW* button) { return button->node().activeSelf(); }

    void placeTitle(float y, float rightMargin, float height) const {
        Node& title = box_.titleText->node();
        // OP_SetIco chose this x, so it is kept and the width is fitted to it. In a box 716 wide
        // with a cross, a title at 76 gets 716 - 76 - 108 = 532.
        const float x = title.anchoredPosition().x;
        title.setAnchoredPosition({x, -y});
        title.setSizeDelta({box_.windowRTF->size().x - x - rightMargin, height});
    }

    void fitTitleToHeader() const { placeTitle(22, showing(box_.close) ? 108 : kMargin, kHeaderHeight - 30); }

    void fitText(float top) const {
        float clearance = 0; // the top of the tallest button
        for (const ButtonW* button : {box_.button1, box_.buttonC, box_.button2}) {
            if (showing(button)) clearance = std::max(clearance, kButtonsY + button->node().size().y / 2);
        }
        // The text's own height delta keeps it clear of the buttons, or of the dots; the area only grows
        // upwards for buttons that a caller made taller.
        const float delta = box_.mainText->node().sizeDelta().y;
        // A button 80 high tops out at 86 + 40 = 126, and with the delta of -100 this gives 126 +
        // 12 - 100 = 38, just the usual bottom. A button 100 high gives 48. In tap mode no button
        // counts, and the usual bottom holds.
        const float bottom = std::max(kTextAreaBottom, clearance + kButtonGap + delta);
        fill(kTextMargin, top, kTextMargin, bottom).applyTo(*box_.mainText->node().parent());
    }

    CommonPopWindow& box_;
    Image& bullet_;
};

ButtonW& answerButton(CommonPopWindow& box, std::string_view name, Tone tone,
                      void (CommonPopWindow::*press)()) {
    ButtonW& made = button(*box.windowRTF, name, bottom(kButtonsY, 0, 0), tone);
    // Set once, when the box is built. The method looks up the callback at the time of the press,
    // so a box taken again from the pool needs no new wiring.
    made.onClick = [&box, press] { (box.*press)(); };
    return made;
}

CommonPopWindow& buildMessageBox(Node& layer) {
    // The zero height is a placeholder, since InitOpen sets the size each time the box opens.
    const Window frame = window(layer, "MessageBox", {CommonPopWindow::kWidth, 0});
    auto& box = frame.attach<CommonPopWindow>();
    box._WindowSettingEditor = &frame.settings;

    box.titleText = &frame.title;
    frame.title.style.fontSize = 40;
    // The size stays zero until MessageBoxFit sets it. The pivot at the top left makes the title
    // grow to the right and downwards from its x.
    topLeft(0, 0, 0, 0).pivotAt(anchor::kTopLeft).applyTo(frame.title.node());
    box.icoImage = &icon(frame.body, topLeft(kTextMargin - 2, 24, 70, 70));
    Image& bullet = icon(frame.settings.windowInBlackImage->node(), topLeft(38, 40, 22, 22), "ui/stud");

    // With the pivot at the top, a negative height delta takes the space away from below the text,
    // where the buttons or dots are.
    box.mainText = &label(frame.content, fill().pivotAt(anchor::kTop), kParagraph);
    box.mainText->style.lineSpacing = 10;
    box.tapText = &label(frame.body, bottomRight(40, 22, 60, 64), kBody.sized(52).colored(kGold).unwrapped());

    box.button1 = &answerButton(box, "Button1", Tone::Gold, &CommonPopWindow::BUTTON_button1);
    box.buttonC = &answerButton(box, "ButtonC", Tone::Gold, &CommonPopWindow::BUTTON_buttonC);
    box.button2 = &answerButton(box, "Button2", Tone::Blue, &CommonPopWindow::BUTTON_button2);
    box.close = &frame.close;
    box.close->onClick = [&box] { box.BUTTON_close(); };

    // It reads the fields filled above every frame, so all of them must be set by the time it
    // first runs.
    frame.root.add<MessageBoxFit>(box, bullet);
    return box;
}

SousaHunouLayer& buildBusyOverlay(Node& layer) {
    Node& root = area(layer, "Busy", fill());
    root.setActive(false);
    root.add<engine::Landmark>(engine::Landmark::Kind::Window);
    auto& overlay = root.add<SousaHunouLayer>();
    overlay.cg = &root.add<engine::Group>();
    // The group fades the backdrop, glow and spinner together. Starting at 0 lets the first slow
    // Open rise from nothing; from 1 it would drop to the reopening alpha.
    overlay.cg->alpha = 0;
    backdrop(root, 0.65f);
    glow(root, center(0, 0, 360, 360), kSky.withAlpha(0.22f));
    overlay.kurukuruImage = &icon(root, center(0, 0, 190, 190), "ui/spinner");
    return overlay;
}

SimpleMessagePop& buildToast(Node& layer) {
    Node& root = plate(layer, center(0, 0, 0, 0)).node();
    root.setName("Toast");
    auto& toast = root.add<SimpleMessagePop>();
    toast.moveRTF = &root;
    toast.cg = &root.add<engine::Group>();
    // Unlike the overlay, the toast is not switched off here; it is just transparent until it is
    // opened.
    toast.cg->alpha = 0;
    toast.textGTX = &label(root, fill(44, 26, 44, 26), kBody.sized(34).centered());
    return toast;
}

Node& sortedLayer(Node& parent, std::string_view name, int drawOrder) {
    Node& layer = area(parent, name, fill());
    // A canvas of its own gives the layer its place by draw order, whatever the order in which the
    // layers are built.
    layer.add<engine::Canvas>(drawOrder);
    return layer;
}

} // namespace

PopWindowMana& buildPopWindows(Node& canvas) {
    Node& root = area(canvas, "PopWindows", fill());
    // The constructor sets the shared instance, but its static calls need the fields that the
    // lines below fill in.
    auto& windows = root.add<PopWindowMana>();
    Node& boxes = sortedLayer(root, "MessageBoxes", theme::order::kMessageBoxes);
    // The callback keeps a reference to the sublayer, which therefore has to live as long as boxes
    // may be asked for.
    windows.buildMessageBox = [&boxes] { return &buildMessageBox(boxes); };
    windows._SousaHunouLayer =
        &buildBusyOverlay(sortedLayer(root, "BusyOverlay", theme::order::kBusyOverlay));
    windows.simpleMessagePop = &buildToast(sortedLayer(root, "Toasts", theme::order::kToast));
    return windows;
}
