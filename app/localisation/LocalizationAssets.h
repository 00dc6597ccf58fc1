#pragma once

#include <memory>
#include <string_view>

namespace dialogue {
class TextTable;
}
namespace engine {
class AssetSystem;
}
class LocalizeTextPropertyModel;

// The localisation content of the game (data/text/): the loaders of its two asset
// types, and the addresses of the shipped tables and text styles.
class LocalizationAssets {
public:
    // The UI text table: every fixed text of the game by key, in "en", "zh-TW", "zh-CN".
    // Its languages are also the languages the game offers.
    static constexpr const char* UI_TEXT_TABLE = "Assets/Localization/UITextTable.asset";
    // The names SetDisplayName switches actors to, by actor name + "_" + two digits.
    static constexpr const char* DISPLAY_NAME_TEXT_TABLE = "Assets/Localization/DisplayNameTextTable.asset";
    // The story intro's chapter titles by section identifier: "Chapter 1-1;The Key to Room 7".
    static constexpr const char* CHAPTER_TITLES_TEXT_TABLE = "Assets/Localization/StoryChapterTitleTextTable.asset";
    // Fonts per language for body texts, headings on panels (regular faces without
    // outline: LocalizedLabel bolds headings through markup, which also bolds the CJK
    // font that has no bold face) and titles over pictures (bold, outlined).
    static constexpr const char* TEXT_PROPERTY_DEFAULT = "Assets/Localization/TextProperty_Default.asset";
    static constexpr const char* TEXT_PROPERTY_HEADING = "Assets/Localization/TextProperty_Heading.asset";
    static constexpr const char* TEXT_PROPERTY_TITLE = "Assets/Localization/TextProperty_Title.asset";

    // Registers the "TextTable" and "LocalizeTextPropertyModel" loaders.
    static void Register(engine::AssetSystem& assets);
    // Registers them with Assets::System() unless it has them already.
    static void EnsureRegistered();

    // The UI text table, loaded at once on first use and kept for the run; the first
    // load also makes it the dialogue runtime's own table (DialogueManager), so the
    // runtime's lookups and UIManager's read the same texts. Null (logged) when the
    // content is missing.
    static std::shared_ptr<const dialogue::TextTable> UITextTable();
    // The display-name table, loaded at once; null (logged) when it cannot load.
    static std::shared_ptr<const dialogue::TextTable> DisplayNameTextTable();
    // The chapter titles table, loaded at once; null (logged) when it cannot load.
    static std::shared_ptr<const dialogue::TextTable> ChapterTitlesTextTable();
    // A text style by address, loaded at once; null (logged) when it cannot load.
    static std::shared_ptr<const LocalizeTextPropertyModel> LoadTextPropertyModel(std::string_view address);

    // Forgets the kept UI table (tests that swap the content folder).
    static void ForgetLoaded();
};
