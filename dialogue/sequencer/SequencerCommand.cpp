/*
 * Reads a running command's parameters on demand, converting the stored text at each call, and
 * returns its speaker and listener. Each getter checks the index first, so a negative or too large
 * one gives the default. The number getters share one trimming and parsing path that takes a text
 * only when the whole of it is a number, so "3s" gives the default.
 */
#include "dialogue/sequencer/SequencerCommand.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/StringUtil.h"

namespace dialogue {
namespace {

// A parameter as a value: without surrounding white space or a leading '+'.
std::string_view TrimParameter(std::string_view text) {
    text = engine::Trim(text);
    // std::from_chars accepts a minus sign but no plus, so "+5" has to become "5" here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

bool ReadDouble(std::string_view text, double& value) {
    text = TrimParameter(text);
    if (text.empty()) return false;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away, and it stops quietly at
    // trailing text, which the end check catches.
    return status == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

std::string SequencerCommand::GetParameter(int index, std::string_view defaultValue) const {
    if (index < 0 || index >= ParameterCount()) return std::string(defaultValue);
    return parameters_[static_cast<std::size_t>(index)];
}

int SequencerCommand::GetParameterAsInt(int index, int defaultValue) const {
    if (index < 0 || index >= ParameterCount()) return defaultValue;
    std::string_view text = TrimParameter(parameters_[static_cast<std::size_t>(index)]);
    int value = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2.7" stops at the point and 3000000000 overflows, so both go on to be read as a double.
    if (!text.empty() && status == std::errc() && end == text.data() + text.size()) return value;
    double number = 0.0;
    if (!ReadDouble(text, number)) return defaultValue;
    number = std::trunc(number);
    // Checked before the cast, since converting an out-of-range double to int is undefined;
    // 3000000000 ends here with the default.
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min()) return defaultValue;
    return static_cast<int>(number);
}

float SequencerCommand::GetParameterAsFloat(int index, float defaultValue) const {
    if (index < 0 || index >= ParameterCount()) return defaultValue;
    double number = 0.0;
    if (!ReadDouble(parameters_[static_cast<std::size_t>(index)], number)) return defaultValue;
    return static_cast<float>(number);
}

bool SequencerCommand::GetParameterAsBool(int index, bool defaultValue) const {
    if (index < 0 || index >= ParameterCount()) return defaultValue;
    std::string lower = engine::ToLower(TrimParameter(parameters_[static_cast<std::size_t>(index)]));
    if (lower == "true") return true;
    if (lower == "false") return false;
    double number = 0.0;
    if (ReadDouble(lower, number)) return number != 0.0;
    return defaultValue;
}

engine::GameObject* SequencerCommand::Speaker() const {
    // A weak_ptr that was never set also counts as expired, so the flag tells an untracked object,
    // returned as it is, from a destroyed one.
    if (speakerTracked_ && speakerLife_.expired()) return nullptr;
    return speaker_;
}

engine::GameObject* SequencerCommand::Listener() const {
    if (listenerTracked_ && listenerLife_.expired()) return nullptr;
    return listener_;
}

} // namespace dialogue
