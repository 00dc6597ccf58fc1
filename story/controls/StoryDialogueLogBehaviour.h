#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/story/Color32.h"
#include "content/story/StoryCharacterUIModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UIOverlay;
namespace dialogue {
class DialogueSystem;
struct Subtitle;
} // namespace dialogue
namespace engine {
class RichText;
class ScrollRect;
} // namespace engine

// The dialogue log: the last MAX_ENTRIES lines of the scene, each the speaker's name in
// the speaker's colour over the line, with a thin rule between lines. The player, the
// narrator, the system voice and anything below id 2 are left out. ShowLogPanel writes
// the log into `allLogText` and opens the overlay that holds it, scrolled to the newest
// line; the mouse wheel scrolls it while it is open.
//
// The UI models are content shared for the run; the text, the scroll view and the
// runtime are not owned. The entries go with the scene.
class StoryDialogueLogBehaviour : public engine::Component {
public:
    static constexpr std::size_t MAX_ENTRIES = 20;
    static constexpr const char* dialogueLogFormat = "<color=#{2}>{0}</color><br><color=#{3}>{1}</color><br>";
    static constexpr const char* seperatorFormat =
        "<color=#{0}>---------------------------------------------------------------</color><br>";
    // Canvas units one wheel notch scrolls.
    static constexpr float WHEEL_STEP = 120.0f;

    // Settings.
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    engine::RichText* allLogText = nullptr;
    Color32 nameColor {0xF2, 0xC9, 0xDC, 0xFF};
    Color32 subtitleColor {0xFF, 0xFF, 0xFF, 0xFF};
    Color32 seperatorColor {0xFF, 0xFF, 0xFF, 0x40};
    // The view around `allLogText`; null: the overlay does not scroll.
    engine::ScrollRect* scrollRect = nullptr;
    // Null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void ShowLogPanel(UIOverlay* overlay);
    Color32 GetSpeakerColor(int id) const;
    // Whether a line of this speaker goes into the log.
    static bool IsLogged(int speakerID);

    // Adds a line that has ended (the scene's OnSubtitleSpoken).
    void OnSubtitleSpoken(const dialogue::Subtitle& subtitle);
    const std::deque<std::string>& Entries() const { return entries; }
    std::string AllText() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    dialogue::DialogueSystem& System() const;
    void ScrollToNewest();
    // How far the content reaches below the view.
    float Overflow() const;

    std::map<int, std::shared_ptr<const StoryCharacterUIModel>> characterModels;
    std::deque<std::string> entries;
    bool isFirst = true;
    UIOverlay* shownOverlay = nullptr;
    engine::Connection spokenConnection;
};
