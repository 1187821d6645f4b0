/*
 * Keeps the player's three ids in the main record's uuid list: one made on the device, one from
 * the backend and a number from the own server. GetNID never waits: without a stored number it
 * returns -1 and may start a fetch, whose answer SetNID stores for a later call. An empty text
 * means that an id is missing.
 */
#include "online/player_ids.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/cipher.h"
#include "online/addresses.h"
#include "online/own_server/form_client.h"
#include "save/main_record.h"
#include "service/wire.h"
#include "shell/util/collections.h"

namespace PlayerIDMana {
namespace {

// The places in the record's `uuid` list.
enum Id { Own, Backend, Numeric };

constexpr std::size_t kOwnIdLength = 32;
constexpr std::string_view kOwnIdDigits = "0123456789abcdef";

// Once set, new own ids come from this generator, so the same seed gives the same ids.
std::optional<engine::Random> seededIds;
bool runingGetNIDServerRun = false;

std::string get(Id id) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->uuid.value_ChangeNOT(), id);
}

void set(Id id, std::string_view text) {
    OtherExtension::entryFor(DataVIro38::inst->uuid.value(), id) = text;
}

std::string newOwnId() {
    if (!seededIds) return engine::storage::randomText(kOwnIdLength, kOwnIdDigits);
    std::string id;
    while (id.size() < kOwnIdLength)
        id += kOwnIdDigits[seededIds->bits() % kOwnIdDigits.size()];
    return id;
}

void ReceiveGetNIDServer(const WWWMana::Dict* dict) {
    // Cleared first, so that after a failed fetch the next GetNID can start another.
    runingGetNIDServerRun = false;
    if (!dict) return;
    // A reply without a readable number stores nothing, and GetNID goes on returning -1.
    if (const auto id = engine::parseNumber<int>(dict->valueOr("NID", ""))) SetNID(*id);
}

void GetNIDServerRun() {
    // Sets the flag and tests its old value in one step, so calls during a fetch add no second
    // one.
    if (std::exchange(runingGetNIDServerRun, true)) return;
    // GetUID makes the own id if there is none yet, so that field is filled even on a first run.
    const WWWMana::Dict fields{{"s_key", engine::settings::text(wire::kNumericIdKeySetting)},
                               {"s_uid", GetUID()},
                               {"s_pid", GetZandriUID()}};
    WWWMana::POST(engine::sceneRoot(), &ReceiveGetNIDServer, QVRURL::url_GetNID(), fields,
                  WWWMana::BomMode::FirstKey);
}

} // namespace

std::string GetUID() {
    if (get(Own).empty()) set(Own, newOwnId());
    return get(Own);
}

void makeIdsFromSeed(std::int32_t seed) {
    seededIds.emplace(seed);
}

std::string GetZandriUID() {
    return get(Backend);
}

void SetZandriUID(std::string_view id) {
    set(Backend, id);
    // Called for its effect: with the backend id now in place, it starts the fetch of the number
    // unless one is stored.
    PreGetNID();
}

// Empties the places without removing them, so that each id keeps its position in the list.
void DeleteUID() {
    for (const Id id : {Own, Backend, Numeric})
        set(id, "");
}

int GetNID() {
    if (const auto id = engine::parseNumber<int>(get(Numeric))) return *id;
    // The number is asked for only once there is a backend id to send along.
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
