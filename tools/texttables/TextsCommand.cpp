/*
 * Runs the command in three stages: the argument list is sorted into a TextsArguments, the tables
 * it names or the catalogs list are opened, and the action then either writes them to one sheet or
 * reads a sheet into them and saves. Every table has to open before the sheet is touched. The
 * opened files are owned by one vector in Run for the whole command; the NamedTextTable lists
 * passed to the helper only point into it.
 */
#include "tools/texttables/TextsCommand.h"

#include <filesystem>
#include <memory>

#include "tools/texttables/CommandLog.h"
#include "tools/texttables/ShippedTextTables.h"
#include "tools/texttables/TextTableHelper.h"
#include "tools/texttables/TextTableManifestFile.h"

namespace {

constexpr const char* USAGE =
    "usage: storytool texts export OUT.csv [TABLE.json ...] [--data DIR]\n"
    "       storytool texts import IN.csv [TABLE.json ...] [--data DIR]\n";

struct TextsArguments {
    std::string action;
    std::filesystem::path csv;
    std::vector<std::filesystem::path> manifests;
    std::filesystem::path dataFolder = "data";
};

// Options may stand between the positional arguments: `export out.csv --data mods a.json` gives
// action "export", csv "out.csv", dataFolder "mods" and one manifest, "a.json". On false, `parsed`
// may already hold a new dataFolder, so it must not be used.
bool ParseArguments(const std::vector<std::string>& args, TextsArguments& parsed) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data") {
            if (i + 1 >= args.size()) return false;
            // Stepping `i` here keeps the folder from being read again as a positional argument.
            // When --data is repeated, the last one wins.
            parsed.dataFolder = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            return false;
        } else {
            positional.push_back(args[i]);
        }
    }
    // The size test has to come first, as it guards the two element reads after it.
    if (positional.size() < 2 || (positional[0] != "export" && positional[0] != "import")) return false;
    parsed.action = positional[0];
    parsed.csv = positional[1];
    parsed.manifests.assign(positional.begin() + 2, positional.end());
    return true;
}

// The tables the command works on, opened; empty (with the reason on `err`) when one
// cannot be used.
std::vector<std::pair<std::string, std::unique_ptr<TextTableManifestFile>>> OpenTables(const TextsArguments& args,
                                                                                      std::ostream& err) {
    std::vector<ShippedTextTables::Entry> entries;
    // The catalogs are searched only when no manifest was named, so --data has no effect beside
    // explicit TABLE.json files.
    if (args.manifests.empty()) {
        entries = ShippedTextTables::Find(args.dataFolder);
        if (entries.empty()) err << "storytool: no text tables are listed under " << args.dataFolder.string() << '\n';
    }
    for (const std::filesystem::path& manifest : args.manifests) entries.push_back({ShippedTextTables::NameOf(manifest), manifest});
    std::vector<std::pair<std::string, std::unique_ptr<TextTableManifestFile>>> tables;
    for (const ShippedTextTables::Entry& entry : entries) {
        std::string problem;
        std::unique_ptr<TextTableManifestFile> file = TextTableManifestFile::Open(entry.manifest, problem);
        if (!file) {
            err << "storytool: text table " << entry.name << " cannot be used: " << problem << '\n';
            return {};
        }
        tables.emplace_back(entry.name, std::move(file));
    }
    return tables;
}

// The pointers stay valid only while `tables` keeps its files. A const unique_ptr still gives a
// mutable file, so an import through this list changes the very tables that Save later writes.
std::vector<NamedTextTable> Named(const std::vector<std::pair<std::string, std::unique_ptr<TextTableManifestFile>>>& tables) {
    std::vector<NamedTextTable> named;
    for (const auto& [name, file] : tables) named.push_back({name, &file->Table()});
    return named;
}

int Export(const TextsArguments& args, const std::vector<NamedTextTable>& tables, std::ostream& out, std::ostream& err) {
    CommandLog log(out, err, false);
    if (!TextTableHelper::ExportAsCSV(tables, args.csv, false)) return 1;
    std::size_t fields = 0;
    // Counts keys, not texts: tables of 10 and 5 keys give 15 fields, however many languages they
    // have.
    for (const NamedTextTable& table : tables) fields += table.table->Keys().size();
    out << "Wrote " << tables.size() << " text tables (" << fields << " fields) to " << args.csv.string() << '\n';
    return 0;
}

int Import(const TextsArguments& args,
           const std::vector<std::pair<std::string, std::unique_ptr<TextTableManifestFile>>>& tables, std::ostream& out,
           std::ostream& err) {
    CommandLog log(out, err, true);
    // The import changes only the tables in memory, so returning here leaves the language files as
    // they were.
    if (!TextTableHelper::ImportCSV(Named(tables), args.csv)) return 1;
    std::vector<std::filesystem::path> written;
    bool saved = true;
    // Save stands left of && so that it runs for each table even after one has failed; the other
    // way round, the first failure would skip the rest.
    for (const auto& table : tables) saved = table.second->Save(written) && saved;
    for (const std::filesystem::path& file : written) out << "Updated " << file.string() << '\n';
    if (written.empty()) out << "No text changed.\n";
    return saved ? 0 : 1;
}

} // namespace

int TextsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TextsArguments parsed;
    if (!ParseArguments(args, parsed)) {
        err << USAGE;
        return 2;
    }
    auto tables = OpenTables(parsed, err);
    if (tables.empty()) return 1;
    // Export needs only the borrowed tables, while Import gets the owning files because it has to
    // call Save on them.
    if (parsed.action == "export") return Export(parsed, Named(tables), out, err);
    return Import(parsed, tables, out, err);
}
