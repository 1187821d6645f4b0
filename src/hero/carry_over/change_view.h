// The carry-over window's second view: the player marks, among the skills of the last run, as many as were
// carried over. Those already chosen are free; the others cost crystals by rarity.
#pragma once

#include "data/items/item.h"
#include "engine/scene/component.h"

class CurrentSkillSelectWindow_ChangeButtonOne;
class GlyphTextCvsW;
class StartBunusSkillWindow;

class StartBunusSkillWindow_Change : public engine::Component {
public:
    void Open();
    // Pays for the marked skills, puts them into the first slots and closes the window; or says why not.
    void BUTTON_OK();
    void JobChangeWindowClose();
    // For developers: shows that many random skills.
    void TestSetObj(int times);

    // The skills with which the last run ended, rarest first.
    static ItemList GetParentSkillA();
    // `baseget` says that the skill is one of those chosen.
    static int GetCrystalCost(const ItemOne& item, bool baseget);
    // Whether the id is among the chosen. It is struck from them, so that it frees only one cell.
    static bool GetBaseGet(int ItemID, std::vector<int>& newSkillIDA);

    StartBunusSkillWindow* _StartBunusSkillWindow = nullptr;
    GlyphTextCvsW* LabelGTXW_henkousetumei = nullptr; // the crystals held, the instruction and the count
    engine::Node* grid = nullptr;                     // the cells lie around its centre

private:
    struct Choice {
        const ItemOne* skill;
        int price;
        CurrentSkillSelectWindow_ChangeButtonOne* cell;
        bool marked = false;
    };

    void SetObj(const ItemList& itemA, std::vector<int> currentSelectSkillA);
    void toggleMark(int index);
    int markCount() const;
    void CheckUpd();
    void TextUpd() const;
    void deleteCells();

    std::vector<Choice> buttonA;
    int getSkillTimes = 2; // how many must be marked
};
