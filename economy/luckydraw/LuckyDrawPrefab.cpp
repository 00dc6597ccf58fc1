/*
 * Builds the whole lucky draw screen in code and connects its parts. Build creates an inactive
 * root object, fills it with the backdrop, machine, card, account bar, back button and two
 * pop-ups, then adds the view, the logic and the menu and points their fields at what was built.
 * The helpers hand back small structs of pointers, which link the layout to the wiring. Activation
 * comes last, because the components need their fields when they wake.
 */
#include "economy/luckydraw/LuckyDrawPrefab.h"

#include <memory>
#include <string>

#include "economy/LuckyDrawAdsEventHandler.h"
#include "economy/LuckyDrawDoubleRewardAdsEventHandler.h"
#include "economy/RewardedVideoAdsRequester.h"
#include "economy/UIConsumableBarPrefab.h"
#include "economy/luckydraw/LuckyDrawController.h"
#include "economy/luckydraw/LuckyDrawEntryButton.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "economy/luckydraw/LuckyDrawView.h"
#include "economy/luckydraw/UILuckyDraw.h"
#include "economy/luckydraw/UILuckyDrawListItem.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorAssets.h"
#include "engine/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "records/GameRecordAssets.h"
#include "ui/Constant_UI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr const char* ART = "art/ui/luckydraw/";
constexpr Color VEIL {0.07f, 0.04f, 0.12f, 0.58f};
constexpr Color GLOW_TINT {1.0f, 0.78f, 0.86f, 0.30f};
constexpr Color ROW_DARK {0.231f, 0.180f, 0.255f, 0.08f};
constexpr Color CHANCE_INK {0.784f, 0.294f, 0.486f, 1.0f};
constexpr Vector2 BACK_BUTTON_SIZE {340.0f, 96.0f};
// The machine as drawn (640 x 820 plus the globe above it), shrunk to fit beside the card.
constexpr float MACHINE_SCALE = 0.78f;
// Positions count from the centre, with the machine and the card 440 to either side. The card, 800
// wide, covers x from 40 to 840; the machine, 640 scaled by 0.78, is about 499 wide and covers
// about -690 to -190.
constexpr Vector2 MACHINE_POSITION {-440.0f, -100.0f};
constexpr Vector2 CARD_POSITION {440.0f, -70.0f};
constexpr Vector2 CARD_SIZE {800.0f, 760.0f};
constexpr Vector2 RESULT_SIZE {860.0f, 780.0f};
constexpr Vector2 LIST_SIZE {940.0f, 940.0f};
constexpr Vector2 ROW_SIZE {780.0f, 84.0f};
// The animation's sounds, by the cue's number, and the result's.
constexpr const char* ANIMATION_CLIPS[] = {"Assets/Audio/SFX/LuckyDrawCrank.wav", "Assets/Audio/SFX/LuckyDrawTumble.wav",
                                           "Assets/Audio/SFX/LuckyDrawDrop.wav"};
constexpr const char* RESULT_CLIP = "Assets/Audio/SFX/LuckyDrawResult.wav";

std::shared_ptr<Sprite> Picture(const std::string& name) {
    return Sprite::Load((Assets::ContentDirFromEnvironment() / (std::string(ART) + name + ".png")).string());
}

Image* AddPicture(RectTransform* rect, const std::string& name, Color color = Color::White()) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(Picture(name));
    image->SetColor(color);
    image->SetPreserveAspect(true);
    // The art takes no touches, so a picture lying over a button cannot swallow its press.
    image->SetRaycastTarget(false);
    return image;
}

void Anchor(RectTransform* rect, Vector2 anchor, Vector2 position) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
}

RichText* AddText(RectTransform* rect, float size, Color color, bool bold) {
    RichText* label = UIStyle::AddLabel(rect, "", size, color, bold);
    label->SetRaycastTarget(false);
    return label;
}

