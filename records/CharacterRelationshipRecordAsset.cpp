/*
 * Compiles the template's code once, so including files only link to it.
 */
#include "records/CharacterRelationshipRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::CharacterRelationshipRecord>;
