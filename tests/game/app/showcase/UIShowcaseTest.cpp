/*
 * Taps its way through the showcase screen as a player would and checks the menu stack, the
 * overlay stack, the dialog queue, the audio and the languages behind it. Taps are aimed at object
 * paths and travel as injected touches, so whatever covers a button really blocks it. Results are
 * read from three places: the controllers' stacks and queue, the screen's journal of event texts,
 * and the null audio backend's record of played clips. Tap() runs just the press and the release,
 * while TapAndSettle() adds frames for the animation, and the difference shows which events come
 * at the click and which after closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/audio/AudioController.h"
#include "app/audio/AudioMixerController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/theme/UITheme.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "game/app/showcase/ShowcaseWorld.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIOverlayDefault.h"

namespace {

// Common path prefix of the buttons that open a view; tests append the button's name.
constexpr const char* VIEWS = "ShowcaseCanvas/ViewsCard/";

struct UIShowcaseTest : ShowcaseWorld {
    UIController* UI() const { return UIManager::Instance(); }
    UIDialogController* Dialogs() const { return UIDialogController::Instance(); }
    // Matches a whole entry anywhere in the journal. The tests never clear the journal, so after
    // an event has been noted once this cannot show that it happened again; for that they count
    // entries.
    bool Noted(const std::string& entry) const {
        const auto& journal = screen->Journal();
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    // The object of a component, for tapping it.
    template <class T>
    static engine::GameObject* ObjectOf(T* component) {
        return component ? component->gameObject() : nullptr;
    }
    // Counts the starts of one clip since the records began, so a test that expects 1 also rules
    // out a sound played twice.
    int Plays(const std::string& clip) const {
        int plays = 0;
        for (const auto& record : heard->Records()) {
            if (record.kind == engine::NullAudioBackend::Kind::Play && record.clip == clip) ++plays;
        }
        return plays;
    }
    // An empty queue, a head of another dialog type and a missing text all end in the same marker,
    // so a comparison fails with a readable message instead of a crash.
    std::string HeadText() const {
        auto* notice = dynamic_cast<UIDialog_Notice*>(Dialogs()->QueueHead());
        return notice && notice->noticeText ? notice->noticeText->GetText() : "<no notice>";
    }
};

} // namespace

TEST_F(UIShowcaseTest, NestedMenusUnwindByTheirButtonsAndTheBackKey) {
    ASSERT_NE(UI(), nullptr);
    EXPECT_EQ(UI()->MenuCount(), 0u);

    TapAndSettle(std::string(VIEWS) + "MenuButton");
    ASSERT_EQ(UI()->MenuCount(), 1u);
    EXPECT_EQ(UI()->PeekMenu(), screen->firstMenu);
    // Exactly one: the tap is a press and a release, and only one sound may come of the two.
    EXPECT_EQ(Plays("Click"), 1) << "buttons click as they open";
    Shot("menu-first");

    TapAndSettle("ShowcaseCanvas/FirstMenu/Panel/ActionButton");
    ASSERT_EQ(UI()->MenuCount(), 2u);
    EXPECT_EQ(UI()->PeekMenu(), screen->secondMenu);
    EXPECT_TRUE(Noted("first menu pushed down"));
    Shot("menu-second");

    // The first menu's buttons lie under the second menu's dimmed backdrop.
    TapAndSettle("ShowcaseCanvas/FirstMenu/Panel/BackButton");
    // Still two: had the tap gone through the backdrop, a menu would have closed here.
    EXPECT_EQ(UI()->MenuCount(), 2u);

    TapAndSettle("ShowcaseCanvas/SecondMenu/Panel/BackButton");
    EXPECT_EQ(UI()->MenuCount(), 1u);
    // One sound in total also shows that the blocked tap on the first menu's back button made
    // none.
    EXPECT_EQ(Plays("Cancel"), 1) << "back buttons sound the way back";
    EXPECT_TRUE(Noted("first menu popped up"));
    EXPECT_TRUE(Noted("second menu back"));

    // The back key pops the first menu without its OnBack; with nothing open it reports.
    PressBack();
    // The back key and the back button both take the menu off the stack, but only the button's way
    // is noted as a back of that menu.
    EXPECT_EQ(UI()->MenuCount(), 0u);
    EXPECT_FALSE(Noted("first menu back"));
    PressBack();
    EXPECT_TRUE(Noted("empty back"));

    // Opened again, its own back button closes it with OnBack.
    TapAndSettle(std::string(VIEWS) + "MenuButton");
    TapAndSettle("ShowcaseCanvas/FirstMenu/Panel/BackButton");
    EXPECT_EQ(UI()->MenuCount(), 0u);
    // The same entry was absent after the back key above, so it must come from this closing.
    EXPECT_TRUE(Noted("first menu back"));
}

TEST_F(UIShowcaseTest, ThePopUpOpensOnTheOverlayStackAndClosesByEitherButton) {
    // The second round also shows that the pop-up can be opened again after it was closed.
    for (const char* closer : {"ShowcaseCanvas/PopUp/Panel/OkButton", "ShowcaseCanvas/PopUp/Panel/CloseButton"}) {
        TapAndSettle(std::string(VIEWS) + "PopUpButton");
        ASSERT_EQ(UI()->OverlayCount(), 1u) << closer;
        EXPECT_TRUE(screen->popUp->IsOpen());
        Shot("popup");
        // The dimmed backdrop keeps the screen behind from being pressed.
        TapAndSettle(std::string(VIEWS) + "MenuButton");
        // The menu button is the same one that opens a menu in the test above, so a count of 0
        // means the tap was stopped and not that the button does nothing.
        EXPECT_EQ(UI()->MenuCount(), 0u);

        TapAndSettle(closer);
        EXPECT_EQ(UI()->OverlayCount(), 0u) << closer;
        EXPECT_FALSE(screen->popUp->IsOpen());
    }
    // One entry for each closer: a lower count would mean a button that closes silently, a higher
    // one an event raised twice.
    EXPECT_EQ(std::count(screen->Journal().begin(), screen->Journal().end(), "pop-up closed"), 2);
}

TEST_F(UIShowcaseTest, TwoNoticesShowInTurnThenTheQuestionAnswersAfterClosing) {
    ASSERT_NE(Dialogs(), nullptr);
    TapAndSettle(std::string(VIEWS) + "NoticesButton");
    // Both notices are queued by one tap, and the head of the queue is the one on show.
    ASSERT_EQ(Dialogs()->QueueLength(), 2u);
    EXPECT_EQ(HeadText(), UIManager::GetLocalizedText("SHOWCASE_NOTICE_FIRST"));
    Shot("notice-first");

    // Confirming a notice raises OnConfirmed at the click, its close after the animation.
    auto* first = dynamic_cast<UIDialog_Notice*>(Dialogs()->QueueHead());
    ASSERT_NE(first, nullptr);
    // A plain Tap() stops right after the release, while the dialog is still closing; settling
    // here would hide that confirmed comes before closed.
    Tap(ObjectOf(first->confirmButton));
    EXPECT_TRUE(Noted("notice 1 confirmed"));
    EXPECT_FALSE(Noted("notice 1 closed"));
    Frames(6);
    EXPECT_TRUE(Noted("notice 1 closed"));
    // The first notice leaves the queue once it has closed, which moves the second to the head
    // without another tap.
    ASSERT_EQ(Dialogs()->QueueLength(), 1u);
    EXPECT_EQ(HeadText(), UIManager::GetLocalizedText("SHOWCASE_NOTICE_SECOND"));

    // Closing the second by its close button is no confirmation.
    auto* second = dynamic_cast<UIDialog_Notice*>(Dialogs()->QueueHead());
    ASSERT_NE(second, nullptr);
    Tap(ObjectOf(second->closeButton));
    Frames(6);
    EXPECT_FALSE(Noted("notice 2 confirmed"));
    EXPECT_TRUE(Noted("notice 2 closed"));
    EXPECT_EQ(Dialogs()->QueueLength(), 0u);

    // The question: cancelled, then asked again and confirmed; each answer only once the
    // dialog has closed.
    for (bool confirm : {false, true}) {
        TapAndSettle(std::string(VIEWS) + "QuestionButton");
        auto* ask = dynamic_cast<UIDialog_AskConfirm*>(Dialogs()->QueueHead());
        ASSERT_NE(ask, nullptr);
        // The question has to carry the icon as a sprite tag and the price from the constant, so
        // the text follows when the price changes.
        EXPECT_NE(ask->mainText->GetText().find("<sprite=\"TextEmoji\" name=\"Diamond\">"), std::string::npos);
        EXPECT_NE(ask->mainText->GetText().find(std::to_string(UIShowcase::QUESTION_PRICE)), std::string::npos);
        Shot("question");
        const std::string answer = confirm ? "question confirmed" : "question cancelled";
        Tap(ObjectOf(confirm ? ask->confirmButton : ask->cancelButton));
        // Unlike the notice, the question gives no answer at the click. The check works in both
        // rounds because each answer text belongs to one round only.
        EXPECT_FALSE(Noted(answer));
        Frames(6);
        EXPECT_TRUE(Noted(answer));
        EXPECT_EQ(Dialogs()->QueueLength(), 0u);
    }
    // Asked twice and confirmed once: the cancelled round must not have left a confirmation
    // behind.
    EXPECT_EQ(std::count(screen->Journal().begin(), screen->Journal().end(), "question confirmed"), 1);
}

TEST_F(UIShowcaseTest, SlidersSetAndStoreTheVolumesAndTheSwitchStopsTheMusic) {
    // The audio controller lives under MainApp in the persistent scene and not in the showcase
    // scene, so it is looked up there.
    AudioController* audio = scenes.PersistentScene()->Find("MainApp")->GetComponentInChildren<AudioController>();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->audioMixer);
    EXPECT_FLOAT_EQ(screen->musicSlider->Value(), 1.0f);

    // A tap a quarter of the way along the track (the knob's travel leaves half a knob at
    // each end).
    auto* rect = static_cast<engine::RectTransform*>(screen->musicSlider->transform());
    engine::Rect track = rect->CanvasRect();
    const float half = UITheme::SLIDER_KNOB * 0.5f;
    // The knob's centre travels from half a knob inside the left end to half a knob inside the
    // right one. With a track 420 wide and a knob of 20, the travel is 400 and a quarter lies at
    // 10 + 100 = 110, not at 105.
    const engine::Vector2 quarter{track.x + half + (track.width - 2.0f * half) * 0.25f, track.Center().y};
    engine::Input::InjectTouchDown(quarter);
    Frame();
    engine::Input::InjectTouchUp(quarter);
    Frame();
    EXPECT_NEAR(screen->musicSlider->Value(), 0.25f, 0.01f);
    // The fallback of -1 lies outside the slider's range, so a volume that was never stored cannot
    // pass.
    EXPECT_NEAR(engine::PreferenceStore::GetFloat(AudioMixerController::MUSIC_VOLUME, -1.0f), 0.25f, 0.01f);
    float decibels = 0.0f;
    ASSERT_TRUE(audio->audioMixer->GetFloat(AudioMixerController::MUSIC_VOLUME, decibels));
    // std::log is the natural logarithm, so a volume of 0.25 is about -27.7 on this scale. The
    // tolerance is tighter than the slider's: a volume of 0.26 would already be about 0.8 away.
    EXPECT_NEAR(decibels, 20.0f * std::log(0.25f), 0.1f);
    EXPECT_EQ(screen->musicValue->GetText(), "25%");
    EXPECT_FLOAT_EQ(screen->effectsSlider->Value(), 1.0f) << "one slider, one volume";

    TapAndSettle("ShowcaseCanvas/SettingsCard/TestSoundButton");
    EXPECT_EQ(Plays(UIShowcase::TEST_SOUND), 1);

    // The music has to be on and playing first, or the silence at the end would prove nothing.
    ASSERT_TRUE(screen->musicSwitch->IsOn());
    EXPECT_TRUE(audio->CurrentMusicSource()->IsPlaying());
    TapAndSettle("ShowcaseCanvas/SettingsCard/MusicSwitch");
    EXPECT_FALSE(screen->musicSwitch->IsOn());
    EXPECT_TRUE(Noted("music off"));
    Frames(12); // the one-second fade
    Shot("settings-changed");
    // Switching off is judged by the volume after the fade; whether the source still counts as
    // playing is left open.
    EXPECT_FLOAT_EQ(audio->CurrentMusicSource()->Volume(), 0.0f);
}

TEST_F(UIShowcaseTest, EveryLanguageShowsItsOwnTextsWithBothIcons) {
    // The texts name their icons by sprite tag, so both sprites are looked up in the default atlas
    // before any text is checked.
    engine::SpriteAtlas* icons = engine::SpriteAtlas::Get(engine::SpriteAtlas::DEFAULT_ATLAS);
    ASSERT_NE(icons, nullptr);
    EXPECT_NE(icons->Find("Diamond"), nullptr);
    EXPECT_NE(icons->Find("Coin"), nullptr);

    struct Case {
        const char* language;
        const char* title;
    };
    // Each case changes the language (the world starts in English).
    const Case cases[] = {{"zh-TW", "介面展示"}, {"zh-CN", "界面展示"}, {"en", "Interface Showcase"}};
    for (const Case& c : cases) {
        // Through the language panel, as a player changes it.
        TapAndSettle("ShowcaseCanvas/LanguageButton");
        Shot(std::string("language-panel-before-") + c.language);
        TapAndSettle(std::string("ShowcaseCanvas/LanguagePanel/Panel/Language_") + c.language);
        TapAndSettle("ShowcaseCanvas/LanguagePanel/Panel/CloseButton");
        EXPECT_EQ(dialogue::Localization::Language(), c.language);
        ASSERT_FALSE(screen->Journal().empty());
        // The latest entry and not just any: closing the panel after the choice must not add one
        // of its own.
        EXPECT_EQ(screen->Journal().back(), std::string("language ") + c.language);

        // Gives null for a missing object as well as for one without a text, so the assertions
        // below report either case before anything is dereferenced.
        auto text = [&](const std::string& path) {
            engine::GameObject* object = Object(path);
            return object ? object->GetComponent<engine::RichText>() : nullptr;
        };
        ASSERT_NE(text("ShowcaseCanvas/Title"), nullptr);
        EXPECT_EQ(text("ShowcaseCanvas/Title")->GetText(), std::string("<b>") + c.title + "</b>") << c.language;
        const std::string icons[] = {"name=\"Diamond\"", "name=\"Coin\""};
        for (int i = 0; i < 2; ++i) {
            // Paragraphs are numbered from 1 and the icons from 0: Paragraph1 must hold the
            // Diamond and Paragraph2 the Coin.
            engine::RichText* paragraph = text("ShowcaseCanvas/TextCard/Paragraphs/Paragraph" + std::to_string(i + 1));
            ASSERT_NE(paragraph, nullptr);
            EXPECT_NE(paragraph->GetText().find(icons[i]), std::string::npos) << c.language;
        }
        // Every label found its key, and the Chinese texts are drawn in the CJK font.
        for (engine::RichText* label : scene->FindObjectsOfType<engine::RichText>(true)) {
            // Takes a key prefix in a shown text, as in SHOWCASE_NOTICE_FIRST, as the sign of a
            // lookup that failed and left the raw key on screen.
            for (const char* prefix : {"SHOWCASE_", "UI_"}) {
                EXPECT_EQ(label->GetText().find(prefix), std::string::npos) << c.language << ": " << label->GetText();
            }
        }
        const bool chinese = std::string(c.language) != "en";
        // Compares two truths, so it works both ways: the Chinese titles must use the CJK font and
        // the English one must not.
        EXPECT_EQ(text("ShowcaseCanvas/Title")->FontPath() == engine::FontCache::CJK_FONT, chinese) << c.language;
        Shot(std::string("language-") + c.language);
    }
}

TEST_F(UIShowcaseTest, AHeldButtonShowsItIsPressedAndDraggingOffCancelsTheClick) {
    engine::GameObject* object = Object(std::string(VIEWS) + "MenuButton");
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<engine::Button>();
    auto* fill = object->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    const engine::Vector2 centre = rect->CanvasRect().Center();

    engine::Input::InjectTouchDown(centre);
    // The touch stays down over these frames, which gives the press animation time to show.
    Frames(3);
    EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Pressed);
    EXPECT_EQ(fill->Tint(), UITheme::PRESSED_TINT);
    // A lower bound and not an exact size, since the growth is animated and its final scale is not
    // what matters here.
    EXPECT_GT(object->transform()->LocalScale().x, 1.01f) << "the press grows the button";
    Shot("pressed");

    // Dragged off and released elsewhere: back to normal, and no menu opens.
    const engine::Vector2 away{centre.x, centre.y - 400.0f};
    engine::Input::InjectTouchMove(away);
    Frames(3);
    // The tint is back to normal while the finger is still down: leaving the button is enough, the
    // release is not needed for it.
    EXPECT_EQ(fill->Tint(), engine::Color::White());
    engine::Input::InjectTouchUp(away);
    Frames(3);
    EXPECT_EQ(UI()->MenuCount(), 0u);
    // Back at exactly its normal size, so repeated presses cannot make the button grow bit by bit.
    EXPECT_FLOAT_EQ(object->transform()->LocalScale().x, 1.0f);
}
