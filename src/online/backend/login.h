// The anonymous login, which makes the account if there is none and keeps its display name up to date.
#pragma once

#include "online/backend/connection.h"

namespace ZandriLoginMana {

// Logs in with a custom id, trying every 10 s for as long as it takes. The empty id stands for the player's
// own: the save then records the account, and starts a new identity if it had recorded another.
// Nothing, and no further try, once the backend has been switched off meanwhile.
// `owner` owns the request that renames the account, which may outlast this task.
engine::Task<std::optional<backend::Connection>> Login(const engine::Tracked& owner, std::string siteiUUID);

} // namespace ZandriLoginMana
