/*
 * Holds the game's sequencer command words in one fixed array, built on first use; Contains
 * searches it by exact match and DeclareIn declares each word in a registry.
 */
#include "tools/StoryCommandWords.h"

#include <algorithm>
#include <string>

#include "dialogue/sequencer/SequencerCommandRegistry.h"

const std::array<std::string_view, StoryCommandWords::COUNT>& StoryCommandWords::All() {
    // COUNT has to match the list: one word too many does not compile, but one too few leaves an
    // empty word at the end, which DeclareIn would declare as well.
    static const std::array<std::string_view, COUNT> words = {
        "CameraAnimation",  "CameraCharacterZoomIn", "CameraCharacterZoomOut", "CameraFadeIn",
        "CameraFadeOut",    "CameraFilter",          "CameraVibrate",          "CharacterTalk",
        "CharacterVibrate", "GoToLocation",          "HideCG",                 "HideComics",
        "HideItem",         "PerspectiveChange",     "PlayMusic",              "PlaySFX",
        "SetCharacterExpression", "SetCharacterOutlook", "ShowCG",             "ShowCharacters",
        "ShowComics",       "ShowItem",              "StopMusic",
    };
    return words;
}

bool StoryCommandWords::Contains(std::string_view word) {
    const auto& words = All();
    return std::find(words.begin(), words.end(), word) != words.end();
}

void StoryCommandWords::DeclareIn(dialogue::SequencerCommandRegistry& registry) {
    for (std::string_view word : All()) registry.DeclareWord(std::string(word));
}
