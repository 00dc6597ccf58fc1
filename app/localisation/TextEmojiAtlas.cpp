/*
 * Makes sure the default sprite atlas exists, loading it from the icon folder and checking the two
 * required icons by name.
 */
#include "app/localisation/TextEmojiAtlas.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

bool TextEmojiAtlas::EnsureRegistered() {
    using engine::SpriteAtlas;
    // An atlas already registered is accepted as it is; its icons are not checked.
    if (SpriteAtlas::Get(SpriteAtlas::DEFAULT_ATLAS)) return true;
    const std::string folder = (engine::Assets::ContentDirFromEnvironment() / ICON_FOLDER).string();
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::LoadFolder(folder);
    bool complete = true;
    for (const char* icon : {"Diamond", "Coin"}) {
        if (!atlas->Find(icon)) {
            engine::Log::Warning("The text icon \"" + std::string(icon) + "\" is missing from " + folder);
            complete = false;
        }
    }
    // Registered even when incomplete, so the icons that did load still show.
    if (atlas->Count() > 0) SpriteAtlas::Register(SpriteAtlas::DEFAULT_ATLAS, atlas);
    return complete;
}
