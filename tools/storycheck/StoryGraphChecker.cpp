/*
 * Builds a chapter graph from the node lists of a model folder and collects its inconsistencies as
 * problems instead of stopping at the first. Check runs the steps of one GraphCheck over a shared
 * Graph: Load fills the nodes and the later steps read them, so it has to come first.
 * CheckReachAndCycles also sets the columns and sorts the nodes, which fixes the order in which
 * Describe prints them.
 */
#include "tools/storycheck/StoryGraphChecker.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ChapterNodeLibrary.h"
#include "content/story/StoryEndingTypeNames.h"
#include "dialogue/database/DialogueDatabase.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tools/storycheck/StoryModelIds.h"

namespace fs = std::filesystem;
using Problem = StoryGraphChecker::Problem;
using Node = StoryGraphChecker::Node;

namespace {

// The order of a directory listing is unspecified, so the sort keeps the order of loading and of
// the reported problems the same on every run. The error code overload turns a missing folder into
// an empty list, which Load reports as a problem.
std::vector<fs::path> NodeFiles(const fs::path& modelsDir) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(modelsDir / "nodes", error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The child names as written (the library keeps only those it could link).
std::map<std::string, std::vector<std::string>> ChildNames(const fs::path& file) {
    std::map<std::string, std::vector<std::string>> names;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, text that is not JSON comes back as a discarded value. That is
    // no array either, so the next test covers both cases.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_array()) return names;
    for (const nlohmann::json& node : json) {
        if (!node.is_object() || !node.contains("chapterID") || !node["chapterID"].is_object()) continue;
        const nlohmann::json& id = node["chapterID"];
        // Going through ChapterID gives the key the same spelling as the Identifier() that Load
        // looks it up by.
        std::string identifier = ChapterID(id.value("chapter", 0), id.value("section", 0)).Identifier();
        // The entry is made before childNodes is examined, so a node without children still claims
        // its identifier against nodes in later files.
        std::vector<std::string>& children = names[identifier];
        if (!node.contains("childNodes") || !node["childNodes"].is_array()) continue;
        for (const nlohmann::json& child : node["childNodes"]) {
            if (child.is_string()) children.push_back(child.get<std::string>());
        }
    }
    return names;
}

// Holds references to the graph, the database and the models, so these must outlive it; the folder
// path is a copy.
class GraphCheck {
public:
    GraphCheck(StoryGraphChecker::Graph& graph, const dialogue::DialogueDatabase& database, const StoryModelIds& models,
               const fs::path& modelsDir)
        : graph_(graph), database_(database), models_(models), modelsDir_(modelsDir) {}

    // Joins two readings of the same files by identifier: the library supplies type and endings,
    // ChildNames the children as written. All files are added before a child is looked up, because
    // a node may name one that stands in a later file.
    void Load() {
        std::vector<fs::path> files = NodeFiles(modelsDir_);
        if (files.empty()) Add((modelsDir_ / "nodes").string(), "holds no chapter node list (*.json)");
        ChapterNodeLibrary library;
        {
            // The library's own warnings are content problems here. Children it could not
            // link yet are checked below, once every file is in.
            auto connection = engine::Log::OnLine().Subscribe([this](engine::LogLevel level, const std::string& text) {
                // The filter goes by the wording of the library's message. If that wording
                // changed, a missing child would be reported here and again by the loop over the
                // child names.
                if (level != engine::LogLevel::Info && text.find("names the child") == std::string::npos) Add("", text);
            });
            for (const fs::path& file : files) library.AddFile(file);
        }
        std::map<std::string, std::string> sourceOf;
        std::map<std::string, std::vector<std::string>> childNames;
        for (const fs::path& file : files) {
            for (auto& [node, names] : ChildNames(file)) {
                if (childNames.count(node)) continue; // a second node: the first stays
                childNames[node] = names;
                sourceOf[node] = file.string();
            }
        }
        for (const ChapterNodeModel* model : library.Nodes()) {
            Node node;
            node.id = model->ChapterID();
            node.type = model->NodeType();
            node.endings = model->EndingInfos();
            node.source = sourceOf[node.id.Identifier()];
            for (const std::string& name : childNames[node.id.Identifier()]) {
                // Malformed identifiers and well-formed ones without a node end in the same
                // message. Keeping just the resolved children matters later: CheckReachAndCycles
                // dereferences what Find returns for them without a null test.
                std::optional<ChapterID> child = ChapterID::FromIdentifier(name);
                if (child && library.Find(*child)) {
                    node.children.push_back(*child);
                } else {
                    Add(node.source, engine::Format("{0} names the child {1}, which is no node", node.id.Identifier(), name));
                }
            }
            graph_.nodes.push_back(std::move(node));
        }
    }

    // Compares endings and children in both directions. With children A and B and a single ending
    // that opens A, the node gets one problem, for B.
    void CheckEndings() {
        for (const Node& node : graph_.nodes) {
            const std::string id = node.id.Identifier();
            std::set<ChapterID> nexts;
            for (const EndingInfo& ending : node.endings) {
                if (!database_.GetConversation(ending.EndingConversation())) {
                    Add(node.source, engine::Format("{0}: the ending conversation {1} is not in the database", id,
                                                    ending.EndingConversation()));
                }
                // An ending may lead nowhere; then its conversation is the one thing to check.
                if (!ending.HasNextChapter()) continue;
                const ChapterID& next = ending.NextChapter();
                nexts.insert(next);
                if (!graph_.Find(next)) {
                    Add(node.source, engine::Format("{0}: the ending {1} opens {2}, which is no node", id,
                                                    ending.EndingConversation(), next.Identifier()));
                } else if (std::find(node.children.begin(), node.children.end(), next) == node.children.end()) {
                    Add(node.source, engine::Format("{0}: the ending {1} opens {2}, which is not among its children", id,
                                                    ending.EndingConversation(), next.Identifier()));
                }
            }
            for (const ChapterID& child : node.children) {
                if (!nexts.count(child)) {
                    Add(node.source, engine::Format("{0}: the child {1} is opened by none of its endings", id,
                                                    child.Identifier()));
                }
            }
        }
    }

    // The tests run from missing to wrong, so a node gets at most one problem here. StoryModelIds
    // records a section once its file has parsed as an object, with empty text if no starting
    // conversation is given, which is what separates the first two cases.
    void CheckSceneModels() {
        const auto& starts = models_.StartingConversations();
        for (const Node& node : graph_.nodes) {
            const std::string id = node.id.Identifier();
            const std::string file = (modelsDir_ / ("StorySceneModels_" + id + ".json")).string();
            auto start = starts.find(id);
            if (start == starts.end()) {
                Add(file, engine::Format("{0} has no scene model", id));
            } else if (start->second.empty()) {
                Add(file, engine::Format("{0}: the scene model has no starting conversation", id));
            } else if (!database_.GetConversation(start->second)) {
                Add(file, engine::Format("{0}: the starting conversation {1} is not in the database", id, start->second));
            }
        }
    }

    // Columns by the longest path from the start, through children and next sections;
    // a link back to a section on the path is a cycle.
    void CheckReachAndCycles() {
        // The dereferences below rely on START_SECTION being text that FromIdentifier accepts.
        std::optional<ChapterID> start = ChapterID::FromIdentifier(StoryGraphChecker::START_SECTION);
        // Returning here leaves the columns at -1 and the nodes in load order, so a missing first
        // section gives one problem rather than an unreachable message for each node.
        if (!graph_.Find(*start)) {
            Add((modelsDir_ / "nodes").string(), std::string("there is no node for the first section ") +
                                                      StoryGraphChecker::START_SECTION);
            return;
        }
        std::map<ChapterID, int> state; // 1 on the path, 2 done
        std::vector<ChapterID> order;   // reverse post-order: a topological order
        // A std::function, because the lambda has to call itself. The recursion goes as deep as
        // the longest chain of sections it follows.
        std::function<void(const ChapterID&)> visit = [&](const ChapterID& id) {
            state[id] = 1;
            const Node* node = graph_.Find(id);
            for (const ChapterID& next : Successors(*node)) {
                // A section at 1 is an ancestor in the current search, so the link closes a loop.
                // One at 2 was finished by another route and is merely shared, which is allowed. A
                // section not seen yet has no entry and reads as 0.
                if (state[next] == 1) {
                    Add(node->source, engine::Format("{0} leads back to {1}: a cycle", id.Identifier(), next.Identifier()));
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
            state[id] = 2;
            // Added after its successors, so that once the list is reversed a section stands
            // before those it leads to, back links aside.
            order.push_back(id);
        };
        visit(*start);
        std::reverse(order.begin(), order.end());
        std::map<ChapterID, int> column {{*start, 0}};
        // Without cycles, this order makes a section's column final before it is passed on. With
        // links A to B, A to C and B to C, the order is A, B, C: C first gets 1 from A, then
        // max(1, 1 + 1) = 2 from B.
        for (const ChapterID& id : order) {
            for (const ChapterID& next : Successors(*graph_.Find(id))) {
                if (std::find(order.begin(), order.end(), next) < std::find(order.begin(), order.end(), id)) continue; // a cycle's back link
                column[next] = std::max(column[next], column[id] + 1);
            }
        }
        for (Node& node : graph_.nodes) {
            auto found = column.find(node.id);
            if (found != column.end()) {
                node.column = found->second;
            } else {
                Add(node.source, engine::Format("{0} cannot be reached from {1}", node.id.Identifier(),
                                                StoryGraphChecker::START_SECTION));
            }
        }
        std::stable_sort(graph_.nodes.begin(), graph_.nodes.end(), [](const Node& a, const Node& b) {
            // Unreached nodes carry -1, which would sort first; the largest int puts them last.
            int ca = a.column < 0 ? INT32_MAX : a.column;
            int cb = b.column < 0 ? INT32_MAX : b.column;
            return ca != cb ? ca < cb : a.id < b.id;
        });
    }

    // Compares against the text EndingTypeName gives, so a misspelt expected name is reported just
    // like a type that does not occur. Endings of unreached nodes count as well.
    void CheckExpectedEndings(const std::vector<std::string>& expected) {
        for (const std::string& name : expected) {
            bool found = false;
            for (const Node& node : graph_.nodes) {
                for (const EndingInfo& ending : node.endings) found = found || StoryGraphChecker::EndingTypeName(ending.EndingType()) == name;
            }
            if (!found) Add((modelsDir_ / "nodes").string(), "no ending of type " + name);
        }
    }

private:
    // Lists the children, then the next sections of endings that are not among them, so a link
    // given both ways is followed once. Next sections without a node are left out, since
    // CheckEndings has reported them and the callers dereference Find for each result.
    std::vector<ChapterID> Successors(const Node& node) const {
        std::vector<ChapterID> next;
        for (const ChapterID& child : node.children) next.push_back(child);
        for (const EndingInfo& ending : node.endings) {
            if (ending.HasNextChapter() && graph_.Find(ending.NextChapter()) &&
                std::find(next.begin(), next.end(), ending.NextChapter()) == next.end()) {
                next.push_back(ending.NextChapter());
            }
        }
        return next;
    }

    void Add(const std::string& file, const std::string& message) { graph_.problems.push_back({file, message}); }

    StoryGraphChecker::Graph& graph_;
    const dialogue::DialogueDatabase& database_;
    const StoryModelIds& models_;
    fs::path modelsDir_;
};

} // namespace

// A linear search. The pointer leads into the nodes vector, so it must not be kept across an
// insertion or the sort in CheckReachAndCycles.
const Node* StoryGraphChecker::Graph::Find(const ChapterID& id) const {
    for (const Node& node : nodes) {
        if (node.id == id) return &node;
    }
    return nullptr;
}

StoryGraphChecker::Graph StoryGraphChecker::Check(const fs::path& modelsDir, const dialogue::DialogueDatabase& database,
                                                  const StoryModelIds& models, const std::vector<std::string>& expectedEndings) {
    Graph graph;
    // Problems appear in the order of these steps. CheckEndings and CheckSceneModels run before
    // the sort and so follow load order, while the expected endings come last.
    GraphCheck check(graph, database, models, modelsDir);
    check.Load();
    check.CheckEndings();
    check.CheckSceneModels();
    check.CheckReachAndCycles();
    check.CheckExpectedEndings(expectedEndings);
    return graph;
}

// Uses the enum value as an index, so EnumNames must list the names by value from 0. A value
// beyond the table is shown as its number; a negative one becomes a huge index and takes the same
// way out.
std::string StoryGraphChecker::EndingTypeName(StoryEndingType type) {
    auto names = EnumNames(type);
    auto index = static_cast<std::size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}

std::string StoryGraphChecker::NodeTypeName(ChapterNodeType type) {
    switch (type) {
    case ChapterNodeType::Main: return "Main";
    case ChapterNodeType::Ending_Good: return "Ending_Good";
    case ChapterNodeType::Ending_Best: return "Ending_Best";
    case ChapterNodeType::Ending_Bad: return "Ending_Bad";
    }
    // Reached by values without a case above. Leaving out a default label lets compilers warn when
    // a new enumerator is not handled.
    return std::to_string(static_cast<int>(type));
}

std::string StoryGraphChecker::Describe(const Graph& graph) {
    std::string text;
    for (const Node& node : graph.nodes) {
        // The clamp is needed because -1 cast to an unsigned size would ask for an enormous
        // string. Column 3 gives 6 spaces.
        std::string indent(static_cast<std::size_t>(std::max(0, node.column)) * 2, ' ');
        text += indent + node.id.Identifier() + "  " + NodeTypeName(node.type) + (node.column < 0 ? "  (unreached)" : "") + "\n";
        for (const EndingInfo& ending : node.endings) {
            std::string next = ending.HasNextChapter() ? ending.NextChapter().Identifier() : std::string("none");
            text += indent + "    " + ending.EndingConversation() + " -> " + next + ", " + EndingTypeName(ending.EndingType()) + "\n";
        }
    }
    return text;
}
