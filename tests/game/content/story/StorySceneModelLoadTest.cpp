/*
 * Checks what arrives when story models are loaded from the fixture content: their fields, the
 * order of their lists, and when the pictures, clips and controllers they refer to are really
 * loaded. LoadNow gives a model at once, while LoadAsync delivers on a later frame, which the
 * tests step with Frame(). A model holds light references whose file is read on first use, except
 * for the pictures that a scene starts to decode ahead. Handles own what they load, so raw
 * pointers and references taken from a model are good just as long as its handle is held.
 */
#include <gtest/gtest.h>

#include "content/story/CameraPostProcessEffectModel.h"
#include "content/story/EndingConversationModel.h"
#include "content/story/StoryCharacterUIModel.h"
#include "content/story/StorySceneModel.h"
#include "engine/animator/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/content/story/StoryContentWorld.h"

using engine::Assets;

namespace {

std::vector<std::string> OutlookNames(const StoryCharacterModel& model) {
    std::vector<std::string> names;
    for (const auto& outlook : model.OutlookModels()) names.push_back(outlook.OutlookName());
    return names;
}

} // namespace

using StorySceneModelLoadTest = StoryContentWorld;

TEST_F(StorySceneModelLoadTest, SceneModelArrivesOnALaterFrameByItsSectionAddress) {
    ASSERT_EQ(StorySceneModel::Address(ChapterID(3, 1)), SCENE_CP03_SE01);
    StorySceneModel* delivered = nullptr;
    // Counting the calls lets the test tell a single delivery from a repeated one.
    int calls = 0;
    // The callback gets a raw pointer; the handle stays in scope to the end of the test and keeps
    // the model loaded.
    auto handle = Assets::LoadAsync<StorySceneModel>(StorySceneModel::Address(ChapterID(3, 1)),
                                                     [&](StorySceneModel* model) { delivered = model, ++calls; });
    // No BeginFrame comes before this Update, so it still belongs to the frame of the request and
    // must deliver nothing.
    Assets::Update();
    EXPECT_EQ(calls, 0) << "never in the frame of the request";

    Frame();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->ChapterID(), ChapterID(3, 1));
    EXPECT_EQ(delivered->StartingConversation(), "CP03_SE01_Start");
    // front() is reached only when the check fails, that is, when there is at least one warning.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(StorySceneModelLoadTest, ListsKeepTheAuthoredOrderAndEveryField) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    ASSERT_TRUE(scene);

    const auto& locations = scene->StoryLocationModels();
    ASSERT_EQ(locations.size(), 2u);
    // Id 2 comes before id 1: the list keeps the authored order and is not sorted by id.
    EXPECT_EQ(locations[0]->Id(), 2);
    EXPECT_EQ(locations[0]->LocationName(), "Rooftop");
    EXPECT_EQ(locations[0]->BgMaterial(), "Dusk");
    EXPECT_EQ(locations[0]->BackgroundSprite().ContentPath(), "pictures/locations/rooftop.png");
    EXPECT_EQ(locations[1]->Id(), 1);
    EXPECT_EQ(locations[1]->BgMaterial(), "") << "no material: the renderer keeps its own";

    const auto& characters = scene->StoryCharacterModels();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->Id(), 3) << "the character named by address comes first, as listed";
    EXPECT_EQ(characters[0]->CharacterName(), "June");
    EXPECT_EQ(characters[1]->Id(), 5);
    EXPECT_EQ(characters[1]->CharacterPrefab().TemplateName(), "StoryCharacter");
    EXPECT_TRUE(characters[1]->BlinkSprite().IsEmpty()) << "no blink sprite: the character does not blink";

    ASSERT_EQ(scene->StoryCGModels().size(), 1u);
    const StoryCGModel& cg = *scene->StoryCGModels()[0];
    EXPECT_EQ(cg.id, "CG_Rooftop");
    EXPECT_EQ(cg.category, StoryCGModel::Category::KIT);
    EXPECT_EQ(cg.chapterID, ChapterID(3, 1));
    EXPECT_EQ(cg.coin, 30);
    EXPECT_EQ(cg.fullCG.ContentPath(), "pictures/cg/rooftop.png");
    EXPECT_EQ(cg.animatorController.Address(), "Assets/Animations/CG/Rooftop.controller");
    EXPECT_TRUE(cg.background.IsEmpty());
    // layer1 names the same picture as fullCG, and two references to one picture compare equal.
    EXPECT_EQ(cg.layer1, cg.fullCG);
    EXPECT_TRUE(cg.layer2.IsEmpty());
    EXPECT_EQ(cg.animationType, StoryCGAnimationType::RIGHT_TO_LEFT);
    EXPECT_EQ(cg.focusPoint, StoryCGFocusPoint::TOP);

    ASSERT_EQ(scene->StoryItemModels().size(), 1u);
    EXPECT_EQ(scene->StoryItemModels()[0]->id, "Letter");
    ASSERT_EQ(scene->StoryComicsModels().size(), 1u);
    const StorySprite& panel = scene->StoryComicsModels()[0]->comicsSprite;
    EXPECT_EQ(panel.Pivot().y, 0.0f);
    // The scale is part of the content; the decoding test below checks that the same 50 reaches
    // the finished sprite.
    EXPECT_EQ(panel.PixelsPerUnit(), 50.0f);

    const auto& clips = scene->AudioClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].Name(), "Story_Daily");
    EXPECT_EQ(clips[0].Address(), "Assets/Audio/BGM/Story_Daily.mp3");
    EXPECT_EQ(clips[1].Name(), "Door") << "a bare name is the effect of that name";
    EXPECT_EQ(clips[1].Address(), "Assets/Audio/SFX/Door.wav");
    // The third form gives a clip a name of its own, and lookups go by that name, not by the file
    // name Door.
    EXPECT_EQ(clips[2].Name(), "Knock");
    EXPECT_TRUE(scene->HasAudioClip("Knock"));
    EXPECT_FALSE(scene->HasAudioClip("knock"));
}

