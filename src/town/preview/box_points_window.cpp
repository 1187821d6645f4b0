/*
 * Lets the player trade treasure-box points for a guaranteed item in one of a stage's boxes.
 * Open() lists the boxes in cells and gives each its index; a pressed cell returns that index to
 * OnTakarabako(), which asks for confirmation, and exchange() then pays and marks the box.
 * MapInfoUID_ ties these steps together, so Open() has to come first.
 */
#include "town/preview/box_points_window.h"

#include "data/enemies/battle_data.h"
#include "data/localize.h"
#include "data/rules/reward_slot.h"
#include "engine/core/strings.h"
#include "hero/upgrades/box_points.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"

using engine::toText;
namespace points = ItemKakuteiBoxCostSkillMana;

namespace {

constexpr int kPointIcon = 10;
// The overview lists points for box levels 4 to 8, both ends included.
constexpr int kFirstListedLevel = 4;
constexpr int kLastListedLevel = 8;

const std::vector<GetBattleReward*>& boxesOf(int MapInfoUID) {
    return BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(MapInfoUID).getBattleRewardList;
}

// Puts the explanation and the balances into one rich text. Each level gets a line with the icon,
// the level, the points held and the most that can be held.
std::string overview() {
    const std::string& icon = L::IcoItem(kPointIcon);
    const std::string name = L::Main("宝箱ポイント") + icon;
    std::string text = "<size=170%>" + name + "<size=100%>\n" +
                       L::Main("[0]を消費してアイテム宝箱に変更できます。", name) + "\n<size=90%>" +
                       L::Main("以下の方法で獲得できます") + "\n" + L::Main("戦闘での宝箱獲得時") + " / " +
                       L::Main("その他") + "\n\n<size=130%>";
    for (int level = kFirstListedLevel; level <= kLastListedLevel; ++level) {
        text += icon + toText(level) + "         " + toText(points::GetCurrentTakarabakoPoint(level)) +
                " / " + toText(points::MaxLimitTakarabakoPoint(level)) + "\n";
    }
    return text;
}

} // namespace

void ItemKakuteiBoxCostSkillWindow::Open(int MapInfoUID) {
    MapInfoUID_ = MapInfoUID;
    LabelGTXW_setumei1->setText(overview());
    const auto& boxes = boxesOf(MapInfoUID);
    // The index stored in the cell must be the box's place in the reward list, since
    // OnTakarabako() looks the box up by it. Cells left from a stage with more boxes stay dark,
    // because Close() switched the whole row off.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        TBoxSlotList[i].Kanou_TBox(boxes[i]->GetSP(), boxes[i]->displayKakuritu_s, boxes[i]->TreasureBoxLV);
        TBoxSlotList[i].SetTakarabakoPoint(*this, static_cast<int>(i));
    }
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_close(); });
    node().setActive(true);
}

// Nothing is spent here. The box's level sets both the kind of point and the cost, and it is
// captured along with the index for the confirm button. An index outside the list makes at()
// throw.
void ItemKakuteiBoxCostSkillWindow::OnTakarabako(int mapItemNum) {
    const int blv = boxesOf(MapInfoUID_).at(static_cast<std::size_t>(mapItemNum))->TreasureBoxLV;
    const std::string text = L::Main("アイテム宝箱に変更します") + "\n" + L::Main("コスト") + " : " +
                             L::IcoItem(kPointIcon) + toText(blv) + "  x" + toText(points::GetCost(blv));
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(
        "", text, L::Button("決定"), [this, mapItemNum, blv] { exchange(mapItemNum, blv); });
    box.AllTextOK();
    box.OP_CloseON();
}

// The balance is checked only now, after the player confirms. If it is too low, a message appears
// and the window stays open with nothing spent. Having exactly the cost is enough.
void ItemKakuteiBoxCostSkillWindow::exchange(int mapItemNum, int blv) {
    if (points::GetCurrentTakarabakoPoint(blv) < points::GetCost(blv))
        return PopWindowMediator::StartSimpleMesage(L::Main("宝箱ポイントが足りません"));
    points::UseTakarabakoPoint(blv);
    points::SetChangeItemKakuteiTakarabako(MapInfoUID_, mapItemNum);
    Close();
}

void ItemKakuteiBoxCostSkillWindow::Close() {
    node().setActive(false);
    TBoxSlotList.switchOff();
}

// Also serves as the back key's handler, which Open() registered and which is removed here.
void ItemKakuteiBoxCostSkillWindow::BUTTON_close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AudioMana_Sound::Sound_System_Click();
    Close();
}
