/*
 * Reads the scene-model files of a folder into id sets, a general one and one per section, and
 * tells which ids hold for a conversation. Load first gathers the catalogs into a map from address
 * to file, because ReadSceneModel then follows addresses through Resolve. A file that cannot be
 * read or parsed is noted in problems_ and loading goes on. ForConversation combines the general
 * set with that of the section its title begins with.
 */
#include "tools/storycheck/StoryModelIds.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ChapterID.h"
#include "content/story/StoryAudioClip.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* SCENE_MODEL_PREFIX = "StorySceneModels_";

// Adds one problem when the file cannot be opened or parsed. Valid JSON of an unexpected shape is
// returned as it is, so callers test for an object or array themselves.
std::optional<Json> ReadJson(const fs::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        problems.push_back(file.string() + ": is not JSON");
        return std::nullopt;
    }
    return json;
}

// Empty text stands for a missing key as well as for a value that is no string, so callers cannot
// tell the two apart.
std::string Text(const Json& json, const char* key) {
    auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Elements without a name are skipped, so an empty name does not enter the list of known ones.
std::vector<std::string> Names(const Json& json, const char* listKey, const char* nameKey) {
    std::vector<std::string> names;
    auto list = json.find(listKey);
    if (list == json.end() || !list->is_array()) return names;
    for (const Json& element : *list) {
        if (element.is_object() && !Text(element, nameKey).empty()) names.push_back(Text(element, nameKey));
    }
    return names;
}

} // namespace

StoryModelIds StoryModelIds::Load(const fs::path& modelsDir) {
    StoryModelIds ids;
    ids.dir_ = modelsDir;
    std::error_code error;
    if (!fs::is_directory(modelsDir, error)) {
        ids.problems_.push_back(modelsDir.string() + ": is not a folder");
        return ids;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(modelsDir, error)) {
        if (entry.path().filename() != "catalog.json") continue;
        std::optional<Json> catalog = ReadJson(entry.path(), ids.problems_);
        if (!catalog || !catalog->contains("assets") || !(*catalog)["assets"].is_array()) continue;
        for (const Json& asset : (*catalog)["assets"]) {
            if (!asset.is_object()) continue;
            // The file is given relative to the folder of its own catalog, which may lie at any
            // depth. When an address occurs twice, the later entry replaces the earlier.
            ids.catalog_[Text(asset, "address")] = entry.path().parent_path() / Text(asset, "file");
        }
    }
    std::vector<fs::path> sceneFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(modelsDir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(SCENE_MODEL_PREFIX, 0) == 0 && entry.path().extension() == ".json") sceneFiles.push_back(entry.path());
    }
    // Sorted so that problems come in the same order on every run.
    std::sort(sceneFiles.begin(), sceneFiles.end());
    for (const fs::path& file : sceneFiles) {
        // StorySceneModels_CP01_SE01.json loses its extension and the 17 characters of the prefix,
        // which leaves CP01_SE01 as the key.
        std::string section = file.stem().string().substr(std::string(SCENE_MODEL_PREFIX).size());
        if (section == "General") {
            // The empty section name tells ReadSceneModel to record no starting conversation.
            ids.ReadSceneModel(file, ids.general_, "");
        } else {
            ids.ReadSceneModel(file, ids.sections_[section], section);
        }
    }
    return ids;
}

std::optional<fs::path> StoryModelIds::Resolve(const std::string& address) const {
    auto found = catalog_.find(address);
    if (found == catalog_.end()) return std::nullopt;
    return found->second;
}

void StoryModelIds::ReadSceneModel(const fs::path& file, SceneIds& into, const std::string& section) {
    std::optional<Json> model = ReadJson(file, problems_);
    if (!model || !model->is_object()) return;
    // Recorded even when the text is empty: StoryGraphChecker takes a missing entry for a missing
    // scene model and an empty one for a missing starting conversation.
    if (!section.empty()) startingConversations_[section] = Text(*model, "startingConversation");
    // A list entry is the model itself or the address of a file that holds it.
    auto eachModel = [&](const char* key, auto&& read) {
        auto list = model->find(key);
        if (list == model->end() || !list->is_array()) return;
        for (const Json& element : *list) {
            if (element.is_object()) {
                read(element);
            } else if (element.is_string()) {
                std::optional<fs::path> target = Resolve(element.get<std::string>());
                std::optional<Json> json = target ? ReadJson(*target, problems_) : std::nullopt;
                // An address absent from the catalogs is reported here, an unreadable target by
                // ReadJson, so either gives one problem.
                if (!target) problems_.push_back(file.string() + ": " + key + ": no catalog holds " + element.get<std::string>());
                if (json && json->is_object()) read(*json);
            }
        }
    };
    eachModel("storyCharacterModels", [&](const Json& json) {
        // The integer test comes first because get<int> would throw on text and cut off a
        // fraction.
        if (!json.contains("id") || !json["id"].is_number_integer()) return;
        Character& character = into.characters[json["id"].get<int>()];
        character.name = Text(json, "characterName");
        character.outlooks = Names(json, "outlookModels", "outlookName");
        character.expressions = Names(json, "expressionModels", "expressionName");
    });
    eachModel("storyLocationModels", [&](const Json& json) {
        if (json.contains("id") && json["id"].is_number_integer()) into.locations.insert(json["id"].get<int>());
    });
    eachModel("storyCGModels", [&](const Json& json) { into.cgs.insert(Text(json, "id")); });
    eachModel("storyItemModels", [&](const Json& json) { into.items.insert(Text(json, "id")); });
    eachModel("storyComicsModels", [&](const Json& json) { into.comics.insert(Text(json, "id")); });
    auto clips = model->find("audioClips");
    if (clips != model->end() && clips->is_array()) {
        for (const Json& clip : *clips) {
            // Stored as names rather than addresses, since PlayMusic and PlaySFX parameters are
            // compared with this set.
            if (clip.is_string()) into.audioClips.insert(StoryAudioClip::NameFromAddress(clip.get<std::string>()));
        }
    }
}

StoryModelIds::SceneIds StoryModelIds::ForConversation(const std::string& title) const {
    SceneIds ids = general_;
    // Nine is the length of an identifier such as CP01_SE01, so a title like CP01_SE01_Intro
    // yields that section. Titles that do not start with one get the general ids alone.
    std::optional<ChapterID> id = title.size() >= 9 ? ChapterID::FromIdentifier(title.substr(0, 9)) : std::nullopt;
    auto section = id ? sections_.find(id->Identifier()) : sections_.end();
    if (section == sections_.end()) return ids;
    const SceneIds& own = section->second;
    // The section's character replaces the general one as a whole. If the general model of
    // character 3 has Smile and Sad and the section's has Smile, then Sad is unknown there.
    // Assignment is needed, as a map's insert would keep the general entry.
    for (const auto& [characterID, character] : own.characters) ids.characters[characterID] = character;
    ids.locations.insert(own.locations.begin(), own.locations.end());
    ids.cgs.insert(own.cgs.begin(), own.cgs.end());
    ids.comics.insert(own.comics.begin(), own.comics.end());
    ids.items.insert(own.items.begin(), own.items.end());
    ids.audioClips.insert(own.audioClips.begin(), own.audioClips.end());
    return ids;
}
