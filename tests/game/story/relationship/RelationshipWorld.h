#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueSystem.h"
#include "dialogue/StoryBuilder.h"
#include "engine/core/CoreTestWorld.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "story/relationship/CharacterRelationshipLuaFunctions.h"
#include "story/relationship/StoryCharacterRelationshipController.h"

// A story scene reduced to the relationship pieces: the controller on its own object with
// fresh record assets, the Lua functions on the "Dialogue Manager" object finding it, and
// a dialogue runtime of its own. Conversations are made with AddConversation: entry i
// (from 1) runs scripts[i - 1] and links on to the next, so StartConversation runs the
// first script and each Continue() the next one.
struct RelationshipWorld : CoreTestWorld {
    dialogue::DialogueSystem system;
    CharacterRelationshipRecordAsset relationshipRecord;
    CharacterGiftingRecordAsset giftingRecord;
    StoryBuilder story;
    StoryCharacterRelationshipController* controller = nullptr;
    CharacterRelationshipLuaFunctions* functions = nullptr;

    void TearDown() override {
        scenes.UnloadAll();
        CoreTestWorld::TearDown();
    }

    // Builds the scene (after the conversations are added); without a controller the
    // functions find none.
    void Build(bool withController = true) {
        system.LoadDatabase(story.database);
        if (withController) {
            engine::GameObject* object = scene->CreateGameObject("Story Character Relationship Controller");
            object->SetActive(false);
            controller = object->AddComponent<StoryCharacterRelationshipController>();
            controller->recordAsset = &relationshipRecord;
            controller->characterGiftingRecordAsset = &giftingRecord;
            object->SetActive(true);
        }
        engine::GameObject* runtime = scene->CreateGameObject("Dialogue Manager");
        runtime->SetActive(false);
        functions = runtime->AddComponent<CharacterRelationshipLuaFunctions>();
        functions->dialogueSystem = &system;
        runtime->SetActive(true);
    }

    void AddConversation(int id, const std::vector<std::string>& scripts) {
        story.AddConversation(id, "Conversation " + std::to_string(id));
        for (int i = 1; i <= static_cast<int>(scripts.size()); ++i) {
            story.Entry(id, i, 2, "Line " + std::to_string(i) + ".").script = scripts[i - 1];
            story.Link(id, i - 1, i);
        }
    }

    // Plays a conversation made by AddConversation through all its lines.
    void Play(int id) {
        ASSERT_TRUE(system.StartConversation("Conversation " + std::to_string(id)));
        for (int step = 0; step < 100 && system.IsConversationActive(); ++step) system.Continue();
        ASSERT_FALSE(system.IsConversationActive());
    }

    CharacterRelationshipRecord& Record() { return relationshipRecord.CharacterRelationshipRecord(); }

    double Number(const std::string& variable) {
        auto value = system.Lua().Evaluate("Variable[\"" + variable + "\"]");
        return value ? value->AsNumber(-12345.0) : -12345.0;
    }
};
