/*
 * Builds a relationship slot in code and wires its parts into the slot component's fields. Build
 * creates the card inactive, adds the component, lets one helper each add the figure, name, value
 * pill and unknown mark, and then restores the card's active state. The helpers place their parts
 * by fixed offsets from the card's centre, so a change to SIZE or to one part's height means
 * checking the others for overlap.
 */
#include "economy/UICharacterRelationshipStatusPrefab.h"

#include "economy/UICharacterRelationshipStatusBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UILocalizedText.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Color CARD_COLOR {0.992f, 0.957f, 0.973f, 1.0f};
constexpr Color CARD_EDGE {0.933f, 0.812f, 0.867f, 1.0f};
constexpr Color HALO_COLOR {0.949f, 0.847f, 0.890f, 1.0f};
constexpr Vector2 FIGURE_AREA {264.0f, 300.0f};
constexpr Vector2 PILL_SIZE {196.0f, 72.0f};

// Decorations ignore raycasts so that taps pass through them to the button on the card's
// background.
Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

// The figure, kept at its picture's aspect inside the area above the name.
void AddFigure(RectTransform* card, UICharacterRelationshipStatusBehaviour& slot) {
    const float top = UICharacterRelationshipStatusPrefab::SIZE.y * 0.5f;
    // With a card 500 high, top is 250 and centreY is 250 - 24 - 150 = 76, so the figure area
    // spans 226 down to -74, just above the name, whose box starts at -80.
    const float centreY = top - 24.0f - FIGURE_AREA.y * 0.5f;
    AddDecoration(UIStyle::AddRect(card, "Halo", {0.0f, centreY}, FIGURE_AREA), HALO_COLOR, 28);
    // The fitter sizes the figure to its parent, so this area exists to bound it; without it the
    // figure would fit itself to the whole card.
    RectTransform* area = UIStyle::AddRect(card, "Figure Area", {0.0f, centreY}, FIGURE_AREA);
    RectTransform* figure = UIStyle::AddStretched(area, "Mini Character");
    slot.miniCharacterImage = figure->gameObject()->AddComponent<Image>();
    slot.miniCharacterImage->SetRaycastTarget(false);
    slot.miniCharacterImage->SetPreserveAspect(true);
    slot.miniCharacterFitter = figure->gameObject()->AddComponent<AspectRatioFitter>();
    slot.miniCharacterFitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
}

void AddName(RectTransform* card, UICharacterRelationshipStatusBehaviour& slot) {
    RectTransform* name = UIStyle::AddRect(card, "Name", {0.0f, -112.0f}, {UICharacterRelationshipStatusPrefab::SIZE.x - 32.0f, 64.0f});
    slot.nameUI = name->gameObject();
    slot.characterNameText = UIStyle::AddLabel(name, "", UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);
    slot.characterNameText->SetWrap(false);
    // With wrapping off, a long name shrinks towards the caption size instead of breaking into a
    // second line.
    slot.characterNameText->SetAutoSize(true, UITheme::CAPTION_SIZE, UITheme::SECTION_TITLE_SIZE);
    // UICharacterStatusSlot::Initialise later puts the character's name into this localiser, and
    // prefers it to writing the label directly.
    slot.nameLocalizeUI = UILocalizedText::Attach(*slot.characterNameText, "", "");
}

void AddRelationship(RectTransform* card, UICharacterRelationshipStatusBehaviour& slot, std::shared_ptr<Sprite> heart) {
    RectTransform* pill = UIStyle::AddRect(card, "Relationship", {0.0f, -190.0f}, PILL_SIZE);
    slot.relationshipUI = pill->gameObject();
    // Half the pill's height as radius (72 gives 36) makes its ends full half circles.
    AddDecoration(pill, UIStyle::ACCENT, static_cast<int>(PILL_SIZE.y * 0.5f));
    float textX = 0.0f;
    if (heart) {
        // The icon's centre is at -98 + 44 = -54, so it covers -79 to -29. The value is 106 wide
        // and centred at 26, covering -27 to 79, which keeps the pair symmetrical in the pill.
        // Without a heart, textX stays 0 and the value is centred alone.
        RectTransform* icon = UIStyle::AddRect(pill, "Heart", {-PILL_SIZE.x * 0.5f + 44.0f, 0.0f}, {50.0f, 46.0f});
        auto* image = icon->gameObject()->AddComponent<Image>();
        image->SetSprite(std::move(heart));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        textX = 26.0f;
    }
    RectTransform* value = UIStyle::AddRect(pill, "Value", {textX, 0.0f}, {PILL_SIZE.x - 90.0f, PILL_SIZE.y});
    slot.relationshipText = UIStyle::AddLabel(value, "0", UITheme::SECTION_TITLE_SIZE, UIStyle::ON_ACCENT, true);
    slot.relationshipText->SetWrap(false);
    slot.relationshipText->SetAutoSize(true, UITheme::CAPTION_SIZE, UITheme::SECTION_TITLE_SIZE);
}

// What a disabled slot shows where the name and the value would be.
void AddUnknownMark(RectTransform* card, UICharacterRelationshipStatusBehaviour& slot) {
    RectTransform* mark = UIStyle::AddRect(card, "Unknown", {0.0f, -150.0f}, {PILL_SIZE.x, 100.0f});
    slot.disabledUI = mark->gameObject();
    RichText* label = UIStyle::AddLabel(mark, "? ? ?", UITheme::SECTION_TITLE_SIZE, UITheme::MUTED_INK.WithAlpha(0.6f), true);
    label->SetWrap(false);
    // Hidden at first because a slot starts out enabled; ShowParts swaps this mark with the name
    // and the value.
    mark->gameObject()->SetActive(false);
}

} // namespace

UICharacterRelationshipStatusBehaviour* UICharacterRelationshipStatusPrefab::Build(Transform* parent, const std::string& name,
                                                                                   Vector2 position,
                                                                                   std::shared_ptr<Sprite> heartSprite) {
    RectTransform* card = UIStyle::AddRect(parent, name, position, SIZE);
    GameObject* object = card->gameObject();
    // The state is remembered rather than assumed, so the last step does not activate a card that
    // was created inactive.
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false); // the slot wakes with every field set
    auto* slot = object->AddComponent<UICharacterRelationshipStatusBehaviour>();
    slot->canvasGroup = object->AddComponent<CanvasGroup>();
    // Six units more than the card in each direction leave a rim of three on every side, and the
    // radius grows from 32 to 34 to follow the corner.
    AddDecoration(UIStyle::AddRect(card, "Edge", {0.0f, 0.0f}, SIZE + Vector2 {6.0f, 6.0f}), CARD_EDGE, 34);
    // Made without AddDecoration, so its raycast setting is left as it is: this image is the
    // surface the button is tapped on.
    Image* background = UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Background", {0.0f, 0.0f}, SIZE), CARD_COLOR, 32);
    slot->giftingStatusButton = background->gameObject()->AddComponent<Button>();
    slot->giftingStatusButton->SetTransition(Selectable::Transition::None);
    AddFigure(card, *slot);
    AddName(card, *slot);
    AddRelationship(card, *slot, std::move(heartSprite));
    AddUnknownMark(card, *slot);
    object->SetActive(wasActive);
    return slot;
}
