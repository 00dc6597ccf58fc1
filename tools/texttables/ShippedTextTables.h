#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The text tables the game ships: every entry of type "TextTable" in the catalog.json
// files under the data folder. A table goes by its asset's name in the sheets: the
// address "Assets/Localization/UITextTable.asset" is the table "UITextTable".
class ShippedTextTables {
public:
    // The catalog type of text tables (the game registers its loader under this name).
    static constexpr const char* TEXT_TABLE_TYPE = "TextTable";

    struct Entry {
        std::string name;
        std::filesystem::path manifest;
    };

    // In catalog order (catalogs in path order); empty when the folder has none.
    static std::vector<Entry> Find(const std::filesystem::path& dataFolder);
    // The name of the table whose manifest is `manifest`: its asset's name when a
    // catalog.json in one of its folders lists it, else the name of its folder.
    static std::string NameOf(const std::filesystem::path& manifest);
};
