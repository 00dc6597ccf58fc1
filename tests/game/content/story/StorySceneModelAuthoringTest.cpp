/*
 * Builds scene and character models by hand, with no content folder, and checks the rules of
 * adding, looking up and clearing. A scene refuses a second entry with the same id or clip name,
 * while a character accepts repeated looks and reports them through ContentProblems(). Small
 * helpers make models that carry little more than an id, since that is what the scene compares.
 * The address built from a chapter and section is checked at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/story/StorySceneModel.h"

namespace {

// An empty sprite is enough here: adding and looking up go by id, so no picture has to exist.
std::shared_ptr<StoryLocationModel> Location(int id, const char* name) {
    return std::make_shared<StoryLocationModel>(id, name, StorySprite {});
}
std::shared_ptr<StoryItemModel> Item(const char* id) {
    auto item = std::make_shared<StoryItemModel>();
    item->id = id;
    return item;
}
std::shared_ptr<StoryCGModel> CG(const char* id) {
    auto cg = std::make_shared<StoryCGModel>();
    cg->id = id;
    return cg;
}
std::shared_ptr<StoryComicsModel> Comics(const char* id) {
    auto comics = std::make_shared<StoryComicsModel>();
    comics->id = id;
    return comics;
}

} // namespace

TEST(StorySceneModelAuthoringTest, AddingAnIdThatIsPresentLeavesTheModelUnchanged) {
    StorySceneModel scene(ChapterID(2, 4), "CP02_SE04_Start");
    scene.AddLocation(Location(1, "Hall"));
    // This repeat differs in name, so the checks below show that the first entry stays and is not
    // overwritten.
    scene.AddLocation(Location(1, "Other hall"));
    scene.AddCharacter(std::make_shared<StoryCharacterModel>(5, "Ye"));
    scene.AddCharacter(std::make_shared<StoryCharacterModel>(5, "Ye again"));
    scene.AddItem(Item("Letter"));
    scene.AddItem(Item("Letter"));
    // Differs from Letter in case alone and so counts as a new id: three adds leave two items.
    scene.AddItem(Item("letter"));
    scene.AddCG(CG("CG_01"));
    scene.AddCG(CG("CG_01"));
    scene.AddComics(Comics("P1"));
    scene.AddComics(Comics("P1"));
    scene.AddAudioClip(StoryAudioClip("Theme", "Assets/Audio/BGM/Theme.mp3"));
    // Clips are told apart by name; a different address under a known name is still a repeat.
    scene.AddAudioClip(StoryAudioClip("Theme", "Assets/Audio/BGM/Other.mp3"));
    // A null model is ignored: the list still has one location afterwards.
    scene.AddLocation(nullptr);

    ASSERT_EQ(scene.StoryLocationModels().size(), 1u);
    EXPECT_EQ(scene.StoryLocationModels()[0]->LocationName(), "Hall");
    ASSERT_EQ(scene.StoryCharacterModels().size(), 1u);
    EXPECT_EQ(scene.StoryCharacterModels()[0]->CharacterName(), "Ye");
    EXPECT_EQ(scene.StoryItemModels().size(), 2u) << "item ids compare case-sensitively";
    EXPECT_EQ(scene.StoryCGModels().size(), 1u);
    EXPECT_EQ(scene.StoryComicsModels().size(), 1u);
    ASSERT_EQ(scene.AudioClips().size(), 1u);
    EXPECT_EQ(scene.AudioClips()[0].Address(), "Assets/Audio/BGM/Theme.mp3");
}

TEST(StorySceneModelAuthoringTest, LookupsCompareIdsExactly) {
    StorySceneModel scene(ChapterID(1, 1), "Start");
    scene.AddLocation(Location(7, "Hall"));
    scene.AddCharacter(std::make_shared<StoryCharacterModel>(10, "White"));
    scene.AddItem(Item("Key"));
    scene.AddCG(CG("CG_Key"));
    scene.AddComics(Comics("Panel"));
    scene.AddAudioClip(StoryAudioClip("Rain", "Assets/Audio/SFX/Rain.wav"));

    EXPECT_TRUE(scene.HasLocation(7));
    EXPECT_FALSE(scene.HasLocation(8));
    EXPECT_TRUE(scene.HasCharacter(10));
    // 7 is the location's id, which shows that characters are searched in their own list.
    EXPECT_FALSE(scene.HasCharacter(7));
    EXPECT_TRUE(scene.HasItem("Key"));
    EXPECT_FALSE(scene.HasItem("KEY"));
    EXPECT_TRUE(scene.HasCG("CG_Key"));
    // The trailing space counts; ids are not trimmed before comparing.
    EXPECT_FALSE(scene.HasCG("CG_Key "));
    EXPECT_TRUE(scene.HasComics("Panel"));
    EXPECT_TRUE(scene.HasAudioClip("Rain"));
    EXPECT_FALSE(scene.HasAudioClip("rain"));
}

TEST(StorySceneModelAuthoringTest, ClearAllModelsDataKeepsTheChapterAndTheStartingConversation) {
    StorySceneModel scene(ChapterID(4, 17), "CP04_SE17_Start");
    // One entry goes into each of the six lists, so an empty list afterwards is the work of the
    // clear.
    scene.AddLocation(Location(1, "Hall"));
    scene.AddCharacter(std::make_shared<StoryCharacterModel>(5, "Ye"));
    scene.AddItem(Item("Key"));
    scene.AddCG(CG("CG"));
    scene.AddComics(Comics("P"));
    scene.AddAudioClip(StoryAudioClip("Rain", "Assets/Audio/SFX/Rain.wav"));

    scene.ClearAllModelsData();
    EXPECT_EQ(scene.ChapterID(), ChapterID(4, 17));
    EXPECT_EQ(scene.StartingConversation(), "CP04_SE17_Start");
    EXPECT_TRUE(scene.StoryLocationModels().empty());
    EXPECT_TRUE(scene.StoryCharacterModels().empty());
    EXPECT_TRUE(scene.StoryItemModels().empty());
    EXPECT_TRUE(scene.StoryCGModels().empty());
    EXPECT_TRUE(scene.StoryComicsModels().empty());
    EXPECT_TRUE(scene.AudioClips().empty());
}

TEST(StorySceneModelAuthoringTest, CharacterLooksAppendWithoutADuplicateCheck) {
    StoryCharacterModel june(3, "June");
    june.AddOutlookModel({"main", {}, {}});
    june.AddOutlookModel({"main", {}, {}});
    june.AddExpressionModel({"Normal_01", {}, {}, {}, {}});
    june.AddExpressionModel({"Normal_01", {}, {}, {}, {}});
    EXPECT_EQ(june.OutlookModels().size(), 2u);
    EXPECT_EQ(june.ExpressionModels().size(), 2u);
    // Comparing addresses shows that the lookup points into the model's own list and does not hand
    // out a copy.
    EXPECT_EQ(june.FindOutlookModel("main"), &june.OutlookModels()[0]) << "a lookup finds the first";
    // The whole list is compared, so outlooks are reported before expressions, with one message
    // per repeated name, and the blank sprites are not reported.
    EXPECT_EQ(june.ContentProblems(),
              (std::vector<std::string> {
                  "the character June (3) has more than one outlook named \"main\"; the first one counts",
                  "the character June (3) has more than one expression named \"Normal_01\"; the first one counts",
              }));
}

TEST(StorySceneModelAuthoringTest, OutlookCanBeRenamed) {
    StoryCharacterOutlookModel outlook("main", {}, {});
    outlook.SetOutlookName("school");
    EXPECT_EQ(outlook.OutlookName(), "school");
}

TEST(StorySceneModelAuthoringTest, SceneModelAddressUsesTwoDigitNumbers) {
    EXPECT_EQ(StorySceneModel::Address(ChapterID(3, 1)),
              "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE01.asset");
    EXPECT_EQ(StorySceneModel::Address(ChapterID(12, 10)),
              "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP12_SE10.asset");
    // Two digits are a minimum, not a limit: 105 is written in full, while section 3 becomes 03.
    EXPECT_EQ(StorySceneModel::Address(ChapterID(105, 3)),
              "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP105_SE03.asset");
}
