/*
 * Plays one conversation as a text transcript on stdout. The file is imported, the database moved
 * into a dialogue system, and the game's Lua functions replaced by ones that print their call; a
 * text panel then shows the lines and takes the choices. Setup has to be complete before
 * StartConversation. Choices given on the command line are queued in the panel, and a chooser that
 * reads the terminal is installed beside them.
 */
#include "PlayCommand.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <unistd.h>

#include "dialogue/DialogueSystem.h"
#include "dialogue/lua/LuaValue.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "dialogue/text/Localization.h"
#include "dialogue/ui/TextDialogueUI.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/StoryCommandWords.h"

namespace {

struct PlayOptions {
    std::string file;
    std::string title;
    std::vector<int> choices;
    bool showSequences = false;
    std::string language;
};

int Usage() {
    std::fprintf(stderr, "usage: storytool play FILE.csv \"Title\" [--choose 2,1] [--sequences] [--language CODE]\n");
    return 2;
}

// Turns "2,1" into {2, 1}. One bad part rejects the whole list; numbers already added stay in
// choices, which does no harm because the caller then drops its options.
bool ParseChoices(const std::string& text, std::vector<int>& choices) {
    for (std::string_view part : engine::Split(text, ',')) {
        // The six-digit limit keeps std::stoi in range, so it cannot throw here.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos || part.size() > 6) return false;
        choices.push_back(std::stoi(std::string(part)));
    }
    return !choices.empty();
}

// Needs exactly a file and a title, in that order, with options anywhere between. A title of
// several words must reach the program as one argument, or the count is wrong.
std::optional<PlayOptions> ParseArguments(const std::vector<std::string>& args) {
    PlayOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--choose" && i + 1 < args.size()) {
            if (!ParseChoices(args[++i], options.choices)) return std::nullopt;
        } else if (arg == "--language" && i + 1 < args.size()) {
            options.language = args[++i];
        } else if (arg == "--sequences") {
            options.showSequences = true;
        } else if (arg.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    options.file = positional[0];
    options.title = positional[1];
    return options;
}

// The game's Lua functions, as stand-ins that show the call in the transcript.
void RegisterGameFunctionStandIns(dialogue::DialogueSystem& system, std::ostream& out) {
    const char* names[] = {"SetDisplayName",           "SetCharacterOutlook",       "IncCommonRelationship",
                           "DecCommonRelationship",    "GetCommonRelationship",     "IncIndividualRelationship",
                           "DecIndividualRelationship", "GetIndividualRelationship"};
    for (const char* name : names) {
        std::string word = name;
        // The name is captured by value because the function is called long after this loop has
        // ended. The stream is held by reference and must outlive the registered functions.
        system.Lua().RegisterFunction(word, [word, &out](std::span<const dialogue::LuaValue> arguments) {
            out << "   [script] " << word << "(";
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                // Text is quoted and other values are not, so the transcript tells "5" from 5.
                out << (i ? ", " : "") << (arguments[i].IsText() ? "\"" + arguments[i].Text() + "\"" : arguments[i].AsText());
            }
            out << ")\n";
            return dialogue::LuaValue(0);
        });
    }
}

// Returns no value when there is no terminal or the input has ended, and otherwise the number
// typed. The range is not checked here, so 9 is passed on even when three responses are offered.
std::optional<int> AskOnTerminal(const std::vector<dialogue::Response>& responses) {
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    std::cout << "choose 1-" << responses.size() << ": " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    try {
        return std::stoi(line);
    } catch (...) {
        // Text that is no number, or one too large for an int, becomes 0, which lies outside the
        // offered 1 to n.
        return 0;
    }
}

} // namespace

int RunPlayCommand(const std::vector<std::string>& args) {
    std::optional<PlayOptions> options = ParseArguments(args);
    if (!options) return Usage();

    // Warnings and errors go to stderr; the transcript alone is on stdout.
    engine::Log::SetStderrEnabled(false);
    auto connection = engine::Log::OnLine().Subscribe([](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Info) std::fprintf(stderr, "%s: %s\n", engine::LogLevelName(level), text.c_str());
    });

    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    if (!importer.ImportCSV(database, options->file)) return 1;

    dialogue::DialogueSystem system;
    StoryCommandWords::DeclareIn(dialogue::SequencerCommandRegistry::Global());
    if (!options->language.empty()) dialogue::Localization::SetLanguage(options->language);
    // The database is moved from here, so later code has to reach it through the system.
    system.LoadDatabase(std::move(database));
    RegisterGameFunctionStandIns(system, std::cout);

    dialogue::TextDialogueUI panel(system, std::cout);
    panel.showSequences = options->showSequences;
    panel.QueueChoices(options->choices);
    panel.chooser = AskOnTerminal;
    // The system is given the panel's address, so the panel has to stay alive for as long as the
    // conversation runs.
    system.SetDialogueUI(&panel);
    if (!system.StartConversation(options->title)) {
        std::fprintf(stderr, "storytool: no conversation titled \"%s\"\n", options->title.c_str());
        return 1;
    }
    system.StopConversation(); // a line that waits for nothing else ends here
    std::cout.flush();
    // A transcript that played to its end still exits with 1 if the panel recorded an invalid
    // choice, so a script notices a stale --choose list.
    return panel.InvalidChoice() ? 1 : 0;
}
