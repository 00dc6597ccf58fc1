#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The ids a story's sequences and scripts may name, read from a scene-model folder
// (data/story/models): the general model StorySceneModels_General.json, every section's
// StorySceneModels_<identifier>.json, and what they name by asset address (character and
// CG models), resolved through the catalog.json files of the folder and its subfolders.
// Only ids are read; pictures are neither opened nor checked. Files that cannot be read
// and addresses no catalog knows are listed in Problems().
class StoryModelIds {
public:
    struct Character {
        std::string name;
        std::vector<std::string> outlooks;
        std::vector<std::string> expressions;
    };
    // What one scene can show: the general model's ids joined with one section's.
    struct SceneIds {
        std::map<int, Character> characters;
        std::set<int> locations;
        std::set<std::string> cgs;
        std::set<std::string> comics;
        std::set<std::string> items;
        std::set<std::string> audioClips;
    };

    static StoryModelIds Load(const std::filesystem::path& modelsDir);

    // The ids a conversation's scene holds: the general model's and those of the section
    // whose identifier starts the title (CP02_SE11_GAMEOVER plays in CP02_SE11); the
    // general model's alone for a title that names no section with a model.
    SceneIds ForConversation(const std::string& title) const;
    // The starting conversation of each section model, by section identifier.
    const std::map<std::string, std::string>& StartingConversations() const { return startingConversations_; }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void ReadSceneModel(const std::filesystem::path& file, SceneIds& into, const std::string& section);
    std::optional<std::filesystem::path> Resolve(const std::string& address) const;

    std::filesystem::path dir_;
    std::map<std::string, std::filesystem::path> catalog_;
    SceneIds general_;
    std::map<std::string, SceneIds> sections_;
    std::map<std::string, std::string> startingConversations_;
    std::vector<std::string> problems_;
};
