#include "ui/dialogue/UITypewriterEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "ui/dialogue/ReadingSettings.h"

using namespace engine;

namespace {

// Frame times such as 0.1 s are not exact in binary; without the nudge 0.3 s × 10 per
// second would floor to 2 characters instead of 3.
constexpr double STEP_TOLERANCE = 1e-4;

} // namespace

void UITypewriterEffect::Awake() {
    if (!text) text = gameObject()->GetComponent<RichText>();
}

void UITypewriterEffect::OnEnable() {
    if (!followsTextSpeedSetting) return;
    ChangeSpeed(ReadingSettings::CharactersPerSecond());
    textSpeedConnection_ = ReadingSettings::OnChanged().Subscribe([this] { ChangeSpeed(ReadingSettings::CharactersPerSecond()); });
}

void UITypewriterEffect::OnDisable() { textSpeedConnection_ = {}; }

void UITypewriterEffect::ChangeSpeed(float newCharactersPerSecond) {
    if (newCharactersPerSecond == charactersPerSecond) return;
    charactersPerSecond = newCharactersPerSecond;
    if (!playing_) return;
    if (charactersPerSecond <= 0.0f) {
        Finish();
        return;
    }
    // The clock restarts where the shown characters would have been reached at the new speed.
    elapsed_ = static_cast<double>(visible_) / charactersPerSecond;
}

void UITypewriterEffect::StartTyping(std::string markup) {
    if (!text) text = gameObject()->GetComponent<RichText>();
    markup_ = TypewriterMarkup(std::move(markup));
    elapsed_ = 0.0;
    playing_ = true;
    startFrame_ = Time::FrameCount();
    onBegin_.Invoke();
    if (charactersPerSecond <= 0.0f || markup_.CharacterCount() == 0) {
        Finish();
        return;
    }
    Show(0);
}

void UITypewriterEffect::Stop() {
    if (!playing_) return;
    Finish();
}

float UITypewriterEffect::Progress() const {
    int total = markup_.CharacterCount();
    return total == 0 ? 1.0f : static_cast<float>(visible_) / static_cast<float>(total);
}

void UITypewriterEffect::Update() {
    // The frame that started the line shows it empty; time counts from the next one.
    if (!playing_ || Time::FrameCount() == startFrame_) return;
    elapsed_ += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    int due = static_cast<int>(std::floor(elapsed_ * charactersPerSecond + STEP_TOLERANCE));
    if (due >= markup_.CharacterCount()) {
        Finish();
        return;
    }
    if (due > visible_) {
        Show(due);
        onCharacter_.Invoke(visible_);
    }
}

void UITypewriterEffect::Show(int visible) {
    visible_ = visible;
    if (text) text->SetText(markup_.Partial(visible));
}

void UITypewriterEffect::Finish() {
    Show(markup_.CharacterCount());
    playing_ = false;
    onEnd_.Invoke();
}