RichText* AddKeyLabel(RectTransform* rect, const std::string& key, float size, Color color, bool bold) {
    RichText* label = AddText(rect, size, color, bold);
    // A translation may be too long for its rect, so the text may shrink from `size` to a little
    // under the caption size. `size` has to stay above that lower bound; the daily note, at
    // CAPTION_SIZE - 4, leaves only 2 units.
    label->SetAutoSize(true, UITheme::CAPTION_SIZE - 6.0f, size);
    UILocalizedText::Attach(*label, key, key);
    return label;
}

AdvancedButton* AddKeyButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                             UITheme::ButtonKind kind, const std::string& key, RichText** label = nullptr) {
    UITheme::ButtonParts parts = UITheme::AddButton(parent, name, position, size, kind);
    RichText* text = AddKeyLabel(parts.labelRect, key, UIStyle::BUTTON_LABEL_SIZE, UITheme::LabelColor(kind), true);
    text->SetWrap(false);
    if (label) *label = text;
    return parts.button;
}

// The small "AD" tag on the buttons whose press plays an advert.
GameObject* AddAdvertMark(Transform* button, Vector2 position) {
    // The tag is a child of the button, so it moves with it, yet it can be hidden on its own
    // through the returned object. Its pill and its label both ignore touches, which leaves the
    // whole button pressable.
    RectTransform* mark = UIStyle::AddRect(button, "AdsText", position, {110.0f, 44.0f});
    UIStyle::AddRoundedImage(mark, UIStyle::INK, 20)->SetRaycastTarget(false);
    AddText(UIStyle::AddStretched(mark, "Label"), UITheme::CAPTION_SIZE - 8.0f, UIStyle::ON_ACCENT, true)->SetText("AD");
    return mark->gameObject();
}

// The pill at the top-left corner: an arrow and "Back".
AdvancedButton* AddBackButton(Transform* parent) {
    UITheme::ButtonParts parts = UITheme::AddCornerBackButton(parent, LuckyDrawPrefab::BACK_BUTTON_NAME, BACK_BUTTON_SIZE);
    AddKeyLabel(parts.labelRect, "UI_BACK", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK, true)->SetWrap(false);
    return parts.button;
}

struct Machine {
    RectTransform* root = nullptr;
    Image* ball = nullptr;
};

// The machine's parts, named as the draw animation's tracks name them: the glass globe
// behind the cabinet, the crank on its hub, the glow and the ball in front of the chute.
Machine BuildMachine(RectTransform* content) {
    Machine machine;
    // The halo hangs on the content and not on the machine's root, so it keeps its own size when
    // the root is scaled and stays outside the tree that gets the animator. Its centre is at y =
    // -100 + 120 = 20.
    AddPicture(UIStyle::AddRect(content, "Halo", {MACHINE_POSITION.x, MACHINE_POSITION.y + 120.0f}, {1100.0f, 1100.0f}), "Glow",
               GLOW_TINT);
    // Children are placed in unscaled units from the root's centre. The height of 1160 reaches 580
    // up, exactly the top of the globe at 300 + 280, and the scale then shrinks everything
    // together: the crank's offset of 150 shows as 117. Later children are drawn over earlier
    // ones, so the order of these calls is the depth order.
    RectTransform* root = UIStyle::AddRect(content, "LuckyDrawMachine", MACHINE_POSITION, {640.0f, 1160.0f});
    root->SetLocalScale({MACHINE_SCALE, MACHINE_SCALE, 1.0f});
    AddPicture(UIStyle::AddRect(root, "Globe", {0.0f, 300.0f}, {560.0f, 560.0f}), "Globe");
    AddPicture(UIStyle::AddRect(root, "Body", {0.0f, 0.0f}, {640.0f, 820.0f}), "Machine");
    AddPicture(UIStyle::AddRect(root, "Crank", {150.0f, -150.0f}, {160.0f, 160.0f}), "Crank");
    AddPicture(UIStyle::AddRect(root, "Glow", {0.0f, -400.0f}, {560.0f, 560.0f}), "Glow", Color::White().WithAlpha(0.0f));
    RectTransform* ball = UIStyle::AddRect(root, "Ball", {0.0f, -234.0f}, {160.0f, 160.0f});
    machine.ball = AddPicture(ball, "Ball_Gold");
    // At rest the ball is inactive and the glow behind it has alpha 0, so neither can be seen.
    ball->gameObject()->SetActive(false);
    machine.root = root;
    return machine;
}

