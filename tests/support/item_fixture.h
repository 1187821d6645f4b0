// A small item table for the tests of items, skills and rules, so that balancing the game never breaks them.
#pragma once

#include "data/items/item_ids.h"
#include "data/skills/weapon_slots.h"
#include "engine/core/strings.h"
#include "support/log_capture.h"
#include "support/save_test.h"

// SetUp of the base fixture calls itemTable through its virtual hook, so the table here is in
// place before the skills are built and the save is loaded. The log capture is a member, so it
// already collects while that setup runs.
class ItemFixture : public SaveTest {
protected:
    // Filler stones and skills: kFillers of each rarity, with the ids base + 100 × rarity + 0, 1, …
    static constexpr int kStones = 10000;
    // With a step of 100 per rarity, the filler skills of rarity 3 have the ids 300300 to 300311.
    static constexpr int kSkills = 300000;
    // Keep it at 100 or less, or the ids of one rarity would run into those of the next.
    static constexpr int kFillers = 12;

    // Rows written as text come first and may stop before the last column. The generated rows are
    // appended to the loaded table.
    DO_Excel_Item itemTable() const override {
        auto table =
            DO_Excel_Item::load({"items", "ItemID\tTypeID\tName\tLV\tBLV\tNoShop\tAkuseSlot\tNum1\tNum2\n"
                                          "100\t100\tShard\t0\t1\t1\n"
                                          "400\t200\tPower shard\t0\t1\t1\n"
                                          "401\t200\tPower stone\t0\t2\t1\n"
                                          "411\t200\tCharm\t1\t3\n"
                                          "3150\t3100\tGold\t0\t2\n"
                                          "32000\t32000\tShoes\t0\t1\n"
                                          "46101\t46000\tCloak\t1\t1\t1\n"
                                          "46102\t46000\tCloak\t2\t2\t1\n"
                                          "101002\t100005\tIron sword\t0\t2\t1\n"
                                          "102000\t100005\tGladius\t0\t3\t0\t2\n"
                                          "102001\t100005\tGladius\t1\t7\t0\t4\n"
                                          "250001\t250000\tSkill 250000\t1\t4\t0\t0\t10\t200\n"
                                          "365400\t365400\tThousand cuts\t0\t8\n"
                                          "999000\t0\tRing\n999001\t0\tBroken ring\n999002\t0\tBlue ring\n"});
        // These rows bypass the text loader, so the hash of the name is filled in here along with
        // the name.
        const auto add = [&](int id, int type, int rarity, bool sold) {
            const std::string name = "Skill " + engine::toText(id);
            table.param.push_back({.ItemID = id,
                                   .TypeID = type,
                                   .NameHash = engine::textHash(name),
                                   .Name = name,
                                   .NumA = {10, 100},
                                   .BLV = rarity,
                                   .NoShop = sold});
        };
        for (const int id : ItemAkuseDataMana::ATKSkill)
            add(id, id, 3, true);
        // Eight rarities with 12 stones and 12 skills each add 192 rows.
        for (int rarity = 1; rarity <= 8; ++rarity) {
            for (int i = 0; i < kFillers; ++i) {
                // The flag is false for the first filler of each rarity and true for the other
                // eleven.
                add(kStones + 100 * rarity + i, 100, rarity, i > 0);
                add(kSkills + 100 * rarity + i, 250100, rarity, i > 0);
            }
        }
        return table;
    }

    // The id must be in the table, because the pointer is dereferenced without a check.
    static const ItemOne& item(int id) { return *ItemDataMana::GetItem(id); }
    void obtain(int id, int units = 1, bool fromShop = false) {
        items.haveItem.Puls1HaveItemData(id, units, fromShop);
    }

    LogCapture log;
};
