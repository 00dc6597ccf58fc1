/*
 * Tests the controller that keeps one stack of menus and one of overlays, and the lookup of
 * localized text through the UI manager. Views push themselves with Show(true) and leave by
 * Back(), Show(false) or the back key, which takes overlays before menus. Tests read the outcome
 * from a journal that all views write into, so the order of calls between views is checked too.
 * Scene loads matter throughout: they empty the stacks and replace the controller, and the manager
 * has to follow.
 */
#include "UIWorld.h"

#include <memory>

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "ui/UIManager.h"
#include "ui/UIOverlay.h"

using namespace engine;

namespace {

// An overlay on the base behaviour: OnOpen when opened, OnClose at once when closed.
class PlainOverlay : public UIOverlay {};

} // namespace

// One journal serves all views of a test; clearing it between steps leaves just the entries of the
// next step to compare.
struct UIControllerTest : UIWorld {
    std::vector<std::string> journal;

    // Journal and label are filled in after the component is added. That is early enough, because
    // the menu's callbacks read them when they run and Note() ignores a missing journal.
    JournalMenu* MakeMenu(const std::string& label) {
        auto* menu = scene->CreateGameObject(label)->AddComponent<JournalMenu>();
        menu->journal = &journal;
        menu->label = label;
        return menu;
    }
    PlainOverlay* MakeOverlay(const std::string& label) {
        auto* overlay = scene->CreateGameObject(label)->AddComponent<PlainOverlay>();
        // The label is captured by copy, since the parameter is gone by the time the event fires.
        overlay->OnOpen.Subscribe([this, label] { journal.push_back(label + " open"); }).Release();
        overlay->OnClose.Subscribe([this, label] { journal.push_back(label + " close"); }).Release();
        return overlay;
    }
};

TEST_F(UIControllerTest, BackKeyUnwindsOverlaysThenMenusThenReportsEmpty) {
    int emptyBacks = 0;
    Connection empty = UIController::OnEmptyBack().Subscribe([&] { ++emptyBacks; });
    JournalMenu* lower = MakeMenu("Lower");
    JournalMenu* upper = MakeMenu("Upper");
    PlainOverlay* overlay = MakeOverlay("Overlay");
    lower->Show(true);
    upper->Show(true);
    overlay->Show(true);
    // The covered menu hears of it before the new one opens. An overlay covers no menu in this
    // sense: there is no "Upper pushdown".
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower open", "Lower pushdown", "Upper open", "Overlay open"}));
    journal.clear();

    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"Overlay close"})) << "only the overlay closes";
    EXPECT_EQ(ui->PeekMenu(), upper);
    journal.clear();

    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"Upper close", "Lower popup"}))
        << "the key pops the menu directly: no OnBack for it";
    EXPECT_EQ(ui->PeekMenu(), lower);
    journal.clear();

    PressBack();
    // No popup entry, as no menu is left underneath.
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower close"}));
    // Closing the last menu uses up the key press; the empty event needs a press that finds both
    // stacks empty beforehand.
    EXPECT_EQ(emptyBacks, 0);

    PressBack();
    EXPECT_EQ(emptyBacks, 1) << "both stacks empty";
    empty.Disconnect();
    PressBack(); // nobody listens: nothing happens
    EXPECT_EQ(emptyBacks, 1);
}

TEST_F(UIControllerTest, PushingAMenuAlreadyInTheStackChangesNothing) {
    JournalMenu* lower = MakeMenu("Lower");
    JournalMenu* upper = MakeMenu("Upper");
    lower->Show(true);
    upper->Show(true);
    journal.clear();

    // Tried both for a menu buried in the stack and for the one on top, as neither may be pushed
    // again.
    lower->Show(true);
    upper->Show(true);
    EXPECT_TRUE(journal.empty()) << "no OnPushDown and no second Open()";
    EXPECT_EQ(ui->MenuCount(), 2u);

    PlainOverlay* overlay = MakeOverlay("Overlay");
    overlay->Show(true);
    overlay->Show(true);
    EXPECT_EQ(ui->OverlayCount(), 1u);
}

