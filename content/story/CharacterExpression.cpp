/*
 * Looks up expression names by number and the animator hash that goes with them. The enum
 * overloads forward to the int ones, so the range check sits in one place.
 */
#include "content/story/CharacterExpression.h"

#include <array>
#include <string_view>

#include "engine/animator/Animator.h"

namespace {

// Indexed by the value of ExpressionType, so the order must match it: 4 gives Angry_01.
constexpr std::array<std::string_view, 14> EXPRESSION_NAMES {
    "Normal", "Happy_01", "Happy_02", "Sad",    "Angry_01", "Angry_02", "Shock",
    "Think",  "Smile",    "Shy_01",   "Shy_02", "Shy_03",   "Mute",     "Scary"};

} // namespace

std::string CharacterExpression::GetExpression(ExpressionType type) { return GetExpression(static_cast<int>(type)); }

std::string CharacterExpression::GetExpression(int type) {
    if (type < 0 || type >= static_cast<int>(EXPRESSION_NAMES.size())) return {};
    return std::string(EXPRESSION_NAMES[static_cast<std::size_t>(type)]);
}

int CharacterExpression::GetAnimatorHash(ExpressionType type) { return GetAnimatorHash(static_cast<int>(type)); }

int CharacterExpression::GetAnimatorHash(int type) {
    if (GetExpression(type).empty()) return -1;
    // Computed once, on the first call with a valid type.
    static const int hash = engine::Animator::StringToHash("expression");
    return hash;
}
