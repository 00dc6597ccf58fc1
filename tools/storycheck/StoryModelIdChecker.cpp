/*
 * Walks the dialogue entries of a database and reports ids in their sequence commands and Lua
 * scripts that the scene models do not hold. Check first copies the problems met while loading the
 * models, then gets the id set of each conversation and makes one EntryIdCheck per entry. Command
 * and Script pick out the ids, Character and Look handle those tied to a character, and Known the
 * plain lists. Findings meet in Report, which appends to one shared list.
 */
#include "tools/storycheck/StoryModelIdChecker.h"

#include <regex>

#include "dialogue/sequencer/SequenceParser.h"
#include "engine/core/Format.h"
#include "tools/CSVSourceMap.h"
#include "tools/storycheck/NearestName.h"

using dialogue::DialogueEntry;
using Problem = StoryChecker::Problem;
using SceneIds = StoryModelIds::SceneIds;

namespace {

// NearestName compares text, so sets of numbers and sets of strings both become lists of strings.
// The choice has to be made at compile time, as std::to_string does not accept a std::string.
template <typename Set>
std::vector<std::string> AsNames(const Set& set) {
    std::vector<std::string> names;
    for (const auto& value : set) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            names.push_back(value);
        } else {
            names.push_back(std::to_string(value));
        }
    }
    return names;
}

// The limit of nine characters keeps the value inside an int: 999999999 fits, while ten digits may
// not. Empty text and text with other characters, spaces included, give nothing.
std::optional<int> ReadID(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos || text.size() > 9) return std::nullopt;
    return std::stoi(text);
}

// Reports the problems of one entry; `what` names the source ("sequence", "script").
class EntryIdCheck {
public:
    // Entry, id set and problem list are held by reference and must outlive the object.
    EntryIdCheck(const DialogueEntry& entry, const SceneIds& ids, int line, std::vector<Problem>& problems)
        : entry_(entry), ids_(ids), line_(line), problems_(problems) {}

    void Report(const std::string& what, const std::string& text) {
        problems_.push_back({line_, engine::Format("{0} of entry {1}.{2}: {3}", what, entry_.conversationID, entry_.id, text)});
    }

    // The match is exact, while the suggestion ignores case, so an id that is wrong in case alone
    // is reported together with its right spelling. An empty id passes without a report.
    void Known(const std::string& what, const std::string& kind, const std::string& id, const std::vector<std::string>& known) {
        if (id.empty() || std::find(known.begin(), known.end(), id) != known.end()) return;
        Report(what, engine::Format("unknown {0} \"{1}\"{2}", kind, id, NearestName::Suggestion(id, known)));
    }

    void Character(const std::string& what, const std::string& idText) {
        std::optional<int> id = ReadID(idText);
        if (!id) {
            // Text that is no number gets its own message, since a nearest id would not help
            // there. Numbers are looked up by value, so 007 finds character 7.
            Report(what, engine::Format("\"{0}\" is no character id", idText));
        } else if (!ids_.characters.count(*id)) {
            Known(what, "character", idText, AsNames(Keys()));
        }
    }

    // An expression or outlook of the character named (or else the speaker).
    void Look(const std::string& what, bool outlook, const std::string& name, const std::string& idText) {
        const char* kind = outlook ? "outlook" : "expression";
        // Without an id the look belongs to the entry's speaker.
        std::optional<int> id = idText.empty() ? std::optional<int>(entry_.ActorID()) : ReadID(idText);
        if (!id) return Report(what, engine::Format("\"{0}\" is no character id", idText));
        auto character = ids_.characters.find(*id);
        if (character == ids_.characters.end()) {
            // A speaker without a model gets a separate message: the command names no id that
            // could be misspelt, so there is nothing to suggest.
            if (idText.empty()) {
                return Report(what, engine::Format("{0} \"{1}\" for the speaker {2}, who has no character model", kind,
                                                   name, *id));
            }
            return Known(what, "character", idText, AsNames(Keys()));
        }
        const std::vector<std::string>& known = outlook ? character->second.outlooks : character->second.expressions;
        if (name.empty() || std::find(known.begin(), known.end(), name) != known.end()) return;
        Report(what, engine::Format("unknown {0} \"{1}\" of character {2}{3}", kind, name, *id,
                                    NearestName::Suggestion(name, known)));
    }

