#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ChapterID.h"
#include "content/story/StoryAudioClip.h"
#include "content/story/StoryCGModel.h"
#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryComicsModel.h"
#include "content/story/StoryFieldRule.h"
#include "content/story/StoryItemModel.h"
#include "content/story/StoryLocationModel.h"
#include "engine/assets/AssetHandleBase.h"

// The content one chapter section's story scene is built from (and the general model
// every section shares), an authored data asset (catalog type "StorySceneModel",
// address "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE01.asset").
// Lists keep the designer's order; the index of a character decides its spawn spacing
// and depth.
//
// Owned by the asset system and only read at run time. The models in its lists are
// shared: an entry written inline belongs to this model alone, an entry named by its
// address is the asset system's one object of that address, which this model holds a
// handle on until it is released. The lookups and Add* operations serve editor-side
// tools; the story scene builds its own dictionaries from the lists.
class StorySceneModel {
public:
    StorySceneModel() = default;
    StorySceneModel(::ChapterID chapterID, std::string startingConversation)
        : chapterID(chapterID), startingConversation(std::move(startingConversation)) {}
    StorySceneModel(const StorySceneModel&) = delete;
    StorySceneModel& operator=(const StorySceneModel&) = delete;

    // "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP" + chapter +
    // "_SE" + section + ".asset", each number at least two digits.
    static std::string Address(const ::ChapterID& id);

    const ::ChapterID& ChapterID() const { return chapterID; }
    const std::string& StartingConversation() const { return startingConversation; }
    const std::vector<std::shared_ptr<const StoryLocationModel>>& StoryLocationModels() const {
        return storyLocationModels;
    }
    const std::vector<std::shared_ptr<const StoryCharacterModel>>& StoryCharacterModels() const {
        return storyCharacterModels;
    }
    const std::vector<std::shared_ptr<const StoryCGModel>>& StoryCGModels() const { return storyCGModels; }
    const std::vector<std::shared_ptr<const StoryItemModel>>& StoryItemModels() const { return storyItemModels; }
    const std::vector<std::shared_ptr<const StoryComicsModel>>& StoryComicsModels() const { return storyComicsModels; }
    const std::vector<StoryAudioClip>& AudioClips() const { return audioClips; }

    // True when any entry has that id (strings by ordinal comparison).
    bool HasLocation(int locationID) const;
    bool HasCharacter(int characterID) const;
    bool HasItem(std::string_view itemID) const;
    bool HasCG(std::string_view cgID) const;
    bool HasComics(std::string_view comicsID) const;
    bool HasAudioClip(std::string_view audioName) const;

    // Authoring: append the model only when no entry has its id yet (null is ignored).
    void AddLocation(std::shared_ptr<const StoryLocationModel> model);
    void AddCharacter(std::shared_ptr<const StoryCharacterModel> model);
    void AddItem(std::shared_ptr<const StoryItemModel> model);
    void AddCG(std::shared_ptr<const StoryCGModel> model);
    void AddComics(std::shared_ptr<const StoryComicsModel> model);
    // Appends the clip only when no clip of that name is there yet.
    void AddAudioClip(StoryAudioClip clip);
    // Empties all six lists; the chapter id and the starting conversation stay.
    void ClearAllModelsData();

    // Every picture the model names, each once, in the order the stage is built from
    // them: characters (see StoryCharacterModel::Sprites), locations, CGs (the full
    // picture), items, comics. Decoding these a few per frame while the intro runs keeps
    // the first showing of a look from stalling a frame.
    std::vector<StorySprite> Sprites() const;

    // Ids used twice within one list, characters without their default outlook or
    // expression. Empty when the model is sound.
    std::vector<std::string> ContentProblems() const;

    // Keeps the asset handles of the entries named by address (the loader's business).
    void KeepDependencies(std::vector<engine::AssetHandleBase> handles);

    template <class V>
    void VisitContent(V& v) {
        v("chapterID", chapterID, StoryFieldRule::Required);
        v("startingConversation", startingConversation, StoryFieldRule::Required);
        // The shared model names every place of the story and a section goes to a few: their
        // pictures are decoded when the section asks (the places its conversations go to)
        // or when first drawn.
        if constexpr (requires { v.SetDecodeAhead(false); }) {
            const bool decodeAhead = v.DecodesAhead();
            v.SetDecodeAhead(false);
            v("storyLocationModels", storyLocationModels);
            v.SetDecodeAhead(decodeAhead);
        } else {
            v("storyLocationModels", storyLocationModels);
        }
        v("storyCharacterModels", storyCharacterModels);
        v("storyCGModels", storyCGModels);
        v("storyItemModels", storyItemModels);
        v("storyComicsModels", storyComicsModels);
        v("audioClips", audioClips);
    }

private:
    ::ChapterID chapterID {0, 0};
    std::string startingConversation;
    std::vector<std::shared_ptr<const StoryLocationModel>> storyLocationModels;
    std::vector<std::shared_ptr<const StoryCharacterModel>> storyCharacterModels;
    std::vector<std::shared_ptr<const StoryCGModel>> storyCGModels;
    std::vector<std::shared_ptr<const StoryItemModel>> storyItemModels;
    std::vector<std::shared_ptr<const StoryComicsModel>> storyComicsModels;
    std::vector<StoryAudioClip> audioClips;
    std::vector<engine::AssetHandleBase> dependencies_;
};
