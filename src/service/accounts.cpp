#include "service/accounts.h"

#include "engine/core/strings.h"
#include "service/refusal.h"
#include "service/secrets.h"
#include "service/wire.h"

#include <algorithm>
#include <array>

namespace service::accounts {
namespace {

constexpr std::size_t kPlayerIdLength = 16;
constexpr std::size_t kTokenLength = 40;
constexpr std::size_t kLongestName = 24;
constexpr int kTokensKept = 16;
constexpr std::int64_t kFirstNumericId = 100000;

// The player's row number, or 0.
std::int64_t numberOfOwner(Database& db, std::string_view customId, std::string_view player) {
    return db.integer("SELECT number FROM players WHERE id = ? AND custom_id_hash = ?", player,
                      hashOf("account", customId));
}

std::string issueToken(Database& db, std::string_view player) {
    std::string token = randomText(kTokenLength);
    db.run("INSERT INTO tokens (hash, player) VALUES (?, ?)", hashOf("token", token), player);
    db.run("DELETE FROM tokens WHERE serial IN "
           "(SELECT serial FROM tokens WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
           player, kTokensKept);
    return token;
}

struct Range {
    char32_t first;
    char32_t last;
};

// The invisible format characters: soft hyphen, joiners, direction marks and overrides, word joiners, the
// byte-order mark, annotation marks, shorthand and musical format controls, and tags.
constexpr std::array kFormatCharacters{
    Range{0x00AD, 0x00AD},   Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},
    Range{0x070F, 0x070F},   Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x180E, 0x180E},
    Range{0x200B, 0x200F},   Range{0x202A, 0x202E},   Range{0x2060, 0x2064},   Range{0x2066, 0x206F},
    Range{0xFEFF, 0xFEFF},   Range{0xFFF9, 0xFFFB},   Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD},
    Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001},
    Range{0xE0020, 0xE007F},
};

// Not a control, a line or paragraph separator, a format character, or a sign of rich text.
bool isPlainCharacter(char32_t letter) {
    const bool isControl = letter < U' ' || (letter >= 0x7F && letter < 0xA0);
    const bool isSeparator = letter == 0x2028 || letter == 0x2029;
    const bool isFormat = std::ranges::any_of(
        kFormatCharacters, [letter](Range range) { return letter >= range.first && letter <= range.last; });
    return !isControl && !isSeparator && !isFormat && letter != U'<' && letter != U'>';
}

} // namespace

std::string playerIdOf(std::string_view customId) {
    return hashOf("player", customId).substr(0, kPlayerIdLength);
}

Login logIn(Database& db, std::string_view customId) {
    require(wire::isCustomId(customId), "that is not a custom id");
    const std::string player = playerIdOf(customId);
    if (!exists(db, player))
        db.run("INSERT INTO players (id, custom_id_hash) VALUES (?, ?)", player, hashOf("account", customId));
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

// Other players' games show the name in a rich-text label, so it may hold no tag, and on every player's
// leaderboard, so it may hold nothing that breaks a line, turns the text around or hides.
void setDisplayName(Database& db, std::string_view player, std::string_view name) {
    bool isPlain = !name.empty() && engine::countCodePoints(name) <= kLongestName;
    for (std::size_t offset = 0; isPlain && offset < name.size();)
        isPlain = isPlainCharacter(engine::nextCodePoint(name, offset));
    require(isPlain, "a name is 1 to 24 plain characters");
    db.run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
}

std::int64_t numericId(Database& db, std::string_view customId, std::string_view player) {
    const std::int64_t number = numberOfOwner(db, customId, player);
    require(number != 0, "there is no such player", Refusal::Forbidden);
    return kFirstNumericId + number;
}

} // namespace service::accounts
