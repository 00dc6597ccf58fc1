/*
 * Assembles the story scene's presenters from nested objects, sprite renderers and canvases, and
 * wires those parts into the public fields of a behaviour component. The comics strip, the item
 * pop-up and the perspective card each come from a local template that is instantiated at once;
 * the caller gets the new behaviour, or null when no object was made. The CG differs: its template
 * stays in the prefab registry under a fixed name, so it can be instantiated later and must own
 * what it needs. World sprites go through one helper that puts them on the visual camera's layer,
 * where sorting orders stack them, while screen parts stack by canvas order and then by sibling
 * order.
 */
#include "story/presenters/StoryPresenterPrefabs.h"

#include <array>
#include <string>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorOverrideController.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/presenters/StoryComicsBehaviour.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"
#include "ui/UIStyle.h"
#include "ui/layout/TransformAspectRatioFitter.h"

using namespace engine;

namespace {

// Relative to the content folder; FlashSprite joins the two.
constexpr const char* FLASH_PICTURE = "art/story/cg/CG_flash.png";
constexpr Color CARD_EDGE = UIStyle::ACCENT;
constexpr Color CARD_LABEL = {0.98f, 0.80f, 0.89f, 1.0f};
constexpr Color CARD_NAME = {1.0f, 0.98f, 0.99f, 1.0f};
constexpr Color CARD_NAME_OUTLINE = {0.16f, 0.06f, 0.20f, 0.85f};
constexpr Color ITEM_DIM = {0.06f, 0.03f, 0.10f, 0.45f};
constexpr Color ITEM_RING = {0.949f, 0.847f, 0.890f, 1.0f};
// The card sits above the dialogue box (its top is 174 units below the centre).
constexpr Vector2 ITEM_CARD_SIZE {620.0f, 620.0f};
// Leaves a margin inside the inner card: that card is 620 - 28 = 592 wide, so (592 - 480) / 2 = 56
// units remain on each side of the picture area.
constexpr Vector2 ITEM_PICTURE_SIZE {480.0f, 480.0f};
constexpr float ITEM_CARD_Y = 140.0f;
// The shipped comics strips are 1800 x 640 pixels.
constexpr Vector2 COMICS_SIZE {18.0f, 6.4f};
constexpr float COMICS_BORDER = 0.12f;
// Where the comics strip rests: its centre in world units above the view's centre, and
// its scale (the dialogue box covers the bottom third of the view).
constexpr float COMICS_REST_Y = 1.6f;
constexpr float COMICS_REST_SCALE = 0.92f;
constexpr float CARD_BAND_HEIGHT = 3.6f;

// A white square of one world unit, shared: tinted and scaled into plain shapes.
std::shared_ptr<Sprite> UnitSquare() {
    // 4 pixels at 4 pixels per unit make exactly one world unit, which is what lets AddShape use a
    // size directly as a scale. Changing one 4 without the other would resize every shape. The
    // static is created on first use and then shared, so tint the renderer, not this sprite.
    static const std::shared_ptr<Sprite> sprite =
        Sprite::Create(Texture::CreateSolid(4, 4, Color::White(), "story unit square"), 4.0f);
    return sprite;
}

// Without a sprite the renderer starts empty; the CG layers, the comics picture and the figure
// layers are made that way and get their pictures separately.
SpriteRenderer* AddVisualRenderer(GameObject& object, int sortingOrder, std::shared_ptr<Sprite> sprite = {}) {
    auto* renderer = object.AddComponent<SpriteRenderer>(std::move(sprite));
    renderer->SetRenderLayer(StoryRenderLayers::VISUAL);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

// A plain rectangle of `size` world units, tinted.
SpriteRenderer* AddShape(GameObject& parent, std::string name, Vector3 position, Vector2 size, Color color,
                         int sortingOrder) {
    GameObject* object = parent.CreateChild(std::move(name));
    object->transform()->SetLocalPosition(position);
    // The scale equals the size only because the sprite is one unit wide and high. Anything
    // parented under a shape would inherit this stretch, so the callers add shapes as siblings.
    object->transform()->SetLocalScale({size.x, size.y, 1.0f});
    SpriteRenderer* renderer = AddVisualRenderer(*object, sortingOrder, UnitSquare());
    renderer->SetColor(color);
    return renderer;
}

// The card's own figure, laid out like a stage figure (face layers at the head point,
// their pictures placed back at the seat point) but drawn by the visual camera, opaque.
StoryCharacterVisualBehaviour* BuildCardFigure(GameObject& card) {
    // The figure hangs under the card, not under the band, so the band's horizontal wipe cannot
    // squash it.
    GameObject* figure = card.CreateChild("Figure");
    figure->transform()->SetLocalPosition({-16.0f, -6.4f, 0.0f});
    return StoryCharacterPrefabs::BuildFigure(*figure, [](GameObject& layer, int depth) {
        // The band's fill uses order 40 and its edges 41, so a layer of depth 0 lands on 42, in
        // front of both, and deeper indices stack upwards from there.
        AddVisualRenderer(layer, StoryPresenterPrefabs::CARD_SORTING_ORDER + 2 + depth);
    });
}

RichText* AddCardText(RectTransform* rect, float size, Color color, bool bold) {
    RichText* text = UIStyle::AddLabel(rect, "", size, color, bold);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetWrap(false);
    // With wrapping off, a long text shrinks instead of breaking into a second line, but only to
    // 60 percent: the 84 unit name can go down to 50.4 and the 40 unit label to 24.
    text->SetAutoSize(true, size * 0.6f, size);
    return text;
}

} // namespace

// Yields a usable sprite in each case: an unset content folder skips the load, and a failed load
// falls through to the same plain white substitute.
std::shared_ptr<Sprite> StoryPresenterPrefabs::FlashSprite() {
    std::shared_ptr<Sprite> sprite;
    const auto folder = Assets::ContentDirFromEnvironment();
    if (!folder.empty()) sprite = Sprite::Load((folder / FLASH_PICTURE).string());
    // 192 x 108 pixels at 10 pixels per unit give 19.2 x 10.8 world units, the full view, from a
    // small texture.
    if (!sprite) sprite = Sprite::Create(Texture::CreateSolid(192, 108, Color::White(), "CG flash"), 10.0f);
    return sprite;
}

// Fills an empty root and is run once per instance by the template that Register stores. The flash
// sprite is shared between the instances; the renderers and components are each instance's own.
void StoryPresenterPrefabs::BuildCG(GameObject& root, const std::shared_ptr<Sprite>& flash) {
    auto* cg = root.AddComponent<StoryCGBehaviour>();
    auto* fitter = root.AddComponent<TransformAspectRatioFitter>();
    fitter->fittingType = TransformAspectRatioFitter::FittingType::ENVELOPE;
    cg->transformAspectRatioFitter = fitter;
    cg->animator = root.AddComponent<Animator>();
    cg->zoomInScale = 1.25f;
    cg->moveDuration = 4.0f;

    // Addresses of the behaviour's fields, so the loop can fill them in place. The position in
    // this array sets both the child's name and its sorting order: index 0 becomes "BG" at order
    // 0, index 3 becomes "Layer3" at order 3. Reordering the entries changes what is drawn in
    // front.
    const std::array<SpriteRenderer**, 5> slots {&cg->spriteRendererBG, &cg->spriteRendererLayer1,
                                                  &cg->spriteRendererLayer2, &cg->spriteRendererLayer3,
                                                  &cg->spriteRendererLayer4};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject* layer = root.CreateChild(i == 0 ? std::string("BG") : "Layer" + std::to_string(i));
        *slots[i] = AddVisualRenderer(*layer, static_cast<int>(i));
    }
    // Must follow the loop, since the renderer does not exist before it. The alpha of 0 keeps the
    // flash picture loaded but unseen.
    cg->spriteRendererLayer2->SetSprite(flash);
    cg->spriteRendererLayer2->SetColor(Color::White().WithAlpha(0.0f));
}

