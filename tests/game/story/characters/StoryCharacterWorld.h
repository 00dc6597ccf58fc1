#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/story/StoryCharacterModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/cameras/StoryStageWorld.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"

// A stage with characters copied from the stage template, each given a small model
// ("June", id 3): outlooks "main" and "casual", expressions "Normal_01" and "Happy_01"
// (with a blush), a blink sprite and `talkCount` talk sprites. Every picture is named,
// so tests can tell which one a layer shows.
struct StoryCharacterWorld : StoryStageWorld {
    using Layer = StoryCharacterVisualBehaviour::Layer;

    static StorySprite Pic(const std::string& name) { return StorySprite(MakeSprite(name)); }

    static std::shared_ptr<StoryCharacterModel> MakeModel(int talkCount = 3, bool blinks = true) {
        std::vector<StorySprite> talk;
        for (int i = 0; i < talkCount; ++i) talk.push_back(Pic("talk" + std::to_string(i)));
        StoryTemplateObject figure(StoryCharacterPrefabs::STAGE_PREFAB_NAME,
                                   {{"nose", Pic("nose")}, {"extra", Pic("extra")}});
        auto model = std::make_shared<StoryCharacterModel>(3, "June", figure, blinks ? Pic("blink") : StorySprite(),
                                                           talk);
        model->AddOutlookModel({"main", Pic("mainHead"), Pic("mainBody")});
        model->AddOutlookModel({"casual", Pic("casualHead"), Pic("casualBody")});
        model->AddExpressionModel({"Normal_01", Pic("normalEyes"), Pic("normalMouth"), {}, {}});
        model->AddExpressionModel({"Happy_01", Pic("happyEyes"), Pic("happyMouth"), Pic("happyBlush"), {}});
        return model;
    }

    // A stage character "Character_June" at the origin, awake but not yet started.
    StoryCharacterRuntimeObject* Spawn(std::shared_ptr<const StoryCharacterModel> model = MakeModel()) {
        engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(*scene);
        object->SetName("Character_June");
        auto* character = object->GetComponent<StoryCharacterRuntimeObject>();
        character->SetCharacterModel(std::move(model));
        return character;
    }

    // An empty object standing for a seat at world x.
    engine::Transform* Seat(float x) {
        engine::GameObject* seat = scene->CreateGameObject("Seat");
        seat->transform()->SetPosition({x, -5.0f, 0.0f});
        return seat->transform();
    }

    static std::string Shown(const StoryCharacterRuntimeObject* character, Layer layer) {
        engine::SpriteRenderer* renderer = character->VisualBehaviour()->Renderer(layer);
        if (!renderer || !renderer->GetSprite()) return "";
        return renderer->GetSprite()->Name();
    }
};
