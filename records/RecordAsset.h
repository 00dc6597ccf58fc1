#pragma once

#include <filesystem>

#include "records/GameRecordAsset.h"

// The common pattern of a record asset for the record type T (an IPersistentData<T>
// with TYPE_NAME and VisitFields): Load reads the file and passes it (or nothing) to
// the record's Load, Save writes the record, Reset resets it and deletes the file.
//
// The members that read and write JSON are in records/RecordAssetFiles.h; each record
// asset instantiates them once in its own .cpp, so the code that only uses a record
// does not compile the JSON library.
template <class T>
class RecordAsset : public GameRecordAsset {
public:
    using GameRecordAsset::GameRecordAsset;

    void Save() override;
    void Load() override;
    void Reset() override;

    // Replaces the record with the authored content in `file` (the record's JSON form;
    // missing keys keep a new record's values). Content that is missing or does not
    // parse is logged as an error and the record starts as a new game (its Reset).
    bool LoadAuthoredContent(const std::filesystem::path& file);

    T& Record() { return record_; }
    const T& Record() const { return record_; }

protected:
    // Builds the record's lookup tables from the authored lists.
    virtual void IndexAuthoredContent() { record_.Load(nullptr); }

    T record_;

private:
    bool ReadAuthoredContent(const std::filesystem::path& file);
};