TEST_F(UIControllerTest, ShowFalseClosesOnlyTheTopMenuAndRaisesItsBack) {
    JournalMenu* lower = MakeMenu("Lower");
    JournalMenu* upper = MakeMenu("Upper");
    lower->Show(true);
    upper->Show(true);
    journal.clear();

    // Closing a covered menu would take it out from under the one on top, so both ways of closing
    // are ignored for it.
    lower->Show(false);
    lower->Back();
    EXPECT_TRUE(journal.empty()) << "a menu that is open but not on top stays open, without OnBack";
    EXPECT_EQ(ui->MenuCount(), 2u);

    upper->Back();
    // The menu's own back callback comes last, after the pop is complete and the menu below has
    // been told. The back key skips this callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"Upper close", "Lower popup", "Upper back"}));
}

TEST_F(UIControllerTest, OverlayShowFalseOnlyFromTheTop) {
    PlainOverlay* first = MakeOverlay("First");
    PlainOverlay* second = MakeOverlay("Second");
    first->Show(true);
    second->Show(true);
    journal.clear();

    // Overlays follow the same rule as menus: a covered one ignores the request.
    first->Show(false);
    EXPECT_TRUE(journal.empty());
    // Once the second is gone the first is on top, so its own Back() now works.
    second->Back();
    first->Back();
    EXPECT_EQ(journal, (std::vector<std::string>{"Second close", "First close"}));
    ui->PopOverlay(); // popping an empty stack is ignored
    ui->PopMenu();
    EXPECT_EQ(ui->PeekOverlay(), nullptr);
}

TEST_F(UIControllerTest, SceneLoadEmptiesBothStacksWithoutClosing) {
    JournalMenu* menu = MakeMenu("Kept");
    PlainOverlay* overlay = MakeOverlay("KeptOverlay");
    // The views and the controller must all survive the load; otherwise the stacks could look
    // empty merely because their entries were destroyed.
    for (GameObject* object : {menu->gameObject(), overlay->gameObject()}) GameObject::DontDestroyOnLoad(object);
    // Loading "Other" builds a new UI and overwrites `ui`, so the surviving controller is kept
    // under its own name.
    UIController* persistent = ui;
    GameObject::DontDestroyOnLoad(persistent->gameObject());
    menu->Show(true);
    overlay->Show(true);
    journal.clear();

    scenes.LoadSceneAsync("Other");
    // The asynchronous load needs frames to complete, and the check below confirms that the switch
    // has happened.
    Frames(4);
    ASSERT_EQ(scenes.ActiveScene()->Name(), "Other");
    EXPECT_EQ(persistent->PeekMenu(), nullptr);
    EXPECT_EQ(persistent->PeekOverlay(), nullptr);
    EXPECT_TRUE(journal.empty()) << "nothing is closed";
}

TEST_F(UIControllerTest, ManagerFindsTheControllerOfTheNewSceneAfterALoad) {
    UIController* first = UIManager::Instance();
    EXPECT_EQ(first, ui);
    JournalMenu* menu = MakeMenu("Menu");
    menu->Show(true);

    // Building the scene assigns a fresh controller to `ui`, which the manager must now return in
    // place of the one it found earlier.
    scenes.LoadScene("Other");
    UIController* second = UIManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, ui) << "the old controller went with its scene";
    EXPECT_EQ(second->PeekMenu(), nullptr);

    // An empty builder gives a scene without a controller, where the manager has to answer null
    // and not an old pointer.
    scenes.RegisterScene("Bare", [](Scene&) {});
    scenes.LoadScene("Bare");
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

TEST_F(UIControllerTest, ViewsDestroyedOnAStackAreDropped) {
    JournalMenu* lower = MakeMenu("Lower");
    JournalMenu* upper = MakeMenu("Upper");
    lower->Show(true);
    upper->Show(true);
    GameObject::Destroy(upper->gameObject());
    // The destroyed menu goes with this frame; the stack must then pass over it and offer the one
    // below.
    Frame();
    EXPECT_EQ(ui->PeekMenu(), lower);
    journal.clear();
    PressBack();
    // The key reaches the surviving menu at the first press, so the dropped entry does not swallow
    // it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower close"}));
}

