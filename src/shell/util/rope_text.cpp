/*
 * Keeps code points in a buffer whose size is the capacity, with position_ marking the end of the
 * written part. Every append goes through makeRoom, which grows the buffer if needed and marks the
 * cached UTF-8 text as stale; ToString rebuilds that text on demand. Clear only moves position_,
 * so old characters remain until they are overwritten or GetCharAndEmptyDel zeroes them.
 */
#include "shell/util/rope_text.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kRoomForInt = 16;
constexpr std::size_t kRoomForDouble = 64;
constexpr float kGrowth = 1.1f;
constexpr double kSmallestSevenDigits = 1'000'000;
constexpr std::size_t kLongestWholeDouble = 309;

} // namespace

RopeText::RopeText(std::size_t initialCapacity) : buffer_(initialCapacity, U'\0') {}

RopeText& RopeText::Clear() {
    position_ = 0;
    textIsCurrent_ = false;
    return *this;
}

RopeText& RopeText::Append(char32_t character) {
    makeRoom(1);
    buffer_[position_++] = character;
    return *this;
}

RopeText& RopeText::Append(std::string_view text) {
    // Room for the whole text is made first, so the loop can write without checking.
    makeRoom(engine::countCodePoints(text));
    for (std::size_t offset = 0; offset < text.size();)
        buffer_[position_++] = engine::nextCodePoint(text, offset);
    return *this;
}

RopeText& RopeText::Append(int value) {
    // Reserves the full 16 places even for one digit, so the buffer may grow earlier than the text
    // needs. The longest int takes 11.
    makeRoom(kRoomForInt);
    char digits[kRoomForInt];
    return Append({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

RopeText& RopeText::Append(double value) {
    makeRoom(kRoomForDouble);
    // Zero must leave here, since multiplying it by 10 would never end the loop below.
    if (value == 0) return Append('0');
    if (value < 0) Append('-');

    double scaled = std::abs(value);
    std::size_t decimals = 0;
    // Shifts the point until seven digits stand before it: 12.5 becomes 1250000 with 5 decimals.
    for (; scaled < kSmallestSevenDigits; ++decimals)
        scaled *= 10;

    char storage[kLongestWholeDouble];
    const char* end =
        std::to_chars(storage, std::end(storage), std::nearbyint(scaled), std::chars_format::fixed, 0).ptr;
    std::string_view digits(storage, end);
    // Drops zeros only while decimals remain, so 1250000 becomes 125 with 1 decimal, while the
    // zeros of 100 survive.
    for (; decimals > 0 && digits.ends_with('0'); --decimals)
        digits.remove_suffix(1);

    const std::size_t whole = digits.size() - std::min(decimals, digits.size());
    Append(whole > 0 ? digits.substr(0, whole) : "0");
    if (decimals > 0) Append('.');
    // Restores zeros right after the point: 0.05 is held as "5" with 2 decimals, so one zero goes
    // before the 5.
    for (std::size_t place = decimals; place > digits.size(); --place)
        Append('0');
    return Append(digits.substr(whole));
}

RopeText& RopeText::Set(std::string_view text) {
    return Clear().Append(text);
}

RopeText& RopeText::Set(const RopeText& other) {
    // Without this, Clear would reset the position that is copied below.
    if (&other == this) return *this;
    Clear().makeRoom(other.capacity());
    std::ranges::copy(other.buffer_, buffer_.begin());
    position_ = other.position_;
    return *this;
}

std::u32string_view RopeText::GetCharAndEmptyDel() {
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(position_), buffer_.end(), U'\0');
    return buffer_;
}

const std::string& RopeText::ToString() const {
    if (!textIsCurrent_) {
        text_.clear();
        for (std::size_t i = 0; i < position_; ++i)
            engine::appendCodePoint(text_, buffer_[i]);
        textIsCurrent_ = true;
    }
    return text_;
}

void RopeText::makeRoom(std::size_t count) {
    textIsCurrent_ = false;
    const std::size_t needed = position_ + count;
    if (needed <= capacity()) return;
    // Growing from 50 places for one more gives 55; a larger need is met exactly.
    buffer_.resize(std::max(needed, engine::toInt<std::size_t>(static_cast<float>(capacity()) * kGrowth)));
}