    void Command(const dialogue::SequenceCommandCall& call) {
        const std::vector<std::string>& p = call.parameters;
        // Parameters left out at the end read as empty text instead of indexing past the list.
        auto param = [&](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
        const std::string& word = call.word;
        const std::string what = "sequence";
        if (word == "SetCharacterExpression" || word == "SetCharacterOutlook") {
            Look(what, word == "SetCharacterOutlook", param(0), param(1));
        } else if (word == "GoToLocation") {
            if (!param(0).empty()) Known(what, "location", param(0), AsNames(ids_.locations));
        } else if (word == "ShowCG" || word == "HideCG") {
            Known(what, "CG", param(0), AsNames(ids_.cgs));
        } else if (word == "ShowComics") {
            Known(what, "comics", param(0), AsNames(ids_.comics));
        } else if (word == "ShowItem") {
            Known(what, "item", param(0), AsNames(ids_.items));
        } else if (word == "PlayMusic" || word == "PlaySFX") {
            Known(what, "audio clip", param(0), AsNames(ids_.audioClips));
        } else if (word == "ShowCharacters") {
            for (const std::string& id : p) {
                if (!id.empty()) Character(what, id);
            }
        } else if (word == "PerspectiveChange") {
            // The test is needed here, and for the list above, because Character reports empty
            // text as no character id, whereas Known ignores it.
            if (!param(0).empty()) Character(what, param(0));
        }
    }

    // SetCharacterOutlook("name", id) and SetCharacterExpression("name", id) in Lua.
    void Script(const std::string& script) {
        // Static, so the pattern is compiled once. It matches calls with a quoted name and a
        // literal number; the number is optional, and when it is absent its group is empty, which
        // makes Look fall back to the speaker.
        static const std::regex call(R"((SetCharacterOutlook|SetCharacterExpression)\s*\(\s*["']([^"']*)["']\s*(?:,\s*(-?\d+)\s*)?\))");
        for (std::sregex_iterator it(script.begin(), script.end(), call), end; it != end; ++it) {
            Look("script", (*it)[1] == "SetCharacterOutlook", (*it)[2], (*it)[3]);
        }
    }

private:
    std::vector<int> Keys() const {
        std::vector<int> keys;
        for (const auto& [id, character] : ids_.characters) keys.push_back(id);
        return keys;
    }

    const DialogueEntry& entry_;
    const SceneIds& ids_;
    int line_;
    std::vector<Problem>& problems_;
};

} // namespace

std::vector<Problem> StoryModelIdChecker::Check(const dialogue::DialogueDatabase& database, const CSVSourceMap& map,
                                                const StoryModelIds& models) {
    std::vector<Problem> problems;
    for (const std::string& problem : models.Problems()) problems.push_back({0, problem});
    for (const dialogue::Conversation& conversation : database.conversations) {
        // Fetched once per conversation, since its entries share the set; the checks below refer
        // to it.
        const SceneIds ids = models.ForConversation(conversation.Title());
        for (const DialogueEntry& entry : conversation.dialogueEntries) {
            auto line = map.entryLines.find({entry.conversationID, entry.id});
            EntryIdCheck check(entry, ids, line == map.entryLines.end() ? 0 : line->second, problems);
            for (const dialogue::SequenceCommandCall& command : dialogue::SequenceParser::Parse(entry.Sequence()).commands) {
                check.Command(command);
            }
            check.Script(entry.script);
        }
    }
    return problems;
}
