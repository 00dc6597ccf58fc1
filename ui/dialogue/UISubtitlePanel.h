#pragma once

#include <string>

#include "dialogue/flow/Subtitle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class RichText;
} // namespace engine

class UITypewriterEffect;

// The line part of the dialogue panel: the speaker's name on its name plate and the line
// typed out by the typewriter. A line without a speaker name (narration) hides the name
// plate. `continueIndicator` shows once the line has typed out, as the hint that a tap
// goes on. The widgets are configured fields in the panel's tree, not owned.
class UISubtitlePanel : public engine::Component {
public:
    // Configured fields.
    // What is shown while a line is up (the panel's own object when not set).
    engine::GameObject* panel = nullptr;
    engine::GameObject* namePlate = nullptr;
    engine::RichText* speakerNameText = nullptr;
    engine::RichText* subtitleText = nullptr;
    UITypewriterEffect* typewriter = nullptr;
    engine::GameObject* continueIndicator = nullptr;

    // Shows the line: name, then the text typed from its first character.
    void ShowSubtitle(const dialogue::Subtitle& subtitle);
    // Shows the line with its whole text at once (a line kept above a response menu).
    void ShowSubtitleComplete(const dialogue::Subtitle& subtitle);
    void HideSubtitle();
    bool IsShowing() const { return showing_; }
    const dialogue::Subtitle& CurrentSubtitle() const { return subtitle_; }

    bool IsTyping() const;
    // Fast-forward: the whole line shows now.
    void FinishTyping();

    // The name shown for a speaker: its display name in the current language.
    static std::string SpeakerName(const dialogue::Subtitle& subtitle);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetName(const dialogue::Subtitle& subtitle);
    void SetIndicator(bool on);

    dialogue::Subtitle subtitle_;
    bool showing_ = false;
    engine::Connection typedOut_;
};
