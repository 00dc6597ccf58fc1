/*
 * Supplies the single instantiation that the header's extern declaration relies on.
 */
#include "records/CharacterGiftingRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::CharacterGiftingRecord>;
