/*
 * Picks at most one prompt in Start by testing the rules in order and returning as soon as one
 * applies. Missing parts count as a rule that does not apply.
 */
#include "app/mainmenu/PreMainMenuBehaviour.h"

#include "app/mainmenu/StoreReviewBehaviour.h"
#include "app/mainmenu/TrackingPermissionBehaviour.h"
#include "app/mainmenu/TutorialMainMenu.h"
#include "app/platform/PlatformServices.h"
#include "content/ChapterID.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/ChapterRecordModel.h"

void PreMainMenuBehaviour::Start() {
    const PlatformServices* platform = PlatformServices::Instance();
    const bool asksConsent = platform && platform->AsksTrackingConsent();
    if (trackingPermissionBehaviour && asksConsent &&
        trackingPermissionBehaviour->TrackingStatusNow() == PlatformServices::TrackingStatus::NotDetermined) {
        // The answer may arrive after the menu has gone, so the callback holds a weak reference
        // and does nothing once the tour is destroyed. StartTutorial checks for itself whether a
        // tour is due.
        engine::WeakRef<TutorialMainMenu> tour(tutorial);
        trackingPermissionBehaviour->RequestPermission([tour] {
            if (TutorialMainMenu* shown = tour.Get()) shown->StartTutorial();
        });
        return;
    }
    // Completed means both tours are done. Between the two, StartTutorial may show nothing, and
    // the review is still not reached.
    if (tutorial && !tutorial->IsTutorialCompleted()) {
        tutorial->StartTutorial();
        return;
    }
    const ChapterRecordModel* second =
        chapterRecordAsset ? chapterRecordAsset->ChapterRecord().GetSavedChapter(ChapterID(1, 2)) : nullptr;
    if (second && second->IsFinish() && storeReviewBehaviour && !storeReviewBehaviour->IsReviewed() &&
        storeReviewBehaviour->CanAskReview()) {
        engine::WeakRef<StoreReviewBehaviour> review(storeReviewBehaviour);
        storeReviewBehaviour->AskReview([review] {
            if (StoreReviewBehaviour* asked = review.Get()) asked->RequestReview();
        });
    }
}
