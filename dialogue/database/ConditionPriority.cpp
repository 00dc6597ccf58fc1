/*
 * Converts link priorities to and from case-sensitive names, so each named value survives a round
 * trip.
 */
#include "dialogue/database/ConditionPriority.h"

namespace dialogue {

const char* ConditionPriorityName(ConditionPriority priority) {
    switch (priority) {
    case ConditionPriority::Low: return "Low";
    case ConditionPriority::BelowNormal: return "BelowNormal";
    case ConditionPriority::Normal: return "Normal";
    case ConditionPriority::AboveNormal: return "AboveNormal";
    case ConditionPriority::High: return "High";
    }
    // Reached only by a value outside the named ones, such as a cast 7.
    return "Normal";
}

ConditionPriority ParseConditionPriority(std::string_view text) {
    if (text == "Low") return ConditionPriority::Low;
    if (text == "BelowNormal") return ConditionPriority::BelowNormal;
    if (text == "AboveNormal") return ConditionPriority::AboveNormal;
    if (text == "High") return ConditionPriority::High;
    // Takes "Normal" itself as well as unknown text, so "high" gives Normal, not High.
    return ConditionPriority::Normal;
}

} // namespace dialogue
