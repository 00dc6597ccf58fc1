/*
 * Builds the whole gallery in code: a scrolling background, a screen of category cards, a panel
 * with a grid of CG tiles, and a full-screen view of one CG. Nested helpers each make one piece
 * and return pointers to its widgets, which Build copies into the fields of UIGallery and its
 * controller. CategoryModels supplies one list that both the cards and UIGallery use, so a
 * category's index means the same thing in each. The canvas stays inactive until the fields are
 * set, and children are added from back to front.
 */
#include "app/gallery/GalleryPrefab.h"

#include <string>

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/localisation/TextEmojiAtlas.h"
#include "app/views/AppViews.h"
#include "chapters/gallery/GalleryBlurCache.h"
#include "chapters/gallery/GalleryController.h"
#include "chapters/gallery/GalleryMenuButton.h"
#include "chapters/gallery/UIGallery.h"
#include "ui/backdrop/UIGalleryBackdrop.h"
#include "chapters/gallery/UIGalleryCGPanel.h"
#include "chapters/gallery/UIGalleryCoinCounter.h"
#include "chapters/gallery/UIGalleryItem.h"
#include "content/GameSettingHelper.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "records/GameRecordAssets.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/ObjectPool.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIOverlayFade.h"
#include "ui/UIStyle.h"
#include "ui/UILayoutGroupTransitionBehaviour.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr int COMMON_FACE_ID = 3; // June, who runs the motel the common route is set in
constexpr Vector2 CARD_SIZE {316.0f, 600.0f};
// A 16:9 tile. Three of them with two gaps of 36 come to 1224 units, which fits the 1260-wide grid
// view with 36 to spare.
constexpr Vector2 TILE_SIZE {384.0f, 216.0f};
constexpr Vector2 GRID_SPACING {36.0f, 36.0f};
constexpr int GRID_COLUMNS = 3;
constexpr Vector2 GRID_VIEW_SIZE {1260.0f, 860.0f};
constexpr Vector2 BACK_BUTTON_SIZE {340.0f, 96.0f};
// The centre of a back button resting against the screen margin: 170 and 48 are half of the 340 by
// 96 size. Change them together with BACK_BUTTON_SIZE; the coin counter takes its height from here
// as well.
constexpr Vector2 BACK_BUTTON_REST {UITheme::SCREEN_MARGIN + 170.0f, -UITheme::SCREEN_MARGIN - 48.0f};
constexpr Color NIGHT_VEIL {0.05f, 0.03f, 0.09f, 0.55f};
constexpr Color FROST_VEIL {0.16f, 0.09f, 0.22f, 0.42f};
constexpr Color BADGE {0.12f, 0.07f, 0.16f, 0.82f};
constexpr Color FOCUS_BACKDROP {0.02f, 0.01f, 0.04f, 0.94f};
constexpr Color CARD_FACE {0.36f, 0.22f, 0.42f, 1.0f};
constexpr Color SHADOW_TINT {0.07f, 0.03f, 0.12f, 0.55f};

// Pins a fixed-size rectangle to one point of its parent. With both anchors on the same point, the
// size does not stretch with the parent.
RectTransform* AddAnchored(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                           Vector2 size) {
    RectTransform* rect = UIStyle::AddRect(parent, name, position, size);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    // Set again after the anchors and pivot, because the position is measured from the one to the
    // other and both have just changed.
    rect->SetAnchoredPosition(position);
    return rect;
}

// Stretched over the parent, `inset` units in from every edge.
RectTransform* AddInset(Transform* parent, const std::string& name, float inset) {
    RectTransform* rect = UIStyle::AddStretched(parent, name);
    // On a stretched rectangle the size delta is added to the parent's size, so an inset of 8 in a
    // 384 by 216 tile gives 368 by 200.
    rect->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rect;
}

