#pragma once

#include "engine/core/Component.h"

class ChapterRecordAsset;
class StoreReviewBehaviour;
class TrackingPermissionBehaviour;
class TutorialMainMenu;

// The main menu's start sequence, run every time the menu starts; the first rule that
// applies wins: the tracking consent (on the platform that asks, while undecided; the
// tour follows it), else the tour while one is due, else the review prompt once chapter 1
// section 2 is finished (at most once a day, until accepted). All parts are components
// of the menu scene.
class PreMainMenuBehaviour : public engine::Component {
public:
    // Settings.
    TutorialMainMenu* tutorial = nullptr;
    TrackingPermissionBehaviour* trackingPermissionBehaviour = nullptr;
    StoreReviewBehaviour* storeReviewBehaviour = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;

    void Start() override;
};
