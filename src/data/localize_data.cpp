/*
 * Loads the text tables and builds from them the dictionaries of one language, which hold views
 * and pointers and no text of their own.
 */
#include "data/localize_data.h"

#include "engine/core/log.h"

LocalizeDataMana LocalizeDataMana::load() {
    return {DO_Excel_Localize::loadFolder("text/main"), DO_Excel_Localize::loadFolder("text/button"),
            DO_Excel_Localize::loadFolder("text/item")};
}

void LocalizeDataMana::ReInit(L::E currentNum, Dictionary& MainDict, Dictionary& ButtonDict,
                              Dictionary& ItemDict) const {
    const bool known = L::isLanguage(currentNum);
    if (!known) engine::log::error("LocalizeDataMana 言語データ読み込みエラー");

    // Clearing comes before the check, so an unknown language leaves all three dictionaries empty
    // instead of in the previous language. The columns start at JA: KO, which is 3, reads
    // texts[2].
    const auto fill = [&](const DO_Excel_Localize& table, Dictionary& dictionary) {
        dictionary.clear();
        if (!known) return;
        for (const auto& row : table.param)
            dictionary.try_emplace(row.KEY, &row.texts[static_cast<std::size_t>(currentNum) - 1]);
    };
    fill(doExcelLocalize_Main_LN, MainDict);
    fill(doExcelLocalize_Button_LN, ButtonDict);
    fill(doExcelLocalize_Item_LN, ItemDict);
}