Image* AddImage(RectTransform* rect, Color color, bool takesTouches = false) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // Off unless asked for, so that a decorative picture does not swallow a touch meant for the
    // button beneath it.
    image->SetRaycastTarget(takesTouches);
    return image;
}

// A pill button at the top-left corner: an arrow and a label; `label` receives the label.
AdvancedButton* AddBackButton(Transform* parent, const std::string& name, const std::string& key, RichText** label) {
    UITheme::ButtonParts parts = UITheme::AddCornerBackButton(parent, name, BACK_BUTTON_SIZE);
    // An empty key makes a plain, empty label for text set at run time; any other key makes a
    // localised one. Both get the same shrinking to fit.
    RichText* text = key.empty() ? UIStyle::AddLabel(parts.labelRect, "", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true)
                                 : LocalizedLabel::Add(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK,
                                                       LocalizedLabel::Style::Heading);
    text->SetWrap(false);
    text->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);
    if (label) *label = text;
    return parts.button;
}

// One category card: the character's portrait in a framed window, the name under it.
Button* BuildCategoryCard(Transform* row, int category, const StoryCharacterUIModel* face) {
    // The number in the name is the category's index, not a character ID: 0 is the common route,
    // and the characters follow in the order of CategoryModels.
    UITheme::ButtonParts parts = UITheme::AddButton(row, GalleryPrefab::CATEGORY_BUTTON_PREFIX + std::to_string(category),
                                                    {0.0f, 0.0f}, CARD_SIZE, UITheme::ButtonKind::Secondary);
    GameObject* card = parts.button->gameObject();
    // The row lays its children out, so the card states its size as a preference for the layout to
    // use.
    auto* element = card->AddComponent<LayoutElement>();
    element->SetPreferredWidth(CARD_SIZE.x);
    element->SetPreferredHeight(CARD_SIZE.y);
    card->AddComponent<CanvasGroup>();
    auto* cardRect = static_cast<RectTransform*>(card->transform());

    RectTransform* window = UIStyle::AddRect(cardRect, "PortraitWindow", {0.0f, 54.0f}, {CARD_SIZE.x - 36.0f, 456.0f});
    UIStyle::AddRoundedImage(window, CARD_FACE, 28)->SetRaycastTarget(false);
    window->gameObject()->AddComponent<RectMask>();
    // The portrait's box, 460 by 528, is larger than the 280 by 456 window, so the mask crops the
    // figure to the frame. Sitting 30 units low, it loses more at the feet than at the head.
    RectTransform* portraitRect = UIStyle::AddRect(window, "Portrait", {0.0f, -30.0f}, {460.0f, 528.0f});
    Image* portrait = AddImage(portraitRect, Color::White());
    portrait->SetPreserveAspect(true);
    if (face) portrait->SetSprite(face->fullBodyPortrait.Get());
    // An image without a sprite would draw as a plain white box, so it is switched off when the
    // face or its picture is missing and the card's own colour shows.
    portrait->SetEnabled(face && portrait->GetSprite());

    // Moves the button's label from its usual place to a band along the card's bottom edge: 40
    // units narrower than the card, 96 high and 12 above the edge.
    parts.labelRect->SetAnchorMin({0.0f, 0.0f});
    parts.labelRect->SetAnchorMax({1.0f, 0.0f});
    parts.labelRect->SetPivot({0.5f, 0.0f});
    parts.labelRect->SetSizeDelta({-40.0f, 96.0f});
    parts.labelRect->SetAnchoredPosition({0.0f, 12.0f});
    const std::string nameKey = face ? face->characterName : std::string(GalleryPrefab::COMMON_CATEGORY_NAME);
    LocalizedLabel::Add(parts.labelRect, nameKey, UITheme::SECTION_TITLE_SIZE, UIStyle::INK, LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 28.0f, UITheme::SECTION_TITLE_SIZE);
    return parts.button;
}

