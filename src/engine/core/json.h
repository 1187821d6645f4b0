// A JSON value. Reading never fails: whatever is absent, or of another kind, reads as nothing or as empty.
//
//     const Json request = Json::Object{{"name", "Slime1"}, {"count", 1}};
//     const std::optional<int> count = request["count"].integer();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>; // in the order written

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(std::int64_t value) : value_(static_cast<double>(value)) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    // Nothing when the text is not JSON, or nests deeper than any honest document.
    static std::optional<Json> parse(std::string_view text);
    // Malformed UTF-8 is written as U+FFFD, and a number that is not finite as null.
    std::string dump(bool indented = false) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    std::optional<bool> boolean() const { return as<bool>(); }
    std::optional<double> number() const { return as<double>(); }
    // Only a whole number that fits.
    std::optional<int> integer() const;
    std::optional<std::string> text() const { return as<std::string>(); }
    const Array& items() const;
    const Object& members() const;
    const Json& operator[](std::string_view key) const;

private:
    template <class T>
    std::optional<T> as() const {
        const T* held = std::get_if<T>(&value_);
        return held ? std::optional(*held) : std::nullopt;
    }

    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

} // namespace engine