struct Card {
    RichText* quota = nullptr;
    AdvancedButton* draw = nullptr;
    Image* drawImage = nullptr;
    AdvancedButton* list = nullptr;
};

Card BuildCard(RectTransform* content) {
    Card card;
    RectTransform* rect = UITheme::AddCard(content, "LuckyDrawCard", CARD_POSITION, CARD_SIZE);
    // Offsets count from the card's centre, so a height of 760 puts the top at 380, the title at
    // 290 and the divider at 230. Below them the subtitle covers 100 to 210, the pill -36 to 56,
    // the draw button -195 to -65, the list button -318 to -222 and the note -370 to -322. The
    // last two are only 4 apart and the card ends at -380, so moving or enlarging one row means
    // checking its neighbours.
    const float top = CARD_SIZE.y * 0.5f;
    AddKeyLabel(UIStyle::AddRect(rect, "Title", {0.0f, top - 90.0f}, {CARD_SIZE.x - 120.0f, 90.0f}), "LUCKY_DRAW_TITLE",
                UITheme::SCREEN_TITLE_SIZE, UIStyle::ACCENT, true);
    UIStyle::AddRoundedImage(UIStyle::AddRect(rect, "Divider", {0.0f, top - 150.0f}, {180.0f, 8.0f}), UIStyle::ACCENT_SOFT, 4);
    RichText* subtitle = AddKeyLabel(UIStyle::AddRect(rect, "Subtitle", {0.0f, top - 225.0f}, {CARD_SIZE.x - 140.0f, 110.0f}),
                                     "LUCKY_DRAW_SUBTITLE", UITheme::TEXT_SIZE, UITheme::MUTED_INK, false);
    subtitle->SetWrap(true);

    RectTransform* pill = UIStyle::AddRect(rect, "QuotaPill", {0.0f, 10.0f}, {600.0f, 92.0f});
    UIStyle::AddRoundedImage(pill, UITheme::BAND, 46)->SetRaycastTarget(false);
    card.quota = AddText(UIStyle::AddRect(pill, LuckyDrawPrefab::QUOTA_TEXT_NAME, {0.0f, 0.0f}, {560.0f, 80.0f}),
                         UITheme::SECTION_TITLE_SIZE, UIStyle::INK, true);
    card.quota->SetWrap(false);
    card.quota->SetAutoSize(true, UITheme::CAPTION_SIZE - 4.0f, UITheme::SECTION_TITLE_SIZE);

    UITheme::ButtonParts draw = UITheme::AddButton(rect, LuckyDrawPrefab::DRAW_BUTTON_NAME, {0.0f, -130.0f}, {560.0f, 130.0f},
                                                   UITheme::ButtonKind::Primary, UIButtonCategory::Default);
    AddKeyLabel(draw.labelRect, "LUCKY_DRAW_BUTTON", UIStyle::TITLE_SIZE, UITheme::LabelColor(UITheme::ButtonKind::Primary), true)
        ->SetWrap(false);
    AddAdvertMark(draw.button->transform(), {200.0f, 48.0f});
    // Held while the machine plays, a disabled draw button keeps its look; grey is for none left.
    ColorBlock colors = draw.button->Colors();
    colors.disabledColor = Color::White();
    draw.button->SetColors(colors);
    card.draw = draw.button;
    // The fill is handed out beside the button because the button's own disabled colour no longer
    // shows a difference; a grey look has to be put on the fill itself.
    card.drawImage = draw.fill;

    card.list = AddKeyButton(rect, LuckyDrawPrefab::LIST_BUTTON_NAME, {0.0f, -270.0f}, {560.0f, 96.0f},
                             UITheme::ButtonKind::Secondary, "LUCKY_DRAW_LIST_BUTTON");
    AddKeyLabel(UIStyle::AddRect(rect, "DailyNote", {0.0f, -346.0f}, {CARD_SIZE.x - 120.0f, 48.0f}), "LUCKY_DRAW_DAILY_NOTE",
                UITheme::CAPTION_SIZE - 4.0f, UITheme::MUTED_INK, false);
    return card;
}

