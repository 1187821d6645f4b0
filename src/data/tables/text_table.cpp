/*
 * Gathers text rows from one source, or from a folder's .tsv files, into a single table.
 * appendRows uses a new reader for each file and required() in place of key(), so repeated keys
 * load without an error and repeatedRows finds them afterwards, across files too.
 */
#include "data/tables/text_table.h"

#include "data/tables/table_reader.h"
#include "engine/core/assets.h"

namespace {

void appendRows(const TableSource& source, DO_Excel_Localize& table) {
    // These headings have to cover kLanguages; a language added only there would make files with
    // its column throw.
    TableReader row(source, {"key", "ja", "en", "ko", "zh-CN", "zh-TW", "es", "id", "fr", "ru", "tr", "de"});
    while (row.next()) {
        auto& entry = table.param.emplace_back();
        entry.KEY = row["key"].required().prose();
        entry.place = row.place();
        for (std::size_t i = 0; i < entry.texts.size(); ++i)
            entry.texts[i] = row[DO_Excel_Localize::kLanguages[i]].prose();
    }
}

} // namespace

DO_Excel_Localize DO_Excel_Localize::load(const TableSource& source) {
    DO_Excel_Localize table;
    appendRows(source, table);
    return table;
}

DO_Excel_Localize DO_Excel_Localize::loadFolder(std::string_view folder) {
    DO_Excel_Localize table;
    for (const std::string& file : engine::assets::list(folder)) {
        if (file.ends_with(".tsv")) appendRows(TableSource::asset(file), table);
    }
    return table;
}

std::vector<const DO_Excel_Localize::Param*> DO_Excel_Localize::repeatedRows() const {
    // Views into the rows' own KEY strings. Like the returned pointers, they hold only while param
    // is unchanged.
    std::set<std::string_view> seen;
    std::vector<const Param*> repeated;
    for (const Param& row : param) {
        if (!seen.insert(row.KEY).second) repeated.push_back(&row);
    }
    return repeated;
}
