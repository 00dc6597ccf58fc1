#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

// Keeps the child rectangle "SafeArea" of a canvas inside the device's safe area (clear
// of notches and rounded corners) by setting its anchors; everything placed under that
// child stays visible. Every helper registers itself in a shared list when created and
// leaves it when destroyed; only the first registered one watches the screen each
// frame and, when the safe area changes, re-applies every registered helper in the same
// frame. The canvas, its rectangle and the child are non-owning references to objects
// of the helper's own tree.
class SafeAreaCanvas : public engine::Component {
public:
    enum class ScreenOrientation { Landscape, Portrait };

    // Found when created.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    // The child rectangle named "SafeArea", or null when the canvas has none.
    engine::RectTransform* safeAreaTransform = nullptr;

    // Orientation changes are only watched on phones and tablets; tests may turn it on.
    static bool isMobilePlatform;

    // Sets the "SafeArea" child's anchors from the device's safe area and the canvas's
    // rectangle on the screen (nothing without the child).
    void ApplySafeArea();

    // The registered helpers, in registration order.
    static const std::vector<engine::WeakRef<SafeAreaCanvas>>& RegisteredHelpers();
    // What the watching helper saw last.
    static ScreenOrientation LastOrientation();
    static engine::Vector2 LastResolution();
    static engine::Rect LastSafeArea();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static ScreenOrientation CurrentOrientation();
    static void RecordScreen();
    void Register();
    void Unregister();
};
