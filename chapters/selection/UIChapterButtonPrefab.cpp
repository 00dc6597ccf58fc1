/*
 * Assembles two kinds of chapter card in code and hands back the route button component placed on
 * each. Both builders start from AddCard, switch the new object off, add the route button
 * component, fill its references while laying out the children, and restore the object's former
 * active state last. AddProgress fills the fields the two kinds share through UIChapterButton,
 * while the lock cover belongs to the common route card alone. Vertical positions are worked out
 * from SIZE, with y running from -300 at the foot to 300 at the top.
 */
#include "chapters/selection/UIChapterButtonPrefab.h"

#include "app/views/AppViews.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "chapters/selection/UICommonRouteButton.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "ui/UILocalizedText.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Color CARD_EDGE {0.933f, 0.812f, 0.867f, 1.0f};
constexpr Color NUMERAL {0.949f, 0.847f, 0.890f, 1.0f};
constexpr Color COVER {0.16f, 0.10f, 0.22f, 0.62f};
constexpr float BAR_WIDTH = 300.0f;
constexpr float BAR_HEIGHT = 14.0f;

// Decorations give up raycasts so that a tap on them reaches the button underneath.
Image* AddDecoration(RectTransform* rect, Color color, int radius) {
    Image* image = UIStyle::AddRoundedImage(rect, color, radius);
    image->SetRaycastTarget(false);
    return image;
}

// `fontSize` is the upper limit of the automatic sizing: with wrapping off, a long text shrinks,
// down to six below the caption size, instead of breaking into lines.
RichText* AddText(Transform* parent, const std::string& name, Vector2 position, Vector2 size, const std::string& text,
                  float fontSize, Color color, bool bold) {
    RichText* label = UIStyle::AddLabel(UIStyle::AddRect(parent, name, position, size), text, fontSize, color, bold);
    label->SetRaycastTarget(false);
    label->SetWrap(false);
    label->SetAutoSize(true, UITheme::CAPTION_SIZE - 6.0f, fontSize);
    return label;
}

// The label starts empty; the attached UILocalizedText supplies the words for `key`.
RichText* AddLocalisedText(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                           const std::string& key, float fontSize, Color color, bool bold) {
    RichText* label = AddText(parent, name, position, size, "", fontSize, color, bold);
    UILocalizedText::Attach(*label, key, key);
    return label;
}

// The card and its button, with the parts a layout group and its transition need: a
// soft edge with the white face inset, the face being what presses and takes colours.
UITheme::ButtonParts AddCard(Transform* parent, const std::string& name, Vector2 position) {
    const Vector2 size = UIChapterButtonPrefab::SIZE;
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, position, size, UITheme::ButtonKind::Secondary);
    // Here `parts.fill` is still the graphic AddButton made, which becomes the edge; further down
    // the field is pointed at the face, so callers receive the face as the fill.
    parts.fill->SetSprite(UIStyle::RoundedSprite(UIStyle::CORNER_RADIUS));
    parts.fill->SetColor(CARD_EDGE);
    // The face is 8 smaller each way, 372 by 592 in a card of 380 by 600, which leaves a rim 4
    // wide all round; its corner radius is 4 less so that both curves run parallel.
    RectTransform* face = UIStyle::AddRect(parts.button->transform(), "Face", {0.0f, 0.0f}, size - Vector2 {8.0f, 8.0f});
    // First among the siblings, so that the face lies behind whatever AddButton already put on the
    // button.
    face->SetAsFirstSibling();
    parts.fill = UIStyle::AddRoundedImage(face, Color::White(), UIStyle::CORNER_RADIUS - 4);
    parts.fill->SetRaycastTarget(false);
    // Pressing tints the target graphic, so it has to be the face for the card itself to darken.
    parts.button->SetTargetGraphic(parts.fill);
    GameObject* object = parts.button->gameObject();
    object->AddComponent<CanvasGroup>();
    auto* element = object->AddComponent<LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    return parts;
}

// The progress bar (a track with an accent fill the slider stretches) and its text.
void AddProgress(Transform* card, UIChapterButton& button) {
    // The bar's centre is 96 above the foot: -300 + 96 = -204. The text sits 44 lower at -248 and,
    // being 48 high, spans -272 to -224, clear of the bar's lower edge at -211.
    const float y = -UIChapterButtonPrefab::SIZE.y * 0.5f + 96.0f;
    RectTransform* track = UIStyle::AddRect(card, "Progress", {0.0f, y}, {BAR_WIDTH, BAR_HEIGHT});
    AddDecoration(track, UITheme::TRACK, 7);
    RectTransform* fillArea = UIStyle::AddStretched(track, "Fill Area");
    RectTransform* fill = UIStyle::AddStretched(fillArea, "Fill");
    AddDecoration(fill, UIStyle::ACCENT, 7);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetInteractable(false);
    // The slider only displays a value; without a transition, being non-interactable does not tint
    // it.
    slider->SetTransition(Selectable::Transition::None);
    slider->SetFillRect(fill);
    slider->SetValueWithoutNotify(0.0f);
    button.progressSlider = slider;
    button.progressText = AddText(card, "ProgressText", {0.0f, y - 44.0f}, {BAR_WIDTH, 48.0f}, "",
                                  UITheme::CAPTION_SIZE, UITheme::MUTED_INK, false);
}

