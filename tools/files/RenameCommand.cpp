/*
 * Command-line front end for the batch rename: it parses the arguments into a configured helper,
 * runs the one action asked for and turns the outcome into a summary line and an exit code.
 * projectDataFolder stays empty, so a relative DIR is taken from the working directory.
 */
#include "tools/files/RenameCommand.h"

#include <optional>

#include "tools/files/FileRenameHelper.h"
#include "tools/texttables/CommandLog.h"

namespace {

constexpr const char* USAGE = "usage: storytool rename DIR --ext EXT (--prefix P | --replace OLD NEW)\n";

struct RenameArguments {
    FileRenameHelper helper;
    bool replace = false;
};

// Options may come in any order, and a repeated option keeps its last value. An option without
// enough values falls through to the final branch and rejects the whole command, as does a second
// folder.
std::optional<RenameArguments> ParseArguments(const std::vector<std::string>& args) {
    RenameArguments parsed;
    bool prefixGiven = false;
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Arguments remaining after this one; checked first so that ++i cannot run past the end.
        const std::size_t left = args.size() - i - 1;
        if (args[i] == "--ext" && left >= 1) {
            parsed.helper.fileExtension = args[++i];
        } else if (args[i] == "--prefix" && left >= 1) {
            parsed.helper.prefix = args[++i];
            prefixGiven = true;
        } else if (args[i] == "--replace" && left >= 2) {
            parsed.helper.stringToReplace = args[++i];
            parsed.helper.replaceAs = args[++i];
            parsed.replace = true;
        } else if (args[i].rfind("--", 0) != 0 && !folderGiven) {
            parsed.helper.filePath = args[i];
            folderGiven = true;
        } else {
            return std::nullopt;
        }
    }
    // True when exactly one of the two actions was given.
    const bool oneAction = prefixGiven != parsed.replace;
    // OLD and the prefix must not be empty, but NEW may be, which removes OLD from the names.
    const bool actionUsable = parsed.replace ? !parsed.helper.stringToReplace.empty() : !parsed.helper.prefix.empty();
    if (!folderGiven || parsed.helper.fileExtension.empty() || !oneAction || !actionUsable) return std::nullopt;
    return parsed;
}

} // namespace

int RenameCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<RenameArguments> parsed = ParseArguments(args);
    if (!parsed) {
        err << USAGE;
        return 2;
    }
    CommandLog log(out, err, true);
    const FileRenameHelper::Outcome outcome = parsed->replace ? parsed->helper.Replace() : parsed->helper.AddPrefix();
    // A stopped batch still gets its summary, possibly "Renamed 0 files."; only an empty match
    // prints none.
    if (outcome.foundFiles) {
        out << "Renamed " << outcome.renamed << " file" << (outcome.renamed == 1 ? "" : "s");
        if (outcome.skipped > 0) out << ", skipped " << outcome.skipped << " without a companion";
        out << ".\n";
    }
    return outcome.Clean() ? 0 : 1;
}
