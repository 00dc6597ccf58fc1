#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "records/GameRecordAsset.h"
#include "records/PlayerPersistentData.h"

// The common pattern of a record asset for the record type T (an IPersistentData<T>
// with TYPE_NAME and VisitFields): Load reads the file and passes it (or nothing) to
// the record's Load, Save writes the record, Reset resets it and deletes the file.
template <class T>
class RecordAsset : public GameRecordAsset {
public:
    using GameRecordAsset::GameRecordAsset;

    void Save() override {
        if (!SaveAllowed()) return;
        PlayerPersistentData::Save(record_, SavedFileName());
    }

    void Load() override {
        SaveFileRead<T> read = PlayerPersistentData::Read<T>(SavedFileName());
        SetKeepBadFile(read.state == SaveFileState::Kept);
        record_.Load(read.record.get());
    }

    void Reset() override {
        record_.Reset();
        PlayerPersistentData::Clean(SavedFileName());
        SetKeepBadFile(false);
    }

    // Replaces the record with the authored content in `file` (the record's JSON form;
    // missing keys keep a new record's values). Content that is missing or does not
    // parse is logged as an error and the record starts as a new game (its Reset).
    bool LoadAuthoredContent(const std::filesystem::path& file) {
        bool ok = ReadAuthoredContent(file);
        IndexAuthoredContent();
        return ok;
    }

    T& Record() { return record_; }
    const T& Record() const { return record_; }

protected:
    // Builds the record's lookup tables from the authored lists.
    virtual void IndexAuthoredContent() { record_.Load(nullptr); }

    T record_;

private:
    bool ReadAuthoredContent(const std::filesystem::path& file) {
        std::optional<std::string> text = engine::Files::ReadText(file);
        if (!text) {
            engine::Log::Error(engine::Format("The authored content {0} of {1} cannot be read; the record starts as a new game.",
                                              file.string(), SavedFileName()));
            record_.Reset();
            return false;
        }
        if (engine::JsonResult read = engine::Json::Read(*text, record_); !read) {
            engine::Log::Error(engine::Format("The authored content {0} of {1} cannot be used ({2}); the record starts as a new game.",
                                              file.string(), SavedFileName(), read.error));
            record_.Reset();
            return false;
        }
        return true;
    }
};
