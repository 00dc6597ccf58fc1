#include "records/DialogueDatabaseRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::DialogueDatabaseRecord>;
