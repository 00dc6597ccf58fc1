#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "dialogue/flow/ConversationModel.h"
#include "dialogue/flow/ConversationState.h"
#include "dialogue/sequencer/Sequencer.h"

namespace dialogue {

class DialogueSystem;

// Runs one conversation from its start entry to its end: shows lines on the system's
// panel, plays their sequences, shows response menus, and raises the system's events.
// Owned by the DialogueSystem, which makes one per started conversation.
//
// Continue and Choose calls that arrive while the controller is busy with a step (a
// Continue() command at time 0, a panel that answers from inside ShowSubtitle) are
// queued and run, in order, when that step has finished; a skip that continues every
// line therefore walks the conversation in a loop, not by recursion. Stop acts at once,
// also from inside an event handler: the step that raised the event sees the end and
// goes no further.
class ConversationController {
public:
    ConversationController(DialogueSystem& system, const Conversation& conversation);
    ~ConversationController();

    // Raises the start event, opens the panel and enters the start entry; or, given an
    // entry of this conversation, shows that entry again (Revisit) and goes on from it.
    void Start(const DialogueEntry* resumeAt = nullptr);
    void Continue();
    void Choose(Response response);
    void Stop();
    // Moves on when the sequence of an entry that shows no line has finished; the system
    // calls it after every sequencer step.
    void CheckSilentSequence();

    bool IsActive() const { return phase_ != Phase::Ended; }
    bool IsShowingMenu() const { return phase_ == Phase::Menu; }
    const ConversationState* State() const { return state_.get(); }
    const std::vector<Response>& MenuResponses() const { return menu_; }
    const Conversation& GetConversation() const { return model_.GetConversation(); }

private:
    // Waiting: the sequence of an entry that shows no line is still playing.
    enum class Phase { Starting, Line, Waiting, Menu, Moving, Ended };

    void Run(std::function<void()> action);
    void GoTo(std::unique_ptr<ConversationState> state);
    void ShowLine();
    SequenceContext LineContext() const;
    void PlaySilent();
    void EndSilent();
    void EndLine();
    void AfterLine();
    void ShowMenu();
    void TakeResponse(const Response& response);
    void End();

    DialogueSystem* system_;
    ConversationModel model_;
    std::unique_ptr<ConversationState> state_;
    std::vector<Response> menu_;
    SequenceHandle lineSequence_ = 0;
    // Counts the states entered, so that a queued continue knows which state it was for.
    std::uint64_t step_ = 0;
    int silentSteps_ = 0;
    Phase phase_ = Phase::Starting;
    bool busy_ = false;
    std::deque<std::function<void()>> queued_;
};

} // namespace dialogue
