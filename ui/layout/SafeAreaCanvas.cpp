/*
 * Maps the device's safe area to anchors on a child of each canvas. Awake registers the helper,
 * finds its child and applies the area once; after that the helper at the front of the shared list
 * compares the screen with one shared record each frame and re-applies the live helpers when the
 * safe area differs. The list holds weak references, so dead entries are pruned before its front
 * or its emptiness is relied on.
 */
#include "ui/layout/SafeAreaCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

namespace {

constexpr const char* SAFE_AREA_NAME = "SafeArea";

// The screen as it was last seen; one record serves all helpers, so a new front helper goes on
// from it.
struct ScreenRecord {
    SafeAreaCanvas::ScreenOrientation orientation = SafeAreaCanvas::ScreenOrientation::Landscape;
    engine::Vector2 resolution;
    engine::Rect safeArea;
};

ScreenRecord& Record() {
    static ScreenRecord record;
    return record;
}

std::vector<engine::WeakRef<SafeAreaCanvas>>& Helpers() {
    static std::vector<engine::WeakRef<SafeAreaCanvas>> helpers;
    return helpers;
}

// Drops helpers that were destroyed without unregistering (their scene went at once).
void Prune() {
    auto& helpers = Helpers();
    helpers.erase(std::remove_if(helpers.begin(), helpers.end(), [](const auto& ref) { return ref.Get() == nullptr; }),
                  helpers.end());
}

// Where a pixel lies along the canvas, from 0 to 1; pixels beyond an edge clamp to that edge, and
// a canvas without size gives 0 instead of dividing by it.
float Fraction(float value, float origin, float size) {
    return size <= 0.0f ? 0.0f : std::clamp((value - origin) / size, 0.0f, 1.0f);
}

} // namespace

#if defined(__ANDROID__) || defined(GAME_MOBILE)
bool SafeAreaCanvas::isMobilePlatform = true;
#else
bool SafeAreaCanvas::isMobilePlatform = false;
#endif

// Returns the shared list itself, not a copy, so it changes as helpers come and go.
const std::vector<engine::WeakRef<SafeAreaCanvas>>& SafeAreaCanvas::RegisteredHelpers() {
    Prune();
    return Helpers();
}

SafeAreaCanvas::ScreenOrientation SafeAreaCanvas::LastOrientation() { return Record().orientation; }
engine::Vector2 SafeAreaCanvas::LastResolution() { return Record().resolution; }
engine::Rect SafeAreaCanvas::LastSafeArea() { return Record().safeArea; }

SafeAreaCanvas::ScreenOrientation SafeAreaCanvas::CurrentOrientation() {
    return engine::Screen::Width() >= engine::Screen::Height() ? ScreenOrientation::Landscape
                                                               : ScreenOrientation::Portrait;
}

void SafeAreaCanvas::RecordScreen() {
    Record() = {CurrentOrientation(), engine::Screen::Size(), engine::Screen::SafeArea()};
}

void SafeAreaCanvas::Awake() {
    // The first helper of an empty list records the screen it starts on.
    Prune();
    // Has to precede Register, which would make the list non-empty.
    if (Helpers().empty()) RecordScreen();
    Register();
    canvas = gameObject()->GetComponent<engine::Canvas>();
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    safeAreaTransform = nullptr;
    for (engine::Transform* child : transform()->Children()) {
        if (child->gameObject()->Name() != SAFE_AREA_NAME) continue;
        safeAreaTransform = dynamic_cast<engine::RectTransform*>(child);
        break;
    }
    ApplySafeArea();
}

// Keeps a helper in the list once, so a repeated call neither duplicates nor moves it.
void SafeAreaCanvas::Register() {
    for (const auto& helper : Helpers()) {
        if (helper.Get() == this) return;
    }
    Helpers().emplace_back(this);
}

void SafeAreaCanvas::Unregister() {
    auto& helpers = Helpers();
    helpers.erase(std::remove_if(helpers.begin(), helpers.end(),
                                 [this](const auto& ref) { return ref.Get() == this || ref.Get() == nullptr; }),
                  helpers.end());
}

void SafeAreaCanvas::OnDestroy() { Unregister(); }

void SafeAreaCanvas::ApplySafeArea() {
    if (safeAreaTransform == nullptr || rectTransform == nullptr) return;
    // The canvas's rectangle in screen pixels: the canvas is letterboxed, so it need not
    // start at the screen's corner.
    const engine::Vector2 screen = engine::Screen::Size();
    const engine::Rect canvasRect = rectTransform->CanvasRect();
    engine::Vector2 origin = canvasRect.Min();
    engine::Vector2 size = canvasRect.Size();
    if (canvas != nullptr) {
        // The corner is a position and needs the full mapping to the screen, while the size only
        // needs the scale.
        origin = canvas->Scaler().CanvasToScreen(origin, screen);
        size = size * canvas->Scaler().ScaleFactor(screen);
    }
    const engine::Rect safe = engine::Screen::SafeArea();
    // With a canvas starting at x 100 and 800 wide, a safe area from 140 to 960 gives 40 / 800 =
    // 0.05 here and 860 / 800, clamped to 1, for the maximum.
    safeAreaTransform->SetAnchorMin({Fraction(safe.x, origin.x, size.x), Fraction(safe.y, origin.y, size.y)});
    safeAreaTransform->SetAnchorMax(
        {Fraction(safe.x + safe.width, origin.x, size.x), Fraction(safe.y + safe.height, origin.y, size.y)});
}

void SafeAreaCanvas::Update() {
    Prune();
    // When the front helper goes, the next in line takes over the watching.
    if (Helpers().empty() || Helpers().front().Get() != this) return;
    ScreenRecord& record = Record();
    // On other platforms the orientation stays as RecordScreen stored it; a square screen counts
    // as landscape.
    if (isMobilePlatform && CurrentOrientation() != record.orientation) {
        record.orientation = CurrentOrientation();
        record.resolution = engine::Screen::Size();
    }
    if (!(engine::Screen::SafeArea() == record.safeArea)) {
        record.safeArea = engine::Screen::SafeArea();
        // Copy: applying never registers, but keep the loop safe anyway.
        std::vector<engine::WeakRef<SafeAreaCanvas>> helpers = Helpers();
        for (const auto& helper : helpers) {
            if (SafeAreaCanvas* live = helper.Get()) live->ApplySafeArea();
        }
    }
    if (!(engine::Screen::Size() == record.resolution)) record.resolution = engine::Screen::Size();
}
