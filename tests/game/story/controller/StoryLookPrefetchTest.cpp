#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/story/StoryCharacterModel.h"
#include "dialogue/database/Conversation.h"
#include "engine/assets/Assets.h"
#include "story/controller/StoryLookPrefetch.h"

namespace {

// Pictures on file that wait for DecodeAhead, as a character's looks are read. Those
// that may be decoded all name one small shipped picture, so the decode finds a file;
// the others name a file of their own that is never opened.
StorySprite LookPrefetchPicture(const std::string& name, bool decodable) {
    const std::filesystem::path file = decodable ? engine::Assets::ContentDirFromEnvironment() / "art/ui/icons/Coin.png"
                                                 : std::filesystem::path("/nonexistent/look-prefetch/" + name + ".png");
    return StorySprite("art/" + name + ".png", file, {0.5f, 0.1f}, 100.0f, false);
}

std::shared_ptr<StoryCharacterModel> LookPrefetchCharacter(int id, const std::string& name, bool decodable = true) {
    auto model = std::make_shared<StoryCharacterModel>(id, name);
    for (const char* outlook : {"main", "casual"}) {
        model->AddOutlookModel(StoryCharacterOutlookModel(outlook, LookPrefetchPicture(name + "_" + outlook + "_head", decodable),
                                                          LookPrefetchPicture(name + "_" + outlook + "_body", decodable)));
    }
    for (const char* expression : {"Normal_01", "Smile_01", "Sad_01"}) {
        model->AddExpressionModel(StoryCharacterExpressionModel(expression, LookPrefetchPicture(name + "_" + expression + "_eyes", decodable),
                                                                LookPrefetchPicture(name + "_" + expression + "_mouth", decodable), {},
                                                                LookPrefetchPicture(name + "_" + expression + "_sweat", decodable)));
    }
    return model;
}

dialogue::DialogueEntry LookPrefetchEntry(const std::string& sequence, const std::string& script = {}) {
    dialogue::DialogueEntry entry;
    entry.SetSequence(sequence);
    entry.script = script;
    return entry;
}

} // namespace

// Only the looks the conversation names are decoded ahead: expressions and outlooks of
// sequences, outlooks set by scripts; unknown characters, unknown looks and malformed
// commands ask for nothing.
TEST(StoryLookPrefetchTest, DecodesAheadOnlyTheLooksTheConversationNames) {
    std::map<int, std::shared_ptr<StoryCharacterModel>> cast {{5, LookPrefetchCharacter(5, "ye")},
                                                              {6, LookPrefetchCharacter(6, "kit")}};
    dialogue::Conversation conversation;
    conversation.dialogueEntries = {
        LookPrefetchEntry("CameraFadeIn(0.8); SetCharacterExpression(Smile_01, 5); PlaySFX(Sparkle)"),
        LookPrefetchEntry("SetCharacterOutlook(casual, 6)@1.5"),
        LookPrefetchEntry("", "SetDisplayName(5, 1); SetCharacterOutlook(\"casual\", 5)"),
        LookPrefetchEntry("SetCharacterExpression(Angry_01, 5); SetCharacterExpression(Sad_01, 9); "
                          "SetCharacterExpression(Sad_01, six); SetCharacterExpression(Sad_01"),
    };
    auto find = [&cast](int id) -> const StoryCharacterModel* {
        auto found = cast.find(id);
        return found == cast.end() ? nullptr : found->second.get();
    };

    EXPECT_EQ(StoryLookPrefetch::DecodeAhead(conversation, find), 3);

    const StoryCharacterModel& ye = *cast[5];
    const StoryCharacterModel& kit = *cast[6];
    EXPECT_TRUE(ye.FindExpressionModel("Smile_01")->Eyes().IsDecodingAhead());
    EXPECT_TRUE(ye.FindExpressionModel("Smile_01")->Sweat().IsDecodingAhead());
    EXPECT_TRUE(ye.FindOutlookModel("casual")->Body().IsDecodingAhead());
    EXPECT_TRUE(kit.FindOutlookModel("casual")->Head().IsDecodingAhead());
    EXPECT_FALSE(ye.FindExpressionModel("Sad_01")->Eyes().IsDecodingAhead());
    EXPECT_FALSE(kit.FindExpressionModel("Smile_01")->Mouth().IsDecodingAhead());
    EXPECT_FALSE(kit.FindExpressionModel("Sad_01")->Mouth().IsDecodingAhead());
}

// A character model decodes its default look ahead with the model; the others wait.
TEST(StoryLookPrefetchTest, DefaultLookIsTheMainOutlookWithNormalExpression) {
    auto model = LookPrefetchCharacter(5, "ye", false);
    std::vector<std::string> names;
    for (const StorySprite& sprite : model->DefaultLookSprites()) names.push_back(sprite.Name());
    EXPECT_EQ(names, (std::vector<std::string> {"ye_main_head", "ye_main_body", "ye_Normal_01_eyes", "ye_Normal_01_mouth",
                                                "ye_Normal_01_sweat"}));
    EXPECT_EQ(model->Sprites().size(), 2u * 2u + 3u * 3u);
}

// The places a conversation goes to, timed or not, are asked for once per command; an
// unknown place or a malformed command asks for nothing.
TEST(StoryLookPrefetchTest, DecodesAheadThePlacesTheConversationGoesTo) {
    dialogue::Conversation conversation;
    conversation.dialogueEntries = {
        LookPrefetchEntry("GoToLocation(3); PlayMusic(Story_Daily, 1)"),
        LookPrefetchEntry("ShowCharacters(); required GoToLocation(12)@0.5; required ShowCharacters(3)@1"),
        LookPrefetchEntry("GoToLocation(99); GoToLocation(lobby); GoToLocation()"),
    };
    std::vector<int> asked;
    auto decode = [&asked](int id) {
        asked.push_back(id);
        return id != 99;
    };
    EXPECT_EQ(StoryLookPrefetch::DecodeLocationsAhead(conversation, decode), 2);
    EXPECT_EQ(asked, (std::vector<int> {3, 12, 99}));
}
