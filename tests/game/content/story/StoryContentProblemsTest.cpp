/*
 * Feeds damaged or odd story content to the readers and compares the exact log messages and the
 * values that remain. The StoryContentWorld fixture supplies the content folder, the captured log,
 * Warnings() and Frame(). Some tests load by address through Assets, while others hand a text
 * straight to StoryContentTypes::ReadText(). Across them a file that is no model fails as a whole,
 * a bad field keeps its default, and a bad list entry is left out.
 */
#include <gtest/gtest.h>

#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryContentTypes.h"
#include "content/story/StoryLocationModel.h"
#include "content/story/StorySceneModel.h"
#include "engine/assets/AssetStatus.h"
#include "game/content/story/StoryContentWorld.h"

using engine::Assets;
using engine::LogLevel;

using StoryContentProblemsTest = StoryContentWorld;

TEST_F(StoryContentProblemsTest, FilesThatAreNoModelFailTheLoadWithTheFileNamed) {
    struct Case {
        const char* address;
        const char* error;
    };
    const Case cases[] = {
        {"bad/broken", "Asset \"bad/broken\" failed to load: bad/broken.json is not valid JSON: "},
        {"bad/notAnObject", "Asset \"bad/notAnObject\" failed to load: bad/not_object.json should hold one JSON "
                            "object, not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        int calls = 0;
        StorySceneModel* delivered = nullptr;
        // The callback writes to locals of this loop pass by reference, so it must have run before
        // the pass ends.
        auto handle = Assets::LoadAsync<StorySceneModel>(c.address, [&](StorySceneModel* model) { delivered = model, ++calls; });
        Frame();
        // The count tells a callback that delivered null from one that never came, since delivered
        // is null in both cases.
        EXPECT_EQ(calls, 1) << "a failure is delivered like a success";
        EXPECT_EQ(delivered, nullptr);
        EXPECT_EQ(handle.Status(), engine::AssetStatus::Failed);
        auto errors = log.Texts(LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        // rfind() with position 0 tests for a prefix. The broken file needs this because the
        // parser's own words follow the last colon. The newest error is taken, as the log may
        // still hold the one from the previous case.
        EXPECT_EQ(errors.back().rfind(c.error, 0), 0u) << errors.back();
    }
}

TEST_F(StoryContentProblemsTest, BadFieldsAreReportedOneByOneAndKeepTheirDefaults) {
    auto scene = Assets::LoadNow<StorySceneModel>("bad/wrongFields");
    ASSERT_TRUE(scene) << "a model with bad fields still loads";

    const std::string file = "bad/wrong_fields.json: ";
    // The whole list is compared, so the order and the number of the warnings count as well as
    // their wording. List positions in the paths are those of the file, before any entry is
    // dropped.
    const std::vector<std::string> expected {
        file + "chapterID.chapter: should be a whole number, not the text \"three\"; it keeps its default",
        file + "startingConversation: should be a text, not the number 42; it keeps its default",
        file + "storyLocationModels[0].id: should be a whole number, not the number 1.5; it keeps its default",
        file + "storyLocationModels[0].backgroundSprite: the picture \"pictures/locations/missing.png\" is not in the "
               "content folder " + content.string() + "; it is left empty",
        file + "storyLocationModels[1]: the asset \"not a location address\" did not load (Unknown asset address "
               "\"not a location address\"); the entry is left out",
        file + "storyLocationModels[2]: should be an object, not the number 7; the entry is left out",
        file + "storyCharacterModels: should be a list, not an object; it keeps its default",
        file + "storyCGModels[0].category: should be one of COMMON (0), YE (1), KIT (2), LAM (3), WHITE (4), not the "
               "number 9; it keeps its default",
        file + "storyItemModels[0].itemSprite: the picture \"../outside.png\" lies outside the content folder; it is "
               "left empty",
        file + "audioClips[0]: no asset has the address \"Assets/Audio/BGM/Nowhere.mp3\"; the entry is left out",
        file + "storyComics: is no field of this kind of content; it is ignored",
    };
    std::vector<std::string> warnings = Warnings();
    // The asset system's own warning about the unknown address comes in between.
    std::erase(warnings, "Unknown asset address \"not a location address\"");
    EXPECT_EQ(warnings, expected);

    // The parts of an identifier are read separately: the bad chapter stays 0 while the section is
    // still taken as 1.
    EXPECT_EQ(scene->ChapterID(), ChapterID(0, 1));
    EXPECT_EQ(scene->StartingConversation(), "");
    // Of three entries the first survives, since bad fields inside an object cost just those
    // fields. The unknown address and the bare number yield no object and are dropped.
    ASSERT_EQ(scene->StoryLocationModels().size(), 1u);
    EXPECT_EQ(scene->StoryLocationModels()[0]->Id(), 0);
    EXPECT_EQ(scene->StoryLocationModels()[0]->LocationName(), "Rooftop");
    EXPECT_TRUE(scene->StoryLocationModels()[0]->BackgroundSprite().IsEmpty());
    EXPECT_TRUE(scene->StoryCharacterModels().empty());
    ASSERT_EQ(scene->StoryCGModels().size(), 1u);
    EXPECT_EQ(scene->StoryCGModels()[0]->category, StoryCGModel::Category::COMMON);
    EXPECT_TRUE(scene->StoryItemModels()[0]->itemSprite.IsEmpty());
    EXPECT_TRUE(scene->AudioClips().empty());
}

// Of the fields left out here, id and backgroundSprite are required and reported, while the
// material is optional and stays empty without a word.
TEST_F(StoryContentProblemsTest, MissingRequiredFieldsAreNamedOptionalOnesAreNot) {
    auto location = StoryContentTypes::ReadText<StoryLocationModel>(R"({"locationName": "Hall"})", "hall.json", content);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(Warnings(), (std::vector<std::string> {
                              "hall.json: id: the field is missing; it keeps its default",
                              "hall.json: backgroundSprite: the field is missing; it keeps its default",
                          }));
    EXPECT_EQ(location->LocationName(), "Hall");
    EXPECT_TRUE(location->BgMaterial().empty());
}

TEST_F(StoryContentProblemsTest, ACharacterWithoutItsDefaultLooksIsReportedAtLoad) {
    auto kit = Assets::LoadNow<StoryCharacterModel>("bad/noMainOutlook");
    ASSERT_TRUE(kit);
    EXPECT_EQ(Warnings(), (std::vector<std::string> {
                              "bad/no_main_outlook.json: the character Kit (6) has no outlook \"main\"",
                              "bad/no_main_outlook.json: the character Kit (6) has more than one outlook named "
                              "\"casual\"; the first one counts",
                          }));
    // The missing main outlook and the doubled casual one are reported but not repaired: both
    // entries remain in the list.
    EXPECT_EQ(kit->OutlookModels().size(), 2u) << "kept as authored";
}

TEST_F(StoryContentProblemsTest, AModelThatNamesItselfIsRefusedInsteadOfRecursing) {
    // The scene's character list names the scene's own address. Loading that entry would start the
    // same load again without end, so the entry is dropped and the outer load completes.
    auto scene = Assets::LoadNow<StorySceneModel>("bad/selfReference");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->StoryCharacterModels().empty());
    EXPECT_EQ(Warnings(), (std::vector<std::string> {
                              "bad/self_reference.json: storyCharacterModels[0]: \"bad/selfReference\" refers back to "
                              "an asset that is loading; the entry is left out",
                          }));
}

TEST_F(StoryContentProblemsTest, OddValuesNeverCrashTheReader) {
    // The texts range from empty input and wrong top-level values to nulls, numbers beyond 32
    // bits, a negative scale and an address with extra fields.
    const char* texts[] = {
        "", "null", "[]", "\"text\"", "{\"chapterID\": null}", "{\"chapterID\": [3, 1]}",
        "{\"storyLocationModels\": [null, [], {\"id\": 99999999999}]}",
        "{\"storyCharacterModels\": [{\"outlookModels\": [{\"head\": {\"path\": 3, \"pivot\": \"up\"}}]}]}",
        "{\"storyCGModels\": [{\"coin\": 1e300, \"category\": -1, \"animatorController\": 5}]}",
        "{\"storyComicsModels\": [{\"comicsSprite\": {\"path\": \"pictures/comics/panel.png\", \"pixelsPerUnit\": -2}}]}",
        "{\"audioClips\": [{}, \"\", 3, {\"name\": \"x\", \"address\": \"Assets/Audio/SFX/Door.wav\", \"loop\": true}]}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The asset system is passed along so that addresses inside the texts can be looked up
        // too.
        auto model = StoryContentTypes::ReadText<StorySceneModel>(text, "odd.json", content, &Assets::System());
        // Either outcome is accepted, a null result or a model; the test is about getting here at
        // all. No text lists more than three locations.
        if (model) {
            EXPECT_LE(model->StoryLocationModels().size(), 3u);
        }
    }
}

TEST_F(StoryContentProblemsTest, WholeNumbersMustBeWholeAndFitThirtyTwoBits) {
    struct Case {
        // Inserted into the JSON unquoted, so a case can be a number or, with its own quotes, a
        // text.
        const char* coin;
        int read;
        const char* warning;
    };
    // A fraction of zero still counts as whole, so 30.0 reads as 30. 2147483648 is one above the
    // largest 32-bit value and gets the range message, while 1e300 is reported as not whole. The
    // smallest value, -2147483648, must still be accepted.
    const Case cases[] = {
        {"30", 30, nullptr},
        {"30.0", 30, nullptr},
        {"-2147483648", -2147483648, nullptr},
        {"30.5", 0, "cg.json: coin: should be a whole number, not the number 30.5; it keeps its default"},
        {"2147483648", 0, "cg.json: coin: should be a 32-bit integer, not the number 2147483648; it keeps its default"},
        {"1e300", 0, "cg.json: coin: should be a whole number, not the number 1e+300; it keeps its default"},
        {"\"30\"", 0, "cg.json: coin: should be a whole number, not the text \"30\"; it keeps its default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        // Warnings() would otherwise still return the lines of the previous case.
        log.lines.clear();
        // The other fields are given in forms that raise no warning, including the text form of
        // chapterID and a null picture, so any warning must come from coin.
        std::string text = std::string(R"({"id": "CG", "chapterID": "CP01_SE01", "fullCG": null, "coin": )") + c.coin + "}";
        auto cg = StoryContentTypes::ReadText<StoryCGModel>(text, "cg.json", content);
        ASSERT_NE(cg, nullptr);
        EXPECT_EQ(cg->coin, c.read);
        std::vector<std::string> expected;
        // A null warning leaves the expected list empty, which demands that nothing was reported.
        if (c.warning) expected.push_back(c.warning);
        EXPECT_EQ(Warnings(), expected);
    }
}
