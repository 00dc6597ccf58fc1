/*
 * Runs a timed advert as a small state machine around showing_: ShowRewarded sets it, Update
 * counts remaining_ down, and Finish clears it, starts the cooldown and raises one of the two
 * outcomes. The countdown, the close button and skip mode all end in Finish. The overlay is built
 * once, then hidden and shown again for later adverts. The launch mode is one value for the whole
 * process, separate from each instance's own mode; nothing here copies one into the other.
 */
#include "economy/HouseAdvert.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// A function-local static is initialised on first use, so the mode can be read or set at any time,
// even during static initialisation.
HouseAdvert::Mode& LaunchModeValue() {
    static HouseAdvert::Mode mode = HouseAdvert::Mode::Ready;
    return mode;
}

// The asset system's root wins, then the environment's; the last resort is "content" relative to
// the working directory.
std::string ContentFile(const char* relative) {
    std::filesystem::path root = Assets::System().ContentRoot();
    if (root.empty()) root = Assets::ContentDirFromEnvironment();
    if (root.empty()) root = "content";
    return (root / relative).string();
}

} // namespace

std::optional<HouseAdvert::Mode> HouseAdvert::ParseMode(std::string_view text) {
    if (text == "ready") return Mode::Ready;
    if (text == "unavailable") return Mode::Unavailable;
    if (text == "skip") return Mode::Skip;
    return std::nullopt;
}

HouseAdvert::Mode HouseAdvert::LaunchMode() { return LaunchModeValue(); }

void HouseAdvert::SetLaunchMode(Mode launchMode) { LaunchModeValue() = launchMode; }

bool HouseAdvert::IsRewardedReady() const {
    return mode != Mode::Unavailable && !showing_ && Time::UnscaledTime() >= readyAt_;
}

void HouseAdvert::ShowRewarded() {
    // A request that comes too early is dropped without raising any outcome, so callers need to
    // ask IsRewardedReady first.
    if (!IsRewardedReady()) return;
    showing_ = true;
    if (mode == Mode::Skip) {
        // The outcome is left to the next Update, so the caller's own code finishes before any
        // listener runs.
        skipPending_ = true;
        return;
    }
    if (!overlay_) BuildOverlay();
    remaining_ = COUNTDOWN_SECONDS;
    // SecondsLeft reads showing_ and remaining_, so both must be set before this; the overlay then
    // appears with the full count.
    RefreshCountdown();
    overlay_->SetActive(true);
}

// Rounded up, so 4.2 shows 5 and 0.3 still shows 1; 0 is not shown while time is left.
int HouseAdvert::SecondsLeft() const { return showing_ ? static_cast<int>(std::ceil(std::max(remaining_, 0.0f))) : 0; }

void HouseAdvert::Close() {
    // Without this test, a call with no advert running would raise a skipped outcome and restart
    // the cooldown.
    if (showing_) Finish(false);
}

void HouseAdvert::Awake() {
    if (!AdvertService::Current()) AdvertService::SetCurrent(this);
}

void HouseAdvert::OnDestroy() {
    if (AdvertService::Current() == this) AdvertService::SetCurrent(nullptr);
}

void HouseAdvert::Update() {
    if (!showing_) return;
    // Must come before the countdown: skip mode leaves remaining_ at 0, so counting down would
    // report the advert as completed.
    if (skipPending_) {
        Finish(false);
        return;
    }
    remaining_ -= Time::UnscaledDeltaTime();
    if (remaining_ <= 0.0f) {
        Finish(true);
        return;
    }
    RefreshCountdown();
}

void HouseAdvert::RefreshCountdown() {
    if (countdown_) countdown_->SetText(Format(UIManager::GetLocalizedText("HOUSE_ADVERT_COUNTDOWN"), SecondsLeft()));
}

void HouseAdvert::Finish(bool completed) {
    showing_ = false;
    skipPending_ = false;
    remaining_ = 0.0f;
    // An advert that ends at 10.0 seconds lets the next one start from 12.0.
    readyAt_ = Time::UnscaledTime() + COOLDOWN_SECONDS;
    if (overlay_) overlay_->SetActive(false);
    // Listeners run last, when the state is already reset. One that asks for another advert
    // straight away is refused by the cooldown just set.
    if (completed) {
        OnRewardedCompleted.Invoke();
    } else {
        OnRewardedSkipped.Invoke();
    }
}

void HouseAdvert::BuildOverlay() {
    // Built inactive so that it wakes whole when first shown.
    overlay_ = gameObject()->CreateChild(CANVAS_NAME);
    overlay_->SetActive(false);
    overlay_->AddComponent<RectTransform>();
    overlay_->AddComponent<Canvas>()->SetSortOrder(CANVAS_ORDER);
    Transform* canvas = overlay_->transform();

    // The backdrop takes every touch, so nothing behind the advert can be pressed.
    RectTransform* backdrop = UIStyle::AddStretched(canvas, "Backdrop");
    backdrop->gameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(24, 18, 40));
    RectTransform* art = UIStyle::AddStretched(canvas, "Art");
    auto* picture = art->gameObject()->AddComponent<Image>(Sprite::Load(ContentFile("art/title/background.png")));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    RectTransform* heart = UIStyle::AddRect(canvas, "Heart", {310.0f, 155.0f}, {220.0f, 200.0f});
    auto* heartImage = heart->gameObject()->AddComponent<Image>(Sprite::Load(ContentFile("art/title/heart.png")));
    heartImage->SetPreserveAspect(true);
    heartImage->SetRaycastTarget(false);

    RectTransform* band = UIStyle::AddRect(canvas, "Band", {0.0f, -390.0f}, {1920.0f, 300.0f});
    band->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);
    RectTransform* title = UIStyle::AddRect(band, "Title", {0.0f, 70.0f}, {1600.0f, 110.0f});
    UIStyle::AddLabel(title, UIManager::GetLocalizedText("HOUSE_ADVERT_TITLE"), UITheme::SCREEN_TITLE_SIZE,
                      UIStyle::ON_ACCENT, true);
    RectTransform* line = UIStyle::AddRect(band, "Line", {0.0f, -10.0f}, {1600.0f, 70.0f});
    UIStyle::AddLabel(line, UIManager::GetLocalizedText("HOUSE_ADVERT_LINE"), UITheme::TEXT_SIZE, UIStyle::ON_ACCENT);
    RectTransform* countdown = UIStyle::AddRect(band, "Countdown", {0.0f, -90.0f}, {1600.0f, 60.0f});
    // Left empty here, because ShowRewarded fills it in before the overlay is shown.
    countdown_ = UIStyle::AddLabel(countdown, "", UITheme::CAPTION_SIZE, UIStyle::ACCENT_SOFT);

    RectTransform* label = UIStyle::AddRect(canvas, "Label", {-820.0f, 480.0f}, {220.0f, 70.0f});
    UIStyle::AddRoundedImage(label, UIStyle::DIM, 24);
    UIStyle::AddLabel(label, UIManager::GetLocalizedText("HOUSE_ADVERT_LABEL"), UITheme::CAPTION_SIZE,
                      UIStyle::ON_ACCENT);
    Button* close = UIStyle::AddButton(canvas, "CloseButton", {760.0f, 470.0f}, {300.0f, UITheme::TOUCH_HEIGHT},
                                       UIStyle::SECONDARY, UIManager::GetLocalizedText("UI_CLOSE"), UIStyle::INK);
    closeClick_ = close->OnClick().Subscribe([this] { Close(); });
}
