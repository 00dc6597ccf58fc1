/*
 * Records where the player is in a section and brings them back there. OnSubtitlePrepare leads to
 * Remember, which stores the line's ids with the text of CaptureStage; OnStoryEnded leads to
 * Forget. ChooseStart fetches the point with CurrentPoint, has UsableStart check it against the
 * story and the built scene, and passes a good one to Ask, whose answer runs RestoreStage or
 * Forget before the start callback. The scene's characters, locations, CGs and clips must be built
 * before ChooseStart, because the check looks them up there.
 */
#include "story/controller/StoryResumeController.h"

#include "dialogue/DialogueSystem.h"
#include "dialogue/database/Conversation.h"
#include "dialogue/database/DialogueEntry.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "records/StoryResumeRecordAsset.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneDialogueEvent.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/stage/CharacterCamera.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

using engine::Log;

void StoryResumeController::OnEnable() {
    lineConnection = StorySceneDialogueEvent::OnSubtitlePrepare().Subscribe([this](dialogue::Subtitle& line) {
        Remember(line);
    });
    // Subscribed before the scene controller, whose story-end handler writes the records:
    // the finished section's point is gone by then.
    storyEndedConnection = StorySceneFlowController::OnStoryEnded().Subscribe(
        [this](StorySceneFlowController*, const StoryEndedEventArgs&) { Forget(); });
}

void StoryResumeController::OnDisable() {
    lineConnection.Disconnect();
    storyEndedConnection.Disconnect();
}

// ---- Keeping the point -------------------------------------------------------------------

const StoryResumePoint* StoryResumeController::CurrentPoint() const {
    // The conditional yields a temporary copy of the id, and the reference keeps that copy alive
    // until the function returns.
    const std::optional<ChapterID>& section = storySceneController ? storySceneController->Context().chapterID
                                                                   : std::optional<ChapterID>();
    if (!recordAsset || !section) return nullptr;
    return recordAsset->StoryResumeRecord().GetResumePoint(*section);
}

void StoryResumeController::Remember(const dialogue::Subtitle& line) {
    // A line without a database entry has no ids to return to, so the earlier point stays.
    if (!recordAsset || !storySceneController || !line.dialogueEntry) return;
    // A line prepared after the story has ended must not bring back the point that Forget cleared.
    if (storySceneFlowController && storySceneFlowController->IsStoryEnded()) return;
    const std::optional<ChapterID>& section = storySceneController->Context().chapterID;
    if (!section) return;
    StoryResumePoint point;
    point.chapterID = *section;
    point.conversationID = line.dialogueEntry->conversationID;
    point.entryID = line.dialogueEntry->id;
    point.stage = CaptureStage().ToText();
    recordAsset->StoryResumeRecord().SetResumePoint(point);
}

void StoryResumeController::Forget() {
    const std::optional<ChapterID>& section = storySceneController ? storySceneController->Context().chapterID
                                                                   : std::optional<ChapterID>();
    if (recordAsset && section) recordAsset->StoryResumeRecord().ClearResumePoint(*section);
}

StoryStageSnapshot StoryResumeController::CaptureStage() const {
    StoryStageSnapshot snapshot;
    if (!storySceneController) return snapshot;
    const StorySceneController& scene = *storySceneController;
    if (scene.characterCamera) snapshot.characterIDs = scene.characterCamera->LastCharacterIDs();
    // Looks are taken from the scene's whole character table and not from characterIDs, so that a
    // look set while a character is off the stage is kept too.
    for (const auto& [id, character] : scene.StoryCharacters()) {
        snapshot.looks.push_back({id, character->CurrentOutlook(), character->CurrentExpression()});
    }
    snapshot.locationID = scene.LastLocationID();
    // The last CG asked for is on screen while it sits at the CG root (hidden ones are parked).
    if (const StoryCGBehaviour* cg = scene.GetCG(scene.LastCGId())) {
        // HideCG leaves the last id set, so the id alone does not tell whether the CG is showing.
        if (cg->transform()->LocalPosition() != scene.CGSpawnPosition()) snapshot.cgID = scene.LastCGId();
    }
    snapshot.musicClip = scene.Context().audio.PlayingMusic();
    return snapshot;
}

// ---- Starting ----------------------------------------------------------------------------

void StoryResumeController::ChooseStart(StartCallback start) {
    const StoryResumePoint* point = CurrentPoint();
    if (!point) {
        start(std::nullopt);
        return;
    }
    StoryStageSnapshot snapshot;
    std::string problem;
    std::optional<StartLine> line = UsableStart(*point, snapshot, problem);
    if (!line) {
        Log::Warning("The resume point of section " + point->chapterID.Identifier() + " cannot be used (" + problem +
                     "); the section starts from its first line.");
        // The warning above comes first because it reads the point, which must not be used once
        // the record has cleared it.
        Forget();
        start(std::nullopt);
        return;
    }
    Ask(std::move(*line), std::move(snapshot), std::move(start));
}

