#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/story/StoryCGModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine
namespace dialogue {
class TextTable;
}
class GalleryController;
class StoryCharacterUIModel;
class TextureScrollBehaviour;
class UIGalleryCGPanel;
class UILayoutGroupTransitionBehaviour;
class UIMenu;

// The gallery's first screen: one button per CG category (the common route and the four
// character routes, each with its character's portrait and name), a back button and a
// drifting background. A button opens its category in the CG panel, a menu pushed over
// this one; while the panel is open this screen keeps only its background, and it brings
// its back button and buttons back when the panel closes. A tap on a tile shows the CG
// full-screen, says it is still locked, or asks to pay for it (through the controller),
// and a payment clears the blur of its tile at once.
//
// The screen hides itself at once when it starts. While enabled it listens to the
// controller, its menu and its category buttons, and lets go of all of them when
// disabled. The controller, the panel and the menus live in the same scene; the
// character models are shared with the asset system.
class UIGallery : public engine::Component, public IHidableUI {
public:
    // Settings.
    GalleryController* galleryController = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    TextureScrollBehaviour* bgTextureScrollBehaviour = nullptr;
    engine::RectTransform* backButtonRectTransform = nullptr;
    // The title over the category buttons; it leaves and returns with them.
    engine::CanvasGroup* headerCanvasGroup = nullptr;
    UILayoutGroupTransitionBehaviour* uILayoutGroupTransitionBehaviour = nullptr;
    UIGalleryCGPanel* uIGalleryCGPanel = nullptr;
    UIMenu* uiMenu = nullptr;
    UIMenu* cgPanelMenu = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;
    // Index = category.
    std::vector<engine::Button*> galleryButtons;
    // Entry i: category i's portrait and name.
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    float showDuration = 0.3f;
    float slideDuration = 0.35f;

    void Show() override;
    void Hide(bool isImmediate) override;

    void OpenCGPanel(int category);
    void OnGalleryItemClicked(const std::string& id);
    void OnCGAvailable(const std::string& id);
    void EnterSubMenu();
    void ReturnFromSubMenu();
    void UpdateUI() {}

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CompleteSequence();
    void SlideBackButtonOut(engine::Sequence& into, float at);
    void FadeHeader(engine::Sequence& into, float at, float alpha);
    void SetCategoryLook(int category);

    engine::Vector2 backButtonRest;
    engine::SequencePtr sequence;
    bool isShowAsked = false;
    std::vector<engine::Connection> connections;
};
