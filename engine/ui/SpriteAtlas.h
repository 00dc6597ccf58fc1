#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Named sprites under one atlas name, for rich-text icons: <sprite="TextEmoji"
// name="Diamond"> looks up the atlas "TextEmoji" and its sprite "Diamond". Atlases are
// registered by name for the whole run (the content loader registers the game's); a
// registry lookup gives a stable pointer or null.
class SpriteAtlas {
public:
    void Add(const std::string& name, std::shared_ptr<Sprite> sprite);
    // The sprite, or null.
    std::shared_ptr<Sprite> Find(const std::string& name) const;
    std::size_t Count() const { return sprites_.size(); }

    // Every PNG of a folder as a sprite named after its file (without ".png"). An
    // unreadable folder or file is logged and skipped.
    static std::shared_ptr<SpriteAtlas> LoadFolder(const std::string& folder);

    static void Register(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas);
    static void Unregister(const std::string& atlasName);
    static SpriteAtlas* Get(const std::string& atlasName);
    // The atlas used by sprite tags that name none.
    static constexpr const char* DEFAULT_ATLAS = "TextEmoji";

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