// Looks in the registry first, so repeated calls do not load the flash picture again. If the
// registry has been cleared, the lookup fails and the template is registered afresh.
PrefabPtr StoryPresenterPrefabs::CGPrefab() {
    if (PrefabPtr registered = PrefabRegistry::Find(CG_PREFAB_NAME)) return registered;
    return Register();
}

PrefabPtr StoryPresenterPrefabs::Register() {
    // The flash is loaded here, once per registration, and the lambda holds it by value because it
    // runs after this function has returned.
    return PrefabRegistry::Register(CG_PREFAB_NAME,
                                    [flash = FlashSprite()](GameObject& root) { BuildCG(root, flash); });
}

StoryComicsBehaviour* StoryPresenterPrefabs::BuildComicsPanel(Scene& scene, Transform* parent) {
    Prefab prefab("Story Comics Panel", [](GameObject& root) {
        auto* comics = root.AddComponent<StoryComicsBehaviour>();
        comics->startingPosition = {0.0f, -30.0f, 0.0f};
        comics->slideDistance = 20.0f;
        comics->bumpyMultiplier = 0.08f;
        comics->vibrateEffect = VibrateArg(0.4f, 0.2f, 20, 0.0f);
        comics->showDuration = 0.5f;
        comics->hideDuration = 0.4f;
        // The border is added on both sides: 18 + 0.24 by 6.4 + 0.24 gives a frame of 18.24 x 6.64
        // units.
        const Vector2 frame {COMICS_SIZE.x + 2 * COMICS_BORDER, COMICS_SIZE.y + 2 * COMICS_BORDER};
        // Shadow, frame and picture take orders 20, 21 and 22. They overlap, so these orders alone
        // decide that the picture is on top.
        AddShape(root, "Shadow", {0.16f, -0.2f, 0.0f}, frame, Color::Black().WithAlpha(0.35f), COMICS_SORTING_ORDER);
        AddShape(root, "Frame", {}, frame, Color::White(), COMICS_SORTING_ORDER + 1);
        GameObject* picture = root.CreateChild("Comics");
        comics->comicsSpriteRenderer = AddVisualRenderer(*picture, COMICS_SORTING_ORDER + 2);
    });
    // The strip rests above the dialogue box, a little smaller than the view's width,
    // so its lower panels stay readable while the lines about it show.
    GameObject* anchor = scene.CreateGameObject("Story Comics Anchor", parent);
    // The resting place and scale belong to a separate parent, so the panel's own transform is
    // free to be moved without losing them.
    anchor->transform()->SetPosition({0.0f, COMICS_REST_Y, 0.0f});
    // At 0.92 the 18.24 unit frame is about 16.8 units wide, inside the 19.2 unit view.
    anchor->transform()->SetLocalScale({COMICS_REST_SCALE, COMICS_REST_SCALE, 1.0f});
    GameObject* object = prefab.Instantiate(*anchor->transform());
    return object ? object->GetComponent<StoryComicsBehaviour>() : nullptr;
}

