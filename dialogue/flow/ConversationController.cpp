#include "dialogue/flow/ConversationController.h"

#include "dialogue/DialogueSystem.h"
#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/Format.h"
#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {
// Entries without a line or a menu that may follow one another in one step.
constexpr int MAX_SILENT_STEPS = 256;
} // namespace

ConversationController::ConversationController(DialogueSystem& system, const Conversation& conversation)
    : system_(&system), model_(system, conversation) {}

ConversationController::~ConversationController() = default;

void ConversationController::Run(std::function<void()> action) {
    if (busy_) {
        queued_.push_back(std::move(action));
        return;
    }
    // Should a handler throw, the controller still takes calls afterwards.
    struct Idle {
        ConversationController* self;
        ~Idle() {
            self->busy_ = false;
            self->queued_.clear();
        }
    } idle{this};
    busy_ = true;
    action();
    while (!queued_.empty()) {
        std::function<void()> next = std::move(queued_.front());
        queued_.pop_front();
        next();
    }
}

void ConversationController::Start(const DialogueEntry* resumeAt) {
    Run([this, resumeAt] {
        const Conversation& conversation = model_.GetConversation();
        system_->OnConversationStart().Invoke(conversation);
        if (!IsActive()) return;
        if (IDialogueUI* ui = system_->DialogueUI()) ui->Open();
        std::unique_ptr<ConversationState> first =
            resumeAt ? model_.Revisit(*resumeAt) : model_.Enter(*conversation.StartEntry(), {}, true);
        if (!IsActive()) return;
        GoTo(std::move(first));
    });
}

void ConversationController::Continue() {
    // A continue is meant for the state shown when it was asked for; one that waited in
    // the queue while the flow moved on does not skip the next line.
    std::uint64_t step = step_;
    Run([this, step] {
        if (step != step_) return;
        if (phase_ == Phase::Waiting) {
            EndSilent();
        } else if (phase_ == Phase::Line) {
            EndLine();
        } else {
            return;
        }
        if (phase_ == Phase::Ended) return;
        AfterLine();
    });
}

void ConversationController::CheckSilentSequence() {
    if (phase_ != Phase::Waiting || system_->GetSequencer().IsPlaying(lineSequence_)) return;
    std::uint64_t step = step_;
    Run([this, step] {
        if (step != step_ || phase_ != Phase::Waiting) return;
        EndSilent();
        AfterLine();
    });
}

void ConversationController::Choose(Response response) {
    Run([this, response = std::move(response)] {
        if (phase_ != Phase::Menu) {
            DialogueDebug::Warning("Parlance: a response was chosen while no response menu shows; ignored");
            return;
        }
        if (response.destinationEntry == nullptr) return;
        if (IDialogueUI* ui = system_->DialogueUI()) ui->HideResponses();
        menu_.clear();
        if (phase_ != Phase::Menu) return;
        TakeResponse(response);
    });
}

void ConversationController::Stop() {
    // Not queued: a handler that stops the conversation (or starts another one) must find
    // it ended when it returns. Every step checks for the end after raising an event.
    if (phase_ == Phase::Ended) return;
    if (phase_ == Phase::Waiting) EndSilent();
    if (phase_ == Phase::Line) EndLine();
    if (phase_ == Phase::Menu) {
        if (IDialogueUI* ui = system_->DialogueUI()) ui->HideResponses();
        menu_.clear();
    }
    End();
}

void ConversationController::GoTo(std::unique_ptr<ConversationState> state) {
    if (phase_ == Phase::Ended) return;
    state_ = std::move(state);
    ++step_;
    if (state_->showsLine) {
        silentSteps_ = 0;
        ShowLine();
        return;
    }
    // Entries that show nothing and lead to each other would otherwise loop for ever.
    if (++silentSteps_ > MAX_SILENT_STEPS) {
        DialogueDebug::Error(engine::Format(
            "Parlance: conversation {0} went through {1} entries without a line or a menu (a loop?); stopped",
            state_->subtitle.ConversationID(), MAX_SILENT_STEPS));
        End();
        return;
    }
    PlaySilent();
}

