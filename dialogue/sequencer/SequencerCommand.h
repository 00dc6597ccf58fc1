#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace dialogue {

class Sequencer;

// One running command of a sequence. The sequencer makes a new object for every command
// it starts (through the word's factory in the SequencerCommandRegistry), hands it its
// parameters and the line's speaker and listener objects, calls Start, then Update every
// frame until the command calls Finish. A command that acts at once calls Finish inside
// Start. The command keeps its parameters for its own life only.
class SequencerCommand {
public:
    virtual ~SequencerCommand() = default;

    // The command's time has come.
    virtual void Start() = 0;
    // Every sequencer step after the one that started it, until it finishes.
    virtual void Update(float /*deltaSeconds*/) {}
    // The sequence was stopped (its line ended) before this command finished; a command
    // that runs over frames jumps to its end state here.
    virtual void OnStopped() {}

    // Tells the sequencer that the command is done.
    void Finish() { finished_ = true; }
    bool IsFinished() const { return finished_; }

    // The i-th parameter as written, or the default when there are fewer parameters.
    std::string GetParameter(int index, std::string_view defaultValue = {}) const;
    // The i-th parameter read as a number: decimal integers, or decimals truncated toward
    // zero ("2.7" is 2); the default when it is missing or not a number.
    int GetParameterAsInt(int index, int defaultValue = 0) const;
    float GetParameterAsFloat(int index, float defaultValue = 0.0f) const;
    // "true" / "false" in any letter case, or a number (non-zero is true); else the default.
    bool GetParameterAsBool(int index, bool defaultValue = false) const;
    const std::vector<std::string>& Parameters() const { return parameters_; }
    int ParameterCount() const { return static_cast<int>(parameters_.size()); }

    // The object bound to the line's speaking actor, or nullptr when none is bound (or it
    // has been destroyed since); likewise the listener.
    engine::GameObject* Speaker() const;
    engine::GameObject* Listener() const;

    const std::string& Word() const { return word_; }
    // The sequencer that runs this command (for commands that play further sequences).
    Sequencer* GetSequencer() const { return sequencer_; }
    // The id of the sequence this command belongs to.
    unsigned long long SequenceHandle() const { return sequence_; }

private:
    friend class Sequencer;

    std::string word_;
    std::vector<std::string> parameters_;
    engine::GameObject* speaker_ = nullptr;
    engine::GameObject* listener_ = nullptr;
    std::weak_ptr<void> speakerLife_;
    std::weak_ptr<void> listenerLife_;
    bool speakerTracked_ = false;
    bool listenerTracked_ = false;
    Sequencer* sequencer_ = nullptr;
    unsigned long long sequence_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
};

} // namespace dialogue