struct PopUp {
    UIOverlayDefault* overlay = nullptr;
    RectTransform* panel = nullptr;
};

// A scaled pop-up over the screen: a dimmer that catches the touches behind it and a pale
// rounded panel with a title over an accent divider.
PopUp BuildPopUp(Transform* parent, const std::string& name, Vector2 size, const std::string& titleKey) {
    PopUp popUp;
    RectTransform* root = UIStyle::AddRect(parent, name, {0.0f, 0.0f}, Constant_UI::referenceResolution);
    GameObject* object = root->gameObject();
    // Switched off before any component is added, so that the overlay does not wake while its
    // fields are still null. The caller still has to set closeButton, and the pop-up must be
    // switched on afterwards, which Build does once everything is wired.
    object->SetActive(false);
    auto* canvas = object->AddComponent<Canvas>();
    auto* group = object->AddComponent<CanvasGroup>();
    // The dimmer is a sibling of the panel, not its child. The overlay gets only the panel as its
    // transform, so the dimmer still covers the screen while the panel is scaled; the shadow and
    // background belong to the panel and scale with it.
    UIStyle::AddStretched(root, "Dim")->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);
    RectTransform* panel = UIStyle::AddRect(root, "Panel", {0.0f, 0.0f}, size);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Shadow", {0.0f, -14.0f}, size), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Background", {0.0f, 0.0f}, size), UIStyle::PANEL);
    const float top = size.y * 0.5f;
    AddKeyLabel(UIStyle::AddRect(panel, "Title", {0.0f, top - 84.0f}, {size.x - 160.0f, 90.0f}), titleKey, UIStyle::TITLE_SIZE,
                UIStyle::ACCENT, true);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Divider", {0.0f, top - 142.0f}, {180.0f, 8.0f}), UIStyle::ACCENT_SOFT, 4);
    popUp.overlay = object->AddComponent<UIOverlayDefault>();
    popUp.overlay->panelImageTransform = panel;
    popUp.overlay->canvas = canvas;
    popUp.overlay->canvasGroup = group;
    popUp.panel = panel;
    return popUp;
}

struct Result {
    PopUp popUp;
    Image* icon = nullptr;
    RichText* description = nullptr;
    AdvancedButton* doubleButton = nullptr;
    RichText* doubleText = nullptr;
    GameObject* doubleAdsMark = nullptr;
};

Result BuildResult(Transform* parent) {
    Result result;
    result.popUp = BuildPopUp(parent, "LuckyDrawResult", RESULT_SIZE, "LUCKY_DRAW_RESULT_TITLE");
    RectTransform* panel = result.popUp.panel;
    AddPicture(UIStyle::AddRect(panel, "Glow", {0.0f, 70.0f}, {460.0f, 460.0f}), "Glow", Color::White().WithAlpha(0.8f));
    // The icon covers y from -80 to 220 and the description below it -175 to -85. The glow, wider
    // at 460 and added first, shines out from behind the icon.
    result.icon = AddPicture(UIStyle::AddRect(panel, "Icon", {0.0f, 70.0f}, {300.0f, 300.0f}), "Diamonds_005");
    result.description = AddText(UIStyle::AddRect(panel, "Description", {0.0f, -130.0f}, {RESULT_SIZE.x - 120.0f, 90.0f}),
                                 UIStyle::TITLE_SIZE, UIStyle::INK, true);
    result.description->SetWrap(false);
    result.description->SetAutoSize(true, UITheme::TEXT_SIZE, UIStyle::TITLE_SIZE);

    // The two buttons side by side, centred as a pair, the doubling first.
    const float buttonsY = -RESULT_SIZE.y * 0.5f + 112.0f;
    // buttonsY is -390 + 112 = -278. The doubling button, 420 wide at -150, covers x from -360 to
    // 60, and the close button, 260 wide at 230, covers 100 to 360. That leaves a gap of 40 and
    // equal margins on both sides; if one width changes, both x positions have to be worked out
    // again.
    result.doubleButton = AddKeyButton(panel, LuckyDrawPrefab::DOUBLE_BUTTON_NAME, {-150.0f, buttonsY}, {420.0f, 110.0f},
                                       UITheme::ButtonKind::Primary, "DOUBLE_REWARD_READY", &result.doubleText);
    result.doubleText->SetAutoSize(true, UITheme::CAPTION_SIZE - 6.0f, UIStyle::BUTTON_LABEL_SIZE);
    result.doubleAdsMark = AddAdvertMark(result.doubleButton->transform(), {160.0f, 46.0f});
    AdvancedButton* close = AddKeyButton(panel, LuckyDrawPrefab::RESULT_CLOSE_BUTTON_NAME, {230.0f, buttonsY}, {260.0f, 110.0f},
                                         UITheme::ButtonKind::Secondary, "UI_CLOSE");
    result.popUp.overlay->closeButton = close;
    return result;
}

