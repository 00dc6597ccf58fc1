/*
 * Drives a text field with taps, typed text and edit keys, and checks its text, display, focus and
 * caret. Text and keys are queued in the event system and reach the focused field on the next
 * step. Without focus they are dropped. Submitting or pressing elsewhere ends the edit and reports
 * the final text, which the fixture records. The last test sends real SDL events down the same
 * path.
 */
#include "UITestWorld.h"

#include <SDL.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"

using namespace engine;

struct InputFieldTest : UITestWorld {
    InputField* field = nullptr;
    RichText* text = nullptr;
    RichText* placeholder = nullptr;
    // Holds the text reported at the end of each edit, in order, so a missing or doubled report
    // shows up.
    std::vector<std::string> ended;
    // Kept as a member because the listener is removed when its connection is destroyed.
    Connection endConnection;

    void SetUp() override {
        UITestWorld::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect(canvas->gameObject(), "Field", {100, 100, 600, 80});
        rect->gameObject()->AddComponent<Image>();
        field = rect->gameObject()->AddComponent<InputField>();
        text = MakeRect(rect->gameObject(), "Text", {0, 0, 600, 80})->gameObject()->AddComponent<RichText>();
        placeholder = MakeRect(rect->gameObject(), "Placeholder", {0, 0, 600, 80})->gameObject()->AddComponent<RichText>();
        placeholder->SetText("Enter a name");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        endConnection = field->OnEndEdit().Subscribe([this](const std::string& s) { ended.push_back(s); });
    }
    // Queues the string and steps once, so the text has been handled before the next check. Key
    // does the same for one edit key.
    void Type(const std::string& s) {
        EventSystem::QueueText(s);
        Step();
    }
    void Key(EditKey key) {
        EventSystem::QueueEditKey(key);
        Step();
    }
};

TEST_F(InputFieldTest, PasswordModeMasksEveryCharacter) {
    field->SetContentType(InputField::ContentType::Password);
    field->SetText("s3cret 密碼");
    EXPECT_EQ(field->Text(), "s3cret 密碼");
    // Six letters and digits, a space and two Chinese characters make nine asterisks. Counting
    // UTF-8 bytes would give thirteen.
    EXPECT_EQ(field->DisplayText(), "*********");
    EXPECT_EQ(text->GetText(), "*********");
    field->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(text->GetText(), "s3cret 密碼");
}

TEST_F(InputFieldTest, TypingNeedsFocusAndEndsWithSubmitOrPressElsewhere) {
    Type("ignored");
    EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(placeholder->Enabled());

    Tap({200, 140});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->Enabled());
    Type("héllo");
    // Deletes the last l to leave "héll"; Left then puts the caret before the final l, where X
    // goes in. The accented letter takes two bytes, but the caret moves by characters.
    Key(EditKey::Backspace);
    Key(EditKey::Left);
    Type("X");
    EXPECT_EQ(field->Text(), "hélXl");
    Key(EditKey::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hélXl"}));

    Tap({200, 140});
    // After the field is focused again the caret is at the end, so the mark is appended to the
    // earlier text.
    Type("!");
    Tap({1500, 900}); // a press elsewhere ends editing
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hélXl", "hélXl!"}));
}

TEST_F(InputFieldTest, CharacterLimitAndIntegerContent) {
    field->SetCharacterLimit(4);
    field->ActivateInputField();
    Type("abcdef");
    EXPECT_EQ(field->Text(), "abcd");
    field->SetText("");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The letter and the second minus are refused, since a minus is only accepted in front. The
    // remaining four characters just fit the limit, which still applies.
    Type("-1a2-3");
    EXPECT_EQ(field->Text(), "-123");
}

TEST_F(InputFieldTest, CaretFollowsTheTextAndBlinksOnlyWhileFocused) {
    auto* caret = MakeRect(field->gameObject(), "Caret", {0, 10, 3, 60})->gameObject()->AddComponent<Image>();
    // The caret lies on top of the field and must not take presses meant for it.
    caret->SetRaycastTarget(false);
    field->SetCaret(caret);
    EXPECT_FALSE(caret->Enabled());
    Tap({200, 140});
    EXPECT_TRUE(caret->Enabled());
    float start = caret->transform()->LocalPosition().x;
    Type("wide text");
    float end = caret->transform()->LocalPosition().x;
    EXPECT_GT(end, start + 50);
    Key(EditKey::Home);
    EXPECT_FLOAT_EQ(caret->transform()->LocalPosition().x, start);
    // Changing the type in the middle of an edit keeps the focus, and the caret is then placed by
    // the masked text, not the real one.
    field->SetContentType(InputField::ContentType::Password);
    Key(EditKey::End);
    EXPECT_LT(caret->transform()->LocalPosition().x, end) << "asterisks are narrower than the text";
    Key(EditKey::Submit);
    EXPECT_FALSE(caret->Enabled());
}

TEST_F(InputFieldTest, KeyboardEventsFromSdlReachTheFocusedField) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    field->ActivateInputField();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ab", sizeof(text.text.text));
    SDL_PushEvent(&text); // the event watch sees pushed events at once
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&backspace);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
    // Empties SDL's own queue so that nothing is left for later tests. The field loses nothing,
    // because the watch has already taken the events.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // One step handles all three events in the order they were pushed: "ab" is typed, the b is
    // deleted, and Return submits "a".
    Step();
    EXPECT_EQ(field->Text(), "a");
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
