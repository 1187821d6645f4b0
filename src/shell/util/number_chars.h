// Numbers as label texts, with no allocation. Each gives the digits of the whole part, in a buffer that
// is shared by all results of that length: hand it to a label before the next call.
#pragma once

#include <string_view>

namespace QVRExt {

// With '-' first when negative.
std::string_view GetCharA_Num(double num);
// The same, for callers that want to say which signs they expect.
inline std::string_view GetCharA_Num_OnMinus(int num) {
    return GetCharA_Num(num);
}
inline std::string_view GetCharA_Num_NoMinus(double num) {
    return GetCharA_Num(num);
}
// With a leading 'x', a trailing '%', or both.
std::string_view GetCharA_Num_OP(double num, bool x, bool Percent);
// As seconds: "3秒" in Japanese, else "3s".
std::string_view GetCharA_Num_Sec(float num);

} // namespace QVRExt