// What BuildCategoryScreen hands back for Build to wire into UIGallery. The pointers own nothing;
// the objects belong to the scene.
struct CategoryScreen {
    CanvasGroup* header = nullptr;
    RectTransform* backButton = nullptr;
    Button* back = nullptr;
    UILayoutGroupTransitionBehaviour* transition = nullptr;
    std::vector<Button*> buttons;
};

CategoryScreen BuildCategoryScreen(RectTransform* root, const std::vector<std::shared_ptr<const StoryCharacterUIModel>>& faces) {
    CategoryScreen screen;
    RectTransform* header = UIStyle::AddStretched(root, "Header");
    screen.header = header->gameObject()->AddComponent<CanvasGroup>();
    // The header is stretched over the whole root, so it must let touches through to whatever lies
    // under its empty parts.
    screen.header->SetBlocksRaycasts(false);
    RectTransform* title = UIStyle::AddRect(header, "Title", {0.0f, 420.0f}, {900.0f, 100.0f});
    LocalizedLabel::Add(title, "UI_MAIN_MENU_GALLERY", UITheme::SCREEN_TITLE_SIZE + 8.0f, UIStyle::ON_ACCENT,
                        LocalizedLabel::Style::Heading);
    UIStyle::AddRoundedImage(UIStyle::AddRect(header, "Divider", {0.0f, 356.0f}, {160.0f, 8.0f}), UIStyle::ACCENT, 4);
    RectTransform* subtitle = UIStyle::AddRect(header, "Subtitle", {0.0f, 300.0f}, {1200.0f, 60.0f});
    LocalizedLabel::Add(subtitle, "GALLERY_SUBTITLE", UITheme::TEXT_SIZE, UIStyle::ACCENT_SOFT);

    RectTransform* row = UIStyle::AddCardRow(root, "Categories", {0.0f, -90.0f}, CARD_SIZE, 5, 36.0f);
    auto* transition = row->gameObject()->AddComponent<UILayoutGroupTransitionBehaviour>();
    transition->moveOffset = {0.0f, -120.0f};
    transition->moveDuration = 0.35f;
    transition->moveDelay = 0.06f;
    // Cards, transition children and faces are filled in step. A null face still gets a card,
    // because skipping it would shift each later category onto the wrong character.
    for (int category = 0; category < static_cast<int>(faces.size()); ++category) {
        Button* button = BuildCategoryCard(row, category, faces[static_cast<std::size_t>(category)].get());
        screen.buttons.push_back(button);
        transition->layoutGroupChildren.push_back(static_cast<RectTransform*>(button->transform()));
    }
    screen.transition = transition;
    screen.back = AddBackButton(root, GalleryPrefab::BACK_BUTTON_NAME, "UI_BACK", nullptr);
    screen.backButton = static_cast<RectTransform*>(screen.back->transform());
    return screen;
}

