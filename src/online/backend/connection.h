// The way to the service as one player: what a login gives, and the requests that carry it.
// It is a value. A task keeps its own copy, so a later login never redirects work that has begun.
// Every request ends once, in failure when the answer is late, refused or malformed.
#pragma once

#include "engine/core/json.h"
#include "engine/task/task.h"

namespace backend {

struct Reply {
    bool ok = false;
    // The answer, or the refusal with its `code`. Null when there was neither.
    engine::Json body;
};

struct Connection {
    // One of the calls of service/wire.h.
    engine::Task<Reply> call(std::string_view path,
                             const engine::Json& request = engine::Json::Object()) const;
    // Transfers of a file's bytes. An address outside the service is refused, since the token goes along.
    engine::Task<bool> put(std::string_view address, std::string bytes) const;
    engine::Task<std::optional<std::string>> get(std::string_view address) const;

    // Both are empty before the login.
    std::string playerId;
    std::string token;
};

} // namespace backend
