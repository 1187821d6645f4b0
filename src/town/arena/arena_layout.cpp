/*
 * Builds the arena window and the ranking window, and hands their labels and buttons to the
 * components that fill them. Captions that depend on the player are left empty here and written
 * when a window opens. Clicks go to the arena component, whose entry component calls back into it
 * to close the window or to offer the choices again. The lower rows have fixed heights measured
 * from the bottom, and the slime card fills the rest.
 */
#include "shell/widgets/kit.h"
#include "town/arena/arena_entry.h"
#include "town/arena/arena_window.h"
#include "town/arena/ranking_window.h"

using namespace kit;

namespace {

constexpr float kPadding = 20;
// Height of the unopened arenas' buttons, in the bottom row and in the duel card alike. The rows
// above the bottom one are measured from it.
constexpr float kUnopenedRow = 80;
constexpr float kDuelCard = 250;
constexpr float kNoteHeight = 64;

// An arena's card has its picture and its door on the left, and the standing on the right.
Node& half(Node& card, int side) {
    return area(card, side == 0 ? "Door" : "Standing", fill(kPadding).column(side, 2, kPadding));
}

GlyphTextCvsW& standingPanel(Node& parent, const Box& box) {
    return label(strip(parent, box).node(), fill(24, 6, 12, 6), kBody.unwrapped());
}

// Has neither a caption nor a click handler. The window writes the caption and disables the button
// at each opening, for those listed in ButtonWA.
ButtonW& unopenedArena(Node& parent, const Box& box) {
    ButtonW& made = button(parent, "Unopened", box, Tone::Violet);
    made.buttonTextGTX->style.fontSize = 26;
    return made;
}

void buildSlimeCard(Node& card, TougizyouWindow& arena) {
    constexpr float kDoorHeight = 116;
    Node& door = half(card, 0);
    // The picture ends 168 above the bottom. The condition's line runs from 122 to 164, between
    // the picture and the button of 116.
    const Box picture = fill(0, 0, 0, kDoorHeight + 52);
    glow(door, picture, kGreen.withAlpha(0.25f));
    icon(door, picture, "arena/slimes");
    arena.slime1_zyouken = &label(door, acrossBottom(kDoorHeight + 6, 42), kNote.centered().unwrapped());
    arena.slime1ButtonW = &button(door, "SlimeArena", acrossBottom(0, kDoorHeight), Tone::Gold);
    // Set for the two lines of caption that writeFixedLabels gives this button.
    arena.slime1ButtonW->buttonTextGTX->style.fontSize = 29;
    arena.slime1ButtonW->onClick = [&arena] { arena.BUTTON_Slime(); };

    Node& standing = half(card, 1);
    // Stops one button and one gap above the bottom, which leaves the ranking button its place.
    arena.PvSGTXW = &standingPanel(standing, fill(0, 0, 0, kButtonHeight + kGap));
    arena.slime1RankingButtonW = &pictureButton(standing, "Ranking", acrossBottom(0, kButtonHeight),
                                                "arena/crown", Tone::Blue, buttonText("ランキング"));
    arena.slime1RankingButtonW->onClick = [&arena] { arena.BUTTON_Slime_Ranking(); };
}

void buildDuelCard(Node& card, TougizyouWindow& arena) {
    Node& door = half(card, 0);
    icon(door, fill(0, 0, 0, kUnopenedRow + 8), "arena/duel").color = kLilac;
    // Joins the same list as the bottom row's buttons, so it is captioned and disabled along with
    // them.
    arena.ButtonWA.push_back(&unopenedArena(door, acrossBottom(0, kUnopenedRow)));
    arena.PvPGTXW = &standingPanel(half(card, 1), fill());
}

RankingPyramidWindow& buildRanking(Node& layer) {
    const Window frame = window(layer, "RankingPyramid", {760, 800}, buttonText("ランキング"));
    auto& ranking = frame.attach<RankingPyramidWindow>();
    frame.close.onClick = [&ranking] { ranking.BUTTON_close(); };
    ranking.SetumeiGTXW = &label(frame.content, acrossTop(0, 120), kBody.sized(48).centered());

    Node& ground = panel(frame.content, fill(0, 136, 0, 0)).node();
    label(ground, topLeft(kPadding, 20, 150, 48), kHeading.sized(28).centered(), mainText("ボーナス"));
    label(ground, topRight(kPadding, 20, 150, 48), kHeading.sized(28).centered(),
          mainText("上位_ランキング"));

    // An area without size, whose origin is the pyramid's middle. The glow, the picture, the crown
    // and the marker all share its coordinates, and RankingPyramidWindow::Open relies on them to
    // place the marker.
    Node& chart = area(ground, "Chart", center(0, -40, 0, 0));
    glow(chart, center(0, 150, 280, 220), kGold.withAlpha(0.3f));
    // The picture prints the bonus of each fifth beside its tiers.
    icon(chart, center(0, 0, 640, RankingPyramidWindow::kPyramidHeight + 32), "arena/pyramid");
    // Its lower edge lies at 190 - 38 = 152, just above the tip at 150.
    icon(chart, center(0, 190, 76, 76), "arena/crown");

    // The arrow and its number are children of an empty node, so moving that node carries both.
    // Their offsets to the side stay as set here, since opening the ranking changes only the
    // height.
    Node& marker = area(chart, "You", center(0, 0, 0, 0));
    icon(marker, center(70, 0, 500, 68), "arena/marker");
    ranking.YouValueGTXW = &label(marker, center(256, 0, 108, 52), kCaption);
    ranking.YouPostionRTF = &marker;
    return ranking;
}

} // namespace

TougizyouWindow& buildArena(Node& layer) {
    const Window frame = window(layer, "Arena", {800, 1060});
    // The click handlers and the entry's callbacks hold a reference to this component, so it must
    // live as long as they can be called.
    auto& arena = frame.attach<TougizyouWindow>();
    frame.titleIcon("icons/arena");
    frame.close.onClick = [&arena] { arena.BUTTON_close(); };
    arena.titleGTXW = &frame.title;
    arena.entry = &frame.root.add<ArenaEntry>();
    // Runs after payment and before the battle starts, so the window is already hidden by then.
    arena.entry->onEnter = [&arena] { arena.Close(); };
    arena.entry->askAgain = [&arena] { arena.BUTTON_Slime(); };

    // From the bottom up, since the slime card takes whatever height the language leaves it.
    constexpr float kDuelBottom = kUnopenedRow + kGap;
    constexpr float kNoteBottom = kDuelBottom + kDuelCard;
    for (int i = 0; i < 2; ++i)
        arena.ButtonWA.push_back(&unopenedArena(frame.content, acrossBottom(0, kUnopenedRow).column(i, 2)));
    buildDuelCard(panel(frame.content, acrossBottom(kDuelBottom, kDuelCard)).node(), arena);
    arena.tyuuigakiGTXW = &label(frame.content, acrossBottom(kNoteBottom, kNoteHeight), kNote.centered());
    buildSlimeCard(panel(frame.content, fill(0, 0, 0, kNoteBottom + kNoteHeight)).node(), arena);

    // Has to be set before the ranking button is pressed, since its handler opens the window
    // through this pointer without a check.
    arena._RankingPyramidWindow = &buildRanking(layer);
    return arena;
}
