/*
 * Gives the story's sequencer commands their shared lookups, parameter parsing and logging. The
 * lookups go from the running scene or the speaker to a clip or character, and give null when a
 * link is missing. The parsers return an optional, so a command can tell a rejected parameter from
 * a valid 0. Messages pass the dialogue debug level first, except those sent through WarnAlways.
 */
#include "story/commands/StorySequencerCommand.h"

#include <charconv>
#include <cmath>

#include "dialogue/sequencer/DialogueDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Format.h"
#include "engine/core/StringUtil.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/commands/StoryCommandNames.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"

StorySceneController* StorySequencerCommand::Controller() const {
    StorySceneController* controller = StorySceneController::Instance();
    // Sequencer fills {0} with the runtime name, so the command's word is {1} here, unlike in the
    // plain Format call of FindAudioClip.
    if (!controller) WarnIfDebug(Sequencer("{1}() needs a story scene, and none is running.", Word()));
    return controller;
}

const StorySceneAudio& StorySequencerCommand::Audio() { return StorySceneContext::Active().audio; }

engine::AudioClipPtr StorySequencerCommand::FindAudioClip(const std::string& name) const {
    const StorySceneController* controller = Controller();
    const StoryAudioClip* clip = controller ? controller->GetAudioClip(name) : nullptr;
    engine::AudioClipPtr loaded = clip ? clip->Get() : nullptr;
    // Without a scene this comes on top of Controller's own warning, which shows only when debug
    // warnings are on.
    if (!loaded) WarnAlways(engine::Format("{0}({1}) failed, cannot find audio clip.", Word(), name));
    return loaded;
}

std::optional<int> StorySequencerCommand::ParseShakeLevel(std::string_view text, bool anyCase) {
    // DEFAULT is tested only after this fails, that is, for text that is neither a listed name nor
    // a number from 0 to 2.
    if (std::optional<int> level = ParseEnum(text, StoryCommandNames::SHAKE_LEVEL, anyCase)) return level;
    const bool isDefault = anyCase ? engine::EqualsIgnoreCase(text, StoryCommandNames::DEFAULT_LEVEL)
                                   : text == StoryCommandNames::DEFAULT_LEVEL;
    if (isDefault) return static_cast<int>(CharacterVibrateType::Level::MEDIUM);
    return std::nullopt;
}

StoryCharacterRuntimeObject* StorySequencerCommand::SpeakerCharacter() const {
    engine::GameObject* speaker = Speaker();
    return speaker ? speaker->GetComponent<StoryCharacterRuntimeObject>() : nullptr;
}

void StorySequencerCommand::WarnIfDebug(const std::string& text) {
    if (dialogue::DialogueDebug::LogWarnings()) engine::Log::Warning(text);
}

void StorySequencerCommand::ErrorIfDebug(const std::string& text) {
    if (dialogue::DialogueDebug::LogErrors()) engine::Log::Error(text);
}

void StorySequencerCommand::InfoIfDebug(const std::string& text) {
    if (dialogue::DialogueDebug::LogInfo()) engine::Log::Info(text);
}

void StorySequencerCommand::WarnAlways(const std::string& text) { engine::Log::Warning(text); }

std::optional<int> StorySequencerCommand::ParseEnum(std::string_view text, std::span<const std::string_view> names,
                                                    bool anyCase) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (anyCase ? engine::EqualsIgnoreCase(text, names[i]) : text == names[i]) return static_cast<int>(i);
    }
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number within the list: with three names "2" gives 2, while "3",
    // "-1", "2x" and empty text give nothing.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && number >= 0 &&
        number < static_cast<int>(names.size())) {
        return number;
    }
    return std::nullopt;
}

std::optional<int> StorySequencerCommand::ParameterAsStrictInt(int index) const {
    if (index >= ParameterCount()) return std::nullopt;
    // Two different defaults agree only when the reader found a number.
    const int a = GetParameterAsInt(index, 0);
    const int b = GetParameterAsInt(index, 1);
    // When the reader falls back on its default, the two reads give 0 and 1 and differ; a real 7
    // is read as 7 both times.
    if (a != b) return std::nullopt;
    return a;
}