TEST_F(UIControllerTest, OnlyTheControllerTheViewsUseAnswersTheBackKey) {
    GameObject* other = scene->CreateGameObject("SecondUI");
    other->AddComponent<UIController>();
    // Confirms the premise that views still push to the first controller although a second one
    // exists.
    ASSERT_EQ(UIManager::Instance(), ui);
    int emptyBacks = 0;
    Connection empty = UIController::OnEmptyBack().Subscribe([&] { ++emptyBacks; });
    MakeOverlay("Overlay")->Show(true);
    // Both controllers live through this frame. If the second also answered the key, its empty
    // stacks would raise the event and the count would be 1.
    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"Overlay open", "Overlay close"}));
    EXPECT_EQ(emptyBacks, 0) << "the second controller's empty stacks do not count";
}

// Gives the controller a small table whose gaps are deliberate, so that each fallback of the
// lookup can be reached.
struct LocalizedTextTest : UIWorld {
    void SetUp() override {
        UIWorld::SetUp();
        auto table = std::make_shared<dialogue::TextTable>();
        table->SetFieldText("LOCKED_FUNCTION", "Default", "Locked");
        table->SetFieldText("LOCKED_FUNCTION", "en", "Not yet open");
        table->SetFieldText("LOCKED_FUNCTION", "zh-TW", "尚未開放");
        // The doubled backslash stores a backslash and the letter n, not a line break; the lookup
        // is what turns the pair into one.
        table->SetFieldText("TWO_LINES", "Default", "first\\nsecond");
        // Adds the language without any text, which makes its translation blank for every key.
        table->AddLanguage("zh-CN");
        ui->textTable = table;
    }
    void TearDown() override {
        // The language is global state and would otherwise carry over into later tests.
        dialogue::Localization::SetLanguage("");
        UIWorld::TearDown();
    }
};

TEST_F(LocalizedTextTest, LooksUpTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"en", "LOCKED_FUNCTION", "Not yet open"},
        {"zh-TW", "LOCKED_FUNCTION", "尚未開放"},
        {"zh-CN", "LOCKED_FUNCTION", "Locked"}, // blank translation: the default text
        {"", "LOCKED_FUNCTION", "Locked"},
        {"en", "NO_SUCH_KEY", "NO_SUCH_KEY"},
        {"en", "TWO_LINES", "first\nsecond"},
    };
    for (const Case& c : cases) {
        dialogue::Localization::SetLanguage(c.language);
        // Language and key are printed on failure, since all cases share this check. An unknown
        // key comes back unchanged, so a missing text is visible on screen.
        EXPECT_EQ(UIManager::GetLocalizedText(c.key), c.expected) << c.language << " " << c.key;
    }
}

// A scene without a controller (the story scene) shares the table the app gave the
// dialogue runtime; with neither, the key shows.
TEST_F(LocalizedTextTest, WithoutAControllerTheRuntimeTableOrTheKeyShows) {
    scenes.RegisterScene("Bare", [](Scene&) {});
    // The controller goes with its scene, and with it the table given in SetUp(); "Locked" can
    // therefore no longer be the answer.
    scenes.LoadScene("Bare");
    dialogue::DialogueSystem& runtime = dialogue::DialogueManager::Instance();
    // The runtime is shared beyond this test, so its table is remembered here and put back at the
    // end.
    const dialogue::TextTable* before = runtime.GetTextTable();
    runtime.SetTextTable(nullptr);
    EXPECT_EQ(UIManager::GetLocalizedText("LOCKED_FUNCTION"), "LOCKED_FUNCTION");
    dialogue::TextTable shared;
    shared.SetFieldText("LOCKED_FUNCTION", "Default", "Shared");
    // The runtime receives the address of a local table, so the restore below must run before the
    // function returns. The EXPECT checks never leave early, which keeps it reachable.
    runtime.SetTextTable(&shared);
    EXPECT_EQ(UIManager::GetLocalizedText("LOCKED_FUNCTION"), "Shared");
    runtime.SetTextTable(before);
}
