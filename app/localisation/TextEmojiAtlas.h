#pragma once

// The icons rich texts draw inline (<sprite="TextEmoji" name="Diamond">): every picture of
// the content folder art/ui/icons/ (drawn as SVG in data/art/ui/icons/), registered as the
// sprite atlas "TextEmoji" for the rest of the run. Texts of the UI table use "Diamond"
// and "Coin"; a scene that shows such texts registers the atlas while it is built.
class TextEmojiAtlas {
public:
    static constexpr const char* ICON_FOLDER = "art/ui/icons";

    // Loads and registers the atlas unless a "TextEmoji" atlas is registered already
    // (tests and tools may register their own). Returns false, logged, when the icons
    // are missing; texts then leave the icons out.
    static bool EnsureRegistered();
};
