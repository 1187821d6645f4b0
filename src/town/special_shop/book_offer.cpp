/*
 * Sells first books one at a time. Open picks this offer's page in the shared frame, writes the
 * text and then shows the window. A purchase adds the book and runs StrUPD again, so the count on
 * screen follows the sale. Closing is left to the frame.
 */
#include "town/special_shop/book_offer.h"

#include "data/items/owned_items.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "save/player_state.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/special_shop/ring_offer.h"

#include <algorithm>

using engine::toText;

namespace {

// A word of one character, such as a multiplication sign, needs no colon.
std::string heldLabel() {
    const std::string& word = L::Main("所持数");
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so this counts
    // characters and not bytes: 所持数 is nine bytes but counts 3, and gets the colon.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(word, startsCharacter) > 1 ? word + " : " : word;
}

} // namespace

void Kakin_FirstBookWindow::Open() {
    _LayerUI_CrystalOrKakinInfo1->SetContent(LayerUI_CrystalOrKakinInfo1::Content::FirstBook);
    StrUPD();
    OpenBase([this] { _LayerUI_CrystalOrKakinInfo1->BUTTON_Close(); });
}

void Kakin_FirstBookWindow::StrUPD() {
    std::string text = L::Main("このアイテムは消費アイテムです。") + "\n" +
                       L::Main("ゲームオーバ時に使用すると最初のステージのLVが増加します。") + "\n" +
                       L::Main("1つ消費すると3LV増加します。") + "\n\n" +
                       L::Main("1ゲームに使用できる最大の数は最高LVで変動します。") + "\n\n";
    text += L::Main("1ゲームに使用できる最大の数") + " : " + toText(FirstBookMana::GetMaxUseTimes()) + "\n";
    text += heldLabel() + toText(FirstBookMana::GetFirstBook()) + " / " +
            toText(FirstBookMana::GetMaxHaveTimes()) + "\n";
    if (L::EqualContry(L::E::JA))
        text += "\n" + L::Main("このアイテムは高レベルのショップなどからも獲得できます。");
    setumeiGTXW->setText(text);
}

void Kakin_FirstBookWindow::BUTTON_Clystal() {
    // Tested before any payment starts, so a full stock costs no crystals. A count already above
    // the limit is refused too.
    if (FirstBookMana::GetFirstBook() >= FirstBookMana::GetMaxHaveTimes())
        return purchase::refuse("これ以上持てません", purchase::Refusal::Click);
    purchase::make(kPrice, purchase::Refusal::Click, [this] {
        DataVI38W::PlusOtherItem(DataVI38W::ItemEXPType::FirstBook, 1);
        // Comes after the book is added, since the text reads the count afresh: 4 held becomes 5.
        StrUPD();
        PopWindowMediator::StartSimpleMesage(L::Main("購入しました"));
    });
}
