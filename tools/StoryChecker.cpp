/*
 * Checks a story CSV by importing it into a fresh database and gathering problems, each tied to a
 * file line. CheckFile and CheckText attach a source map before the import, and Check merges an
 * import failure, the map's repeated entries and dropped links, and the findings from the database
 * itself. CheckDatabase runs two sets of checks: sequences and Lua per entry, then links and
 * endings over all conversations. The helpers append to a list passed along, and a stable sort by
 * line comes last.
 */
#include "tools/StoryChecker.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "dialogue/lua/LuaSandbox.h"
#include "dialogue/sequencer/SequenceParser.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/StringUtil.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/CSVSourceMap.h"
#include "tools/StoryCommandWords.h"
#include "tools/storycheck/NearestName.h"
#include "tools/storycheck/StoryModelIdChecker.h"

using dialogue::Conversation;
using dialogue::DialogueDatabase;
using dialogue::DialogueEntry;
using dialogue::LuaSandbox;
using Problem = StoryChecker::Problem;

namespace {

std::string EntryName(const DialogueEntry& entry) {
    return engine::Format("entry {0}.{1}", entry.conversationID, entry.id);
}

std::string ConversationName(const Conversation& conversation) {
    return engine::Format("conversation {0} \"{1}\"", conversation.id, conversation.Title());
}

// Gives 0 for a key the map does not hold, which is Problem's mark for a row that is not in the
// file; such problems sort to the front.
template <typename Key>
int LineOf(const std::map<Key, int>& lines, const Key& key) {
    auto found = lines.find(key);
    return found == lines.end() ? 0 : found->second;
}

// linkIndex is the position in the entry's outgoingLinks, and linkLines keeps its lines in the
// same order. The range test gives 0 when fewer lines were recorded than the entry has links.
int LinkLine(const CSVSourceMap& map, const DialogueEntry& entry, std::size_t linkIndex) {
    auto found = map.linkLines.find({entry.conversationID, entry.id});
    if (found == map.linkLines.end() || linkIndex >= found->second.size()) return 0;
    return found->second[linkIndex];
}

void CheckLua(const std::string& code, LuaSandbox::ChunkKind kind, const std::string& what, int line,
              std::vector<Problem>& problems) {
    // An entry without a condition or script is normal, so blank code is passed over rather than
    // compiled.
    if (engine::IsBlank(code, engine::SPACES_AND_LINE_BREAKS)) return;
    std::string error;
    if (!LuaSandbox::CompileCheck(code, kind, &error)) {
        problems.push_back({line, engine::Format("{0} does not compile: {1}", what, error)});
    }
}

// Every word a sequence may use, for the "did you mean" of an unknown one.
const std::vector<std::string>& KnownCommandWords() {
    static const std::vector<std::string> words = [] {
        // These three words are not in StoryCommandWords::All(), so they are added by hand to be
        // offered as suggestions too.
        std::vector<std::string> all = {"Continue", "Delay", "None"};
        for (std::string_view word : StoryCommandWords::All()) all.emplace_back(word);
        return all;
    }();
    return words;
}

void CheckSequence(const DialogueEntry& entry, const dialogue::SequencerCommandRegistry& words, int line,
                   std::vector<Problem>& problems) {
    const std::string sequence = entry.Sequence();
    if (sequence.empty()) return;
    dialogue::ParsedSequence parsed = dialogue::SequenceParser::Parse(sequence);
    for (const dialogue::SequenceSyntaxError& error : parsed.errors) {
        problems.push_back({line, engine::Format("sequence of {0}: {1} in \"{2}\"", EntryName(entry), error.message,
                                                 error.text)});
    }
    for (const dialogue::SequenceCommandCall& call : parsed.commands) {
        // The registry alone decides whether a word is known; KnownCommandWords only feeds the
        // suggestion. A word the registry knows but that list lacks is accepted and merely never
        // suggested.
        if (!words.IsKnownWord(call.word)) {
            problems.push_back({line, engine::Format("sequence of {0}: unknown command word \"{1}\" in \"{2}\"{3}",
                                                     EntryName(entry), call.word, call.text,
                                                     NearestName::Suggestion(call.word, KnownCommandWords()))});
        }
    }
}

void CheckEntries(const DialogueDatabase& database, const CSVSourceMap& map, std::vector<Problem>& problems) {
    // One registry serves all entries. The game's words have to be declared before the loop, or
    // CheckSequence would report them as unknown.
    dialogue::SequencerCommandRegistry words;
    StoryCommandWords::DeclareIn(words);
    CheckLua(database.globalUserScript, LuaSandbox::ChunkKind::Script, "the global user script",
             map.globalUserScriptLine, problems);
    for (const Conversation& conversation : database.conversations) {
        for (const DialogueEntry& entry : conversation.dialogueEntries) {
            int line = LineOf(map.entryLines, std::make_pair(entry.conversationID, entry.id));
            CheckSequence(entry, words, line, problems);
            CheckLua(entry.conditions, LuaSandbox::ChunkKind::Condition, "the Lua condition of " + EntryName(entry),
                     line, problems);
            CheckLua(entry.script, LuaSandbox::ChunkKind::Script, "the Lua script of " + EntryName(entry), line,
                     problems);
        }
    }
}

// Links to entries that do not exist, then the conversations from whose start entry no
// entry without a usable link can be reached. Links count across conversations: the
// flow follows them into the other conversation. Conditions are not evaluated, so a
// conversation reported here cannot end whatever the variables hold.
void CheckLinksAndEndings(const DialogueDatabase& database, const CSVSourceMap& map, std::vector<Problem>& problems) {
    // Each entry gets an index into nodes, and nodeOf maps its address back to that index. The
    // addresses hold only while the database's entry lists are not changed.
    std::vector<const DialogueEntry*> nodes;
    std::unordered_map<const DialogueEntry*, std::size_t> nodeOf;
    for (const Conversation& conversation : database.conversations) {
        for (const DialogueEntry& entry : conversation.dialogueEntries) {
            nodeOf.emplace(&entry, nodes.size());
            nodes.push_back(&entry);
        }
    }
    // Links are stored backwards: incoming[d] lists the entries that link to d. The search can
    // then start from all endings at once and serve every conversation in a single pass.
    std::vector<std::vector<std::size_t>> incoming(nodes.size());
    std::vector<bool> canEnd(nodes.size(), false);
    std::deque<std::size_t> pending;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const DialogueEntry& entry = *nodes[i];
        bool usableLink = false;
        for (std::size_t k = 0; k < entry.outgoingLinks.size(); ++k) {
            const dialogue::Link& link = entry.outgoingLinks[k];
            const DialogueEntry* destination = database.GetDialogueEntry(link);
            auto found = destination ? nodeOf.find(destination) : nodeOf.end();
            if (found == nodeOf.end()) {
                problems.push_back({LinkLine(map, entry, k),
                                    engine::Format("link from {0} to entry {1}.{2}, which does not exist",
                                                   EntryName(entry), link.destinationConversationID,
                                                   link.destinationDialogueID)});
                continue;
            }
            usableLink = true;
            incoming[found->second].push_back(i);
        }
        // An entry counts as an ending when it has no links or when all of them were reported
        // above as broken.
        if (!usableLink) {
            canEnd[i] = true;
            pending.push_back(i);
        }
    }
    // Walks from the endings back to their predecessors. With links 0 to 1 and 1 to 2 and nothing
    // out of 2, pending starts with 2, which marks 1, which marks 0. If 2 links back to 1 and
    // there are no other entries, pending starts empty and none is marked.
    while (!pending.empty()) {
        std::size_t node = pending.front();
        pending.pop_front();
        for (std::size_t from : incoming[node]) {
            // This test lets an entry into the queue only once, so loops in the story cannot keep
            // the search running.
            if (!canEnd[from]) {
                canEnd[from] = true;
                pending.push_back(from);
            }
        }
    }
    for (const Conversation& conversation : database.conversations) {
        int line = LineOf(map.conversationLines, conversation.id);
        // nodeOf.at below throws for an address that was not indexed, so StartEntry must give a
        // pointer to one of the database's own entries, not to a copy.
        const DialogueEntry* start = conversation.StartEntry();
        if (!start) {
            problems.push_back({line, ConversationName(conversation) + " has no start entry 0"});
        } else if (!canEnd[nodeOf.at(start)]) {
            problems.push_back({line, ConversationName(conversation) +
                                          " can never end: no path from entry 0 to an entry without outgoing links"});
        }
    }
}

