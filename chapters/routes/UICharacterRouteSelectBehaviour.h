#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chapters/routes/CharacterRouteSelectModel.h"
#include "content/ChapterID.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

class ChapterRecordAsset;
class CharacterRelationshipRecordAsset;
class StoryCharacterUIModel;
class UICharacterRouteButton;
class UILayoutGroupTransitionBehaviour;
class UIOverlayDefault;
namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class RichText;
} // namespace engine

// The choice of a character route when the common route has ended: one button per
// route (button i stands for chapter 11 + i), each locked until the player's common
// relationship with the route's character reaches the route's threshold and showing how
// far along the player is. An unlocked route opens its confirmation (picture, title,
// summary); confirming makes section 1 of the route available in the chapter record and
// starts it through the chapter selection.
//
// The route models are loaded by label the first time a confirmation is asked for and
// stay loaded, shared by every later confirmation, until the component goes away. Every
// field is a non-owning reference into the panel's own tree (built by
// CharacterRouteSelectPrefab) or into the run's records.
class UICharacterRouteSelectBehaviour : public engine::Component, public IHidableUI {
public:
    static constexpr int FIRST_ROUTE_CHAPTER = 11;
    static constexpr const char* LOCK_NOTICE_KEY = "UI_CHARACTER_BUTTON_LOCK";
    static constexpr const char* CHARACTER_NAME_KEY_PREFIX = "CHARACTER_NAME_";
    static constexpr const char* POPULATED_LOG = "Populated the loaded asset";

    // Settings.
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    CharacterRelationshipRecordAsset* characterRelationshipRecordAsset = nullptr;
    UILayoutGroupTransitionBehaviour* uILayoutGroupTransitionBehaviour = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<UICharacterRouteButton*> characterChapterButtons;
    // Entry i gives the character id that button i passes on.
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    // The route confirmation: a pop-up with the route's picture, title and summary.
    UIOverlayDefault* routeConfirmationPanel = nullptr;
    engine::Image* routeBackgroundImage = nullptr;
    engine::RichText* routeTitleText = nullptr;
    engine::RichText* routeSummaryText = nullptr;
    engine::Button* routeConfirmButton = nullptr;
    engine::Button* routeCancelButton = nullptr;
    // The heading over the buttons.
    engine::RichText* selectCharacterText = nullptr;
    engine::RectTransform* selectCharacterRectTransform = nullptr;
    engine::Color textOutlineColor {0.227f, 0.118f, 0.275f, 1.0f};
    float fadeDuration = 0.45f;
    // How far the heading moves away while it fades out.
    engine::Vector2 animationOffset {0.0f, 60.0f};
    std::vector<int> characterIDs {5, 6, 7, 10};

    // Locks and percentages from the relationship record, then hides the panel at once.
    void Initialise();
    void Show() override;
    void Hide(bool isImmediate) override;

    // The common relationship the route of `characterID` needs (the shared table).
    static int GetMinRelationship(int characterID);

    // Raised when a route was confirmed, with the route's first section (after the
    // record has it available and its start was requested).
    engine::Event<ChapterID> OnRouteConfirmed;

    // How often the route models' load was started in this panel's life (0 or 1).
    int RouteModelLoadCount() const { return routeModelLoadCount; }
    bool AreRouteModelsLoaded() const { return routeModelsLoaded; }
    const std::vector<CharacterRouteSelectModel*>& RouteModels() const { return characterRouteSelectModels; }
    // The route whose confirmation is shown or being prepared (none before the first).
    const std::optional<ChapterID>& ConfirmingChapter() const { return confirmingChapter; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCharacterButtonClicked(std::size_t index);
    void ShowRouteConfirmation(ChapterID chapter, int characterID);
    void PopulateRouteConfirmation();
    const CharacterRouteSelectModel* FindRouteModel(int characterID) const;
    void ConfirmRoute(ChapterID chapter);
    void HideRouteConfirmation();
    int ButtonCharacterID(std::size_t index) const;
    void KillTween();
    void TakeHeadingRest();

    std::vector<CharacterRouteSelectModel*> characterRouteSelectModels;
    engine::AssetListHandle<CharacterRouteSelectModel> routeModelHandle;
    int routeModelLoadCount = 0;
    bool routeModelsLoaded = false;
    // The choice the confirmation shows once the models are in (the latest one asked for).
    std::optional<ChapterID> confirmingChapter;
    int confirmingCharacterID = -1;
    engine::SequencePtr tween;
    engine::Vector2 headingRestPosition;
    bool headingRestTaken = false;
    std::vector<engine::Connection> buttonClicks;
    engine::Connection confirmClick;
    engine::Connection cancelClick;
};
