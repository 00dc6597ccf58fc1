#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueSystem.h"
#include "dialogue/DialogueSystemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/support/HeadlessWorld.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "ui/dialogue/DialogueContinueKeys.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIDialoguePanelPrefab.h"

// A headless scene with an event system, a 1920x1080 canvas, the dialogue panel as the
// prefab builds it and a dialogue runtime of its own stepped by its controller, run
// through the frame loop's phases by hand with exact frame times. The screen is the
// reference size, so screen pixels are canvas units.
struct DialoguePanelWorld : HeadlessWorld {

    // Mia greets, asks, and the player answers from a menu of three.
    static constexpr const char* STORY_CSV = R"(Database,,,,,,,,,,,,,,
Name,Version,Author,Description,Emphasis1,Emphasis2,Emphasis3,Emphasis4,,,,,,,
Panel Test,1,Tests,,#FF0000FF b--,#00FF0080 -i-,#0000FFFF --u,#FFFFFFFF biu,,,,,,,
Global User Script,,,,,,,,,,,,,,
,,,,,,,,,,,,,,
Actors,,,,,,,,,,,,,,
ID,Portrait,AltPortraits,Name,Display Name,Is Player,,,,,,,,,
Number,Files,Files,Text,Text,Boolean,,,,,,,,,
1,,,Player,You,True,,,,,,,,,
2,,,Mia,Mia,False,,,,,,,,,
Conversations,,,,,,,,,,,,,,
ID,Title,Actor,Conversant,,,,,,,,,,,
Number,Text,Actor,Actor,,,,,,,,,,,
1,Test,1,2,,,,,,,,,,,
DialogueEntries,,,,,,,,,,,,,,
entrytag,ConvID,ID,Actor,Conversant,Title,MenuText,DialogueText,IsGroup,FalseConditionAction,ConditionPriority,Conditions,Script,Sequence,canvasRect
Text,Number,Number,Number,Number,Text,Text,Text,Boolean,Text,Text,Text,Text,Text,Text
T_0,1,0,1,2,START,,,False,Block,Normal,,,None(),0;0
T_1,1,1,2,1,Hello,,Hello there,False,Block,Normal,,,,0;0
T_2,1,2,2,1,Ask,,Will you <b>stay</b>?,False,Block,Normal,,,,0;0
T_3,1,3,1,2,Yes,Yes,,False,Block,Normal,,,,0;0
T_4,1,4,1,2,Maybe,Maybe,,False,Block,Normal,,,,0;0
T_5,1,5,1,2,No,No,,False,Block,Normal,,,,0;0
T_6,1,6,2,1,Glad,,Great.,False,Block,Normal,,,,0;0
T_7,1,7,2,1,Unsure,,Think about it.,False,Block,Normal,,,,0;0
T_8,1,8,2,1,Sad,,Oh.,False,Block,Normal,,,,0;0
OutgoingLinks,,,,,,,,,,,,,,
OriginConvID,OriginID,DestConvID,DestID,ConditionPriority,,,,,,,,,,
Number,Number,Number,Number,Text,,,,,,,,,,
1,0,1,1,Normal,,,,,,,,,,
1,1,1,2,Normal,,,,,,,,,,
1,2,1,3,Normal,,,,,,,,,,
1,2,1,4,Normal,,,,,,,,,,
1,2,1,5,Normal,,,,,,,,,,
1,3,1,6,Normal,,,,,,,,,,
1,4,1,7,Normal,,,,,,,,,,
1,5,1,8,Normal,,,,,,,,,,
)";

    engine::Scene* scene = nullptr;
    dialogue::DialogueSystem system;
    UIDialoguePanel* panel = nullptr;

    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::Input::Reset();
        dialogue::DialogueDatabase database;
        CSVDialogueDatabaseImporter importer;
        ASSERT_TRUE(importer.ImportCSVText(database, STORY_CSV, "panel_test.csv"));
        system.LoadDatabase(std::move(database));
        scenes.RegisterScene("Test", [this](engine::Scene& built) { Build(built); });
        scene = scenes.LoadScene("Test");
    }
    void TearDown() override {
        system.StopConversation();
        engine::Input::Reset();
        HeadlessWorld::TearDown();
    }

    void Build(engine::Scene& built) {
        built.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvasObject = built.CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        canvasObject->AddComponent<engine::Canvas>();
        built.CreateGameObject("Dialogue Manager")->AddComponent<dialogue::DialogueSystemController>(system);
        panel = UIDialoguePanelPrefab::Build(canvasObject->transform(), &system);
    }

    // A tap in empty space: the upper left of the screen, clear of the box and the menu.
    void TapScreen() {
        engine::Input::InjectTouchDown({120.0f, 1000.0f});
        Frame();
        engine::Input::InjectTouchUp({120.0f, 1000.0f});
        Frame();
    }
    void PressSpace() {
        DialogueContinueKeys::InjectPress();
        Frame();
    }
    // The id of the entry the conversation shows now, or -1.
    int CurrentEntryID() const {
        const dialogue::ConversationState* state = system.CurrentConversationState();
        return state && state->Entry() ? state->subtitle.EntryID() : -1;
    }
};
