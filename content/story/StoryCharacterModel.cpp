/*
 * Finds a character's looks by name, gathers its pictures for loading and reports faults in its
 * content. The lookups scan the lists from the front, so the first entry of a name hides later
 * ones; ContentProblems() reports such repeats. Sprites() builds on DefaultLookSprites(), which
 * keeps the default look at the front of the list.
 */
#include "content/story/StoryCharacterModel.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"

using engine::Format;

namespace {

template <class List, class NameOf>
void FindTwice(const std::string& who, const List& list, NameOf nameOf, const char* what,
               std::vector<std::string>& problems) {
    std::set<std::string, std::less<>> seen;
    std::set<std::string, std::less<>> reported;
    for (const auto& entry : list) {
        const std::string& name = nameOf(entry);
        // The first insert fails from the second use of a name on, and the second insert succeeds
        // just once per name: three outlooks named "main" give one message, not two.
        if (!seen.insert(name).second && reported.insert(name).second) {
            problems.push_back(Format("{0} has more than one {1} named \"{2}\"; the first one counts", who, what, name));
        }
    }
}

} // namespace

const StoryCharacterOutlookModel* StoryCharacterModel::FindOutlookModel(std::string_view outlookName) const {
    auto found = std::find_if(outlookModels.begin(), outlookModels.end(),
                              [&](const StoryCharacterOutlookModel& m) { return m.OutlookName() == outlookName; });
    return found == outlookModels.end() ? nullptr : &*found;
}

const StoryCharacterExpressionModel* StoryCharacterModel::FindExpressionModel(std::string_view expressionName) const {
    auto found = std::find_if(expressionModels.begin(), expressionModels.end(), [&](const StoryCharacterExpressionModel& m) {
        return m.ExpressionName() == expressionName;
    });
    return found == expressionModels.end() ? nullptr : &*found;
}

namespace {

// Adds pictures each once, in order, leaving out empty ones.
struct SpriteCollector {
    std::vector<StorySprite> sprites;

    // A repeated picture keeps its first position. The search is linear, which keeps the order
    // that a set would lose.
    void Add(const StorySprite& sprite) {
        if (!sprite.IsEmpty() && std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) {
            sprites.push_back(sprite);
        }
    }
    void Add(const StoryCharacterOutlookModel& outlook) {
        Add(outlook.Head());
        Add(outlook.Body());
    }
    void Add(const StoryCharacterExpressionModel& expression) {
        Add(expression.Eyes());
        Add(expression.Mouth());
        Add(expression.Blush());
        Add(expression.Sweat());
    }
};

} // namespace

std::vector<StorySprite> StoryCharacterModel::DefaultLookSprites() const {
    SpriteCollector collector;
    // A missing default look is skipped here without a message; ContentProblems() is what reports
    // it.
    if (const auto* main = FindOutlookModel(MAIN_OUTLOOK)) collector.Add(*main);
    if (const auto* normal = FindExpressionModel(DEFAULT_EXPRESSION)) collector.Add(*normal);
    for (const auto& [part, sprite] : characterPrefab.Sprites()) collector.Add(sprite);
    collector.Add(blinkSprite);
    for (const StorySprite& sprite : talkSprites) collector.Add(sprite);
    // The vector is a member of the local collector, so a plain return would copy it; the move
    // avoids that.
    return std::move(collector.sprites);
}

std::vector<StorySprite> StoryCharacterModel::Sprites() const {
    // Starting from the default look lets the loops below run over every outlook and expression,
    // "main" and "Normal_01" included, without adding their pictures again. If "main" uses head A
    // and body B and another outlook uses head C and body B, the outlook loop adds only C.
    SpriteCollector collector {DefaultLookSprites()};
    for (const auto& outlook : outlookModels) collector.Add(outlook);
    for (const auto& expression : expressionModels) collector.Add(expression);
    return std::move(collector.sprites);
}

std::vector<std::string> StoryCharacterModel::ContentProblems() const {
    std::vector<std::string> problems;
    const std::string who = Format("the character {0} ({1})", characterName, id);
    if (!FindOutlookModel(MAIN_OUTLOOK)) {
        problems.push_back(Format("{0} has no outlook \"{1}\"", who, MAIN_OUTLOOK));
    }
    if (!FindExpressionModel(DEFAULT_EXPRESSION)) {
        problems.push_back(Format("{0} has no expression \"{1}\"", who, DEFAULT_EXPRESSION));
    }
    // The lambda spells out its reference return type, since a deduced one would copy each name.
    FindTwice(who, outlookModels, [](const StoryCharacterOutlookModel& m) -> const std::string& { return m.OutlookName(); },
              "outlook", problems);
    FindTwice(who, expressionModels,
              [](const StoryCharacterExpressionModel& m) -> const std::string& { return m.ExpressionName(); },
              "expression", problems);
    return problems;
}
