/*
 * Keeps one vector for each requested length; the map never moves its elements, so a span stays
 * valid, but the next call for that length zeroes its contents.
 */
#include "shell/util/scratch.h"

#include <unordered_map>
#include <vector>

std::span<float> QVRTemp::GetFloatA(std::size_t length) {
    static std::unordered_map<std::size_t, std::vector<float>> arrays;
    auto& array = arrays[length];
    array.assign(length, 0);
    return array;
}
