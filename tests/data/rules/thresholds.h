// Holds a curve to its figures on both sides of the levels at which it changes.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

struct Threshold {
    int level;
    double before; // one level lower
    double from;
};

template <class Curve>
void expectSteps(std::string_view name, Curve at, const std::vector<Threshold>& thresholds,
                 double tolerance = 5e-5) {
    for (const auto& [level, before, from] : thresholds) {
        EXPECT_NEAR(at(level - 1), before, tolerance) << name << " below level " << level;
        EXPECT_NEAR(at(level), from, tolerance) << name << " at level " << level;
    }
}
