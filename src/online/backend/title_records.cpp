/*
 * Turns the JSON texts of the title data into plain structs, and the list entries back into JSON.
 * AD is parsed from a single object, while VerUP, Ranking and A1 are entries of a list that
 * JsonHelper unwraps from "Items" and wraps again through each type's from and toJson. Bad text or
 * a wrong outer shape gives nothing, but a missing field only gives a default.
 */
#include "online/backend/title_records.h"

#include "engine/core/json.h"

#include <fmt/core.h>

using engine::Json;

namespace title_data {
namespace {

// A caller cannot tell a missing field from one that really holds 0.
int integer(const Json& record, std::string_view field) {
    return record[field].integer().value_or(0);
}

// The last entry gets its comma too: the rankings 1 with 50 and 2 with 7 give "ID:1,50,ID:2,7,".
template <class Entry>
std::string listed(std::span<const Entry> entries) {
    std::string text;
    for (const Entry& entry : entries)
        text += entry.ToString() + ",";
    return text;
}

} // namespace

std::optional<AD> AD::parse(std::string_view text) {
    // Text that does not parse becomes a default Json, so the object check below turns away bad
    // syntax and wrong shapes alike.
    const Json record = Json::parse(text).value_or(Json());
    if (!record.isObject()) return std::nullopt;
    return AD{.Reward_Adrill = integer(record, "Reward_Adrill"),
              .Reward_ADW = integer(record, "Reward_ADW"),
              .Banner_Adrill = integer(record, "Banner_Adrill"),
              .Banner_Orlo = integer(record, "Banner_Orlo"),
              .Banner_Tessary = integer(record, "Banner_Tessary"),
              .ChangeReward = integer(record, "ChangeReward")};
}

// Weights of 1 to 5 and a ChangeReward of 0 give "AD:1,2,3,4,5,ChangeReward:0".
std::string AD::ToString() const {
    return fmt::format("AD:{},{},{},{},{},ChangeReward:{}", Reward_Adrill, Reward_ADW, Banner_Adrill,
                       Banner_Orlo, Banner_Tessary, ChangeReward);
}

// CheckUnixTime is read as a double, unlike the other fields. The keys must stay the same as in
// toJson, or a written list loses the field when it is read back.
VerUP VerUP::from(const Json& entry) {
    return {.Batu = integer(entry, "Batu"),
            .TargetVer = integer(entry, "TargetVer"),
            .NewVer = integer(entry, "NewVer"),
            .CheckUnixTime = entry["CheckUnixTime"].number().value_or(0),
            .Android_Ver = integer(entry, "Android_Ver"),
            .IOS_Ver = integer(entry, "IOS_Ver"),
            .IOSCH = integer(entry, "IOSCH")};
}

Json VerUP::toJson() const {
    return Json::Object{{"Batu", Batu},
                        {"TargetVer", TargetVer},
                        {"NewVer", NewVer},
                        {"CheckUnixTime", CheckUnixTime},
                        {"Android_Ver", Android_Ver},
                        {"IOS_Ver", IOS_Ver},
                        {"IOSCH", IOSCH}};
}

Ranking Ranking::from(const Json& entry) {
    return {.ID = integer(entry, "ID"), .V = integer(entry, "V")};
}

Json Ranking::toJson() const {
    return Json::Object{{"ID", ID}, {"V", V}};
}

std::string Ranking::ToString() const {
    return fmt::format("ID:{},{}", ID, V);
}

std::string Ranking::ToStrings(std::span<const Ranking> entries) {
    return listed(entries);
}

A1 A1::from(const Json& entry) {
    return {.ID = integer(entry, "ID"), .BB = entry["BB"].text().value_or("")};
}

Json A1::toJson() const {
    return Json::Object{{"ID", ID}, {"BB", BB}};
}

std::string A1::ToString() const {
    return fmt::format("A1:{},{}", ID, BB);
}

std::string A1::ToStrings(std::span<const A1> entries) {
    return listed(entries);
}

} // namespace title_data

namespace JsonHelper {

// An empty array gives an empty vector, which is a different answer from nothing: nothing means
// that the text or its "Items" was unusable.
template <class Entry>
std::optional<std::vector<Entry>> FromJson(std::string_view text) {
    const Json wrapper = Json::parse(text).value_or(Json());
    if (!wrapper["Items"].isArray()) return std::nullopt;
    std::vector<Entry> entries;
    // No item is turned away for lacking fields; it becomes an entry filled with defaults.
    for (const Json& item : wrapper["Items"].items())
        entries.push_back(Entry::from(item));
    return entries;
}

template <class Entry>
std::string ToJson(const std::vector<Entry>& entries, bool indented) {
    Json::Array items;
    for (const Entry& entry : entries)
        items.push_back(entry.toJson());
    return Json(Json::Object{{"Items", items}}).dump(indented);
}

// The templates are defined in a source file, so other sources can link only to the entry types
// named here. A new type needs a line for each direction, besides its own from and toJson.
template std::optional<std::vector<title_data::VerUP>> FromJson(std::string_view);
template std::optional<std::vector<title_data::Ranking>> FromJson(std::string_view);
template std::optional<std::vector<title_data::A1>> FromJson(std::string_view);
template std::string ToJson(const std::vector<title_data::VerUP>&, bool);
template std::string ToJson(const std::vector<title_data::Ranking>&, bool);
template std::string ToJson(const std::vector<title_data::A1>&, bool);

} // namespace JsonHelper