// One tile: the picture in a thin frame, the frosted cover, the lock, the price badge and
// the placeholder of a CG without a picture. Built inactive; the pool wakes it.
GameObject* BuildTile(Transform* parent, GalleryBlurCache* blurCache) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, "GalleryItem", {0.0f, 0.0f}, TILE_SIZE,
                                                    UITheme::ButtonKind::Secondary);
    GameObject* tile = parts.button->gameObject();
    // Switched off before UIGalleryItem is added, so the item does not wake until its fields below
    // are filled.
    tile->SetActive(false);
    auto* rect = static_cast<RectTransform*>(tile->transform());
    // The fill doubles as the frame: the layers above it are inset by 8 units, which leaves a rim
    // of this colour showing.
    parts.fill->SetColor(UIStyle::ACCENT_SOFT);
    auto* item = tile->AddComponent<UIGalleryItem>();
    item->button = parts.button;
    item->blurCache = blurCache;

    // The bottom layer, with the picture, the frost, the lock and the price added over it in that
    // order. Reordering these blocks changes what covers what.
    RectTransform* missing = AddInset(rect, "MissingPicture", 8.0f);
    UIStyle::AddRoundedImage(missing, UITheme::TRACK, 18)->SetRaycastTarget(false);
    LocalizedLabel::Add(AddInset(missing, "Label", 24.0f), "GALLERY_CG_MISSING", UITheme::CAPTION_SIZE, UITheme::MUTED_INK);
    item->missingPicture = missing->gameObject();

    item->cgImage = AddImage(AddInset(rect, "Picture", 8.0f), Color::White());
    // The holder groups the blurred picture with a tinted veil. The item gets the holder as
    // blurImage, so one switch shows or hides both, and gets the inner image separately as
    // blurPicture.
    RectTransform* blur = AddInset(rect, "Blur", 8.0f);
    item->blurPicture = AddImage(UIStyle::AddStretched(blur, "Frost"), Color::White());
    AddImage(UIStyle::AddStretched(blur, "Veil"), FROST_VEIL);
    item->blurImage = blur->gameObject();

    RectTransform* lock = UIStyle::AddRect(rect, "Lock", {0.0f, 0.0f}, {104.0f, 104.0f});
    // A corner radius of 52 is half of the 104-unit side, which makes the badge a circle; the
    // price tag's 29 is half of its height and gives a pill.
    UIStyle::AddRoundedImage(lock, BADGE, 52)->SetRaycastTarget(false);
    Image* lockIcon = AddImage(UIStyle::AddRect(lock, "Icon", {0.0f, 2.0f}, {60.0f, 60.0f}), Color::White());
    lockIcon->SetSprite(AppViews::ContentSprite(std::string(TextEmojiAtlas::ICON_FOLDER) + "/Lock.png"));
    lockIcon->SetPreserveAspect(true);
    item->lockIcon = lock->gameObject();

    // Anchor and pivot are both the bottom-right corner, so the tag stays 18 units in from that
    // corner whatever the tile's size.
    RectTransform* price = AddAnchored(rect, "Price", {1.0f, 0.0f}, {1.0f, 0.0f}, {-18.0f, 18.0f}, {156.0f, 58.0f});
    UIStyle::AddRoundedImage(price, BADGE, 29)->SetRaycastTarget(false);
    // Left empty here; the item holds the label through coinDisplay.
    item->coinDisplay = UIStyle::AddLabel(AddInset(price, "Label", 6.0f), "", UITheme::CAPTION_SIZE, UIStyle::ON_ACCENT, true);
    item->priceTag = price->gameObject();
    return tile;
}

// The widgets of the full-screen view that the CG panel needs to reach, not owned.
struct FocusView {
    UIOverlayFade* overlay = nullptr;
    Image* image = nullptr;
    AspectRatioFitter* fitter = nullptr;
    Button* exit = nullptr;
};

