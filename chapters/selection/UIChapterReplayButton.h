#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/ChapterID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace dialogue {
class TextTable;
}
namespace engine {
class Button;
class RichText;
} // namespace engine

// A chapter's replay state: "CHAPTER_REPLAY_ENABLED" once its replay is unlocked, else
// "CHAPTER_REPLAY_DISABLED" with the button pressable (pressing is the way to unlock).
// The information button beside it explains replays in a notice while this is enabled.
// Fields are non-owning references into the button's own tree.
class UIChapterReplayButton : public engine::Component {
public:
    static constexpr const char* REPLAY_ENABLED_KEY = "CHAPTER_REPLAY_ENABLED";
    static constexpr const char* REPLAY_DISABLED_KEY = "CHAPTER_REPLAY_DISABLED";
    static constexpr const char* MORE_INFO_KEY = "CHAPTER_REPLAY_MORE_INFO";

    // Settings.
    engine::Button* replayButton = nullptr;
    engine::Button* moreInfoButton = nullptr;
    engine::RichText* replayText = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;

    void Initialise(ChapterID chapterID);
    void SetButton(bool isUnlock);
    // Matches ChapterSelectionController::OnChapterReplayUnlock: the replay of this
    // button's chapter has just been paid for.
    void OnChapterReplayUnlockHandler(ChapterID chapterID);

    const std::optional<ChapterID>& Chapter() const { return chapterID_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Localised(std::string_view key) const;

    std::optional<ChapterID> chapterID_;
    engine::Connection moreInfoConnection;
};