TEST_F(StorySceneModelLoadTest, CharacterLooksAreFoundByName) {
    auto june = Assets::LoadNow<StoryCharacterModel>(JUNE);
    ASSERT_TRUE(june);
    EXPECT_EQ(OutlookNames(*june), (std::vector<std::string> {"main", "casual"}));

    const StoryCharacterOutlookModel* casual = june->FindOutlookModel("casual");
    ASSERT_NE(casual, nullptr);
    EXPECT_EQ(casual->Head().ContentPath(), "pictures/june/outlook_casual_head.png");
    EXPECT_EQ(casual->Body().ContentPath(), "pictures/june/outlook_casual_body.png");
    EXPECT_EQ(june->FindOutlookModel("Casual"), nullptr) << "names compare by ordinal";

    const StoryCharacterExpressionModel* normal = june->FindExpressionModel("Normal_01");
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->Blush().IsEmpty()) << "null is empty";
    EXPECT_TRUE(normal->Sweat().IsEmpty()) << "\"\" is empty";
    const StoryCharacterExpressionModel* happy = june->FindExpressionModel("Happy_01");
    ASSERT_NE(happy, nullptr);
    EXPECT_EQ(happy->Blush().Name(), "expression_Happy_01_blush");
    EXPECT_EQ(june->FindExpressionModel("Sad"), nullptr);

    EXPECT_EQ(june->CharacterPrefab().Sprite("nose").ContentPath(), "pictures/june/nose.png");
    EXPECT_EQ(june->CharacterPrefab().Sprite("extra").ContentPath(), "pictures/june/extra.png");
    // Asking for a layer that is not there gives an empty sprite, so callers test IsEmpty() and
    // need not expect a failure.
    EXPECT_TRUE(june->CharacterPrefab().Sprite("hat").IsEmpty());
}

TEST_F(StorySceneModelLoadTest, PicturesAreDecodedOnFirstUseAndKept) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    ASSERT_TRUE(scene);
    const StorySprite& background = scene->StoryLocationModels()[0]->BackgroundSprite();
    EXPECT_FALSE(background.IsLoaded()) << "loading the model decodes no picture";

    std::shared_ptr<engine::Sprite> sprite = background.Get();
    ASSERT_NE(sprite, nullptr);
    // SetUp draws this picture 16x9 and the others 4x4, so the size proves that the right file was
    // decoded, and not pictures/cg/rooftop.png with the same name.
    EXPECT_EQ(sprite->PixelRect().width, 16.0f);
    EXPECT_EQ(sprite->PixelRect().height, 9.0f);
    EXPECT_EQ(sprite->Name(), "rooftop");
    EXPECT_EQ(background.Get(), sprite) << "decoded once";

    auto comics = scene->StoryComicsModels()[0]->comicsSprite.Get();
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(comics->PixelsPerUnit(), 50.0f);
}

TEST_F(StorySceneModelLoadTest, SvgArtIsFoundAsTheRasterisedPicture) {
    auto june = Assets::LoadNow<StoryCharacterModel>(JUNE);
    ASSERT_TRUE(june);
    std::vector<StorySprite> talk = june->TalkSprites();
    ASSERT_EQ(talk.size(), 2u);
    // The path keeps the extension the content gives, while File() points to the PNG that has the
    // same base name.
    EXPECT_EQ(talk[1].ContentPath(), "pictures/june/talk_mouth_1.svg");
    EXPECT_EQ(talk[1].File().filename(), "talk_mouth_1.png");
    EXPECT_NE(talk[1].Get(), nullptr);
}

