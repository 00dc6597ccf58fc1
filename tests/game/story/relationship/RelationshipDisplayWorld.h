#pragma once

#include <vector>

#include <memory>

#include "content/story/StoryContentTypes.h"
#include "economy/UICharacterRelationshipStatusBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/EventSystem.h"
#include "game/story/controller/StorySceneWorld.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "story/relationship/StoryCharacterRelationshipController.h"
#include "story/relationship/StoryCharacterRelationshipNotice.h"
#include "story/relationship/StoryCharacterRelationshipView.h"
#include "story/relationship/StoryRelationshipDisplayPrefab.h"
#include "ui/UIController.h"

// The real story scene with fresh relationship and gifting records, an event system and
// a UI controller (taps, overlays, the back key), and a recorder of the sounds played.
// The relationship display is the one StoryScene builds, with the shipped UI models,
// pictures and sounds (the asset system starts afresh on the game's content folder).
struct RelationshipDisplayWorld : StorySceneWorld {
    std::unique_ptr<engine::AudioSystem> audio;
    CharacterRelationshipRecordAsset relationshipRecord;
    CharacterGiftingRecordAsset giftingRecord;
    StoryCharacterRelationshipController* relationship = nullptr;
    StoryCharacterRelationshipNotice* notice = nullptr;
    StoryCharacterRelationshipView* view = nullptr;
    std::vector<const engine::AudioClip*> soundsPlayed;

    void SetUp() override {
        StorySceneWorld::SetUp();
        engine::Assets::Reset();
        RegisterStoryContentTypes(engine::Assets::System());
        audio = std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    }
    void TearDown() override {
        StorySceneWorld::TearDown();
        audio.reset();
        engine::Assets::Reset();
    }

    void BuildDisplay() {
        context.characterRelationshipRecordAsset = &relationshipRecord;
        context.characterGiftingRecordAsset = &giftingRecord;
        context.audio.playSFX = [this](const engine::AudioClip* clip) { soundsPlayed.push_back(clip); };
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        scene->CreateGameObject("UIController")->AddComponent<UIController>();
        Build();
        relationship = Find<StoryCharacterRelationshipController>();
        notice = Find<StoryCharacterRelationshipNotice>();
        view = Find<StoryCharacterRelationshipView>();
        ASSERT_NE(relationship, nullptr);
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(view, nullptr);
        Frame(); // the view fills its rows after its first frame
    }

    CharacterRelationshipRecord& Record() { return relationshipRecord.CharacterRelationshipRecord(); }

    engine::GameObject* Named(const std::string& name) const {
        for (engine::Transform* root : scene->RootTransforms()) {
            if (engine::GameObject* found = Named(root, name)) return found;
        }
        return nullptr;
    }
    static engine::GameObject* Named(engine::Transform* transform, const std::string& name) {
        if (transform->gameObject()->Name() == name) return transform->gameObject();
        for (engine::Transform* child : transform->Children()) {
            if (engine::GameObject* found = Named(child, name)) return found;
        }
        return nullptr;
    }
};
