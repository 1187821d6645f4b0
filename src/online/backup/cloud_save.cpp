/*
 * Uploads the packed main save in three steps (initiate, put, finalize) and restores it by listing
 * the files, fetching the copy and checking it before the save is overwritten. Both run as
 * coroutines tied to the object. begin claims transfer_ before either is spawned, and the
 * coroutine releases it once its network work is over. isDeleteSave_ is only ever set here, never
 * cleared, so ended backups stay ended for the object's life.
 */
#include "online/backup/cloud_save.h"

#include "debug/switches.h"
#include "engine/core/log.h"
#include "engine/storage/compression.h"
#include "save/main_record.h"
#include "save/save_store.h"
#include "service/wire.h"

using backend::Connection;
using backend::Reply;
using engine::Json;
using engine::Task;
namespace storage = engine::storage;

namespace {

constexpr int kCompressionLevel = 8;
// 16 << 20 is 16,777,216 bytes, the limit given to decompress for the unpacked save.
constexpr std::size_t kLargestSave = 16 << 20;

// Takes its arguments by reference, so it must be awaited while the caller's connection is alive.
// abortUpload is also spawned on its own, and therefore takes a copy.
Task<Reply> uploadStep(const Connection& connection, std::string_view step) {
    return connection.call(step, Json::Object{{"name", wire::kCloudFile}});
}

Task<> abortUpload(Connection connection) {
    co_await uploadStep(connection, wire::kAbortUpload);
}

// Nothing unless the answer lists the cloud file.
std::optional<std::string> addressIn(const Reply& reply) {
    if (!reply.ok) return std::nullopt;
    for (const Json& file : reply.body["files"].items()) {
        // The first entry with the name decides; if it has no address text, the result is nothing
        // as well.
        if (file["name"].text() == wire::kCloudFile) return file["address"].text();
    }
    return std::nullopt;
}

Task<bool> putCloudFile(const Connection& connection, std::string payload) {
    const Reply initiated = co_await uploadStep(connection, wire::kInitiateUpload);
    // What an earlier run left unfinished is cleared away for the next one.
    if (initiated.body["code"].integer() == wire::kUploadPending) co_await abortUpload(connection);
    const std::optional<std::string> address = addressIn(initiated);
    if (!address) co_return false;
    const bool isPut = co_await connection.put(*address, std::move(payload));
    // The upload is left without its last step. A later initiation that is answered with
    // kUploadPending clears it.
    if (!isPut) co_return false;
    const Reply finalized = co_await uploadStep(connection, wire::kFinalizeUpload);
    co_return finalized.ok;
}

// Every save that was ever backed up has logged in, and so holds the player's ids.
void requireMainRecord(const storage::Document& document) {
    const auto* ids = document.find<std::vector<std::string>>(DataVIro38::inst->uuid.id);
    // The order matters: front() may be called only on a list that exists and is not empty.
    if (!ids || ids->empty() || !wire::isCustomId(ids->front())) throw storage::Damaged("it is no main save");
}

// Makes a cloud copy the main save's file, whole or not at all.
bool replaceSave(std::string_view packed) {
    // Unpacking, parsing and the check for ids all come before write, so a bad copy throws while
    // the old file is still untouched.
    try {
        const auto document = storage::Document::parse(storage::decompress(packed, kLargestSave));
        requireMainRecord(document);
        QVRStashMana::GetSetting(DataVIro38::kPath, true).write(document);
        return true;
    } catch (const storage::Error& error) {
        engine::log::warning(std::string("The cloud copy was not restored: ") + error.what());
        return false;
    }
}

} // namespace

void ZandriSaveFileMana::SetSendSaveFile(const Connection& connection) {
    if (DebugCheckBox::inst->isDisabaleZandraUpload || isDeleteSave_ || IsPlayingSetSendSaveFile()) return;
    // Packed before begin, so that an exception here leaves transfer_ free. The coroutine gets its
    // own payload, which later saves do not change.
    std::string payload = storage::compress(DataVIro38::inst->GetRawDataSave(), kCompressionLevel);
    begin(Transfer::Upload);
    engine::spawn(*this, upload(connection, std::move(payload)));
}

// The running upload is not cancelled here, and transfer_ stays at Upload until that coroutine
// comes to its end.
void ZandriSaveFileMana::Save_DeleteBackUp_AbortFileUploadsRequest(const Connection& connection) {
    isDeleteSave_ = true;
    engine::spawn(*this, abortUpload(connection));
}

void ZandriSaveFileMana::LoadAllFiles(const Connection& connection, const engine::Action& compFunc,
                                      const engine::Action& unreadable) {
    begin(Transfer::Download);
    engine::spawn(*this, restore(connection, compFunc, unreadable));
}

void ZandriSaveFileMana::begin(Transfer transfer) {
    if (transfer_ != Transfer::None) throw std::logic_error("Another cloud file operation is still running.");
    transfer_ = transfer;
}

// The arguments are taken by value because the coroutine goes on after SetSendSaveFile has
// returned.
Task<> ZandriSaveFileMana::upload(Connection connection, std::string payload) {
    const bool succeeded = co_await putCloudFile(connection, std::move(payload));
    transfer_ = Transfer::None;
    if (!succeeded) isDeleteSave_ = true;
}

Task<> ZandriSaveFileMana::restore(Connection connection, engine::Action compFunc,
                                   engine::Action unreadable) {
    const Reply listed = co_await connection.call(wire::kListFiles);
    // As a failed upload does, a refused list ends backups. A list without the copy, or a copy that does not
    // come, changes nothing.
    if (!listed.ok) isDeleteSave_ = true;
    std::optional<std::string> packed;
    if (const std::optional<std::string> address = addressIn(listed))
        packed = co_await connection.get(*address);
    // Released before the callbacks, so that one of them may start another transfer.
    transfer_ = Transfer::None;
    if (!packed) co_return;
    // compFunc is called without a test and must be set, while unreadable may be empty.
    if (replaceSave(*packed)) {
        compFunc();
    } else if (unreadable) {
        unreadable();
    }
}
