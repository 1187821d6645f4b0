// The text of one master table, and the error that a faulty table raises.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Its message starts with the place of the fault, as "file:line:column", as far as that is known.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TableSource {
    std::string name; // for error messages
    std::string text;

    // Reads a shipped file such as "tables/items.tsv". Throws TableError when it is not there.
    static TableSource asset(std::string_view path);
};
