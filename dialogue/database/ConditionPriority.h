#pragma once

#include <string_view>

namespace dialogue {

// Which links the conversation flow tries first: every link of the highest priority
// group whose destination is valid is offered before any link of a lower group.
enum class ConditionPriority { Low = 0, BelowNormal = 1, Normal = 2, AboveNormal = 3, High = 4 };

// "Low", "BelowNormal", "Normal", "AboveNormal", "High".
const char* ConditionPriorityName(ConditionPriority priority);

// The exact names above; anything else (including empty text) is Normal.
ConditionPriority ParseConditionPriority(std::string_view text);

} // namespace dialogue