TEST_F(StorySceneModelLoadTest, TalkSpritesIsANewCopyEachTime) {
    auto june = Assets::LoadNow<StoryCharacterModel>(JUNE);
    ASSERT_TRUE(june);
    std::vector<StorySprite> first = june->TalkSprites();
    first.clear();
    // first now holds one sprite, the blink picture; had it been the model's own list, the next
    // call would return that instead of the two talk pictures.
    first.push_back(june->BlinkSprite());
    std::vector<StorySprite> second = june->TalkSprites();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].ContentPath(), "pictures/june/talk_mouth_0.png");
}

TEST_F(StorySceneModelLoadTest, ACharacterNamedByAddressIsSharedAndLivesWithItsScenes) {
    auto first = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    auto second = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE02);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ChapterID(), ChapterID(3, 2)) << "the identifier text is read too";
    // Both scenes point to one object, not to two equal copies.
    EXPECT_EQ(first->StoryCharacterModels()[0], second->StoryCharacterModels()[0]);
    EXPECT_EQ(first->StoryCharacterModels()[0]->AssetAddress(), JUNE);
    // One reference for each of the two scene models; the test itself holds none on June.
    EXPECT_EQ(Assets::System().ReferenceCount(JUNE), 2);

    // Unloading the scene gives back its hold on June within this call: no frame is stepped before
    // the count is read.
    first.Release();
    EXPECT_EQ(Assets::System().ReferenceCount(JUNE), 1);
    second.Release();
    EXPECT_FALSE(Assets::System().IsLoaded(JUNE)) << "released with the last scene model that held it";
}

TEST_F(StorySceneModelLoadTest, AudioClipsLoadOnFirstUseOrAheadOnALaterFrame) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    ASSERT_TRUE(scene);
    const StoryAudioClip& music = scene->AudioClips()[0];
    EXPECT_FALSE(music.IsLoaded());
    // Get() loads at once when the clip is not there yet, without a frame in between.
    engine::AudioClipPtr clip = music.Get();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Story_Daily");

    const StoryAudioClip& door = scene->AudioClips()[1];
    engine::AudioClip* arrived = nullptr;
    // arrived is captured by reference, so the callback has to come while this test is still
    // running; the Frame() below brings it.
    door.LoadAsync([&](engine::AudioClip* loaded) { arrived = loaded; });
    Assets::Update();
    EXPECT_EQ(arrived, nullptr);
    Frame();
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->Name(), "Door");
    // A clip loaded ahead is the very object that Get() hands out later.
    EXPECT_EQ(door.Get().get(), arrived);
}

TEST_F(StorySceneModelLoadTest, CGAnimatorControllerLoadsOnFirstUse) {
    // Loads by label rather than by address, and the fixtures yield one CG. The group handle has
    // to outlive cg, which refers into it.
    auto cgs = Assets::LoadLabelNow<StoryCGModel>(StoryCGModel::LABEL);
    ASSERT_EQ(cgs.Assets().size(), 1u);
    const StoryCGModel& cg = *cgs.Assets()[0];
    EXPECT_FALSE(cg.animatorController.IsLoaded());
    std::shared_ptr<engine::AnimatorController> controller = cg.animatorController.Shared();
    ASSERT_NE(controller, nullptr);
    // FindState gives an index, and 0 is a valid one, hence the comparison with >= 0.
    EXPECT_GE(controller->FindState("Shown"), 0);
}

