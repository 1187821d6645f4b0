/*
 * Cuts a table's text into rows and cells, and converts a cell only when a loader asks for its
 * value. The constructor reads and checks the header; each next() then replaces cells_, and
 * operator[] and key() hand out TableCells that view into it. Until the first next(), cells_ still
 * holds the header itself. A fault in a cell passes through TableCell::fail, which quotes the
 * text, to TableReader::fail, which adds the place and throws.
 */
#include "data/tables/table_reader.h"

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "shell/util/strings.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoteColumn = "Note";

// Spreadsheets wrap some cells in quotes and double the quotes inside them.
std::string unquoted(std::string_view cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') return std::string(cell);
    const std::string_view inside = cell.substr(1, cell.size() - 2);
    // With the doubled quotes taken out, a quote that remains was single, so the outer pair is not
    // a wrapper and the cell stays whole. "a ""b""" becomes a "b", but "a" or "b" is left as it
    // is.
    const bool hasLoneQuote = engine::replaceAll(inside, "\"\"", "").find('"') != std::string::npos;
    return hasLoneQuote ? std::string(cell) : engine::replaceAll(inside, "\"\"", "\"");
}

template <class Number>
Number parsed(const TableCell& cell, std::string_view kind) {
    // The callers deal with an empty cell first, so that a blank can mean a default and not a
    // fault.
    const auto value = engine::parseNumber<Number>(cell.raw());
    if (!value) cell.fail("is not " + std::string(kind));
    return *value;
}

} // namespace

TableSource TableSource::asset(std::string_view path) {
    auto text = engine::assets::read(path);
    if (!text) throw TableError(std::string(path) + ": the file cannot be read");
    return {std::string(path), std::move(*text)};
}

std::string_view TableCell::raw() const {
    return QVRStr::trimmed(text_);
}

std::string TableCell::prose() const {
    std::string text;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // A backslash at the end of the text or before any other character is kept as written.
        const char following = text_[i] == '\\' && i + 1 < text_.size() ? text_[i + 1] : '\0';
        const char decoded = following == 'n'    ? '\n'
                             : following == 't'  ? '\t'
                             : following == '\\' ? '\\'
                                                 : '\0';
        text += decoded ? decoded : text_[i];
        // Steps over the second character of the escape. In \\n the second backslash is thereby
        // used up, and the result is a backslash and an n, not a line break.
        if (decoded) ++i;
    }
    return text;
}

// Returns the cell itself so that a conversion can follow, as in required().integer(). Blanks
// alone count as empty.
const TableCell& TableCell::required() const {
    if (empty()) reader_->fail(column_, "a value is needed");
    return *this;
}

int TableCell::integer(int whenEmpty) const {
    return empty() ? whenEmpty : parsed<int>(*this, "a whole number");
}

float TableCell::number(float whenEmpty) const {
    return empty() ? whenEmpty : parsed<float>(*this, "a number");
}

bool TableCell::flag(bool whenEmpty) const {
    if (empty()) return whenEmpty;
    if (raw() != "0" && raw() != "1") fail("is neither 0 nor 1");
    return raw() == "1";
}

engine::Color TableCell::color() const {
    if (empty()) return engine::kWhite;
    const std::string_view digits = raw();
    std::uint32_t hex = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so a leading # or 0x fails.
    // Longer texts can overflow and still end at `end`; the length test refuses those.
    if (std::from_chars(digits.data(), end, hex, 16).ptr != end || (digits.size() != 6 && digits.size() != 8))
        fail("is not a colour written RRGGBB or RRGGBBAA");
    return digits.size() == 6 ? engine::Color::rgb(hex) : engine::Color::rgba(hex);
}

std::vector<TableCell> TableCell::entries(char separator) const {
    std::vector<TableCell> entries;
    // Keeps an empty list apart from a list with a blank entry, which words(), integers() and
    // numbers() refuse.
    if (empty()) return entries;
    for (const std::string_view entry : engine::split(raw(), separator))
        entries.emplace_back(*reader_, column_, entry);
    return entries;
}

