// Walks the rows of a tab-separated table and turns its cells into values.
// The first row names the columns, in any order. A column that is left out reads as empty cells, and one
// called "Note" is for the designer. Blank lines and lines that start with # are skipped.
// Whatever is malformed throws a TableError that gives the file, line and column.
#pragma once

#include "data/tables/table_source.h"
#include "engine/core/color.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One cell, or one entry of a list in a cell. It is valid until the reader moves on.
class TableCell {
public:
    TableCell(const class TableReader& reader, std::size_t column, std::string_view text)
        : reader_(&reader), column_(column), text_(text) {}

    bool empty() const { return raw().empty(); }
    // Without the blanks round it.
    std::string_view raw() const;
    std::string word() const { return std::string(raw()); }
    // Blanks and all, with \n, \t and \\ decoded.
    std::string prose() const;
    // Fails when the cell is empty.
    const TableCell& required() const;

    int integer(int whenEmpty = 0) const;
    float number(float whenEmpty = 0) const;
    // 1 or 0.
    bool flag(bool whenEmpty = false) const;
    // RRGGBB or RRGGBBAA; white when empty.
    engine::Color color() const;

    // An empty cell has no entries.
    std::vector<TableCell> entries(char separator) const;
    // Lists with commas between their entries.
    std::vector<std::string> words() const;
    std::vector<int> integers() const;
    std::vector<float> numbers() const;

    [[noreturn]] void fail(std::string_view why) const;

private:
    const TableReader* reader_;
    std::size_t column_;
    std::string_view text_;
};

class TableReader {
public:
    // `columns` are those that the table may have. The source must outlive the reader.
    TableReader(const TableSource& source, std::initializer_list<std::string_view> columns);

    // Moves to the next row; false after the last.
    bool next();
    TableCell operator[](std::string_view column) const;
    // The cell of the column that identifies a row. Fails when it is empty or an earlier row had its value.
    TableCell key(std::string_view column);

    // As "file:line".
    std::string place() const;
    [[noreturn]] void fail(std::size_t column, std::string_view why) const;

private:
    bool readLine();

    const std::string& name_;
    std::string_view rest_;
    int line_ = 0;
    std::vector<std::string> header_;
    std::vector<std::string> cells_;
    std::set<std::string> keys_;
};
