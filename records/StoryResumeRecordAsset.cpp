/*
 * Instantiates RecordAsset for StoryResumeRecord here, matching the header's extern template
 * declaration.
 */
#include "records/StoryResumeRecordAsset.h"

#include "records/RecordAssetFiles.h"

template class RecordAsset<::StoryResumeRecord>;
