/*
 * Builds the options menu from code and connects its buttons. buildOptions makes the frame and the
 * hint row, layMenu stacks the rows of the page, and both fill in the pointers that OptionWindow
 * uses when it is opened, so a row that is removed may leave one of them null. The button actions
 * hold references to the menu or to the level settings, which must therefore live as long as the
 * buttons.
 */
#include "data/localize.h"
#include "online/app_version.h"
#include "shell/widgets/kit.h"
#include "town/collection/book_window.h"
#include "town/options/information.h"
#include "town/options/level_options.h"
#include "town/options/options_window.h"
#include "town/options/records_window.h"
#include "town/options/report_window.h"

namespace {

using namespace kit;
namespace information = OptionInformation;

constexpr float kSpace = 10;

struct Entry {
    const char* name;
    Words caption;
    engine::Action press;
};

// Shares the row equally among its entries with kSpace between them: two entries get a half each,
// three a third. Adding an entry narrows its neighbours, so the text size may have to come down
// with it.
void layButtons(Node& parent, const Box& row, Tone tone, float textSize,
                std::initializer_list<Entry> entries) {
    int column = 0;
    for (const Entry& entry : entries) {
        const Box box = row.column(column++, static_cast<int>(entries.size()), kSpace);
        ButtonW& made = button(parent, entry.name, box, tone, entry.caption);
        made.buttonTextGTX->style.fontSize = textSize;
        made.onClick = entry.press;
    }
}

OptionWindow_BGMSound& layLevels(Node& row) {
    auto& levels = row.add<OptionWindow_BGMSound>();
    int column = 0;
    const auto level = [&](const char* name, const char* key, void (OptionWindow_BGMSound::*press)()) {
        // The 3 is the number of settings in the row, so a fourth setting needs it raised.
        ButtonW& made = button(row, name, fill().column(column++, 3, kSpace), Tone::Violet, buttonText(key));
        // The caption is moved into a strip at the top, which leaves the lower part of the button
        // to the level bar.
        acrossTop(10, 44, 14).applyTo(made.buttonTextGTX->node());
        made.buttonTextGTX->style.fontSize = 26;
        // The action runs long after this function has returned, so it keeps the component itself
        // and a copy of the member pointer, and none of the locals here.
        made.onClick = [&levels, press] { (levels.*press)(); };
        // Returns the node that showLevel later scales sideways.
        return &bar(made.content(), acrossBottom(22, 28, 18)).node();
    };
    levels.BGMBarImage = level("Music", "BGM", &OptionWindow_BGMSound::BUTTON_BGM);
    levels.SoundBarImage = level("Sound", "SE", &OptionWindow_BGMSound::BUTTON_Sound);
    levels.QualityBarImage = level("Quality", "クオリティ", &OptionWindow_BGMSound::BUTTON_Quality);
    return levels;
}

void layShop(OptionWindow& menu, Node& row) {
    icon(row, left(12, 68, 68), "icons/ring_blue");
    label(row, fill(88, 8, 208, 8), kBody.sized(23),
          [] { return L::Main("青いスキルリングなどを販売し", L::Item("青いスキルリング")); });
    layButtons(row, right(12, 186, 76), Tone::Gold, 28,
               {{"SpecialShop", buttonText("ショップ"), [&menu] { menu.BUTTON_Shop(); }}});
}

// In Japanese the two characters are set apart by a space at three quarters of the size; other
// languages use their plain caption.
std::string recordsCaption() {
    return L::EqualContry(L::E::JA) ? "記<size=75%> </size>録" : L::Button("記録");
}

// The six rows are 536 high and the five gaps between them 50, which makes 586 of the 642 that
// buildOptions gives the page. The remaining 56 hold the small print, so a new row needs a taller
// page and taller window heights.
void layMenu(OptionWindow& menu, Node& page) {
    Stack rows{.gap = kSpace};
    layButtons(page, rows.next(84), Tone::Blue, 28,
               {{"Records", [] { return recordsCaption(); }, [&menu] { menu.BUTTON_Kiroku(); }},
                {"Collection", buttonText("アイテム図鑑"), [&menu] { menu.BUTTON_Zukan(); }}});
    layShop(menu, panel(page, rows.next(104)).node());
    menu._OptionWindow_BGMSound = &layLevels(area(page, "Levels", rows.next(108)));
    layButtons(page, rows.next(84), Tone::Blue, 24,
               {{"Updates", buttonText("アップデート情報"), [] { information::BUTTON_UpdInfo(); }},
                {"ReportProblem", buttonText("不具合報告"), [&menu] { menu.BUTTON_Huguai(); }}});
    layButtons(page, rows.next(84), Tone::Blue, 24,
               {{"Credits", buttonText("クレジット"), [] { information::BUTTON_Credit(); }},
                {"Review", buttonText("レビュー評価"), [] { information::BUTTON_Rebyu(); }},
                {"ShareGame", buttonText("シェア"), [] { information::BUTTON_Share(); }}});
    layButtons(page, rows.next(72), Tone::Violet, 22,
               {{"Licences", mainText("コピーライト"), [] { information::BUTTON_Copyright(); }},
                {"Privacy", mainText("プライバシポリシ"), [] { information::BUTTON_Privacy(); }}});

    Node& smallPrint = area(page, "SmallPrint", acrossBottom(-4, 44, 4));
    // The version and the id are both inside this node, so they are hidden and shown together.
    menu.animeEndShowObj = &smallPrint;
    label(smallPrint, left(0, 190, 44), kNote.sized(22).unwrapped(),
          [] { return L::Main("Version") + " " + std::string(SystemDataInit::AppVerStr); });
    // Has no text yet; BUTTON_Option writes the id at each opening.
    menu.IDTextGTXW = &label(smallPrint, fill(200, 0, 0, 0), kNote.sized(22).alignedRight().unwrapped());
}

} // namespace

OptionWindow& buildOptions(Node& layer, KakinManaWindow& specialShop) {
    // The frame starts at the height without the hint, and BUTTON_Option sets the right one for
    // the language.
    const Window frame =
        window(layer, "OptionsMenu", {OptionWindow::kWidth, OptionWindow::kHeight}, mainText("オプション"));
    auto& menu = frame.attach<OptionWindow>();
    frame.close.onClick = [&menu] { menu.BUTTON_Close(); };

    // The rest keeps to the bottom, so the window closes over the hint where that is hidden.
    menu.hintRow = &area(frame.content, "HintRow", acrossTop(4, 92));
    pictureButton(*menu.hintRow, "Hint", fill(), "ui/help", Tone::Blue, buttonText("ヒント")).onClick = [] {
        information::BUTTON_Hint();
    };
    layMenu(menu, area(frame.content, "Menu", acrossBottom(0, 642)));

    // The special shop is made by the caller. The other three windows are given the layer and not
    // the menu's node, so hiding the menu does not hide them with it.
    menu._KakinManaWindow = &specialShop;
    menu._Option_KirokuWindow = &buildRecords(layer);
    menu._Option_ZukanWindow = &buildCollectionBook(layer);
    menu._Option_HuguaiHoukokuWindow = &buildProblemReport(layer);
    return menu;
}
