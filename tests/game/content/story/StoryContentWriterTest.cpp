/*
 * Checks the text form of story models: which keys are written and in what order, how shared
 * assets are referred to, and that written text reads back to the same text. Models are loaded
 * from the fixture content, turned into JSON or text by the writer, and compared with literal key
 * lists or with a second writing. The looks list, which names sprites by short paths, and the hex
 * form of colours are checked as well.
 */
#include <gtest/gtest.h>

#include "content/story/CameraPostProcessEffectModel.h"
#include "content/story/JsonCharacterModelList.h"
#include "content/story/StoryCharacterUIModel.h"
#include "content/story/StoryContentWriter.h"
#include "content/story/StorySceneModel.h"
#include "engine/storage/Json.h"
#include "game/content/story/StoryContentWorld.h"

using engine::Assets;
using engine::JsonValue;

namespace {

// Keys stay in iteration order and are not sorted, so comparing the result checks order as well as
// names.
std::vector<std::string> Keys(const JsonValue& json) {
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

} // namespace

using StoryContentWriterTest = StoryContentWorld;

TEST_F(StoryContentWriterTest, FieldsAreWrittenInTheirAuthoredOrder) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    ASSERT_TRUE(scene);
    JsonValue json = StoryContentWriter::Write(*scene);
    EXPECT_EQ(Keys(json), (std::vector<std::string> {"chapterID", "startingConversation", "storyLocationModels",
                                                     "storyCharacterModels", "storyCGModels", "storyItemModels",
                                                     "storyComicsModels", "audioClips"}));
    // Entry 1 is looked at because it is written out in full; entry 0 is just an address string
    // and has no keys.
    EXPECT_EQ(Keys(json["storyCharacterModels"][1]),
              (std::vector<std::string> {"id", "characterName", "characterPrefab", "blinkSprite", "talkSprites",
                                         "outlookModels", "expressionModels"}));
    EXPECT_EQ(Keys(StoryContentWriter::Write(*scene->StoryCGModels()[0])),
              (std::vector<std::string> {"id", "category", "chapterID", "coin", "fullCG", "animatorController",
                                         "background", "layer1", "layer2", "layer3", "layer4", "animationType",
                                         "focusPoint"}));
    EXPECT_EQ(json["storyCharacterModels"][0], JUNE) << "a shared character is written as its address";
    // The clip is called Knock but its file is Door.wav, so the name cannot be had from the
    // address and both are written.
    EXPECT_EQ(json["audioClips"][2], JsonValue::parse(R"({"name":"Knock","address":"Assets/Audio/SFX/Door.wav"})"));

    auto ui = Assets::LoadNow<StoryCharacterUIModel>("Assets/ScriptableObjects/UI/StoryCharacterUIModel_June.asset");
    ASSERT_TRUE(ui);
    EXPECT_EQ(Keys(StoryContentWriter::Write(*ui)),
              (std::vector<std::string> {"characterID", "otherIDs", "characterName", "miniCharacterHappy",
                                         "miniCharacterSad", "fullBodyPortrait", "logTextColor",
                                         "uiMiniCharacterHead"}));
}

TEST_F(StoryContentWriterTest, WhatIsWrittenReadsBackTheSame) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    auto june = Assets::LoadNow<StoryCharacterModel>(JUNE);
    auto effect = Assets::LoadNow<CameraPostProcessEffectModel>(
        "Assets/ScriptableObjects/Story/Camera/CameraPostProcessEffectModel_FlashBack.asset");
    ASSERT_TRUE(scene && june && effect);

    std::string sceneText = StoryContentWriter::WriteText(*scene);
    // The scene text holds June's address, not her data, so this read is given the asset system;
    // the other two reads below do without one.
    auto sceneAgain = StoryContentTypes::ReadText<StorySceneModel>(sceneText, "again.json", content, &Assets::System());
    ASSERT_NE(sceneAgain, nullptr);
    EXPECT_EQ(StoryContentWriter::WriteText(*sceneAgain), sceneText);

    std::string juneText = StoryContentWriter::WriteText(*june);
    auto juneAgain = StoryContentTypes::ReadText<StoryCharacterModel>(juneText, "june.json", content);
    ASSERT_NE(juneAgain, nullptr);
    EXPECT_EQ(StoryContentWriter::WriteText(*juneAgain), juneText);

    auto effectAgain = StoryContentTypes::ReadText<CameraPostProcessEffectModel>(StoryContentWriter::WriteText(*effect),
                                                                                 "effect.json", content);
    ASSERT_NE(effectAgain, nullptr);
    EXPECT_EQ(effectAgain->postProcessProfile, effect->postProcessProfile);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(StoryContentWriterTest, JsonFormOfLooksNamesEverySpriteByName) {
    auto june = Assets::LoadNow<StoryCharacterModel>(JUNE);
    ASSERT_TRUE(june);
    JsonCharacterModelList list;
    // The folder passed here is cut from the front of sprite names and the extension goes too:
    // pictures/june/outlook_casual_head.png becomes june/outlook_casual_head.
    list.jsonCharacterModels.push_back(JsonCharacterModel::FromModel(*june, "pictures"));
    JsonValue json = engine::Json::ToJson(list);
    const JsonValue& character = json["jsonCharacterModels"][0];
    EXPECT_EQ(Keys(character), (std::vector<std::string> {"id", "outlookModels", "expressionModels"}));
    EXPECT_EQ(character["id"], 3);
    EXPECT_EQ(character["outlookModels"][1],
              JsonValue::parse(R"({"outlookName":"casual","head":"june/outlook_casual_head","body":"june/outlook_casual_body"})"));
    // Happy_01 has a blush but no sweat; the missing sprite is still written, as an empty string.
    EXPECT_EQ(character["expressionModels"][1],
              JsonValue::parse(R"({"expressionName":"Happy_01","eyes":"june/expression_Happy_01_eyes",
                                   "mouth":"june/expression_Happy_01_mouth","blush":"june/expression_Happy_01_blush",
                                   "sweat":""})"));
    // No folder is passed here, and just the extension is dropped.
    EXPECT_EQ(JsonCharacterModel::SpriteName(june->BlinkSprite()), "pictures/june/blink_eyes")
        << "a picture outside the character art folder keeps its whole path";

    JsonCharacterModelList read;
    ASSERT_TRUE(engine::Json::Read(engine::Json::Dump(json), read));
    ASSERT_EQ(read.jsonCharacterModels.size(), 1u);
    EXPECT_EQ(read.jsonCharacterModels[0].expressionModels, list.jsonCharacterModels[0].expressionModels);
}

TEST(Color32Test, HexTextBothWays) {
    EXPECT_EQ(Color32::FromHex("#FF8000C0"), (Color32 {255, 128, 0, 192}));
    // The # may be left out, lower case is accepted, and six digits mean full alpha, 255.
    EXPECT_EQ(Color32::FromHex("ff8000"), (Color32 {255, 128, 0, 255}));
    // Four digits are refused rather than read as a short form, and G is no hex digit; both give
    // nullopt.
    EXPECT_EQ(Color32::FromHex("#FF80"), std::nullopt);
    EXPECT_EQ(Color32::FromHex("#GG8000"), std::nullopt);
    // Each channel takes two upper-case digits, so 1 becomes 01 and 171 becomes AB; alpha is
    // written even at 255, and no # is put in front.
    EXPECT_EQ((Color32 {1, 171, 0, 255}).ToHex(), "01AB00FF");
}