// Nothing in the cover takes raycasts, so it dims the card but does not block taps; refusing them
// is up to the button. It is built hidden, and `lockCover` is the handle for showing it.
void AddLockCover(Transform* card, UICommonRouteButton& button) {
    RectTransform* cover = UIStyle::AddStretched(card, "LockCover");
    AddDecoration(cover, COVER, UIStyle::CORNER_RADIUS);
    RectTransform* icon = UIStyle::AddRect(cover, "LockIcon", {0.0f, 40.0f}, {112.0f, 112.0f});
    auto* image = icon->gameObject()->AddComponent<Image>();
    image->SetSprite(AppViews::ContentSprite("art/ui/icons/Lock.png"));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    AddLocalisedText(cover, "LockText", {0.0f, -60.0f}, {300.0f, 56.0f}, "UI_CHAPTER_SELECTION_LOCKED",
                     UITheme::TEXT_SIZE, UIStyle::ON_ACCENT, true);
    button.lockCover = cover->gameObject();
    cover->gameObject()->SetActive(false);
}

} // namespace

UICommonRouteButton* UIChapterButtonPrefab::BuildCommonRouteButton(Transform* parent, const std::string& name,
                                                                   Vector2 position, int chapter) {
    UITheme::ButtonParts parts = AddCard(parent, name, position);
    GameObject* object = parts.button->gameObject();
    // The former state is kept so that a card created inactive stays inactive after the build.
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false); // the button wakes with every field set
    auto* button = object->AddComponent<UICommonRouteButton>();
    button->chapterButton = parts.button;
    Transform* card = parts.button->transform();
    AddText(card, "Numeral", {0.0f, 40.0f}, {300.0f, 240.0f}, engine::Format("{0}", chapter), 220.0f, NUMERAL, true);
    button->titleText = AddText(card, "TitleText", {0.0f, SIZE.y * 0.5f - 80.0f}, {320.0f, 64.0f}, "",
                                UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);
    // The pattern is looked up and filled once, while building: with the fallback text, chapter 3
    // gives "Chapter 3". Unlike the lock text, the title carries no UILocalizedText.
    const std::string title = UIStyle::TextOr("UI_CHAPTER_SELECTION_CHAPTER", "Chapter {0}");
    button->titleText->SetText(engine::Format(title, chapter));
    RectTransform* divider = UIStyle::AddRect(card, "Divider", {0.0f, SIZE.y * 0.5f - 128.0f}, {96.0f, 6.0f});
    AddDecoration(divider, UIStyle::ACCENT, 3);
    AddProgress(card, *button);
    // Added last, so that the cover comes after the numeral, title and bar and lies over them.
    AddLockCover(card, *button);
    object->SetActive(wasActive);
    return button;
}

UICharacterRouteButton* UIChapterButtonPrefab::BuildCharacterRouteButton(Transform* parent, const std::string& name,
                                                                         Vector2 position,
                                                                         std::shared_ptr<Sprite> portrait,
                                                                         const std::string& routeNameKey) {
    UITheme::ButtonParts parts = AddCard(parent, name, position);
    GameObject* object = parts.button->gameObject();
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false); // the button wakes with every field set
    auto* button = object->AddComponent<UICharacterRouteButton>();
    button->chapterButton = parts.button;
    Transform* card = parts.button->transform();
    const Vector2 figureArea {320.0f, 330.0f};
    // The portrait's top edge is 24 below the card's: 300 - 24 - 165 = 111 for its centre, so it
    // spans -54 to 276.
    const float figureY = SIZE.y * 0.5f - 24.0f - figureArea.y * 0.5f;
    AddDecoration(UIStyle::AddRect(card, "Halo", {0.0f, figureY}, figureArea), UIStyle::ACCENT_SOFT, 28);
    RectTransform* figure = UIStyle::AddRect(card, "Portrait", {0.0f, figureY}, figureArea);
    auto* image = figure->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(portrait));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    const Vector2 nameSize {340.0f, 64.0f};
    // 111 - 165 - 48 = -102; at 64 high the name spans -134 to -70, 16 below the portrait and well
    // above the bar.
    const float nameY = figureY - figureArea.y * 0.5f - 48.0f;
    RichText* routeName = AddLocalisedText(card, "RouteName", {0.0f, nameY}, nameSize, routeNameKey,
                                           UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);
    button->routeName = routeName->gameObject();
    // Name and percentage occupy the same rectangle, so only one of them may be active at a time;
    // the card starts with the name.
    button->unlockPercentageText = AddText(card, "UnlockPercentage", {0.0f, nameY}, nameSize, "0%",
                                           UITheme::SECTION_TITLE_SIZE, UIStyle::ACCENT, true);
    button->unlockPercentageText->gameObject()->SetActive(false);
    AddProgress(card, *button);
    object->SetActive(wasActive);
    return button;
}