std::vector<Problem> Check(CSVDialogueDatabaseImporter& importer, bool imported, const DialogueDatabase& database,
                           const CSVSourceMap& map, const StoryModelIds* models = nullptr) {
    std::vector<Problem> problems;
    if (!imported) {
        problems.push_back({importer.FailureLine(), "import failed: " + importer.FailureMessage()});
    }
    for (const auto& [key, line] : map.repeatedEntries) {
        problems.push_back({line, engine::Format("entry {0}.{1} repeats an entry id of its conversation", key.first,
                                                 key.second)});
    }
    for (const auto& [link, line] : map.droppedLinks) {
        problems.push_back({line, engine::Format("link from entry {0}.{1}, which does not exist; the link is dropped",
                                                 link.originConversationID, link.originDialogueID)});
    }
    // An empty file imports without a failure, but it is no story.
    if (imported && database.actors.empty() && database.variables.empty() && database.conversations.empty()) {
        problems.push_back({1, "the file holds no story: no actors, variables or conversations"});
    }
    // A failed import does not end the checks: the entries read so far still have their sequences
    // and Lua checked, as those can be judged without the rows that follow.
    std::vector<Problem> found = imported ? StoryChecker::CheckDatabase(database, map) : std::vector<Problem>{};
    if (!imported) CheckEntries(database, map, found); // links and endings of a partial import mislead
    if (imported && models) {
        std::vector<Problem> ids = StoryModelIdChecker::Check(database, map, *models);
        found.insert(found.end(), ids.begin(), ids.end());
    }
    problems.insert(problems.end(), found.begin(), found.end());
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems;
}

} // namespace

std::vector<Problem> StoryChecker::CheckFile(const std::string& csvFilePath, const StoryModelIds* models) {
    DialogueDatabase database;
    // The map is filled during the import, so it is handed over before ImportCSV runs. Declared
    // ahead of the importer, it is also destroyed after it.
    CSVSourceMap map;
    CSVDialogueDatabaseImporter importer;
    importer.SetSourceMap(&map);
    bool imported = importer.ImportCSV(database, csvFilePath);
    return Check(importer, imported, database, map, models);
}

// Passes no models to Check, so ids are not compared with scene models here.
std::vector<Problem> StoryChecker::CheckText(const std::string& csvText, const std::string& sourceName) {
    DialogueDatabase database;
    CSVSourceMap map;
    CSVDialogueDatabaseImporter importer;
    importer.SetSourceMap(&map);
    bool imported = importer.ImportCSVText(database, csvText, sourceName);
    return Check(importer, imported, database, map);
}

std::vector<Problem> StoryChecker::CheckDatabase(const DialogueDatabase& database, const CSVSourceMap& map) {
    std::vector<Problem> problems;
    CheckEntries(database, map, problems);
    CheckLinksAndEndings(database, map, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems;
}
