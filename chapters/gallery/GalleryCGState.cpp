/*
 * Turns a CG's record entry and price into its state; a missing entry outranks a zero price.
 */
#include "chapters/gallery/GalleryCGState.h"

#include "records/CGRecordModel.h"

GalleryCGState GalleryCGStateOf(const CGRecordModel* entry, int coin) {
    if (!entry) return GalleryCGState::Locked;
    if (entry->IsAvailable() || coin <= 0) return GalleryCGState::Viewable;
    return GalleryCGState::ToBePaid;
}
