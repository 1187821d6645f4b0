#include "engine/core/json.h"

#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 32;

Json fromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document)
            items.push_back(fromDocument(item));
        return items;
    }
    // A null document ends up here and becomes a null Json.
    if (!document.is_object()) return {};
    Json::Object members;
    for (const auto& [key, value] : document.items())
        members.emplace_back(key, fromDocument(value));
    return members;
}

Document toDocument(const Json& json) {
    if (const auto flag = json.boolean()) return *flag;
    if (const auto text = json.text()) return *text;
    if (const auto number = json.number()) {
        // Whole numbers lose their decimal point: 3.0 is written as 3. toInt() saturates, so 1e300
        // fails the comparison and stays a double, as does NaN.
        const auto whole = toInt<std::int64_t>(*number);
        return static_cast<double>(whole) == *number ? Document(whole) : Document(*number);
    }
    if (json.isNull()) return nullptr;
    Document document = json.isArray() ? Document::array() : Document::object();
    // items() is empty for an object and members() for an array, so at most one of these loops has
    // work.
    for (const Json& item : json.items())
        document.push_back(toDocument(item));
    // A repeated key overwrites the earlier value but keeps its place.
    for (const auto& [key, value] : json.members())
        document[key] = toDocument(value);
    return document;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false only drops the value at hand without failing the parse, so the flag has to
    // remember that the limit was passed.
    const auto watchDepth = [&](int depth, Document::parse_event_t, const Document&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, watchDepth, false);
    if (tooDeep || document.is_discarded()) return {};
    return fromDocument(document);
}

std::string Json::dump(bool indented) const {
    return toDocument(*this).dump(indented ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

std::optional<int> Json::integer() const {
    const auto value = number();
    // 2.5 truncates to 2 and 3e9 saturates to 2147483647. Neither equals its original, so both
    // give nothing.
    return value && toInt(*value) == *value ? std::optional(toInt(*value)) : std::nullopt;
}

const Json::Array& Json::items() const {
    static const Array kNone;
    return isArray() ? std::get<Array>(value_) : kNone;
}

const Json::Object& Json::members() const {
    static const Object kNone;
    return isObject() ? std::get<Object>(value_) : kNone;
}

// A linear search in which the first of equal keys wins. The reference points into this value and
// must not outlive it.
const Json& Json::operator[](std::string_view key) const {
    static const Json kAbsent;
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return member == members().end() ? kAbsent : member->second;
}

} // namespace engine
