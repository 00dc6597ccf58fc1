#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/dialogue/TypewriterMarkup.h"

namespace engine {
class RichText;
}

// Reveals a rich text character by character at `charactersPerSecond`, on the RichText of
// its own object (or `text` when set). Tags take no time and the markup is never broken:
// what is not shown yet is laid out but transparent (TypewriterMarkup), so the line keeps
// its final wrapping while it types, and the finished text is the original markup.
//
// Timing: StartTyping shows no character; from the next frame on, each frame adds its
// (scaled, unless useUnscaledTime) delta time, and after t seconds floor(t × speed)
// characters show. Stop() fast-forwards: the whole text shows at once and OnEnd is raised.
// A speed of 0 or less shows the whole text at once. Disabling the object stops typing
// where it is; it goes on when enabled again.
//
// With `followsTextSpeedSetting`, the speed is the player's text speed (ReadingSettings),
// read when enabled and followed while enabled: a change mid-line goes on from the
// characters already shown at the new speed (instant shows the rest at once).
class UITypewriterEffect : public engine::Component {
public:
    // Configured fields.
    engine::RichText* text = nullptr;
    float charactersPerSecond = 30.0f;
    bool useUnscaledTime = false;
    bool followsTextSpeedSetting = false;

    // Starts revealing `markup` from its first character.
    void StartTyping(std::string markup);
    // A new speed that counts on from what already shows; 0 or less finishes the line now.
    void ChangeSpeed(float newCharactersPerSecond);
    // Shows the whole text now (fast-forward); raises OnEnd when it was typing.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Characters shown / characters in the text (tags excluded).
    int VisibleCharacters() const { return visible_; }
    int TotalCharacters() const { return markup_.CharacterCount(); }
    // 0..1; an empty text counts as complete.
    float Progress() const;
    const std::string& FullText() const { return markup_.Full(); }

    // Raised when typing starts, for every step that shows more characters, and when the
    // whole text shows (by itself or by Stop).
    engine::Event<>& OnBegin() { return onBegin_; }
    engine::Event<int>& OnCharacter() { return onCharacter_; }
    engine::Event<>& OnEnd() { return onEnd_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(int visible);
    void Finish();

    TypewriterMarkup markup_;
    bool playing_ = false;
    int visible_ = 0;
    double elapsed_ = 0.0;
    long startFrame_ = -1;

    engine::Connection textSpeedConnection_;
    engine::Event<> onBegin_;
    engine::Event<int> onCharacter_;
    engine::Event<> onEnd_;
};
