// The three text tables, and the dictionaries of one language that are made from them.
#pragma once

#include "data/localize.h"
#include "data/tables/text_table.h"

#include <unordered_map>

class LocalizeDataMana {
public:
    // It points into the tables.
    using Dictionary = std::unordered_map<std::string_view, const std::string*>;

    // The shipped tables. Throws TableError.
    static LocalizeDataMana load();

    // Refills the dictionaries for a language. Of rows with the same key the first wins.
    void ReInit(L::E currentNum, Dictionary& MainDict, Dictionary& ButtonDict, Dictionary& ItemDict) const;

    DO_Excel_Localize doExcelLocalize_Main_LN;
    DO_Excel_Localize doExcelLocalize_Button_LN;
    DO_Excel_Localize doExcelLocalize_Item_LN;
};
