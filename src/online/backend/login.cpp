/*
 * Repeats an anonymous login until it yields a usable Connection or the backend is switched off.
 * Each round sends the custom id, checks the ids in the answer and, for the player's own id,
 * compares the account with the one in the save. Only then is the display name compared and, if
 * needed, a rename spawned on the owner, so the login neither waits for the rename nor fails with
 * it.
 */
#include "online/backend/login.h"

#include "debug/switches.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "online/player_ids.h"
#include "save/save_scheduler.h"
#include "service/wire.h"

#include <algorithm>

using backend::Connection;
using backend::Reply;
using engine::Json;
using engine::Task;

namespace ZandriLoginMana {
namespace {

constexpr float kRetrySeconds = 10;
constexpr std::size_t kLongestDeviceText = 23;
constexpr std::size_t kLongestIdOrToken = 256;

Task<Reply> requestLogin(const std::string& customId) {
    // A default Connection has no token, so this request goes out without authorisation.
    return Connection().call(
        wire::kLogin,
        Json::Object{{"titleId", engine::settings::text(wire::kTitleIdSetting)}, {"customId", customId}});
}

// One goes into the save and the other into a header, so neither may be just any text.
bool isIdOrToken(std::string_view text) {
    // Accepts 1 to 256 visible ASCII characters. Spaces and control characters are refused, since
    // a line break would split the header that carries the token.
    return !text.empty() && text.size() <= kLongestIdOrToken &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

std::optional<Connection> connectionOf(const Reply& login) {
    Connection connection{.playerId = login.body["playerId"].text().value_or(""),
                          .token = login.body["token"].text().value_or("")};
    if (!login.ok || !isIdOrToken(connection.playerId) || !isIdOrToken(connection.token)) return std::nullopt;
    return connection;
}

// False, with the save's ids forgotten, when they belong to another account.
bool recordAccount(const std::string& playerId) {
    // Three cases: nothing recorded yet stores the id and requests a save, the same id passes, and
    // a different one drops the recorded identity so that the caller logs in again.
    const std::string recorded = PlayerIDMana::GetZandriUID();
    if (recorded.empty()) {
        PlayerIDMana::SetZandriUID(playerId);
        DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    } else if (recorded != playerId) {
        PlayerIDMana::DeleteUID();
        return false;
    }
    return true;
}

// The parameters are copies because this task may outlive the login that spawned it. The reply is
// ignored; a later login compares the name again.
Task<> SetUserName(Connection connection, std::string userName) {
    const Json request = Json::Object{{"name", userName}};
    co_await connection.call(wire::kSetDisplayName, request);
}

void CheckUserName(const engine::Tracked& owner, const Connection& connection, std::string_view current) {
    if (DebugCheckBox::inst->isDisabaleZandraUpload) return;
    const std::string device =
        std::string(engine::device::kModel) + ' ' + engine::device::systemDescription();
    const std::string name(engine::firstCodePoints(device, kLongestDeviceText));
    // Finding the device text anywhere in the current name is enough, so a name with something
    // added around it is not sent again.
    if (current.find(name) == std::string_view::npos) engine::spawn(owner, SetUserName(connection, name));
}

} // namespace

Task<std::optional<Connection>> Login(const engine::Tracked& owner, std::string siteiUUID) {
    const bool isOwnId = siteiUUID.empty();
    while (!DebugCheckBox::inst->isDisabaleZandra) {
        // Read anew in each round, because recordAccount may have deleted the id that the last
        // round used.
        const std::string customId = isOwnId ? PlayerIDMana::GetUID() : siteiUUID;
        const Reply reply = co_await requestLogin(customId);
        const std::optional<Connection> connection = connectionOf(reply);
        if (!connection) {
            // Only a failed login waits. After an account mismatch the loop goes round at once
            // with the new id.
            co_await engine::wait::seconds(kRetrySeconds);
        } else if (!isOwnId || recordAccount(connection->playerId)) {
            CheckUserName(owner, *connection, reply.body["displayName"].text().value_or(""));
            co_return connection;
        }
    }
    co_return std::nullopt;
}

} // namespace ZandriLoginMana
