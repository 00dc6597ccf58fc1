/*
 * Follows a file-wide "spriteDefaults" block from JSON text to the sprite that is drawn. ReadText
 * builds a model from the text, a file name used in messages and a content folder; problems come
 * out as the fixture's Warnings while the model is still returned. Each test then reads pivots and
 * pixels per unit from the model's StorySprite objects, and two of them go on to the decoded
 * sprite that Get returns. The last test needs the built story art on disk and skips itself where
 * that is absent.
 */
#include <gtest/gtest.h>

#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryContentTypes.h"
#include "content/story/StoryLocationModel.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTrim.h"
#include "game/content/story/StoryContentWorld.h"

using StorySpriteDefaultsTest = StoryContentWorld;

namespace {

// The three ways a value can be settled are all here: the file gives a pivot but no pixelsPerUnit,
// the blink picture is an object with both of its own, and the other pictures are bare paths that
// can carry neither.
const char* const kCharacter = R"({
  "spriteDefaults": {"pivot": [0.5, 0.1]},
  "id": 3, "characterName": "June", "characterPrefab": "StoryCharacter",
  "blinkSprite": {"path": "pictures/june/blink_eyes.png", "pivot": [0.5, 0.8], "pixelsPerUnit": 200},
  "outlookModels": [{"outlookName": "main", "head": "pictures/june/outlook_main_head.png",
                     "body": "pictures/june/outlook_main_body.png"}],
  "expressionModels": [{"expressionName": "Normal_01", "eyes": "pictures/june/expression_Normal_01_eyes.png",
                        "mouth": "pictures/june/expression_Normal_01_mouth.png"}]
})";

} // namespace

TEST_F(StorySpriteDefaultsTest, AFileSetsThePivotOfEveryPictureThatGivesNoneOfItsOwn) {
    auto june = StoryContentTypes::ReadText<StoryCharacterModel>(kCharacter, "june.json", content);
    ASSERT_NE(june, nullptr);
    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    const StorySprite& head = june->OutlookModels()[0].Head();
    EXPECT_FLOAT_EQ(head.Pivot().y, 0.1f);
    // Neither the picture nor the file block gives this value, so the built-in 100 stays.
    EXPECT_FLOAT_EQ(head.PixelsPerUnit(), 100.0f);
    ASSERT_NE(head.Get(), nullptr);
    EXPECT_FLOAT_EQ(head.Get()->Pivot().y, 0.1f) << "the decoded sprite takes the pivot";
    // The picture's own 0.8 wins over the file's 0.1.
    EXPECT_FLOAT_EQ(june->BlinkSprite().Pivot().y, 0.8f);
    EXPECT_FLOAT_EQ(june->BlinkSprite().PixelsPerUnit(), 200.0f);
}

// Four faults in one text: a pivot with one number, a zero scale of pixels, an unknown key, and a
// word where the blink picture's pivot should be a list. None of them stops the character from
// loading.
TEST_F(StorySpriteDefaultsTest, BadDefaultsAreReportedAndTheCentreIsKept) {
    auto june = StoryContentTypes::ReadText<StoryCharacterModel>(
        R"({"spriteDefaults": {"pivot": [0.5], "pixelsPerUnit": 0, "scale": 2}, "id": 3,
            "characterName": "June", "characterPrefab": "StoryCharacter",
            "outlookModels": [], "expressionModels": [], "blinkSprite": {"path": "pictures/june/blink_eyes.png",
            "pivot": "low"}})",
        "june.json", content);
    ASSERT_NE(june, nullptr);
    std::vector<std::string> warnings = Warnings();
    // Must be an ASSERT, since the next statement takes an iterator four places past begin().
    // Further warnings after the first four are tolerated.
    ASSERT_GE(warnings.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(warnings.begin(), warnings.begin() + 4),
              (std::vector<std::string> {
                  "june.json: spriteDefaults.pivot: should be two numbers [x, y]; it keeps its default",
                  "june.json: spriteDefaults: pixelsPerUnit should be above 0; 100 is used",
                  "june.json: spriteDefaults.scale: is no field of this kind of content; it is ignored",
                  "june.json: blinkSprite.pivot: should be a list, not the text \"low\"; it keeps its default",
              }));
    // Both the file's pivot and the picture's own were refused, so the fallback is the centre,
    // 0.5.
    EXPECT_FLOAT_EQ(june->BlinkSprite().Pivot().y, 0.5f);
}

