/*
 * Puts a location's background picture and tint on a sprite renderer. SetLocation must come before
 * DecodeAhead, which works on the model remembered there and does nothing without one.
 */
#include "story/controller/StoryLocationRuntimeObject.h"

#include "content/story/StoryLocationModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The renderer has no materials; a location's material name picks a tint instead.
bool MaterialTint(const std::string& name, engine::Color& tint) {
    // The match is exact, and `tint` is written only when a name is known.
    if (name == "Night") {
        tint = engine::Color::FromBytes(150, 160, 210);
        return true;
    }
    if (name == "Dusk") {
        tint = engine::Color::FromBytes(255, 210, 180);
        return true;
    }
    if (name == "Default") {
        tint = engine::Color::White();
        return true;
    }
    return false;
}

} // namespace

void StoryLocationRuntimeObject::DecodeAhead() const {
    if (location) location->BackgroundSprite().DecodeAhead();
}

void StoryLocationRuntimeObject::SetLocation(const StoryLocationModel& model) {
    // The model is kept by pointer, so it must outlive this object.
    location = &model;
    if (!backgroundSpriteRenderer) {
        engine::Log::Warning("Location " + gameObject()->Name() + " has no background renderer.");
        return;
    }
    backgroundSpriteRenderer->SetSprite(model.BackgroundSprite().Get());
    // A model without a material name leaves the renderer's colour as it is, with no warning.
    if (model.BgMaterial().empty()) return;
    engine::Color tint;
    if (MaterialTint(model.BgMaterial(), tint)) {
        backgroundSpriteRenderer->SetColor(tint);
    } else {
        engine::Log::Warning("Location " + model.LocationName() + " names the unknown material \"" + model.BgMaterial() +
                             "\"; it keeps the plain background.");
    }
}
