// Who the players are. Everything here runs inside a transaction and throws Refusal.
#pragma once

#include "service/database.h"

namespace service::accounts {

// A custom id gives the same player id on every database: a game whose id changed would discard its identity.
std::string playerIdOf(std::string_view customId);

struct Login {
    std::string playerId;
    std::string token;
    std::string displayName;
};
// Makes the account if there is none. The token lasts until that player has logged in many more times.
Login logIn(Database& db, std::string_view customId);
std::string playerWithToken(Database& db, std::string_view token);
bool exists(Database& db, std::string_view player);

void setDisplayName(Database& db, std::string_view player, std::string_view name);
// The short number by which a player is known to support. Only its owner may ask.
std::int64_t numericId(Database& db, std::string_view customId, std::string_view player);

} // namespace service::accounts
