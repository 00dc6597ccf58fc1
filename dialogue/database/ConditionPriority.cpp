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
    return "Normal";
}

ConditionPriority ParseConditionPriority(std::string_view text) {
    if (text == "Low" || text == "0") return ConditionPriority::Low;
    if (text == "BelowNormal" || text == "1") return ConditionPriority::BelowNormal;
    if (text == "AboveNormal" || text == "3") return ConditionPriority::AboveNormal;
    if (text == "High" || text == "4") return ConditionPriority::High;
    return ConditionPriority::Normal;
}

} // namespace dialogue
