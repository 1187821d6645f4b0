/*
 * Builds one Param for each item row and derives hashes from its texts on the way. The name and
 * the stage types go through the same engine::textHash, so whoever compares against them has to
 * hash with that function too.
 */
#include "data/tables/item_table.h"

#include "data/tables/table_reader.h"
#include "engine/core/strings.h"

namespace {

// An empty cell gives an empty list, but a blank entry, as in "a, ,b", throws.
std::vector<int> hashes(const TableCell& cell) {
    std::vector<int> values;
    for (const std::string& stageType : cell.words())
        values.push_back(engine::textHash(stageType));
    return values;
}

} // namespace

DO_Excel_Item DO_Excel_Item::load(const TableSource& source) {
    TableReader row(source, {"ItemID", "TypeID", "Name", "LV", "Icon", "Seigen", "Num1", "Num2", "Num3",
                             "Num4", "Num5", "BLV", "ReKakuritu", "AkuseSlot", "ShopCost_s", "NoShop",
                             "OK_MRSType12", "OFF_MRSType12", "ParentHaveCheckA"});
    DO_Excel_Item table;
    while (row.next()) {
        Param& item = table.param.emplace_back();
        item.ItemID = row.key("ItemID").integer();
        item.TypeID = row["TypeID"].integer();
        item.Name = row["Name"].required().word();
        // Rows with the same Name get the same NameHash; only ItemID has to be unique.
        item.NameHash = engine::textHash(item.Name);
        item.LV = row["LV"].integer();
        item.SP = row["Icon"].word();
        item.Seigen = row["Seigen"].integer();
        // Adds five entries even when cells are blank, those as 0, so NumA[0] is Num1 in each row.
        for (const char* column : {"Num1", "Num2", "Num3", "Num4", "Num5"})
            item.NumA.push_back(row[column].number());
        item.BLV = row["BLV"].integer();
        item.ReKakuritu = row["ReKakuritu"].number();
        item.AkuseSlot = row["AkuseSlot"].integer();
        item.ShopCost_s = row["ShopCost_s"].number();
        item.NoShop = row["NoShop"].integer();
        item.OK_MRSType12Hash = hashes(row["OK_MRSType12"]);
        item.OFF_MRSType12Hash = hashes(row["OFF_MRSType12"]);
        item.ParentHaveCheckA = row["ParentHaveCheckA"].integers();
    }
    return table;
}
