// storytool: the designers' command-line companion for the story database CSV.
//   storytool check FILE.csv [--models DIR]      problems with line numbers; exit 1 if any
//   storytool graph FILE.csv MODELS_DIR [...]    checks and prints the chapter graph
//   storytool cover FILE.csv (TITLE | --all) [...]   plays every path of a conversation
//   storytool dump FILE.csv                      the imported database as JSON
//   storytool play FILE.csv "Title" [--choose 2,1]   plays a conversation in the terminal
//   storytool texts export|import FILE.csv [TABLE.json ...]   the text tables as one sheet
//   storytool rename DIR --ext EXT (--prefix P | --replace OLD NEW)   renames asset files
//   storytool password                            hashes a designer password read from stdin
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "CheckCommand.h"
#include "CoverCommand.h"
#include "GraphCommand.h"
#include "DumpCommand.h"
#include "TextsAndRenameCommands.h"
#include "PasswordCommand.h"
#if __has_include("PlayCommand.h")
#include "PlayCommand.h"
#define STORYTOOL_HAS_PLAY 1
#endif

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: storytool check FILE.csv [--models DIR]\n"
                 "       storytool graph FILE.csv MODELS_DIR [--expect-endings LIST] [--svg OUT.svg] [--thresholds]\n"
                 "       storytool cover FILE.csv (TITLE | --all) [--bound N] [--models DIR]\n"
                 "       storytool dump FILE.csv\n"
                 "       storytool play FILE.csv \"Title\" [--choose 2,1]\n"
                 // Text tables and asset files.
                 "       storytool texts export OUT.csv [TABLE.json ...] [--data DIR]\n"
                 "       storytool texts import IN.csv [TABLE.json ...] [--data DIR]\n"
                 "       storytool rename DIR --ext EXT (--prefix P | --replace OLD NEW)\n"
                 "       storytool password   (reads the password from standard input)\n");
    return 2;
}

int RunPlay(const std::vector<std::string>& args) {
#ifdef STORYTOOL_HAS_PLAY
    return RunPlayCommand(args);
#else
    (void)args;
    std::fprintf(stderr, "storytool: play is not available in this build\n");
    return 2;
#endif
}

int Run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "check") return RunCheckCommand(args);
    if (command == "graph") return RunGraphCommand(args);
    if (command == "cover") return RunCoverCommand(args);
    if (command == "dump") return RunDumpCommand(args);
    if (command == "play") return RunPlay(args);
    // Text tables and asset files.
    if (command == "texts") return RunTextsCommand(args);
    if (command == "rename") return RunRenameCommand(args);
    if (command == "password") return RunPasswordCommand(args);
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        return Run(command, args);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "storytool: not enough memory to %s %s; the file is too large for this machine\n",
                     command.c_str(), args.empty() ? "the file" : args[0].c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "storytool: %s failed: %s\n", command.c_str(), error.what());
    }
    return 1;
}
