// The copy of the main save that the service keeps: its upload, and the restore that replaces the save with
// it. The two never overlap. One failed upload ends backups for the rest of the run, with no word to the
// player.
#pragma once

#include "online/backend/connection.h"

class ZandriSaveFileMana : public engine::Tracked {
public:
    // Whether an upload is running, and whether backups have ended.
    bool IsPlayingSetSendSaveFile() const { return transfer_ == Transfer::Upload; }
    bool isDeleteSave() const { return isDeleteSave_; }

    // Uploads the main record as it was last saved.
    void SetSendSaveFile(const backend::Connection& connection);
    // Gives up an upload that is stuck, which ends backups.
    void Save_DeleteBackUp_AbortFileUploadsRequest(const backend::Connection& connection);

    // Replaces the main save's file with the account's copy, and then runs `compFunc`, which must stop all
    // saving. On any failure the file stays as it is; one that lists no files at all ends backups too. A copy
    // that arrives and cannot be read as a save, which no later try would mend, runs `unreadable`; after
    // any other failure nothing runs.
    void LoadAllFiles(const backend::Connection& connection, const engine::Action& compFunc,
                      const engine::Action& unreadable);

private:
    enum class Transfer { None, Upload, Download };

    // Throws while another is running.
    void begin(Transfer transfer);
    engine::Task<> upload(backend::Connection connection, std::string payload);
    engine::Task<> restore(backend::Connection connection, engine::Action compFunc,
                           engine::Action unreadable);

    Transfer transfer_ = Transfer::None;
    bool isDeleteSave_ = false;
};
