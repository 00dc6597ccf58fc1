#include "story/controller/StoryTranscript.h"

#include <utility>

#include "dialogue/DialogueManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "story/controller/StorySceneDialogueEvent.h"

dialogue::DialogueSystem& StoryTranscript::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

void StoryTranscript::Awake() {
    file.open(path, std::ios::out | (append ? std::ios::app : std::ios::trunc));
    if (!file) Fail();
}

// One error for the run, which then ends with a failure status: a designer's script
// must not take a missing transcript for a quiet story.
void StoryTranscript::Fail() {
    if (failed) return;
    failed = true;
    engine::Log::Error("The story transcript " + path + " cannot be written.");
    if (engine::SceneManager* scenes = engine::SceneManager::Instance()) scenes->ReportRunFailure();
}

void StoryTranscript::OnEnable() {
    dialogue::DialogueSystem& system = System();
    lineConnection = system.OnConversationLine().Subscribe([this](dialogue::Subtitle& subtitle) {
        Write(subtitle.speakerInfo.name + ": " + subtitle.formattedText);
    });
    menuConnection = system.OnConversationResponseMenu().Subscribe([this](std::vector<dialogue::Response>& responses) {
        offered.clear();
        for (const dialogue::Response& response : responses) {
            offered.push_back({response.formattedText, response.enabled, response.destinationEntry});
        }
    });
    executeConnection = system.OnExecute().Subscribe([this](const dialogue::DialogueEntry& entry) { OnExecute(entry); });
    endConnection = system.OnConversationEnd().Subscribe([this](const dialogue::Conversation& conversation) {
        OnConversationEnd(conversation);
    });
    finishConnection = StorySceneDialogueEvent::OnConversationFinish().Subscribe(
        [this](StorySceneDialogueEvent*, const ConversationFinishEventArgs& args) {
            finished = true;
            Write("FINISHED: " + args.conversationTitle);
        });
}

void StoryTranscript::OnDisable() {
    lineConnection.Disconnect();
    menuConnection.Disconnect();
    executeConnection.Disconnect();
    endConnection.Disconnect();
    finishConnection.Disconnect();
}

// After FINISHED nothing more is written; a conversation cut off is STOPPED, and one that
// ended elsewhere than at its last entry (no section's end) is END.
void StoryTranscript::OnConversationEnd(const dialogue::Conversation& conversation) {
    if (std::exchange(finished, false)) return;
    Write((System().IsStoppingConversation() ? "STOPPED: " : "END: ") + conversation.Title());
}

void StoryTranscript::OnExecute(const dialogue::DialogueEntry& entry) {
    if (offered.empty()) return;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (offered[i].destination != &entry) continue;
        std::string line = "MENU: ";
        for (std::size_t j = 0; j < offered.size(); ++j) {
            if (j > 0) line += " | ";
            line += std::to_string(j + 1) + ") " + offered[j].text + (offered[j].enabled ? "" : " (disabled)");
        }
        line += " => " + std::to_string(i + 1);
        offered.clear();
        Write(line);
        return;
    }
}

void StoryTranscript::Write(const std::string& line) {
    if (failed) return;
    file << line << '\n';
    file.flush();
    if (!file) Fail();
}
