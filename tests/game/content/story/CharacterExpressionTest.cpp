/*
 * Checks how CharacterExpression turns an expression number into a display name and an animator
 * parameter hash. Names differ by type, while the hash is the same for the valid types tested,
 * since it identifies the parameter and not its value.
 */
#include <gtest/gtest.h>

#include "content/story/CharacterExpression.h"
#include "engine/animator/Animator.h"

using Type = CharacterExpression::ExpressionType;

TEST(CharacterExpressionTest, EveryStandardTypeHasItsName) {
    const std::pair<Type, const char*> names[] = {
        {Type::NORMAL, "Normal"},   {Type::HAPPY_01, "Happy_01"}, {Type::HAPPY_02, "Happy_02"},
        {Type::SAD, "Sad"},         {Type::ANGRY_01, "Angry_01"}, {Type::ANGRY_02, "Angry_02"},
        {Type::SHOCK, "Shock"},     {Type::THINK, "Think"},       {Type::SMILE, "Smile"},
        {Type::SHY_01, "Shy_01"},   {Type::SHY_02, "Shy_02"},     {Type::SHY_03, "Shy_03"},
        {Type::MUTE, "Mute"},       {Type::SCARY, "Scary"},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(CharacterExpression::GetExpression(type), name);
}

TEST(CharacterExpressionTest, NumbersOutsideTheVocabularyHaveNoNameAndNoHash) {
    // The values -1 and 14 sit right beside the fourteen types named above, and 1000 lies far out.
    for (int number : {-1, 14, 1000}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CharacterExpression::GetExpression(number), "");
        EXPECT_EQ(CharacterExpression::GetAnimatorHash(number), -1);
        // A cast can put any such number into the enumeration, so the typed overload needs the
        // same range check.
        EXPECT_EQ(CharacterExpression::GetAnimatorHash(static_cast<Type>(number)), -1);
    }
}

TEST(CharacterExpressionTest, EveryValidTypeGivesTheHashOfTheExpressionParameter) {
    const int hash = engine::Animator::StringToHash("expression");
    // -1 marks a missing hash, so the real one must differ from it or the two outcomes could not
    // be told apart.
    EXPECT_NE(hash, -1);
    EXPECT_EQ(CharacterExpression::GetAnimatorHash(0), hash);
    EXPECT_EQ(CharacterExpression::GetAnimatorHash(Type::SCARY), hash);
}