// One row of the prize table: the description on the left, the chance on the right, over
// a band that only every second row shows.
PrefabPtr ListRowPrefab() {
    // The function captures nothing, so the prefab can go on making rows after Build has returned.
    return std::make_shared<const Prefab>("LuckyDrawListItem", [](GameObject& row) {
        auto* rect = row.AddComponent<RectTransform>();
        rect->SetSizeDelta(ROW_SIZE);
        auto* element = row.AddComponent<LayoutElement>();
        // The parent's VerticalLayoutGroup controls the size of its children, so the row has to
        // state its size here as well; the size delta alone would be overwritten.
        element->SetPreferredHeight(ROW_SIZE.y);
        element->SetPreferredWidth(ROW_SIZE.x);
        auto* item = row.AddComponent<UILuckyDrawListItem>();
        // Added before the two texts, so that it lies behind them. The item gets the band's object
        // and can switch it without touching the rest of the row.
        RectTransform* band = UIStyle::AddStretched(rect, "Dark");
        UIStyle::AddRoundedImage(band, ROW_DARK, 24)->SetRaycastTarget(false);
        item->darkImage = band->gameObject();
        // The description, 520 wide around -90, covers x from -350 to 170, and the chance, 180
        // wide around 280, covers 190 to 370. The header in BuildList repeats these offsets;
        // change both together, or the headings no longer stand over their columns.
        RectTransform* description = UIStyle::AddRect(rect, "Description", {-90.0f, 0.0f}, {ROW_SIZE.x - 260.0f, ROW_SIZE.y});
        item->descriptionText = AddText(description, UITheme::TEXT_SIZE, UIStyle::INK, false);
        item->descriptionText->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        item->descriptionText->SetWrap(false);
        RectTransform* chance = UIStyle::AddRect(rect, "Chance", {ROW_SIZE.x * 0.5f - 110.0f, 0.0f}, {180.0f, ROW_SIZE.y});
        item->chanceText = AddText(chance, UITheme::TEXT_SIZE, CHANCE_INK, true);
        item->chanceText->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    });
}

struct List {
    PopUp popUp;
    RectTransform* rows = nullptr;
};