std::optional<StoryResumeController::StartLine> StoryResumeController::UsableStart(const StoryResumePoint& point,
                                                                                   StoryStageSnapshot& snapshot,
                                                                                   std::string& problem) const {
    // `snapshot` is filled as soon as the text reads, before the other checks, so the caller may
    // use it only when a line is returned.
    std::optional<StoryStageSnapshot> read = StoryStageSnapshot::FromText(point.stage, problem);
    if (!read) {
        problem = "its stage does not read: " + problem;
        return std::nullopt;
    }
    snapshot = std::move(*read);
    // The scene controller needs no test here or in MissingFromSection: ChooseStart gets this far
    // only with a point, and CurrentPoint gives none without a controller.
    const dialogue::Conversation* conversation =
        storySceneController->System().MasterDatabase().GetConversation(point.conversationID);
    if (!conversation || !conversation->GetDialogueEntry(point.entryID)) {
        problem = "the story has no line " + std::to_string(point.entryID) + " in conversation " +
                  std::to_string(point.conversationID);
        return std::nullopt;
    }
    problem = MissingFromSection(snapshot);
    if (!problem.empty()) return std::nullopt;
    return StartLine {conversation->Title(), point.entryID};
}

// Names the first thing the scene lacks, for the warning; an empty text means nothing is missing.
// With characterIDs {1, 4} and no character 4 built, the result is "no character 4".
std::string StoryResumeController::MissingFromSection(const StoryStageSnapshot& snapshot) const {
    const StorySceneController& scene = *storySceneController;
    for (int id : snapshot.characterIDs) {
        if (!scene.GetStoryCharacter(id)) return "no character " + std::to_string(id);
    }
    for (const StoryStageSnapshot::CharacterLook& look : snapshot.looks) {
        const StoryCharacterRuntimeObject* character = scene.GetStoryCharacter(look.characterID);
        if (!character) return "no character " + std::to_string(look.characterID);
        if (!character->GetOutlookModel(look.outlook)) return "no outlook " + look.outlook;
        if (!character->GetExpressionModel(look.expression)) return "no expression " + look.expression;
    }
    // A negative id means no location was visited, so there is nothing to look for; RestoreStage
    // makes the same test.
    if (snapshot.locationID >= 0 && !scene.GetLocation(snapshot.locationID)) {
        return "no location " + std::to_string(snapshot.locationID);
    }
    if (!snapshot.cgID.empty() && !scene.GetCG(snapshot.cgID)) return "no CG " + snapshot.cgID;
    if (!snapshot.musicClip.empty() && !scene.HasAudioClip(snapshot.musicClip)) return "no audio clip " + snapshot.musicClip;
    return {};
}

void StoryResumeController::Ask(StartLine line, StoryStageSnapshot snapshot, StartCallback start) {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) {
        // Without the app's dialogs nobody can be asked; the section starts over.
        Log::Warning("There is no dialog to ask whether to continue the section; it starts from its first line.");
        Forget();
        start(std::nullopt);
        return;
    }
    ask->SetDialogText(UIManager::GetLocalizedText(RESUME_CONFIRM_KEY));
    // The answer may come after this component is gone. The stage and the record are then left
    // alone, but `start` is still called.
    engine::WeakRef<StoryResumeController> self(this);
    ask->OnConfirmed.Subscribe([self, line, snapshot, start] {
        // The stage must be back before `start`, because the saved entry's commands run again on
        // top of it.
        if (StoryResumeController* resume = self.Get()) resume->RestoreStage(snapshot);
        start(line);
    }).Release();
    ask->OnCancelled.Subscribe([self, start] {
        if (StoryResumeController* resume = self.Get()) resume->Forget();
        start(std::nullopt);
    }).Release();
}

void StoryResumeController::RestoreStage(const StoryStageSnapshot& snapshot) {
    if (!storySceneController) return;
    StorySceneController& scene = *storySceneController;
    // Looks are set before ShowCharacters, so the figures already wear them when they are brought
    // on.
    for (const StoryStageSnapshot::CharacterLook& look : snapshot.looks) {
        scene.SetCharacterOutlook(look.outlook, look.characterID);
        scene.SetCharacterExpression(look.expression, look.characterID);
    }
    if (snapshot.locationID >= 0) scene.GoToLocation(snapshot.locationID);
    scene.ShowCharacters(snapshot.characterIDs);
    if (!snapshot.cgID.empty()) scene.ShowCG(snapshot.cgID);
    // When no clip is found under the saved name, the music is left as it is.
    if (const StoryAudioClip* clip = scene.GetAudioClip(snapshot.musicClip)) {
        if (engine::AudioClipPtr music = clip->Get()) scene.Context().audio.PlayMusic(music.get(), MUSIC_FADE_SECONDS);
    }
}
