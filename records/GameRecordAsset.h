#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A shared data asset that owns one live record for the whole run and persists it as
// one file directly in the persistent data folder. Every component that needs the
// record holds a (non-owning) pointer to the asset, so they all see the same record.
// The record store (PlayerPersistentData) calls Load once per run and Save on focus
// loss and quit. Before anything is read from the save file, the record holds the
// asset's authored content (see RecordAsset::LoadAuthoredContent).
class GameRecordAsset {
public:
    explicit GameRecordAsset(std::string savedFileName) : savedFileName_(std::move(savedFileName)) {}
    virtual ~GameRecordAsset() = default;
    GameRecordAsset(const GameRecordAsset&) = delete;
    GameRecordAsset& operator=(const GameRecordAsset&) = delete;

    // Writes the record to its file (atomically; a failed write keeps the old file).
    virtual void Save() = 0;
    // Reads the file into the record; without a file the record keeps its content.
    virtual void Load() = 0;
    // The record back to a new game, and the file deleted.
    virtual void Reset() = 0;

    const std::string& SavedFileName() const { return savedFileName_; }

    // Where an asset's authored content lies: the content folder's "records" folder,
    // named after the save file with ".json" ("chapterRecord.dat" -> records/chapterRecord.json).
    static std::filesystem::path AuthoredContentPath(const std::filesystem::path& contentFolder,
                                                     std::string_view savedFileName);
    // The shipped content folder: $GAME_CONTENT_DIR, else "content" in the working folder.
    static std::filesystem::path ContentFolder();

protected:
    // False while a save file that could not be read is still in the way (it could not
    // be moved aside): saving then would overwrite it, so the record is not saved.
    bool SaveAllowed() const;
    void SetKeepBadFile(bool keep) { keepBadFile_ = keep; }

private:
    std::string savedFileName_;
    bool keepBadFile_ = false;
};
