/*
 * Taps toggles and a dropdown on a canvas and checks the state and change events that follow.
 * MakeToggle builds a toggle whose own image takes the touches and whose child image serves as its
 * check graphic. The group test moves the on state between two toggles and then lets the group go
 * empty; the dropdown test opens the list, picks an item, opens it again and dismisses it.
 */
#include "UITestWorld.h"

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

struct ToggleAndDropdownTest : UITestWorld {
    Canvas* canvas = nullptr;
    void SetUp() override {
        UITestWorld::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Toggle* MakeToggle(const std::string& name, Rect area) {
        RectTransform* rect = MakeRect(canvas->gameObject(), name, area);
        rect->gameObject()->AddComponent<Image>();
        auto* toggle = rect->gameObject()->AddComponent<Toggle>();
        auto* check = MakeRect(rect->gameObject(), "Check", {0, 0, area.width, area.height})->gameObject()->AddComponent<Image>();
        // The check covers the whole toggle, so it is kept out of raycasts and the toggle's own
        // image takes the press.
        check->SetRaycastTarget(false);
        toggle->SetGraphic(check);
        return toggle;
    }
};

TEST_F(ToggleAndDropdownTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {100, 100, 50, 50});
    Toggle* b = MakeToggle("B", {200, 100, 50, 50});
    // Turned off before joining, so the group starts with A alone on.
    b->SetIsOn(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> changesA;
    Connection c = a->OnValueChanged().Subscribe([&](bool on) { changesA.push_back(on); });

    Tap({220, 120});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(a->Graphic()->Enabled()) << "the check shows only while on";
    Tap({220, 120}); // the toggle that is on cannot be switched off
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    Tap({220, 120});
    EXPECT_FALSE(group->AnyTogglesOn());
    // A went off once, when B was tapped on; B going off later does not touch it.
    EXPECT_EQ(changesA, (std::vector<bool>{false}));
}

TEST_F(ToggleAndDropdownTest, DropdownChoosesAnOptionFromItsList) {
    RectTransform* rect = MakeRect(canvas->gameObject(), "Dropdown", {100, 800, 400, 60});
    rect->gameObject()->AddComponent<Image>();
    auto* dropdown = rect->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect(rect->gameObject(), "Caption", {0, 0, 400, 60})->gameObject()->AddComponent<RichText>();
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemHeight(50);
    dropdown->AddOptions({"English", "繁體中文", "简体中文"});
    EXPECT_EQ(caption->GetText(), "English");
    std::vector<int> changes;
    Connection c = dropdown->OnValueChanged().Subscribe([&](int v) { changes.push_back(v); });

    Tap({200, 830});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->ListItems().size(), 3u);
    // The list hangs below the dropdown: the third item spans y 650..700.
    Tap({200, 675});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "简体中文");
    // Tap does not process destroys, so whatever closing the list queued is cleared here before it
    // opens again.
    scenes.ProcessDestroys();

    // A press outside the open list closes it without a change.
    Tap({200, 830});
    Tap({1500, 200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, (std::vector<int>{2}));
}