// The full-screen view of one CG, above the whole gallery.
FocusView BuildFocusView(RectTransform* root) {
    FocusView view;
    RectTransform* focus = UIStyle::AddStretched(root, "GalleryFocus");
    auto* group = focus->gameObject()->AddComponent<CanvasGroup>();
    // Takes touches over the whole screen, so a press beside the picture does not reach the tiles
    // behind it.
    AddImage(UIStyle::AddStretched(focus, "Backdrop"), FOCUS_BACKDROP, true);
    RectTransform* area = UIStyle::AddStretched(focus, "FocusArea");
    RectTransform* pictureRect = UIStyle::AddRect(area, "FocusCG", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    view.image = AddImage(pictureRect, Color::White());
    // Sizes the picture to the largest rectangle of the given ratio that fits the area, so the
    // 1920 by 1080 above is only a starting size. The fitter is returned so that the panel can set
    // another ratio for another picture.
    view.fitter = pictureRect->gameObject()->AddComponent<AspectRatioFitter>();
    view.fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    view.fitter->SetAspectRatio(16.0f / 9.0f);

    // Half the button plus 28: the position places the button's centre, so this leaves 28 units
    // between its edges and the screen's corner.
    const float inset = AppViews::CLOSE_SIZE * 0.5f + 28.0f;
    UITheme::ButtonParts exit = UITheme::AddButton(focus, GalleryPrefab::FOCUS_EXIT_BUTTON_NAME, {0.0f, 0.0f},
                                                   {AppViews::CLOSE_SIZE, AppViews::CLOSE_SIZE}, UITheme::ButtonKind::Secondary,
                                                   UIButtonCategory::Default_UI_Back);
    auto* exitRect = static_cast<RectTransform*>(exit.button->transform());
    exitRect->SetAnchorMin({1.0f, 1.0f});
    exitRect->SetAnchorMax({1.0f, 1.0f});
    exitRect->SetAnchoredPosition({-inset, -inset});
    exit.labelRect->SetSizeDelta({0.0f, 0.0f});
    UIStyle::AddLabel(exit.labelRect, "\xC3\x97", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true);
    view.exit = exit.button;

    view.overlay = focus->gameObject()->AddComponent<UIOverlayFade>();
    view.overlay->canvasGroup = group;
    view.overlay->openDuration = 0.25f;
    return view;
}

// Builds the panel of one category's CGs with the focus view on top. `menu` is written without a
// check, so the caller must pass a valid pointer; Build uses the result for both UIGallery and its
// own Parts.
UIGalleryCGPanel* BuildCGPanel(Transform* parent, UIMenuDefault** menu) {
    Canvas* canvas = nullptr;
    RectTransform* root = AppViews::AddViewRoot(parent, "GalleryCGPanel", &canvas);
    GameObject* object = root->gameObject();
    auto* group = object->AddComponent<CanvasGroup>();
    AddImage(UIStyle::AddStretched(root, "Veil"), NIGHT_VEIL, true);
    auto* panel = object->AddComponent<UIGalleryCGPanel>();
    panel->canvas = canvas;
    panel->canvasGroup = group;

    // Shared by the portrait and its shadow so that they move together. The shadow is shifted by
    // 28 and -14 and added first, which puts it behind the figure.
    constexpr Vector2 PORTRAIT_AT {-640.0f, -230.0f};
    panel->characterShadow = AddImage(UIStyle::AddRect(root, "CharacterShadow", PORTRAIT_AT + Vector2 {28.0f, -14.0f},
                                                       {540.0f, 620.0f}), SHADOW_TINT);
    panel->characterPortrait = AddImage(UIStyle::AddRect(root, "CharacterPortrait", PORTRAIT_AT, {540.0f, 620.0f}),
                                        Color::White());

    RectTransform* view = UIStyle::AddRect(root, "CGScroll", {300.0f, -60.0f}, GRID_VIEW_SIZE);
    AddImage(view, Color::White().WithAlpha(0.0f), true); // see-through, but it takes the drags
    // Cuts off the rows scrolled beyond the view, which would otherwise draw over the rest of the
    // panel.
    view->gameObject()->AddComponent<RectMask>();
    // Exactly the columns wide, so a short last row starts at the left like the others.
    const float gridWidth = GRID_COLUMNS * TILE_SIZE.x + (GRID_COLUMNS - 1) * GRID_SPACING.x;
    // Hung from the middle of the view's top edge with its pivot at the top, so it grows downwards
    // as tiles are added. The height of 0 is a placeholder that the size fitter replaces.
    RectTransform* content = AddAnchored(view, "Content", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {gridWidth, 0.0f});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(TILE_SIZE);
    grid->SetSpacing(GRID_SPACING);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(GRID_COLUMNS);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    grid->SetPadding(RectOffset {0.0f, 0.0f, 12.0f, 40.0f});
    // The height follows the grid. Three rows need 52 of padding, 648 of tiles and 72 of gaps, 772
    // in all, and fit the 860-high view; a fourth row makes 1024 and has to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // One cache for the whole grid: the lambda below captures it and hands it to each tile the
    // pool makes. It sits on the same object as the pool, so the two share a lifetime.
    auto* blurs = content->gameObject()->AddComponent<GalleryBlurCache>();
    auto* pool = content->gameObject()->AddComponent<ObjectPool>();
    pool->templateObject = [blurs](Transform* under) { return BuildTile(under, blurs); };
    panel->cgItemParent = content;
    panel->cgItemPool = pool;

    // A child of the view, not of the content: inside the content the grid would lay it out as one
    // more tile and it would scroll away. It starts hidden.
    RectTransform* empty = UIStyle::AddRect(view, "EmptyState", {0.0f, 80.0f}, {820.0f, 300.0f});
    UIStyle::AddRoundedImage(empty, NIGHT_VEIL.WithAlpha(0.7f))->SetRaycastTarget(false);
    LocalizedLabel::Add(AddInset(empty, "Label", 48.0f), "GALLERY_EMPTY", UITheme::TEXT_SIZE, UIStyle::ACCENT_SOFT);
    empty->gameObject()->SetActive(false);
    panel->emptyState = empty->gameObject();

    RichText* name = nullptr;
    // The empty key gives a label without a fixed text, which the panel receives as
    // backButtonText.
    Button* back = AddBackButton(root, GalleryPrefab::CG_PANEL_BACK_BUTTON_NAME, "", &name);
    panel->backButtonRectTransform = static_cast<RectTransform*>(back->transform());
    panel->backButtonText = name;

    // Pinned to the right margin with its pivot at mid-height, so the shared y value puts its
    // centre level with that of a back button at the opposite corner.
    RectTransform* coins = AddAnchored(root, "CoinCounter", {1.0f, 1.0f}, {1.0f, 0.5f},
                                       {-UITheme::SCREEN_MARGIN, BACK_BUTTON_REST.y}, {260.0f, 84.0f});
    UIStyle::AddRoundedImage(coins, BADGE, 42)->SetRaycastTarget(false);
    auto* counter = coins->gameObject()->AddComponent<UIGalleryCoinCounter>();
    // Points at the shared record instead of a copy, so the counter reads the same data as the
    // rest of the game and relies on that instance outliving it.
    counter->playerAccountRecordAsset = &GameRecordAssets::Shared().playerAccountRecordAsset;
    counter->coinText = UIStyle::AddLabel(AddInset(coins, "Label", 8.0f), "", UITheme::TEXT_SIZE, UIStyle::ON_ACCENT, true);

    // Built after the panel's other children so that it draws over the grid, the back button and
    // the coins.
    FocusView focus = BuildFocusView(root);
    panel->focusCGImage = focus.image;
    panel->focusCGOverlay = focus.overlay;
    panel->exitFocusButton = focus.exit;
    panel->focusPanelAspectRatioFitter = focus.fitter;

    *menu = object->AddComponent<UIMenuDefault>();
    (*menu)->backButton = back;
    panel->cgPanelMenu = *menu;
    object->SetActive(true); // wakes with the gallery
    return panel;
}

} // namespace

