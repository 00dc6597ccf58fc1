#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/story/StoryCharacterExpressionModel.h"
#include "content/story/StoryCharacterOutlookModel.h"
#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"
#include "content/story/StoryTemplateObject.h"

// A character that can appear on the story stage, an authored data asset (catalog type
// "StoryCharacterModel"): its id (the actor id of the dialogue database), designer
// name, on-stage template, blink and talk pictures, outlooks and expressions. Loaded
// and owned by the asset system (alone, or inline in a scene model) and only read at
// run time. Every character needs an outlook "main" and an expression "Normal_01";
// ContentProblems() lists what is wrong with it.
class StoryCharacterModel {
public:
    static constexpr const char* MAIN_OUTLOOK = "main";
    static constexpr const char* DEFAULT_EXPRESSION = "Normal_01";

    StoryCharacterModel() = default;
    StoryCharacterModel(int id, std::string characterName, StoryTemplateObject characterPrefab = {},
                        StorySprite blinkSprite = {}, std::vector<StorySprite> talkSprites = {})
        : id(id), characterName(std::move(characterName)), characterPrefab(std::move(characterPrefab)),
          blinkSprite(std::move(blinkSprite)), talkSprites(std::move(talkSprites)) {}

    int Id() const { return id; }
    const std::string& CharacterName() const { return characterName; }
    // The on-stage template; its root must carry the stage's character component.
    const StoryTemplateObject& CharacterPrefab() const { return characterPrefab; }
    // Eyes closed; empty means the character does not blink.
    const StorySprite& BlinkSprite() const { return blinkSprite; }
    // A new copy of the mouth pictures cycled while talking.
    std::vector<StorySprite> TalkSprites() const { return talkSprites; }
    const std::vector<StoryCharacterOutlookModel>& OutlookModels() const { return outlookModels; }
    const std::vector<StoryCharacterExpressionModel>& ExpressionModels() const { return expressionModels; }

    // Authoring: append, with no duplicate check.
    void AddOutlookModel(StoryCharacterOutlookModel model) { outlookModels.push_back(std::move(model)); }
    void AddExpressionModel(StoryCharacterExpressionModel model) { expressionModels.push_back(std::move(model)); }

    // The first outlook or expression of that name (ordinal comparison), or null.
    const StoryCharacterOutlookModel* FindOutlookModel(std::string_view outlookName) const;
    const StoryCharacterExpressionModel* FindExpressionModel(std::string_view expressionName) const;

    // Every picture the character names, each once, in the order the stage needs them:
    // the "main" outlook and "Normal_01" expression with the template's own layers first,
    // then blink and talk, then the other looks (for decoding ahead, a few per frame).
    std::vector<StorySprite> Sprites() const;
    // The part of Sprites() that every stage build takes: the "main" outlook, "Normal_01",
    // the template's own layers, blink and talk.
    std::vector<StorySprite> DefaultLookSprites() const;

    // What the stage would trip over: a missing "main" outlook or "Normal_01"
    // expression, names used twice. Empty when the character is sound.
    std::vector<std::string> ContentProblems() const;

    // The address it was loaded from when it is an asset of its own (empty inline).
    const std::string& AssetAddress() const { return assetAddress; }
    void SetAssetAddress(std::string address) { assetAddress = std::move(address); }

    template <class V>
    void VisitContent(V& v) {
        v("id", id, StoryFieldRule::Required);
        v("characterName", characterName, StoryFieldRule::Required);
        v("characterPrefab", characterPrefab, StoryFieldRule::Required);
        v("blinkSprite", blinkSprite);
        v("talkSprites", talkSprites);
        v("outlookModels", outlookModels, StoryFieldRule::Required);
        v("expressionModels", expressionModels, StoryFieldRule::Required);
    }

private:
    int id = 0;
    std::string characterName;
    StoryTemplateObject characterPrefab;
    StorySprite blinkSprite;
    std::vector<StorySprite> talkSprites;
    std::vector<StoryCharacterOutlookModel> outlookModels;
    std::vector<StoryCharacterExpressionModel> expressionModels;
    std::string assetAddress;
};
