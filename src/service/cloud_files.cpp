/*
 * Keeps a finished file and a pending upload in separate tables, so the old file can still be
 * fetched while a new one is on its way. initiate makes the pending row, put fills it, and
 * finalize copies it over the file and removes it; abort drops it instead.
 */
#include "service/cloud_files.h"

#include "service/refusal.h"
#include "service/wire.h"

namespace service::cloud_files {

bool exists(Database& db, std::string_view player) {
    return db.integer("SELECT 1 FROM files WHERE player = ?", player) != 0;
}

std::string fetch(Database& db, std::string_view player) {
    Rows rows = db.query("SELECT content FROM files WHERE player = ?", player);
    require(rows.next(), "there is no file", Refusal::NotFound);
    return rows.bytes(0);
}

void initiate(Database& db, std::string_view player) {
    // A row left from an earlier upload makes the insert change nothing, and that count of 0
    // becomes the refusal.
    if (db.run("INSERT INTO uploads (player) VALUES (?) ON CONFLICT DO NOTHING", player) == 0)
        throw Refusal(Refusal::Conflict, "an upload is pending", wire::kUploadPending);
}

void put(Database& db, std::string_view player, std::string_view content) {
    require(!content.empty(), "the file is empty");
    // Only updates, so it needs initiate first. Another put before finalize replaces the content.
    require(db.run("UPDATE uploads SET content = ? WHERE player = ?", Blob{content}, player) > 0,
            "no upload has begun", Refusal::Conflict);
}

void finalize(Database& db, std::string_view player) {
    // A row that was begun but never filled has a null content and is not copied, so the old file
    // stays.
    require(
        db.run("REPLACE INTO files SELECT player, content FROM uploads WHERE player = ? AND content NOT NULL",
               player) > 0,
        "nothing has been put", Refusal::Conflict);
    // Without this the finished upload would still count as pending and block the next.
    abort(db, player);
}

void abort(Database& db, std::string_view player) {
    // Having nothing to delete is no error, so it may be repeated.
    db.run("DELETE FROM uploads WHERE player = ?", player);
}

} // namespace service::cloud_files
