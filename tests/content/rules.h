// What the checks of the shipped tables share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Reports the broken rules of one row.
struct Rules {
    void operator()(bool holds, std::string_view rule) const {
        if (!holds) ADD_FAILURE() << row << ": " << rule;
    }

    std::string row;
};

inline bool within(double value, double low, double high) {
    return value >= low && value <= high;
}
