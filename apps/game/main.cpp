// The game executable: parses the command line, registers the game's scenes and
// hands over to the engine's frame loop.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameScenes.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "records/RecordFile.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine;
    RegisterGameFlags(commandLine);

    std::string error;
    auto options = commandLine.Parse(argc, argv, error);
    if (!options) {
        bool askedForHelp = error.empty();
        if (!askedForHelp) std::fprintf(stderr, "game: %s\n", error.c_str());
        std::fputs(commandLine.Usage("game").c_str(), askedForHelp ? stdout : stderr);
        return askedForHelp ? 0 : 2;
    }

    if (!std::getenv("GAME_CONTENT_DIR")) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
    engine::Engine engine(*options);
    RegisterGameScenes(engine);
    // Saves are written on a worker thread; the run ends only once they are on the disk.
    RecordFile::SetWritesInBackground(true);
    const int status = engine.Run();
    RecordFile::FinishWrites();
    return status;
}