// The pop-up is laid out in canvas units on a 1920 x 1080 root. The dim covers the whole canvas,
// while the shadow, ring, card and picture hang under one area, so scaling that area moves them
// together and leaves the dim alone.
StoryItemBehaviour* StoryPresenterPrefabs::BuildItemPopUp(Scene& scene, Transform* parent) {
    Prefab prefab("Story Item Pop-up", [](GameObject& root) {
        root.AddComponent<RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        auto* canvas = root.AddComponent<Canvas>();
        canvas->SetSortOrder(ITEM_CANVAS_SORT_ORDER);
        canvas->SetEnabled(false);
        auto* item = root.AddComponent<StoryItemBehaviour>();
        item->canvas = canvas;
        item->itemShowDuration = 0.45f;

        RectTransform* dim = UIStyle::AddStretched(root.transform(), "Dim");
        auto* dimImage = dim->gameObject()->AddComponent<Image>();
        dimImage->SetColor(ITEM_DIM);
        // No image in the pop-up takes raycasts, so the full-screen dim does not swallow pointer
        // input meant for what lies beneath.
        dimImage->SetRaycastTarget(false);

        // Centred at 140 and 620 high, the area reaches down to 140 - 310 = -170, just above the
        // dialogue box's top at -174. A taller card or a lower centre would overlap the box.
        RectTransform* area = UIStyle::AddRect(root.transform(), "Item Area", {0.0f, ITEM_CARD_Y}, ITEM_CARD_SIZE);
        item->itemAreaTransform = area;
        RectTransform* shadow = UIStyle::AddRect(area, "Shadow", {10.0f, -14.0f}, ITEM_CARD_SIZE);
        UIStyle::AddRoundedImage(shadow, UIStyle::PANEL_SHADOW, 72)->SetRaycastTarget(false);
        // Sibling order matters here: shadow, ring, then card, each drawn over the one before. The
        // ring fills the 620 unit area and the card is 28 smaller, so 14 units of ring stay
        // visible on each side.
        RectTransform* ring = UIStyle::AddStretched(area, "Ring");
        UIStyle::AddRoundedImage(ring, ITEM_RING, 72)->SetRaycastTarget(false);
        RectTransform* card = UIStyle::AddRect(area, "Card", {}, ITEM_CARD_SIZE - Vector2 {28.0f, 28.0f});
        UIStyle::AddRoundedImage(card, UIStyle::PANEL, 60)->SetRaycastTarget(false);

        // The holder fixes the space the picture may use, and the fitter resizes only the picture
        // inside it. A picture with an aspect ratio of 2 would take 480 x 240 of the 480 x 480
        // holder.
        RectTransform* holder = UIStyle::AddRect(area, "Item Frame", {}, ITEM_PICTURE_SIZE);
        RectTransform* picture = UIStyle::AddStretched(holder, "Item Image");
        item->itemImage = picture->gameObject()->AddComponent<Image>();
        item->itemImage->SetRaycastTarget(false);
        item->itemImage->SetPreserveAspect(true);
        item->itemAspectRatioFitter = picture->gameObject()->AddComponent<AspectRatioFitter>();
        item->itemAspectRatioFitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
        // The card starts collapsed to nothing. This is done on the area, so every part below it
        // is hidden by one value.
        area->SetLocalScale({0.0f, 0.0f, 0.0f});
    });
    GameObject* object = prefab.Instantiate(scene, parent);
    return object ? object->GetComponent<StoryItemBehaviour>() : nullptr;
}

