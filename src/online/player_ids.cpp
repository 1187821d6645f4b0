#include "online/player_ids.h"

#include "engine/core/strings.h"
#include "engine/storage/cipher.h"
#include "save/main_record.h"
#include "shell/util/collections.h"

namespace PlayerIDMana {
namespace {

// The places in the record's `uuid` list.
enum Id { Own, Backend, Numeric };

constexpr std::size_t kOwnIdLength = 32;

std::string get(Id id) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->uuid.value_ChangeNOT(), id);
}

void set(Id id, std::string_view text) {
    OtherExtension::entryFor(DataVIro38::inst->uuid.value(), id) = text;
}

} // namespace

std::string GetUID() {
    if (get(Own).empty()) set(Own, engine::storage::randomText(kOwnIdLength, "0123456789abcdef"));
    return get(Own);
}

std::string GetZandriUID() {
    return get(Backend);
}

void SetZandriUID(std::string_view id) {
    set(Backend, id);
    PreGetNID();
}

void DeleteUID() {
    for (const Id id : {Own, Backend, Numeric})
        set(id, "");
}

int GetNID() {
    if (const auto id = engine::parseNumber<int>(get(Numeric))) return *id;
    if (!GetZandriUID().empty()) GetNIDServerRun();
    return -1;
}

int PreGetNID() {
    return GetNID();
}

void SetNID(int id) {
    set(Numeric, engine::toText(id));
}

} // namespace PlayerIDMana
