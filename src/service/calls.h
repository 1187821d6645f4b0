// The JSON calls: what each checks in its request, does, and answers.
#pragma once

#include "engine/core/json.h"
#include "service/database.h"

#include <span>

namespace service {

// Checks the title id, since there is no token yet.
engine::Json answerLogin(Database& db, const engine::Json& request, std::string_view titleId);

// A call of a player who has shown a token. It reaches only that player's data.
struct Call {
    struct Context {
        Database& db;
        const std::string& player;
        const engine::Json& request;
    };

    std::string_view path;
    Database::Access access;
    engine::Json::Object (*answer)(const Context& call);
};

std::span<const Call> playerCalls();

} // namespace service