// The behaviour and animator sit on the outer object, while the visible parts hang under a child
// that the behaviour knows as its root. Moving that child leaves the component's own object in
// place.
StoryPerspectiveChangeBehaviour* StoryPresenterPrefabs::BuildPerspectiveCard(Scene& scene, Transform* parent,
                                                                            dialogue::DialogueSystem* system) {
    auto controller = Assets::LoadNow<AnimatorController>(PERSPECTIVE_CONTROLLER_ADDRESS).Shared();
    auto playerOverride = Assets::LoadNow<AnimatorOverrideController>(PERSPECTIVE_PLAYER_OVERRIDE_ADDRESS).Shared();
    // Captures by reference, which holds only because the template is local and is instantiated
    // before this function returns. To keep or register it, capture the controller, the override
    // and the system by value, as Register does with its flash.
    Prefab prefab("Story Perspective Change", [&](GameObject& root) {
        auto* card = root.AddComponent<StoryPerspectiveChangeBehaviour>();
        card->dialogueSystem = system;
        card->animator = root.AddComponent<Animator>();
        card->animator->SetController(controller);
        if (controller) {
            // FindClip gives a plain pointer into the controller, or null when no clip has that
            // name; the clip field then stays empty.
            const AnimationClip* clip = controller->FindClip(PERSPECTIVE_CLIP_NAME);
            // The clip lives in the shared controller; keep the controller alive with it.
            if (clip) card->perspectiveChangeAnimationClip = std::shared_ptr<const AnimationClip>(controller, clip);
        }
        card->playerAnimatorOverrideController = playerOverride;

        GameObject* cardObject = root.CreateChild("Card");
        card->root = cardObject->transform();
        // The band wipes open from the centre: the animator scales "Band" across, its
        // fill and edges are sized children.
        GameObject* band = cardObject->CreateChild("Band");
        // Zero width hides the fill and both edges at once, while the height stays at full size.
        // The fill is 19.4 units wide at full scale, 0.1 beyond each side of the 19.2 unit view,
        // so no gap shows at the screen's sides.
        band->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
        AddShape(*band, "Fill", {}, {19.4f, CARD_BAND_HEIGHT}, Color {0.227f, 0.118f, 0.275f, 0.96f},
                 CARD_SORTING_ORDER);
        // The edges are centred on the fill's borders at 1.8 and -1.8, so half of their 0.07
        // thickness lies outside the fill.
        AddShape(*band, "Edge Top", {0.0f, CARD_BAND_HEIGHT / 2, 0.0f}, {19.4f, 0.07f}, CARD_EDGE,
                 CARD_SORTING_ORDER + 1);
        AddShape(*band, "Edge Bottom", {0.0f, -CARD_BAND_HEIGHT / 2, 0.0f}, {19.4f, 0.07f}, CARD_EDGE,
                 CARD_SORTING_ORDER + 1);
        card->storyCharacterVisualBehaviour = BuildCardFigure(*cardObject);

        // The texts: a screen canvas of their own (canvas units are pixels of the
        // 1920 x 1080 view, so the band spans y -180..180 here).
        GameObject* textCanvas = cardObject->CreateChild("Card Texts");
        textCanvas->AddComponent<RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        card->textCanvas = textCanvas->AddComponent<Canvas>();
        card->textCanvas->SetSortOrder(CARD_CANVAS_SORT_ORDER);
        RectTransform* texts = UIStyle::AddStretched(textCanvas->transform(), "Texts");
        // One group governs the label, rule and name, so a single alpha fades them together. They
        // start clear and do not block or take input.
        auto* group = texts->gameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
        // Label, rule and name share a left edge at -140: 360 - 1000 / 2 for the two texts and 0 -
        // 280 / 2 for the rule. If a width changes, its centre has to change too, or the column no
        // longer lines up.
        RectTransform* labelRect = UIStyle::AddRect(texts, "Label", {360.0f, 78.0f}, {1000.0f, 56.0f});
        card->labelText = AddCardText(labelRect, 40.0f, CARD_LABEL, false);
        // A short accent rule under the label, from its left edge.
        RectTransform* rule = UIStyle::AddRect(texts, "Rule", {0.0f, 38.0f}, {280.0f, 6.0f});
        UIStyle::AddRoundedImage(rule, CARD_EDGE, 3)->SetRaycastTarget(false);
        RectTransform* nameRect = UIStyle::AddRect(texts, "Name", {360.0f, -34.0f}, {1000.0f, 120.0f});
        card->nameText = AddCardText(nameRect, 84.0f, CARD_NAME, true);
        card->nameText->SetOutlineColor(CARD_NAME_OUTLINE);
        card->nameText->SetOutlineWidth(3.0f);
    });
    GameObject* object = prefab.Instantiate(scene, parent);
    return object ? object->GetComponent<StoryPerspectiveChangeBehaviour>() : nullptr;
}
