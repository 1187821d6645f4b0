// Everything that a layout is made of; docs/screens.md shows how. Include it in *_layout.cpp files only.
//
// Each builder makes one child of `parent` in the given box and returns what the logic will want to hold.
// Later children are drawn over earlier ones.
#pragma once

#include "shell/widgets/button.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/window.h"
#include "theme/button_skin.h"
#include "theme/pieces.h"
#include "theme/text_styles.h"

namespace engine {
class ScrollView;
}

namespace kit {

// The theme, so that a layout needs only this namespace.
using engine::Color, engine::Image, engine::Node, engine::Vec2;
namespace anchor = engine::anchor;
// theme/box.h
using theme::Box, theme::Stack, theme::area, theme::kGap, theme::kMargin;
using theme::fill, theme::acrossTop, theme::acrossBottom;
using theme::top, theme::bottom, theme::left, theme::right, theme::center;
using theme::topLeft, theme::topRight, theme::bottomLeft, theme::bottomRight;
// theme/palette.h
using theme::kGreen, theme::kRed, theme::kSky, theme::kYellow;
using theme::kInk, theme::kCream, theme::kLilac, theme::kMuted, theme::kGold;
// theme/text_styles.h
using theme::kTitle, theme::kHeading, theme::kValue, theme::kCaption;
using theme::Text, theme::kBody, theme::kParagraph, theme::kNote;
// theme/pieces.h and theme/button_skin.h
using theme::Frame, theme::frame, theme::kHeaderHeight, theme::Tone;
using theme::icon, theme::sliced, theme::panel, theme::strip, theme::plate, theme::pill;
using theme::rule, theme::glow, theme::socket, theme::backdrop, theme::bar;

// Texts

// A text that is looked up when it is shown, since a layout is built before the language is known.
// Any lambda that returns a string will do. It steps aside for good once the logic sets the label itself.
using Words = engine::Callback<std::string()>;
Words mainText(std::string_view key);
Words buttonText(std::string_view key);
void say(GlyphTextCvsW& label, const Words& words);

GlyphTextCvsW& label(Node& parent, const Box& box, const Text& kind = kBody, const Words& words = {});
// A section's gold heading, with a line under it. 56 high suits it.
GlyphTextCvsW& heading(Node& parent, const Box& box, const Words& words = {});
// An icon and a number on a dark capsule, which is the label's parent. 60 high suits it.
GlyphTextCvsW& counter(Node& parent, const Box& box, std::string_view picture);
// A word on a small coloured tag, which is the label's parent. 40 high suits it.
GlyphTextCvsW& badge(Node& parent, const Box& box, Color color, const Words& words = {});
// Darkens the whole of `parent`, as for "sold out". The cover is the label's parent; touches pass through it.
GlyphTextCvsW& cover(Node& parent, const Words& words = {});

struct StatRow {
    Node& root;
    GlyphTextCvsW& name;
    GlyphTextCvsW& value;
};
// A name and a value on a dark strip; the value has `valueShare` of the width. 64 high suits it.
StatRow statRow(Node& parent, const Box& box, const Words& name = {}, float valueShare = 0.35f);

struct Gauge {
    Node& root;
    Image& fill; // its node's x scale is the share that shows
    GlyphTextCvsW& text;
};
Gauge gauge(Node& parent, const Box& box, Color color = kGreen);

// Buttons. Each takes a name, by which tours and tests find it. Set `onClick` on what comes back.

inline constexpr float kButtonHeight = 92;

ButtonW& button(Node& parent, std::string_view name, const Box& box, Tone tone = Tone::Blue,
                const Words& caption = {});
// With a picture left of the caption.
ButtonW& pictureButton(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                       Tone tone = Tone::Blue, const Words& caption = {});
// Only a picture, such as "ui/help", with no caption. It is at least 96 across to the finger.
ButtonW& iconButton(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                    Tone tone = Tone::Bare);
// Choose among tabs with ButtonFuncCommonMana::OnSelectButton and OffSelectButton.
ButtonW& tab(Node& parent, std::string_view name, const Box& box, const Words& caption = {});
// Lets a button be touched that far beyond its edges.
void widenHitArea(ButtonW& button, float margin);

struct ItemFace {
    Image& icon;
    Image& star;         // top left
    GlyphTextCvsW& text; // along the bottom: a count, a level or a price
};
// What a cell shows of an item, filling `parent`. All three start blank.
ItemFace itemFace(Node& parent);

struct ItemCell : ItemFace {
    ButtonW& button; // its caption is `text`
};
ItemCell itemCell(Node& parent, std::string_view name, const Box& box);

// Lists

// The box holds the cells and, at the right, kScrollBarRoom for the bar.
inline constexpr float kScrollBarRoom = 20;
UIScroll& list(Node& parent, const Box& box, int columns, float rowGap = 6);
UIScroll_NoPool& shortList(Node& parent, const Box& box, int columns, float rowGap = 6);

// One bare cell of a list, with no content yet.
UIScrollButton& listCell(Node& parent, Vec2 size);

// A kind of cell for lastInit. `lay(Content&, Image& face)` builds on the face's node and sets the
// references.
template <class Content, class Lay>
UIScrollTemplate cellTemplate(Vec2 size, Lay lay) {
    return {size, [size, lay](Node& parent) {
                UIScrollButton& cell = listCell(parent, size);
                Content& content = cell.node().add<Content>();
                cell.func_slotScript = &content;
                lay(content, *cell.targetImage);
                return &cell;
            }};
}

// Anything taller than its box: lay it out on content(), whose height may change at any time.
engine::ScrollView& scrollArea(Node& parent, const Box& box, float contentHeight);

// Windows

struct WindowOptions {
    bool header = true;     // the band and rule for a title
    bool close = true;      // the cross
    float darkness = 0.55f; // of the backdrop; at 0 it still swallows touches
};
// What the cross takes from the top of the content of a window without a header.
inline constexpr float kRoomForCross = 60;

struct Window {
    Node& root;    // fills the layer, and starts switched off
    Node& body;    // the framed rectangle in the middle; resize this
    Node& content; // the body less its header and margins
    GlyphTextCvsW& title;
    ButtonW& close; // named "Close"
    engine::Graphic& backdrop;
    WindowSettingEditor& settings;

    // Adds the window's logic to the root, with its windowRTF set.
    template <class Logic>
    Logic& attach() const {
        Logic& logic = root.add<Logic>();
        logic.windowRTF = &body;
        return logic;
    }
    // Adds a picture at the left of the header.
    Image& titleIcon(std::string_view picture = {}) const;
};

Window window(Node& layer, std::string_view name, Vec2 size, const Words& title = {},
              WindowOptions options = {});

// The place of one of `count` buttons along the bottom of a window's content. A lone one is centred.
Box footer(int index = 0, int count = 1);
// What the footer takes from the content's height.
inline constexpr float kFooterRoom = kButtonHeight + 24;

} // namespace kit
