// A table of texts in the eleven languages, put together from any number of topic files.
#pragma once

#include "data/tables/table_source.h"

#include <array>
#include <string>
#include <vector>

struct DO_Excel_Localize {
    // The column headings, which are also the languages' country codes.
    static constexpr std::array<std::string_view, 11> kLanguages{"ja", "en", "ko", "zh-CN", "zh-TW", "es",
                                                                 "id", "fr", "ru", "tr",    "de"};

    struct Param {
        std::string KEY;
        std::array<std::string, kLanguages.size()> texts;
        std::string place; // "file:line"
    };

    std::vector<Param> param;

    // These throw TableError.
    static DO_Excel_Localize load(const TableSource& source);
    // Every .tsv file of a folder such as "text/main", in the order of their names.
    static DO_Excel_Localize loadFolder(std::string_view folder);

    // The rows that are never shown, because an earlier row has their key.
    std::vector<const Param*> repeatedRows() const;
};
