#pragma once

#include <string>
#include <string_view>

class UIController;

// The scene-wide entrance to the user interface: the scene's UIController and the one
// lookup of fixed, localised texts.
class UIManager {
public:
    // The cached controller; when none is cached or the cached one is gone (its scene was
    // unloaded), the first active UIController of the loaded scenes, cached. Null when no
    // scene has one.
    static UIController* Instance();

    // The text of `key` in the UI text table for the dialogue runtime's current language.
    // A missing key (or a scene without controller or table) gives the key itself.
    static std::string GetLocalizedText(std::string_view key);

    // Logs, once per caller, that `caller` found no UIController in the loaded scenes.
    static void WarnNoController(std::string_view caller);
};
