/*
 * This one explicit instantiation supplies the template members the header declares extern.
 */
#include "records/BreedingOperationRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::BreedingOperationRecord>;
