/*
 * Turns spoken lines into rich text and shows them in a scrollable overlay. Lines arrive through
 * the subtitle event while the component is enabled; each is formatted once, with the language and
 * colours of that moment, and kept in a bounded queue. Here the text object is written only in
 * ShowLogPanel, so a line that arrives while the log is open appears at the next opening.
 * Scrolling moves the content's anchored y between 0, the oldest line, and Overflow(), the newest.
 */
#include "story/controls/StoryDialogueLogBehaviour.h"

#include <algorithm>

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/flow/Subtitle.h"
#include "dialogue/lua/VariableStore.h"
#include "dialogue/text/DialogueTextFormatter.h"
#include "dialogue/text/Localization.h"
#include "engine/core/Format.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controls/StoryControlKeys.h"
#include "ui/UIOverlay.h"

namespace {

// The player (1), the unset speaker (0 and below), the narrator and the system voice.
constexpr int FIRST_LOGGED_ID = 2;
constexpr int NARRATOR_ID = 998;
constexpr int SYSTEM_ID = 999;

} // namespace

dialogue::DialogueSystem& StoryDialogueLogBehaviour::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void StoryDialogueLogBehaviour::OnEnable() {
    spokenConnection = StorySceneDialogueEvent::OnSubtitleSpoken().Subscribe(
        [this](const dialogue::Subtitle& subtitle) { OnSubtitleSpoken(subtitle); });
}

// The handler captures this component, so it must not stay subscribed once the component is off.
void StoryDialogueLogBehaviour::OnDisable() { spokenConnection.Disconnect(); }

// One model serves several ids: characterID 5 with otherIDs 7 and 8 fills three keys. On a clash
// the later write wins. Until this has run, GetSpeakerColor answers nameColor for every id.
void StoryDialogueLogBehaviour::Start() {
    for (const auto& model : storyCharacterUIModels) {
        if (!model) continue;
        for (int other : model->otherIDs) characterModels[other] = model;
        characterModels[model->characterID] = model;
    }
}

bool StoryDialogueLogBehaviour::IsLogged(int speakerID) {
    return speakerID >= FIRST_LOGGED_ID && speakerID != NARRATOR_ID && speakerID != SYSTEM_ID;
}

Color32 StoryDialogueLogBehaviour::GetSpeakerColor(int id) const {
    auto found = characterModels.find(id);
    return found != characterModels.end() ? found->second->logTextColor : nameColor;
}

void StoryDialogueLogBehaviour::OnSubtitleSpoken(const dialogue::Subtitle& subtitle) {
    const int speaker = subtitle.speakerInfo.id;
    if (!IsLogged(speaker) || !subtitle.dialogueEntry) return;
    const std::string& language = dialogue::Localization::Language();
    const std::string name = System().Lua().Variables().ActorDisplayName(speaker, language);
    const std::string line = dialogue::DialogueTextFormatter::DialogueText(*subtitle.dialogueEntry, language);
    // The rule is stored in front of the entry it precedes, so the log never ends with one.
    std::string entry = isFirst ? std::string() : engine::Format(seperatorFormat, seperatorColor.ToHex());
    // The argument order is fixed by the placeholders: name {0}, line {1}, speaker colour {2},
    // line colour {3}.
    entry += engine::Format(dialogueLogFormat, name, line, GetSpeakerColor(speaker).ToHex(), subtitleColor.ToHex());
    // Dropping the oldest before adding keeps the size at MAX_ENTRIES: with 20 held, the 21st line
    // pushes out the first.
    if (entries.size() >= MAX_ENTRIES) entries.pop_front();
    entries.push_back(std::move(entry));
    isFirst = false;
}

std::string StoryDialogueLogBehaviour::AllText() const {
    std::string all;
    for (const std::string& entry : entries) all += entry;
    return all;
}

void StoryDialogueLogBehaviour::ShowLogPanel(UIOverlay* overlay) {
    // The text has to be set before scrolling, which measures the content's height.
    if (allLogText) allLogText->SetText(AllText());
    ScrollToNewest();
    // Update scrolls only for this overlay; passing null turns the wheel off.
    shownOverlay = overlay;
    if (overlay) overlay->Show(true);
}

// The content hangs from the top of the view; it is moved directly rather than through
// normalised positions, which mean nothing while the overlay is still scaling in.
void StoryDialogueLogBehaviour::ScrollToNewest() {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return;
    // Without a rebuild the height read by Overflow() could still be that of the previous text.
    engine::LayoutRebuilder::Rebuild(*content);
    scrollRect->SetVelocity({0.0f, 0.0f});
    // Content 900 high in a view of 600 is raised by 300, which brings its last line to the bottom
    // edge.
    content->SetAnchoredPosition({content->AnchoredPosition().x, Overflow()});
}

float StoryDialogueLogBehaviour::Overflow() const {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    const auto* view = scrollRect ? dynamic_cast<const engine::RectTransform*>(scrollRect->transform()) : nullptr;
    if (!content || !view) return 0.0f;
    // Content shorter than the view gives 0, so it stays at the top; this also keeps the upper
    // bound of the clamp in Update from falling below its lower one.
    return std::max(0.0f, content->GetRect().height - view->GetRect().height);
}

// The wheel scrolls the log while its overlay is the top one.
void StoryDialogueLogBehaviour::Update() {
    if (!scrollRect || !shownOverlay || !shownOverlay->IsTopOverlay()) return;
    const float notches = StoryControlKeys::WheelDelta();
    engine::RectTransform* content = scrollRect->Content();
    if (notches == 0.0f || !content) return;
    engine::Vector2 position = content->AnchoredPosition();
    // A positive delta moves towards older lines: from y 300 one notch gives 180. One notch the
    // other way would give 420, held at 300 if that is the overflow.
    position.y = std::clamp(position.y - notches * WHEEL_STEP, 0.0f, Overflow());
    scrollRect->SetVelocity({0.0f, 0.0f});
    content->SetAnchoredPosition(position);
}