// Returns the faces in category order: the common route first, then one entry for each ID from
// GameSettingHelper, in its order. IDs 1, 2 and 3 would give four entries. The first is never
// null, but a character's entry is null when no model was found, and callers must check for that.
std::vector<std::shared_ptr<const StoryCharacterUIModel>> GalleryPrefab::CategoryModels() {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> cast;
    AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL);
    for (const std::string& address : list.Addresses()) {
        // A model that fails to load is left out here; a category that needs it then gets the
        // warning below.
        if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) cast.push_back(std::move(model));
    }
    auto find = [&cast](int characterID) -> std::shared_ptr<const StoryCharacterUIModel> {
        for (const auto& model : cast) {
            if (model->characterID == characterID) return model;
        }
        Log::Warning("The gallery found no StoryCharacterUIModel of character " + std::to_string(characterID) +
                     "; its category card shows no face.");
        return nullptr;
    };
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> faces;
    auto common = std::make_shared<StoryCharacterUIModel>();
    // Copies the model before renaming it, because the loaded one is shared and const and may also
    // serve as that character's own card. Without it the common entry keeps its default fields and
    // still gets its name.
    if (auto june = find(COMMON_FACE_ID)) *common = *june;
    common->characterName = COMMON_CATEGORY_NAME;
    faces.push_back(std::move(common));
    for (int id : GameSettingHelper::GetCharacterIDs()) faces.push_back(find(id));
    return faces;
}

