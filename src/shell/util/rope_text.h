// A text buffer for what changes every frame: appends chain, and nothing allocates unless it must grow.
// Lengths and capacities count code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class RopeText {
public:
    explicit RopeText(std::size_t initialCapacity);

    // Goes back to the start. The old characters stay behind the write position.
    RopeText& Clear();

    RopeText& Append(char ascii) { return Append(static_cast<char32_t>(ascii)); }
    RopeText& Append(char32_t character);
    RopeText& Append(std::string_view text);
    RopeText& Append(int value);
    // Seven significant digits and no trailing zeros; from a million up, the nearest whole number.
    RopeText& Append(double value);

    RopeText& Set(std::string_view text);
    RopeText& Set(double value) { return Clear().Append(value); }
    // Copies the other's whole buffer, leftovers included, and its write position.
    RopeText& Set(const RopeText& other);

    // Compares the whole buffers: capacities and leftovers count.
    bool IsEqual(const RopeText& other) const { return buffer_ == other.buffer_; }
    // Zeroes the leftovers and gives the whole buffer.
    std::u32string_view GetCharAndEmptyDel();
    // The written part, valid until the next change.
    const std::string& ToString() const;
    // The written part as it is held, valid until the next change.
    std::u32string_view written() const { return {buffer_.data(), position_}; }

    std::size_t length() const { return position_; }
    std::size_t capacity() const { return buffer_.size(); }

private:
    void makeRoom(std::size_t count);

    std::u32string buffer_;
    std::size_t position_ = 0;
    mutable std::string text_;
    mutable bool textIsCurrent_ = false;
};
