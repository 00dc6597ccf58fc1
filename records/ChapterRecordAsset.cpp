/*
 * One explicit instantiation here serves the extern declaration in the header.
 */
#include "records/ChapterRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::ChapterRecord>;
