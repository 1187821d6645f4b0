/*
 * Creates players, proves who owns them and issues their login tokens. A custom id is hashed twice
 * under different labels: once into the public player id, once into the hash kept in the player's
 * row as proof of ownership. A login makes the row if needed, checks that proof and issues a
 * token, which later leads back to the player.
 */
#include "service/accounts.h"

#include "service/display_names.h"
#include "service/refusal.h"
#include "service/secrets.h"
#include "service/wire.h"

namespace service::accounts {
namespace {

constexpr std::size_t kPlayerIdLength = 16;
constexpr std::size_t kTokenLength = 40;
constexpr int kTokensKept = 16;
constexpr std::int64_t kFirstNumericId = 100000;

// The player's row number, or 0.
std::int64_t numberOfOwner(Database& db, std::string_view customId, std::string_view player) {
    // Both must match, so a player id together with someone else's custom id finds no row.
    return db.integer("SELECT number FROM players WHERE id = ? AND custom_id_hash = ?", player,
                      hashOf("account", customId));
}

// The caller gets the token itself, while the table keeps only its hash, so a token cannot be read
// back later.
std::string issueToken(Database& db, std::string_view player) {
    std::string token = randomText(kTokenLength);
    db.run("INSERT INTO tokens (hash, player) VALUES (?, ?)", hashOf("token", token), player);
    // Skips the player's 16 newest tokens and deletes the rest, so a 17th login ends the oldest.
    // SQLite takes OFFSET only after a LIMIT, and -1 sets no limit.
    db.run("DELETE FROM tokens WHERE serial IN "
           "(SELECT serial FROM tokens WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
           player, kTokensKept);
    return token;
}

} // namespace

std::string playerIdOf(std::string_view customId) {
    // Cutting the hash to 16 characters means two custom ids could share a player id, which logIn
    // checks for. Changing the label or the length would give every player a new id.
    return hashOf("player", customId).substr(0, kPlayerIdLength);
}

Login logIn(Database& db, std::string_view customId) {
    require(wire::isCustomId(customId), "that is not a custom id");
    const std::string player = playerIdOf(customId);
    if (!exists(db, player))
        db.run("INSERT INTO players (id, custom_id_hash) VALUES (?, ?)", player, hashOf("account", customId));
    // Runs for old and new rows alike: a row made under another custom id fails here, before a
    // token is issued.
    require(numberOfOwner(db, customId, player) != 0, "that player id is taken", Refusal::Conflict);

    Rows name = db.query("SELECT display_name FROM players WHERE id = ?", player);
    name.next();
    return {.playerId = player, .token = issueToken(db, player), .displayName = name.bytes(0)};
}

std::string playerWithToken(Database& db, std::string_view token) {
    Rows rows = db.query("SELECT player FROM tokens WHERE hash = ?", hashOf("token", token));
    require(rows.next(), "log in first", Refusal::Unauthorized);
    return rows.bytes(0);
}

bool exists(Database& db, std::string_view player) {
    return db.integer("SELECT 1 FROM players WHERE id = ?", player) != 0;
}

void setDisplayName(Database& db, std::string_view player, std::string_view name) {
    require(isFitDisplayName(name), "a name is 1 to 24 plain characters");
    db.run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
}

std::int64_t numericId(Database& db, std::string_view customId, std::string_view player) {
    const std::int64_t number = numberOfOwner(db, customId, player);
    // An unknown player and a custom id that is not the player's own get the same answer.
    require(number != 0, "there is no such player", Refusal::Forbidden);
    // Row 7 becomes 100007.
    return kFirstNumericId + number;
}

} // namespace service::accounts
