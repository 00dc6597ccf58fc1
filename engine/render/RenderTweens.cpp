/*
 * Builds tweens for sprites, texts and cameras by handing To a getter, a setter, an end value and
 * a duration. The lambdas hold the object by reference, so it must be alive whenever they run.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tweens/Tweens.h"

namespace engine::Tweens {

ValueTweenPtr<float> Fade(SpriteRenderer& sprite, float end, float duration) {
    // The setter reads the colour afresh, so red, green or blue changed during the fade is kept.
    return To<float>([&sprite] { return sprite.GetColor().a; },
                     [&sprite](float a) { sprite.SetColor(sprite.GetColor().WithAlpha(a)); }, end, duration, &sprite);
}

ValueTweenPtr<Color> ColorTo(SpriteRenderer& sprite, Color end, float duration) {
    // Writes alpha too, so alongside a Fade of the same sprite the later write wins.
    return To<Color>([&sprite] { return sprite.GetColor(); }, [&sprite](Color c) { sprite.SetColor(c); }, end,
                     duration, &sprite);
}

ValueTweenPtr<float> Fade(Text& text, float end, float duration) {
    return To<float>([&text] { return text.GetColor().a; }, [&text](float a) { text.SetAlpha(a); }, end, duration,
                     &text);
}

ValueTweenPtr<float> OrthoSize(Camera& camera, float end, float duration) {
    return To<float>([&camera] { return camera.OrthographicSize(); },
                     [&camera](float size) { camera.SetOrthographicSize(size); }, end, duration, &camera);
}

} // namespace engine::Tweens