std::vector<std::string> TableCell::words() const {
    std::vector<std::string> values;
    for (const TableCell& entry : entries(','))
        values.push_back(entry.required().word());
    return values;
}

std::vector<int> TableCell::integers() const {
    std::vector<int> values;
    for (const TableCell& entry : entries(','))
        values.push_back(entry.required().integer());
    return values;
}

std::vector<float> TableCell::numbers() const {
    std::vector<float> values;
    for (const TableCell& entry : entries(','))
        values.push_back(entry.required().number());
    return values;
}

void TableCell::fail(std::string_view why) const {
    reader_->fail(column_, '"' + word() + "\" " + std::string(why));
}

TableReader::TableReader(const TableSource& source, std::initializer_list<std::string_view> columns)
    : name_(source.name), rest_(source.text) {
    // Left in place, the mark would become part of the first heading, which would then match no
    // column.
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    if (!readLine()) fail(0, "the header row is missing");
    // A copy, because the next readLine() overwrites cells_.
    header_ = cells_;
    for (std::size_t i = 0; i < header_.size(); ++i) {
        // Skipped before both checks, so Note may stand several times.
        if (header_[i] == kNoteColumn) continue;
        if (std::ranges::find(columns, header_[i]) == columns.end()) fail(i, "there is no such column");
        if (std::ranges::count(header_, header_[i]) > 1) fail(i, "the column stands twice");
    }
}

bool TableReader::readLine() {
    while (!rest_.empty()) {
        std::string_view line = rest_.substr(0, rest_.find('\n'));
        // The last line may have no newline; size + 1 would then reach past the end.
        rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
        // Skipped lines count as well, so the number agrees with a text editor.
        ++line_;
        // Drops the \r of Windows line ends and trailing tabs, whose empty cells operator[]
        // supplies anyway. For a line of tabs alone the search gives npos, and npos + 1 wraps to
        // 0, which leaves it empty.
        line = line.substr(0, line.find_last_not_of("\t\r") + 1);
        if (line.find_first_not_of(" \t") == line.npos || line.starts_with('#') || line.starts_with("\"#"))
            continue;
        cells_.clear();
        for (const std::string_view cell : engine::split(line, '\t'))
            cells_.push_back(unquoted(cell));
        return true;
    }
    return false;
}

bool TableReader::next() {
    if (!readLine()) return false;
    // A shorter row is fine, as its missing cells read as empty.
    if (cells_.size() > header_.size()) fail(header_.size(), "the row has more cells than the header");
    return true;
}

TableCell TableReader::operator[](std::string_view column) const {
    // An unknown column gets the index header_.size(). next() lets no row be longer than that, so
    // it reads as empty.
    const auto index = static_cast<std::size_t>(std::ranges::find(header_, column) - header_.begin());
    return {*this, index, index < cells_.size() ? std::string_view(cells_[index]) : std::string_view()};
}

TableCell TableReader::key(std::string_view column) {
    // Must be a copy: required() returns a reference to a temporary that ends with this statement.
    const TableCell cell = (*this)[column].required();
    // As numbers, 7 and 007 are the same id.
    const auto number = engine::parseNumber<int>(cell.raw());
    // The column is stored with the value, so two key columns may share a value. Asking twice for
    // one key column in the same row would fail as a repeat.
    if (!keys_.insert(std::string(column) + '\t' + (number ? engine::toText(*number) : cell.word())).second)
        cell.fail("already stands in an earlier row");
    return cell;
}

std::string TableReader::place() const {
    return name_ + ':' + engine::toText(line_);
}

void TableReader::fail(std::size_t column, std::string_view why) const {
    const std::string heading = column < header_.size() ? " (" + header_[column] + ')' : "";
    throw TableError(place() + ':' + std::to_string(column + 1) + heading + ": " + std::string(why));
}
