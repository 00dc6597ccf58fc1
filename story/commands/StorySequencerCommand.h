#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/sequencer/SequencerCommand.h"

#include "engine/audio/AudioClip.h"

class StoryCharacterRuntimeObject;
class StorySceneAudio;
class StorySceneController;

// The base of the game's own sequencer commands: the story scene they drive, the speaker's
// character, enumeration parameters read by name (or number), and the diagnostics in the
// runtime's voice ("Parlance: Sequencer: ..."), gated by the dialogue runtime's debug level.
// Every game command acts in Start and finishes there, also after a rejected parameter,
// so a bad command never holds a line up.
class StorySequencerCommand : public dialogue::SequencerCommand {
public:
    static constexpr const char* RUNTIME_NAME = "Parlance";

protected:
    // The active story scene; null (with a warning naming the command) when none runs.
    StorySceneController* Controller() const;
    // Where the story's music and sound go (the active story context's audio).
    static const StorySceneAudio& Audio();
    // The scene's audio clip of that name, loaded; null with the warning
    // "<word>(<name>) failed, cannot find audio clip." when there is none.
    engine::AudioClipPtr FindAudioClip(const std::string& name) const;
    // A shake level by name (SMALL, MEDIUM, LARGE, or DEFAULT for MEDIUM) or number.
    static std::optional<int> ParseShakeLevel(std::string_view text, bool anyCase);
    // The speaker object of the line and its character component (either may be null).
    StoryCharacterRuntimeObject* SpeakerCharacter() const;

    // "{0}: Sequencer: " + the text, with {0} = "Parlance" and {1}, {2}, ... = the values.
    template <typename... Args>
    static std::string Sequencer(const std::string& text, const Args&... values);

    static void WarnIfDebug(const std::string& text);
    static void ErrorIfDebug(const std::string& text);
    static void InfoIfDebug(const std::string& text);
    static void WarnAlways(const std::string& text);

    // A member of an enumeration by name (`anyCase`: letter case ignored) or by number.
    static std::optional<int> ParseEnum(std::string_view text, std::span<const std::string_view> names, bool anyCase);
    // The parameter as a whole integer, or nothing when it is not a number.
    std::optional<int> ParameterAsStrictInt(int index) const;
};

#include "engine/core/Format.h"

template <typename... Args>
std::string StorySequencerCommand::Sequencer(const std::string& text, const Args&... values) {
    return engine::Format("{0}: Sequencer: " + text, std::string(RUNTIME_NAME), values...);
}
