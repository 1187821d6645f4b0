// Holds the shipped text tables to what the code and the labels expect of them.
#include "content/game_sources.h"
#include "content/rules.h"
#include "data/items/effect_text.h"
#include "data/localize_data.h"
#include "engine/core/strings.h"
#include "engine/text/fonts.h"

#include <algorithm>

namespace {

using Text = DO_Excel_Localize::Param;
constexpr auto& kLanguages = DO_Excel_Localize::kLanguages;

// The digits of the marks [0] to [9] that a text has.
std::string placeholders(const std::string& text) {
    // The digits come out in ascending order and once each, so a translation may move or repeat
    // its marks: "[1] of [0]" and "[0]/[1], [0]" both give "01".
    std::string digits;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (text.find(std::string{'[', digit, ']'}) != text.npos) digits += digit;
    }
    return digits;
}

// The keys that a call's first argument writes out, given the code after its opening bracket. A choice
// between literals gives each of them, and a key that is put together gives none.
std::vector<std::string> literalKeys(std::string_view code) {
    std::vector<std::string> keys;
    // Counts the brackets opened inside the argument. The scan ends at the first comma at depth 0,
    // or once the call's own closing bracket takes depth to -1. So open ? "A" : "B", 3) gives A
    // and B, while name("A")) gives nothing, since that literal stands in an inner call.
    int depth = 0;
    for (std::size_t i = 0; i < code.size() && depth >= 0 && (depth > 0 || code[i] != ','); ++i) {
        depth += (code[i] == '(') - (code[i] == ')');
        // This also drops the literals gathered so far, as a piece of a key has no row of its own.
        if (code[i] == '+' && depth == 0) return {};
        if (code[i] != '"') continue;
        std::string literal;
        // Runs on to the closing quote, so commas, brackets and plus signs inside a literal do not
        // count above. A backslash takes the next character with it: \n becomes a line break, and
        // \" does not end the literal.
        while (++i < code.size() && code[i] != '"')
            literal += code[i] == '\\' && code[++i] == 'n' ? '\n' : code[i];
        if (depth == 0) keys.push_back(literal);
    }
    return keys;
}

bool hasKey(const DO_Excel_Localize& table, std::string_view key) {
    return std::ranges::find(table.param, key, &Text::KEY) != table.param.end();
}

class TextContent : public testing::Test {
protected:
    // Has to stay above the three references, which point into it: members are initialised in the
    // order of their declaration.
    const LocalizeDataMana tables = LocalizeDataMana::load();
    const DO_Excel_Localize& main = tables.doExcelLocalize_Main_LN;
    const DO_Excel_Localize& button = tables.doExcelLocalize_Button_LN;
    const DO_Excel_Localize& item = tables.doExcelLocalize_Item_LN;
};

void checkCell(const Text& row, std::size_t language) {
    const std::string& text = row.texts[language];
    const Rules require{row.place + " (" + row.KEY + ", " + std::string(kLanguages[language]) + ')'};
    require(!text.empty(), "the cell is empty");
    // Line breaks are taken out first, so that no font is asked for a glyph for them.
    require(engine::text::hasAllGlyphs(engine::replaceAll(text, "\n", ""), kLanguages[language]),
            "no font has one of its characters");
    require(text.find("</slow><") == text.npos, "the typing box loses a tag that directly follows </slow>");
    if (row.KEY == "LMスキル発動時間短縮")
        require(text.find("-[0]%") != text.npos, "the code looks for -[0]% in it");

    // In Japanese the count of enemies left has a label of its own.
    if (row.KEY == "残り" && kLanguages[language] == "ja") return;
    // Index 1 is the English column. English is compared with itself here and so passes.
    const std::string& english = row.texts[1];
    require(placeholders(text) == placeholders(english), "its placeholders differ from the English text's");
}

TEST_F(TextContent, EveryTextStandsOnceAndIsWholeInEveryLanguage) {
    for (const DO_Excel_Localize* table : {&main, &button, &item}) {
        for (const Text* row : table->repeatedRows())
            ADD_FAILURE() << row->place << ": an earlier row has the key " << row->KEY;
        for (const Text& row : table->param) {
            for (std::size_t language = 0; language < kLanguages.size(); ++language)
                checkCell(row, language);
        }
    }
}

TEST_F(TextContent, EveryKeyThatTheCodeNamesHasARow) {
    const struct {
        std::string_view opening;
        const DO_Excel_Localize& table;
    } calls[] = {{"L::Main(", main},
                 {"mainText(", main},
                 {"L::Button(", button},
                 {"buttonText(", button},
                 {"L::Item(", item}};

    int keysSeen = 0;
    for (const std::string& path : gameSourcePaths()) {
        const std::string code = readGameSource(path);
        for (const auto& [opening, table] : calls) {
            // A declaration that matches an opening does no harm: its parameters hold no literal,
            // so it adds no key.
            for (auto at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
                for (const std::string& key :
                     literalKeys(std::string_view(code).substr(at + opening.size()))) {
                    ++keysSeen;
                    if (!hasKey(table, key))
                        ADD_FAILURE() << "src/" << path << ": no text for " << opening << '"' << key << "\")";
                }
            }
        }
    }
    // With no source read, the loops above would find no missing key and the test would pass
    // without checking anything.
    EXPECT_GT(keysSeen, 0) << "the sources were not found";

    for (const std::string_view word : effectWords())
        EXPECT_TRUE(hasKey(item, word)) << "no text for the effect word " << word;
}

} // namespace