SequenceContext ConversationController::LineContext() const {
    const Subtitle& subtitle = state_->subtitle;
    SequenceContext context;
    context.speaker = subtitle.speakerInfo.Object();
    context.listener = subtitle.listenerInfo.Object();
    context.speakerLife = subtitle.speakerInfo.transformLife;
    context.listenerLife = subtitle.listenerInfo.transformLife;
    context.speakerTracked = context.speaker != nullptr;
    context.listenerTracked = context.listener != nullptr;
    context.endSeconds = system_->GetSettings().subtitleTiming.EndSeconds(subtitle.formattedText);
    context.origin = engine::Format("conversation {0}, entry {1}", subtitle.ConversationID(), subtitle.EntryID());
    return context;
}

void ConversationController::PlaySilent() {
    phase_ = Phase::Moving;
    const std::string& sequence = state_->subtitle.sequence;
    if (engine::IsBlank(sequence, " \t\r\n;")) {
        AfterLine();
        return;
    }
    SequenceHandle handle = system_->GetSequencer().Play(sequence, LineContext());
    if (phase_ == Phase::Ended) return;
    if (system_->GetSequencer().IsPlaying(handle)) {
        // The flow goes on when the sequence has finished (DialogueSystem::Update checks).
        phase_ = Phase::Waiting;
        lineSequence_ = handle;
        silentSteps_ = 0;
        return;
    }
    AfterLine();
}

void ConversationController::EndSilent() {
    phase_ = Phase::Moving;
    system_->GetSequencer().Stop(lineSequence_);
    lineSequence_ = 0;
}

void ConversationController::ShowLine() {
    phase_ = Phase::Line;
    Subtitle& subtitle = state_->subtitle;
    system_->EntryStatuses().MarkDisplayed(subtitle.ConversationID(), subtitle.EntryID());
    system_->OnConversationLine().Invoke(subtitle);
    if (phase_ != Phase::Line) return;
    if (IDialogueUI* ui = system_->DialogueUI()) ui->ShowSubtitle(subtitle);
    if (phase_ != Phase::Line) return;
    lineSequence_ = system_->GetSequencer().Play(subtitle.sequence, LineContext());
}

void ConversationController::EndLine() {
    if (phase_ != Phase::Line) return;
    phase_ = Phase::Moving;
    // Required commands of the line run now, before the next line starts.
    system_->GetSequencer().Stop(lineSequence_);
    lineSequence_ = 0;
    if (IDialogueUI* ui = system_->DialogueUI()) ui->HideSubtitle(state_->subtitle);
    system_->OnConversationLineEnd().Invoke(state_->subtitle);
}

void ConversationController::AfterLine() {
    if (phase_ == Phase::Ended) return;
    phase_ = Phase::Moving;
    if (state_->HasNPCResponse()) {
        Response next = state_->npcResponses.front();
        TakeResponse(next);
    } else if (state_->HasPCResponses()) {
        const std::vector<Response>& responses = state_->pcResponses;
        // A lone response with nothing to show (such as another conversation's start
        // entry) is taken at once, as is any lone response when menus are not forced.
        bool lone = responses.size() == 1 && responses.front().enabled;
        bool blank = lone && engine::IsBlank(responses.front().formattedText, engine::SPACES_AND_LINE_BREAKS);
        if (lone && (blank || !system_->GetSettings().alwaysForceResponseMenu)) {
            Response only = responses.front();
            TakeResponse(only);
        } else {
            ShowMenu();
        }
    } else {
        End();
    }
}

void ConversationController::ShowMenu() {
    phase_ = Phase::Menu;
    silentSteps_ = 0;
    menu_ = state_->pcResponses;
    system_->OnConversationResponseMenu().Invoke(menu_);
    if (phase_ != Phase::Menu) return;
    for (const Response& response : menu_) {
        if (response.destinationEntry == nullptr) continue;
        system_->EntryStatuses().MarkOffered(response.destinationEntry->conversationID, response.destinationEntry->id);
    }
    if (IDialogueUI* ui = system_->DialogueUI()) ui->ShowResponses(state_->subtitle, menu_);
}

void ConversationController::TakeResponse(const Response& response) {
    phase_ = Phase::Moving;
    std::unique_ptr<ConversationState> next = model_.Enter(*response.destinationEntry, response.via);
    if (phase_ == Phase::Ended) return; // an execute handler stopped the conversation
    GoTo(std::move(next));
}

void ConversationController::End() {
    if (phase_ == Phase::Ended) return;
    phase_ = Phase::Ended;
    queued_.clear();
    if (IDialogueUI* ui = system_->DialogueUI()) ui->Close();
    system_->FinishConversation(this);
    system_->OnConversationEnd().Invoke(model_.GetConversation());
}

} // namespace dialogue
