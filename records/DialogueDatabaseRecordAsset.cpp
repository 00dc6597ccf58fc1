/*
 * Adds to the shared loading the handling of a saved text the runtime refused.
 */
#include "records/DialogueDatabaseRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::DialogueDatabaseRecord>;

void DialogueDatabaseRecordAsset::Load() {
    RecordAsset::Load();
    if (std::optional<std::string> refused = record_.TakeRefusal()) {
        // Saving stays blocked only if the file is still in place.
        SetKeepBadFile(RecordFile::SetAside(SavedFileName(), *refused) == SaveFileState::Kept);
    }
}