TEST_F(StorySceneModelLoadTest, UIEffectAndEndingModelsReadEveryField) {
    auto ui = Assets::LoadNow<StoryCharacterUIModel>("Assets/ScriptableObjects/UI/StoryCharacterUIModel_June.asset");
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->characterID, 3);
    EXPECT_EQ(ui->otherIDs, (std::vector<int> {31, 32}));
    EXPECT_EQ(ui->characterName, "CHARACTER_NAME_JUNE");
    EXPECT_EQ(ui->miniCharacterHappy.Name(), "june_happy");
    EXPECT_EQ(ui->miniCharacterSad.Name(), "june_sad");
    EXPECT_EQ(ui->fullBodyPortrait.Name(), "june_portrait");
    EXPECT_EQ(ui->logTextColor, (Color32 {0xFF, 0x80, 0x00, 0xC0}));
    EXPECT_EQ(ui->logTextColor.ToHex(), "FF8000C0");
    EXPECT_EQ(ui->uiMiniCharacterHead.Name(), "june_head");

    auto effect = Assets::LoadNow<CameraPostProcessEffectModel>(
        "Assets/ScriptableObjects/Story/Camera/CameraPostProcessEffectModel_FlashBack.asset");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->effect, PostProcessEffect::FLASH_BACK);
    EXPECT_EQ(effect->postProcessProfile.name, "Flashback");
    // 0.2 and 0.4 have no exact binary form, so the values are compared with a small tolerance.
    EXPECT_FLOAT_EQ(effect->postProcessProfile.saturation, 0.2f);
    EXPECT_FLOAT_EQ(effect->postProcessProfile.vignette, 0.4f);
    EXPECT_EQ(effect->postProcessProfile.tint, (Color32 {0xF0, 0xE0, 0xC8, 0xFF}));
    EXPECT_EQ(effect->postProcessProfile.vignetteColor, (Color32 {0x20, 0x10, 0x08, 0xFF}));

    auto ending = Assets::LoadNow<EndingConversationModel>(
        "Assets/ScriptableObjects/Story/Endings/EndingConversationModel_CP03_SE01_Bad.asset");
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->EndingConversation(), "CP03_SE01_Bad");
    EXPECT_EQ(ending->EndingType(), StoryEndingType::GAME_OVER);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(StorySceneModelLoadTest, PicturesToDecodeAheadComeOnceInTheOrderTheStageNeedsThem) {
    auto scene = Assets::LoadNow<StorySceneModel>(SCENE_CP03_SE01);
    ASSERT_TRUE(scene);
    // Paths as written in the content are compared, so the .svg extension stays in the list.
    std::vector<std::string> names;
    for (const StorySprite& sprite : scene->Sprites()) names.push_back(sprite.ContentPath());
    const std::vector<std::string> expected {
        // June: main outlook, Normal_01, her own layers, blink, talk, then the other looks.
        "pictures/june/outlook_main_head.png", "pictures/june/outlook_main_body.png",
        "pictures/june/expression_Normal_01_eyes.png", "pictures/june/expression_Normal_01_mouth.png",
        "pictures/june/nose.png", "pictures/june/extra.png", "pictures/june/blink_eyes.png",
        "pictures/june/talk_mouth_0.png", "pictures/june/talk_mouth_1.svg",
        "pictures/june/outlook_casual_head.png", "pictures/june/outlook_casual_body.png",
        "pictures/june/expression_Happy_01_eyes.png", "pictures/june/expression_Happy_01_mouth.png",
        "pictures/june/expression_Happy_01_blush.png",
        // Ye uses June's main pictures: not again.
        "pictures/locations/rooftop.png", "pictures/locations/classroom.png", "pictures/cg/rooftop.png",
        "pictures/items/letter.png", "pictures/comics/panel.png"};
    // Nineteen paths, one per picture: the CG picture is both fullCG and layer1 yet comes once,
    // while the two rooftop pictures stay apart because their paths differ.
    EXPECT_EQ(names, expected);
    // Of a character only the default look is decoded with the model; the section asks
    // for the looks it names, and for its CGs when it builds them (the gallery loads
    // every CG model and shows thumbnails), and for the places it goes to (the shared model
    // names every place of the story). Items and comics are decoded at once.
    std::vector<std::string> ahead;
    // Read without a frame in between, so this is what loading the model alone has set going.
    for (const StorySprite& sprite : scene->Sprites()) {
        if (sprite.IsDecodingAhead()) ahead.push_back(sprite.ContentPath());
    }
    // The first nine entries are June's default look, from outlook_main_head to talk_mouth_1; the
    // count has to follow when pictures are added to that look.
    std::vector<std::string> expectedAhead(expected.begin(), expected.begin() + 9);
    expectedAhead.insert(expectedAhead.end(), {"pictures/items/letter.png", "pictures/comics/panel.png"});
    EXPECT_EQ(ahead, expectedAhead);
}

TEST_F(StorySceneModelLoadTest, TheCharacterTemplateIsTheRegisteredPrefabOfItsName) {
    // A name of this test's own, so the prefabs other tests register stay as they are.
    const StoryTemplateObject figure("StorySceneModelLoadTest_Figure");
    EXPECT_EQ(figure.Prefab(), nullptr) << "content may load before the prefabs are registered";
    // The builder does nothing, since the test compares the prefab itself and makes no object from
    // it.
    engine::PrefabPtr registered = engine::PrefabRegistry::Register(figure.TemplateName(), [](engine::GameObject&) {});
    // The same object that gave null before now finds the prefab, so the name is looked up on the
    // call and an early null is not kept.
    EXPECT_EQ(figure.Prefab(), registered);
    EXPECT_EQ(StoryTemplateObject().Prefab(), nullptr);
}
