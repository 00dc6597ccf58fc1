/*
 * Compiles the account record's file and JSON members once, here.
 */
#include "records/PlayerAccountRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::PlayerAccountRecord>;