// Builds the gallery into the scene and returns pointers to its main components, which the scene
// owns. `openButton` may be null, in which case nothing is hooked up to open the gallery.
GalleryPrefab::Parts GalleryPrefab::Build(Scene& scene, Button* openButton) {
    Parts parts;
    TextEmojiAtlas::EnsureRegistered();
    GameObject* object = AppViews::AddCanvas(scene, OBJECT_NAME, CANVAS_ORDER);
    object->SetActive(false); // wakes with every field set
    auto* root = static_cast<RectTransform*>(object->transform());
    auto* canvas = object->GetComponent<Canvas>();

    // Added before the screens so that it lies behind them, with a group of its own that UIGallery
    // can fade apart from the header.
    RectTransform* background = UIStyle::AddStretched(root, "Background");
    auto* backgroundGroup = background->gameObject()->AddComponent<CanvasGroup>();
    TextureScrollBehaviour* scroll = UIGalleryBackdrop::Build(background, 0.25f);

    const std::vector<std::shared_ptr<const StoryCharacterUIModel>> faces = CategoryModels();
    // The category screen goes in before the CG panel, so the panel covers the cards when it is
    // shown.
    CategoryScreen screen = BuildCategoryScreen(root, faces);
    UIMenuDefault* cgPanelMenu = nullptr;
    parts.cgPanel = BuildCGPanel(root, &cgPanelMenu);
    parts.cgPanelMenu = cgPanelMenu;

    GameRecordAssets& records = GameRecordAssets::Shared();
    parts.controller = object->AddComponent<GalleryController>();
    parts.controller->chapterRecordAsset = &records.chapterRecordAsset;
    // The controller and UIGallery are given the same text table, so their wording comes from one
    // source.
    parts.controller->textTable = LocalizationAssets::UITextTable();

    UIGallery* gallery = object->AddComponent<UIGallery>();
    gallery->galleryController = parts.controller;
    gallery->canvas = canvas;
    gallery->backgroundCanvasGroup = backgroundGroup;
    gallery->bgTextureScrollBehaviour = scroll;
    gallery->backButtonRectTransform = screen.backButton;
    gallery->headerCanvasGroup = screen.header;
    gallery->uILayoutGroupTransitionBehaviour = screen.transition;
    gallery->uIGalleryCGPanel = parts.cgPanel;
    gallery->cgPanelMenu = cgPanelMenu;
    gallery->textTable = parts.controller->textTable;
    gallery->galleryButtons = screen.buttons;
    // Must be the list the cards were built from: galleryButtons[n] and this list's entry n stand
    // for the same category.
    gallery->storyCharacterUIModels = faces;
    auto* menu = object->AddComponent<UIMenuDefault>();
    menu->backButton = screen.back;
    gallery->uiMenu = menu;
    parts.gallery = gallery;
    parts.menu = menu;

    // The button may belong to another canvas that is already awake, so it is hooked up only now,
    // when the menu has its back button and the gallery its fields.
    if (openButton) openButton->gameObject()->AddComponent<GalleryMenuButton>()->galleryMenu = menu;
    // Last on purpose: this wakes the gallery's components, which from here on may read any field
    // set above.
    object->SetActive(true);
    return parts;
}