List BuildList(Transform* parent) {
    List list;
    list.popUp = BuildPopUp(parent, "LuckyDrawList", LIST_SIZE, "LUCKY_DRAW_LIST_TITLE");
    RectTransform* panel = list.popUp.panel;
    const float top = LIST_SIZE.y * 0.5f;
    RectTransform* header = UIStyle::AddRect(panel, "Header", {0.0f, top - 196.0f}, ROW_SIZE);
    RichText* prize = AddKeyLabel(UIStyle::AddRect(header, "Prize", {-90.0f, 0.0f}, {ROW_SIZE.x - 260.0f, ROW_SIZE.y}),
                                  "LUCKY_DRAW_LIST_PRIZE", UITheme::CAPTION_SIZE, UITheme::MUTED_INK, true);
    prize->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    RichText* chance = AddKeyLabel(UIStyle::AddRect(header, "Chance", {ROW_SIZE.x * 0.5f - 110.0f, 0.0f}, {180.0f, ROW_SIZE.y}),
                                   "LUCKY_DRAW_LIST_CHANCE", UITheme::CAPTION_SIZE, UITheme::MUTED_INK, true);
    chance->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);

    // The area has room for six rows of 84, 504 in all. Its centre is 470 - 238 - 252 = -20, so
    // its upper edge at 232 meets the header's lower edge (274 - 42), and its lower edge at -272
    // stays 64 above the top of the close button at -336.
    RectTransform* rows = UIStyle::AddRect(panel, "Rows", {0.0f, top - 238.0f - 3.0f * ROW_SIZE.y}, {ROW_SIZE.x, 6.0f * ROW_SIZE.y});
    auto* layout = rows->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    layout->SetChildControlWidth(true);
    // Row heights come from each row's LayoutElement. As heights are not force-expanded, a short
    // table keeps its rows at 84, packed at the top, instead of spreading them over the area.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    list.rows = rows;

    AdvancedButton* close = AddKeyButton(panel, LuckyDrawPrefab::LIST_CLOSE_BUTTON_NAME, {0.0f, -LIST_SIZE.y * 0.5f + 84.0f},
                                         {320.0f, 100.0f}, UITheme::ButtonKind::Secondary, "UI_CLOSE");
    list.popUp.overlay->closeButton = close;
    return list;
}

std::shared_ptr<AudioClip> LoadClip(const char* address) {
    AssetSystem& assets = Assets::System();
    if (!assets.HasLoader(AudioSystem::CLIP_TYPE)) AudioSystem::RegisterClipLoader(assets);
    return assets.LoadNow<AudioClip>(address).Shared();
}

void WireAnimator(LuckyDrawView& view, GameObject& machine) {
    AssetSystem& assets = Assets::System();
    if (!assets.HasLoader("AnimatorController")) AnimatorAssets::Register(assets);
    auto* animator = machine.AddComponent<Animator>();
    // Without the controller asset the animator is still added, so view.animator is set either
    // way.
    if (auto controller = assets.LoadNow<AnimatorController>(LuckyDrawPrefab::ANIMATOR_ADDRESS).Shared()) {
        animator->SetController(std::move(controller));
    }
    view.animator = animator;
    // Each result is pushed without a check, so a clip keeps the place of its cue: 0 crank, 1
    // tumble, 2 drop. Reordering ANIMATION_CLIPS changes which sound a cue plays.
    for (const char* address : ANIMATION_CLIPS) view.animationAudioClips.push_back(LoadClip(address));
    view.SFX_result = LoadClip(RESULT_CLIP);
}

// The logic on the screen's root: the rules, and each advert's requester pointing at its handler.
LuckyDrawController* BuildLogic(GameObject& object, LuckyDrawView& view) {
    auto* controller = object.AddComponent<LuckyDrawController>();
    // The account bar in Build is given this same asset, so a prize paid by the controller goes
    // into the record the bar works with.
    controller->playerAccountRecordAsset = &GameRecordAssets::Shared().playerAccountRecordAsset;
    controller->luckyDrawItemModels = LuckyDrawItemModel::LoadTable();
    auto* drawHandler = object.AddComponent<LuckyDrawAdsEventHandler>();
    drawHandler->luckyDrawController = controller;
    // The object carries two requesters of the same type, so a lookup by type could not tell them
    // apart. The view is therefore given a pointer to each, and each points at its own handler.
    auto* drawRequester = object.AddComponent<RewardedVideoAdsRequester>();
    drawRequester->rewardedVideoEventHandler = drawHandler;
    auto* doubleHandler = object.AddComponent<LuckyDrawDoubleRewardAdsEventHandler>();
    doubleHandler->luckyDrawController = controller;
    auto* doubleRequester = object.AddComponent<RewardedVideoAdsRequester>();
    doubleRequester->rewardedVideoEventHandler = doubleHandler;
    view.luckyDrawController = controller;
    view.adsRequester = drawRequester;
    view.doubleRewardAdsRequester = doubleRequester;
    return controller;
}

} // namespace

