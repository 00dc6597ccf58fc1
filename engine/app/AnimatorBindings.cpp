/*
 * Connects the animator to components of the render and UI libraries by storing a setter for each
 * property name in AnimatorProperties. The setters come from PropertyOf, which finds the component
 * on the target and passes the floats on. Engine::Start runs this before it loads the first scene,
 * so the names are known by then.
 */
#include "engine/app/AnimatorBindings.h"

#include <span>

#include "engine/animator/AnimatorAssets.h"
#include "engine/animator/AnimatorProperties.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

Color ColorOf(std::span<const float> v) { return Color{v[0], v[1], v[2], v[3]}; }

// A property written to one component type; a missing component is reported as false.
template <typename T, typename Write>
AnimatorProperty PropertyOf(int components, Write write) {
    // The component is looked up on every write rather than kept, so one added or removed between
    // writes is noticed. The false marks the property as not discrete, so it interpolates.
    return {components, false, [write](GameObject& target, std::span<const float> values) {
                T* component = target.GetComponent<T>();
                if (component) write(*component, values);
                return component != nullptr;
            }};
}

} // namespace

void RegisterAnimatorBindings() {
    AnimatorAssets::Register(Assets::System());
    // The count given must cover the highest index the writer reads: 1 for v[0], 4 for ColorOf,
    // which reads v[0] to v[3].
    AnimatorProperties::Register("CanvasGroup.alpha", PropertyOf<CanvasGroup>(1, [](CanvasGroup& group, auto v) {
        group.SetAlpha(v[0]);
    }));
    AnimatorProperties::Register("Graphic.color", PropertyOf<Graphic>(4, [](Graphic& graphic, auto v) {
        graphic.SetColor(ColorOf(v));
    }));
    AnimatorProperties::Register("Graphic.alpha", PropertyOf<Graphic>(1, [](Graphic& graphic, auto v) {
        graphic.SetAlpha(v[0]);
    }));
    AnimatorProperties::Register("SpriteRenderer.color",
                                 PropertyOf<SpriteRenderer>(4, [](SpriteRenderer& renderer, auto v) {
                                     renderer.SetColor(ColorOf(v));
                                 }));
    AnimatorProperties::Register("RectTransform.anchoredPosition",
                                 PropertyOf<RectTransform>(2, [](RectTransform& rect, auto v) {
                                     rect.SetAnchoredPosition({v[0], v[1]});
                                 }));
}

} // namespace engine
