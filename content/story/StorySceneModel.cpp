/*
 * Answers questions about one scene's content lists and edits them for tools. The Add operations
 * look an id up first and append only when it is new, so lists built through them hold no
 * duplicates, while lists filled through VisitContent can; ContentProblems reports those. Sprites
 * gathers the pictures of the visual lists into one list without repeats. Asset handles are kept
 * beside the lists, so the shared entries stay loaded as long as this model holds them.
 */
#include "content/story/StorySceneModel.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"

using engine::Format;

namespace {

// Serves the models with a public string id. Null entries are skipped, and comparing with a
// string_view key needs no temporary string.
template <class List, class Key>
bool AnyHas(const List& list, const Key& key) {
    return std::any_of(list.begin(), list.end(), [&](const auto& model) { return model && model->id == key; });
}

// Adds one message for an id that occurs more than once, however often it repeats. The Id type is
// worked out inside decltype, which evaluates nothing, so an empty list is fine here.
template <class List, class IdOf>
void FindTwice(const List& list, IdOf idOf, const char* what, std::vector<std::string>& problems) {
    using Id = std::decay_t<decltype(idOf(*list.front()))>;
    std::set<Id> seen;
    std::set<Id> reported;
    for (const auto& model : list) {
        if (!model) continue;
        const Id id = idOf(*model);
        // For ids 4, 7, 4, 4 the second 4 is already in seen and new to reported, which gives one
        // message; the third 4 fails both inserts and stays quiet.
        if (!seen.insert(id).second && reported.insert(id).second) {
            problems.push_back(Format("more than one {0} has the id {1}; the story scene keeps the first", what, id));
        }
    }
}

} // namespace

// Identifier() supplies the middle part, such as CP03_SE01, so the address follows from the
// chapter id alone.
std::string StorySceneModel::Address(const ::ChapterID& id) {
    return "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_" + id.Identifier() + ".asset";
}

bool StorySceneModel::HasLocation(int locationID) const {
    return std::any_of(storyLocationModels.begin(), storyLocationModels.end(),
                       [&](const auto& model) { return model->Id() == locationID; });
}

bool StorySceneModel::HasCharacter(int characterID) const {
    return std::any_of(storyCharacterModels.begin(), storyCharacterModels.end(),
                       [&](const auto& model) { return model->Id() == characterID; });
}

bool StorySceneModel::HasItem(std::string_view itemID) const { return AnyHas(storyItemModels, itemID); }
bool StorySceneModel::HasCG(std::string_view cgID) const { return AnyHas(storyCGModels, cgID); }
bool StorySceneModel::HasComics(std::string_view comicsID) const { return AnyHas(storyComicsModels, comicsID); }

bool StorySceneModel::HasAudioClip(std::string_view audioName) const {
    return std::any_of(audioClips.begin(), audioClips.end(),
                       [&](const StoryAudioClip& clip) { return clip.Name() == audioName; });
}

// The first model with an id wins; a later one is dropped without notice. The id is read before
// the pointer is moved into the list.
void StorySceneModel::AddLocation(std::shared_ptr<const StoryLocationModel> model) {
    if (model && !HasLocation(model->Id())) storyLocationModels.push_back(std::move(model));
}

void StorySceneModel::AddCharacter(std::shared_ptr<const StoryCharacterModel> model) {
    if (model && !HasCharacter(model->Id())) storyCharacterModels.push_back(std::move(model));
}

void StorySceneModel::AddItem(std::shared_ptr<const StoryItemModel> model) {
    if (model && !HasItem(model->id)) storyItemModels.push_back(std::move(model));
}

void StorySceneModel::AddCG(std::shared_ptr<const StoryCGModel> model) {
    if (model && !HasCG(model->id)) storyCGModels.push_back(std::move(model));
}

void StorySceneModel::AddComics(std::shared_ptr<const StoryComicsModel> model) {
    if (model && !HasComics(model->id)) storyComicsModels.push_back(std::move(model));
}

void StorySceneModel::AddAudioClip(StoryAudioClip clip) {
    if (!clip.IsEmpty() && !HasAudioClip(clip.Name())) audioClips.push_back(std::move(clip));
}

// The handles in dependencies_ are not dropped here; they stay with the model.
void StorySceneModel::ClearAllModelsData() {
    storyLocationModels.clear();
    storyCharacterModels.clear();
    storyCGModels.clear();
    storyItemModels.clear();
    storyComicsModels.clear();
    audioClips.clear();
}

std::vector<StorySprite> StorySceneModel::Sprites() const {
    std::vector<StorySprite> sprites;
    auto add = [&sprites](const StorySprite& sprite) {
        // Equality goes by file, so two references to one file count as the same picture even if
        // their pivots differ, and the first one stays. The search is linear, which keeps the
        // order of first appearance without a second container.
        if (!sprite.IsEmpty() && std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) {
            sprites.push_back(sprite);
        }
    };
    for (const auto& character : storyCharacterModels) {
        for (const StorySprite& sprite : character->Sprites()) add(sprite);
    }
    for (const auto& location : storyLocationModels) add(location->BackgroundSprite());
    for (const auto& cg : storyCGModels) add(cg->fullCG);
    for (const auto& item : storyItemModels) add(item->itemSprite);
    for (const auto& comics : storyComicsModels) add(comics->comicsSprite);
    // The copies share their state with the models' own sprites, so calling Get() on one of them
    // also readies the picture for the model it came from.
    return sprites;
}

std::vector<std::string> StorySceneModel::ContentProblems() const {
    std::vector<std::string> problems;
    FindTwice(storyLocationModels, [](const StoryLocationModel& m) { return m.Id(); }, "location", problems);
    FindTwice(storyCharacterModels, [](const StoryCharacterModel& m) { return m.Id(); }, "character", problems);
    FindTwice(storyCGModels, [](const StoryCGModel& m) { return m.id; }, "CG", problems);
    FindTwice(storyItemModels, [](const StoryItemModel& m) { return m.id; }, "item", problems);
    FindTwice(storyComicsModels, [](const StoryComicsModel& m) { return m.id; }, "comics panel", problems);
    // Clips are values with a name instead of shared models with an id, so they repeat the two-set
    // check of FindTwice here.
    std::set<std::string> names;
    std::set<std::string> reported;
    for (const StoryAudioClip& clip : audioClips) {
        if (!names.insert(clip.Name()).second && reported.insert(clip.Name()).second) {
            problems.push_back(Format("more than one audio clip is named {0}; the story scene keeps the first", clip.Name()));
        }
    }
    for (const auto& character : storyCharacterModels) {
        if (!character) continue;
        for (std::string& problem : character->ContentProblems()) problems.push_back(std::move(problem));
    }
    return problems;
}

// Appends to the handles already held, so calling it again keeps the earlier ones too.
void StorySceneModel::KeepDependencies(std::vector<engine::AssetHandleBase> handles) {
    for (auto& handle : handles) dependencies_.push_back(std::move(handle));
}