// `openButton` may be null; the screen is then built without an entry button. The returned parts
// are plain pointers into the new object and are of use only while it lives.
LuckyDrawPrefab::Parts LuckyDrawPrefab::Build(Scene& scene, Button* openButton) {
    Parts parts;
    GameObject* object = scene.CreateGameObject(OBJECT_NAME);
    object->SetActive(false); // wakes with every field set
    auto* root = object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(CANVAS_ORDER);

    RectTransform* content = UIStyle::AddStretched(root, "Content");
    auto* contentGroup = content->gameObject()->AddComponent<CanvasGroup>();
    // The motel at dusk under a night veil; it also catches the touches meant for the menu behind.
    auto* backdrop = UIStyle::AddStretched(content, "Backdrop")->gameObject()->AddComponent<Image>();
    backdrop->SetSprite(Sprite::Load((Assets::ContentDirFromEnvironment() / "art/title/background.png").string()));
    UIStyle::AddStretched(content, "Veil")->gameObject()->AddComponent<Image>()->SetColor(VEIL);
    Machine machine = BuildMachine(content);
    Card card = BuildCard(content);
    RectTransform* bar = UIStyle::AddRect(content, "ConsumableBarArea", {0.0f, 0.0f}, {1240.0f, 200.0f});
    // Anchored to the top-right corner, with the pivot in the middle of the top edge. At 1240 wide
    // around -650 the bar runs from 1270 to 30 left of that corner and hangs 200 down, whatever
    // the screen's width.
    bar->SetAnchorMin({1.0f, 1.0f});
    bar->SetAnchorMax({1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetAnchoredPosition({-650.0f, 0.0f});
    UIConsumableBarPrefab::Build(bar, &GameRecordAssets::Shared().playerAccountRecordAsset);
    // The back button hangs on the root and not on Content, so changes to the content's
    // CanvasGroup do not reach it.
    AdvancedButton* back = AddBackButton(root);

    // Built after the content and the back button, so that the pop-ups and their dimmers cover
    // both.
    Result result = BuildResult(root);
    List list = BuildList(root);

    auto* view = object->AddComponent<LuckyDrawView>();
    view->luckyDrawButton = card.draw;
    view->luckyDrawButtonImage = card.drawImage;
    view->remainingQuotaText = card.quota;
    view->doubleRewardButton = result.doubleButton;
    view->doubleRewardText = result.doubleText;
    view->doubleRewardAdsMark = result.doubleAdsMark;
    view->resultIconImage = result.icon;
    view->resultDescriptionText = result.description;
    view->resultUIOverlay = result.popUp.overlay;
    view->ballImage = machine.ball;
    view->screenCanvas = canvas;
    WireAnimator(*view, *machine.root->gameObject());
    parts.controller = BuildLogic(*object, *view);

    auto* luckyDraw = object->AddComponent<UILuckyDraw>();
    luckyDraw->canvas = canvas;
    luckyDraw->backButtonRectTransform = static_cast<RectTransform*>(back->transform());
    luckyDraw->contentCanvasGroup = contentGroup;
    luckyDraw->luckyDrawController = parts.controller;
    luckyDraw->luckyDrawListButton = card.list;
    luckyDraw->luckyDrawListItemParent = list.rows;
    luckyDraw->luckyDrawOverlay = list.popUp.overlay;
    luckyDraw->luckyDrawListItemPrefab = ListRowPrefab();
    auto* menu = object->AddComponent<UIMenuDefault>();
    menu->backButton = back;

    // Under the inactive root this wakes nothing yet. The pop-ups wake with everything else when
    // the root is switched on below, by which time their fields, closeButton included, are set.
    result.popUp.overlay->gameObject()->SetActive(true);
    list.popUp.overlay->gameObject()->SetActive(true);
    // On a button already awake the new component is enabled before its menu is assigned here,
    // which works because it reads the menu only at the click.
    if (openButton) openButton->gameObject()->AddComponent<LuckyDrawEntryButton>()->luckyDrawMenu = menu;
    object->SetActive(true);

    parts.view = view;
    parts.luckyDraw = luckyDraw;
    parts.menu = menu;
    parts.resultOverlay = result.popUp.overlay;
    parts.listOverlay = list.popUp.overlay;
    return parts;
}
