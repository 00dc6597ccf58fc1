#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}
class CharacterRelationshipRecordAsset;
class UIAskReviewBehaviour;

// The store-review prompt of the main menu: at most once per calendar day, until the
// player accepts once. The first dialog shows the player's favourite character (the
// highest common relationship) happy; declining shows the same character sad in a
// second dialog. Accepting either asks the store for a review.
//
// The dialogs are parts of the menu scene; the relationship record lives for the run.
class StoreReviewBehaviour : public engine::Component {
public:
    static constexpr const char* IS_REVIEWED = "IS_REVIEWED";
    static constexpr const char* LAST_ASK_REVIEW_TIME = "LAST_ASK_REVIEW_TIME";

    // The pictures of one character for the two dialogs.
    struct CharacterPictures {
        int characterID = 0;
        std::shared_ptr<engine::Sprite> miniCharacterHappy;
        std::shared_ptr<engine::Sprite> miniCharacterSad;
    };

    // Settings.
    UIAskReviewBehaviour* askReviewDialog1 = nullptr;
    UIAskReviewBehaviour* askReviewDialog2 = nullptr;
    std::vector<CharacterPictures> storyCharacterUIModels;
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    // The local wall-clock time (tests set their own).
    std::function<std::chrono::local_seconds()> localNow;

    bool IsReviewed() const;
    // Never asked, or last asked on an earlier day; a stored date that does not parse is
    // replaced by today's and answers no.
    bool CanAskReview();
    void AskReview(std::function<void()> reviewConfirmCallback);
    void RequestReview();
    // The character the prompt shows: the first of the route characters with the highest
    // common relationship sum.
    int FavouriteCharacter() const;

private:
    std::chrono::local_seconds Now() const;
    void StoreToday();
};