// The shipped story art, when the content build has it: a character drawn on the shared
// 800 x 1200 canvas, named by its SVG source path.
TEST_F(StorySpriteDefaultsTest, ShippedCharacterArtCanBeNamedByItsSourcePath) {
    const std::filesystem::path shipped = engine::Assets::ContentDirFromEnvironment();
    const std::string head = "art/story/characters/3_june/outlook_main_head.svg";
    // The JSON below names .svg sources, but what is looked for on disk is the .png of the same
    // name, which is what the loader has to end up with.
    if (!std::filesystem::exists(shipped / "art/story/characters/3_june/outlook_main_head.png")) {
        GTEST_SKIP() << "no story art in " << shipped;
    }
    auto location = StoryContentTypes::ReadText<StoryLocationModel>(
        R"({"id": 1, "locationName": "Lobby", "backgroundSprite": "art/story/locations/1_lobby_evening.svg"})",
        "lobby.json", shipped);
    auto outlook = StoryContentTypes::ReadText<StoryCharacterModel>(
        R"({"spriteDefaults": {"pivot": [0.5, 0.25]}, "id": 3, "characterName": "June",
            "characterPrefab": "StoryCharacter", "outlookModels": [{"outlookName": "main",
            "head": "art/story/characters/3_june/outlook_main_head.svg",
            "body": "art/story/characters/3_june/outlook_main_body.svg"}],
            "expressionModels": [{"expressionName": "Normal_01",
            "eyes": "art/story/characters/3_june/expression_Normal_01_eyes.svg",
            "mouth": "art/story/characters/3_june/expression_Normal_01_mouth.svg"}]})",
        "june.json", shipped);
    ASSERT_NE(location, nullptr);
    ASSERT_NE(outlook, nullptr);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    auto sprite = outlook->OutlookModels()[0].Head().Get();
    ASSERT_NE(sprite, nullptr);
    // Cropped to its painted pixels by the content build, its pivot still the seat point
    // (400, 900) of the 800 x 1200 canvas.
    auto trim = engine::SpriteTrim::ReadBeside((shipped / "art/story/characters/3_june/outlook_main_head.png").string());
    // The trim record says where the cropped picture sat on its canvas; without it the pivot
    // cannot be turned back into canvas pixels.
    ASSERT_TRUE(trim.has_value());
    EXPECT_EQ(trim->canvasWidth, 800);
    EXPECT_EQ(trim->canvasHeight, 1200);
    const engine::Rect crop = sprite->PixelRect();
    // The bound is a quarter of the canvas, 240000 square pixels, so an untrimmed picture of
    // 960000 fails here.
    EXPECT_LT(crop.width * crop.height, 800.0f * 1200.0f / 4);
    // The crop's left edge plus the pivot's share of its width gives the canvas column: 0.5 x 800
    // = 400. A crop 200 wide starting at 300 would need a pivot x of 0.5.
    EXPECT_NEAR(trim->offsetX + sprite->Pivot().x * crop.width, 400.0f, 1e-3f);
    // Pivot y counts up from the bottom while offsetY counts down from the top, hence the 1 - y: a
    // canvas pivot of 0.25 lies (1 - 0.25) x 1200 = 900 from the top. The cropped pivot may leave
    // the range 0 to 1: a crop 300 high at offset 100 needs y = 1 - 800 / 300, about -1.67.
    EXPECT_NEAR(trim->offsetY + (1.0f - sprite->Pivot().y) * crop.height, 900.0f, 1e-3f);
    auto background = location->BackgroundSprite().Get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->PixelRect().width, 1920.0f);
}
