/*
 * Drives a confirm/cancel panel through showing, hiding and taps, and checks what its canvas
 * group, box scale and events report. SetUp builds the panel under the system canvas and
 * subscribes to both events of its behaviour, which write to one journal in the order they arrive.
 * Frames are stepped by hand, so a check right after Show or Hide sees the state before the box
 * has moved, and one four frames later sees the end of the animation.
 */
#include "UIWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/ConfirmCancelBehaviour.h"
#include "ui/UIConfirmCancelPanel.h"
#include "ui/UIDialogPrefabs.h"

using namespace engine;

struct ConfirmCancelPanelTest : UIWorld {
    UIConfirmCancelPanel* panel = nullptr;
    std::vector<std::string> journal;
    // Held as members so that the subscriptions outlive SetUp; their handlers write to the journal
    // through this.
    Connection confirmed, cancelled;

    void SetUp() override {
        UIWorld::SetUp();
        panel = UIDialogPrefabs::BuildConfirmCancelPanel(systemCanvas->transform());
        confirmed = panel->confirmCancelBehaviour->OnConfirmed.Subscribe(
            [this](ConfirmCancelBehaviour& sender, const ConfirmCancelBehaviour::EventArgs&) {
                // The address check shows that the event passes the panel's own behaviour as
                // sender. With another sender the shorter text is recorded and the journal
                // comparison fails.
                journal.push_back(&sender == panel->confirmCancelBehaviour ? "confirmed by the box" : "confirmed");
            });
        cancelled = panel->confirmCancelBehaviour->OnCancelled.Subscribe(
            [this](ConfirmCancelBehaviour&, const ConfirmCancelBehaviour::EventArgs&) { journal.push_back("cancelled"); });
    }
};

TEST_F(ConfirmCancelPanelTest, StartsHiddenAndPopsOut) {
    Frame();
    EXPECT_EQ(panel->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(panel->canvasGroup->Interactable());
    EXPECT_FALSE(panel->canvasGroup->BlocksRaycasts());
    EXPECT_EQ(panel->confirmCancelBoxRectTransform->LocalScale(), Vector3::Zero());

    panel->Show();
    EXPECT_EQ(panel->canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(panel->canvasGroup->Interactable());
    Frames(4);
    EXPECT_EQ(panel->confirmCancelBoxRectTransform->LocalScale(), Vector3::One());

    // With false the box shrinks over the next frames, yet raycasts are blocked no longer from
    // this call on.
    panel->Hide(false);
    EXPECT_FALSE(panel->canvasGroup->BlocksRaycasts());
    EXPECT_EQ(panel->canvasGroup->Alpha(), 1.0f) << "visible until the box has shrunk";
    Frames(4);
    EXPECT_EQ(panel->canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(panel->confirmCancelBoxRectTransform->LocalScale(), Vector3::Zero());
}

TEST_F(ConfirmCancelPanelTest, ShownInItsFirstFrameItStaysShown) {
    // No frame runs before Show here, so whatever the panel does in its first frame comes
    // afterwards and must not put the hidden state back.
    panel->Show();
    Frames(4);
    EXPECT_EQ(panel->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(panel->confirmCancelBoxRectTransform->LocalScale(), Vector3::One());
}

TEST_F(ConfirmCancelPanelTest, ButtonsAndTheBackgroundAnswer) {
    Frame();
    panel->Show();
    Frames(4);
    Tap(panel->confirmCancelBehaviour->confirmButton->gameObject());
    Tap(panel->confirmCancelBehaviour->cancelButton->gameObject());
    // The background around the box: a corner of the screen.
    Input::InjectTouchDown({40.0f, 40.0f});
    Frame();
    Input::InjectTouchUp({40.0f, 40.0f});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"confirmed by the box", "cancelled", "cancelled"}))
        << "the background behaves exactly like cancel";
    EXPECT_EQ(panel->canvasGroup->Alpha(), 1.0f) << "the panel does not hide itself";

    panel->Hide(true);
    EXPECT_EQ(panel->canvasGroup->Alpha(), 0.0f) << "immediate";
    Input::InjectTouchDown({40.0f, 40.0f});
    Frame();
    Input::InjectTouchUp({40.0f, 40.0f});
    Frame();
    EXPECT_EQ(journal.size(), 3u) << "hidden, it lets touches through";
}
