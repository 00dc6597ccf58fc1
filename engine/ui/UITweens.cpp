/*
 * Builds tweens for common widget properties by handing Tweens::To a getter, a setter, the end
 * value and the duration. No start value is passed; the current one is reachable only through the
 * getter. The lambdas hold a reference to the component and do not keep it alive, so the last
 * argument, the component's address, must name the same object they capture.
 */
#include "engine/ui/UITweens.h"

#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {

ValueTweenPtr<float> FillAmount(Image& image, float end, float duration) {
    return To([&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); }, end, duration,
              &image);
}

// Writes the whole colour, alpha included, so a Fade running on the same graphic writes the same
// alpha and the later write of a frame wins.
ValueTweenPtr<Color> ColorTo(Graphic& graphic, Color end, float duration) {
    return To([&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, end, duration,
              &graphic);
}

ValueTweenPtr<float> Fade(Graphic& graphic, float end, float duration) {
    return To([&graphic] { return graphic.Alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, end, duration,
              &graphic);
}

ValueTweenPtr<float> Fade(CanvasGroup& group, float end, float duration) {
    return To([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, end, duration, &group);
}

ValueTweenPtr<float> SliderValue(Slider& slider, float end, float duration) {
    return To([&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); }, end, duration, &slider);
}

ValueTweenPtr<Vector2> AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return To([&rect] { return rect.AnchoredPosition(); }, [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, end,
              duration, &rect);
}

ValueTweenPtr<Vector2> SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return To([&rect] { return rect.SizeDelta(); }, [&rect](Vector2 s) { rect.SetSizeDelta(s); }, end, duration, &rect);
}

} // namespace engine::Tweens
