// The service's tables.
#pragma once

namespace service {

// Holds the SQL that lays out an empty database, and a number for that layout. The tables name a
// player by plain text with no foreign keys, so removing a row from players leaves that player's
// rows elsewhere until they are deleted too. Two triggers keep statistic_bands in step with
// statistics, so code that writes scores need touch only the latter.
inline constexpr int kSchemaVersion = 1;

// No statement says IF NOT EXISTS, so the script fails where the tables already stand. A band is
// named by its highest value: 70 | 31 is 95, the band from 64 to 95. A rank then needs the counts
// of the bands with a higher top and a look inside one band. The triggers fire on insert and
// delete alone, so an UPDATE of a value would leave the counts stale; SQLite's INSERT OR REPLACE
// fires leave_band only while recursive_triggers is on.
inline constexpr const char* kSchema = R"sql(
    -- A custom id is the player's password, so only its hash is kept; likewise a token.
    CREATE TABLE players (
        number         INTEGER PRIMARY KEY AUTOINCREMENT,
        id             TEXT NOT NULL UNIQUE,
        custom_id_hash TEXT NOT NULL,
        display_name   TEXT NOT NULL DEFAULT '');
    CREATE TABLE tokens (
        serial INTEGER PRIMARY KEY,
        hash   TEXT NOT NULL UNIQUE,
        player TEXT NOT NULL);
    CREATE INDEX tokens_by_player ON tokens (player, serial);

    CREATE TABLE user_data (
        player TEXT NOT NULL,
        key    TEXT NOT NULL,
        value  TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE INDEX switch_orders ON user_data (player) WHERE key = 'ChangeID';
    CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE events (
        serial INTEGER PRIMARY KEY,
        player TEXT NOT NULL,
        time   INTEGER NOT NULL,
        name   TEXT NOT NULL,
        body   TEXT NOT NULL);
    CREATE INDEX events_by_player ON events (player, serial);

    -- Of equal values, the one reached first ranks higher. A row is replaced, never updated.
    CREATE TABLE statistics (
        serial INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        name   TEXT NOT NULL,
        value  INTEGER NOT NULL,
        UNIQUE (player, name));
    CREATE INDEX statistics_by_rank ON statistics (name, value DESC, serial);
    -- How many players there are in each band of 32 values, so that a rank is found without counting them all.
    CREATE TABLE statistic_bands (
        name    TEXT NOT NULL,
        top     INTEGER NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (name, top)) WITHOUT ROWID;
    CREATE TRIGGER join_band AFTER INSERT ON statistics BEGIN
        INSERT INTO statistic_bands VALUES (new.name, new.value | 31, 1)
        ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER leave_band AFTER DELETE ON statistics BEGIN
        UPDATE statistic_bands SET players = players - 1 WHERE name = old.name AND top = old.value | 31;
        DELETE FROM statistic_bands WHERE name = old.name AND top = old.value | 31 AND players = 0;
    END;

    CREATE TABLE files (player TEXT PRIMARY KEY, content BLOB NOT NULL);
    -- An upload that has begun; its content is null until it has been put.
    CREATE TABLE uploads (player TEXT PRIMARY KEY, content BLOB);

    CREATE TABLE reports (
        number    INTEGER PRIMARY KEY,
        time      INTEGER NOT NULL,
        player    TEXT NOT NULL,
        sent_time TEXT NOT NULL,
        subject   TEXT NOT NULL,
        message   TEXT NOT NULL,
        archive   BLOB NOT NULL);
)sql";

} // namespace service
