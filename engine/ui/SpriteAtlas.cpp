/*
 * Maps names to shared sprites, fills such a map from a folder of images, and keeps a process-wide
 * table of atlases by name. The table shares ownership, so an atlas stays alive while registered;
 * Get hands out a bare pointer that adds no ownership.
 */
#include "engine/ui/SpriteAtlas.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<SpriteAtlas>>& Registry() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    return atlases;
}

} // namespace

void SpriteAtlas::Add(const std::string& name, std::shared_ptr<Sprite> sprite) {
    // Null is ignored, leaving any earlier sprite of that name in place; otherwise the new one
    // replaces it.
    if (sprite) sprites_[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(const std::string& folder) {
    auto atlas = std::make_shared<SpriteAtlas>();
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        Log::Error("Could not read the sprite folder \"" + folder + "\": " + error.message());
        // Callers get an empty atlas here, not null.
        return atlas;
    }
    for (const auto& entry : it) {
        // The comparison is case-sensitive, so "a.PNG" is skipped.
        if (entry.path().extension() != ".png") continue;
        if (auto sprite = Sprite::Load(entry.path().string())) {
            std::string name = entry.path().stem().string();
            sprite->SetName(name);
            atlas->Add(name, sprite);
        }
    }
    return atlas;
}

void SpriteAtlas::Register(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas) {
    Registry()[atlasName] = std::move(atlas);
}

void SpriteAtlas::Unregister(const std::string& atlasName) { Registry().erase(atlasName); }

SpriteAtlas* SpriteAtlas::Get(const std::string& atlasName) {
    auto it = Registry().find(atlasName);
    return it == Registry().end() ? nullptr : it->second.get();
}

} // namespace engine
