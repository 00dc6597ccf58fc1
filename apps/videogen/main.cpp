// videogen: makes a video clip from a *.video recipe (our own pictures panned, faded
// and titled, with one of our sounds) and encodes it with FFmpeg's libraries. The
// build runs it for every recipe under data/, after the pictures and sounds it uses
// are made, so the repo holds the recipe and never the clip.
//
//     videogen <recipe.video> <content folder> <output.mp4>
//
// Files named in the recipe are relative to the content folder.

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "ClipEncoder.h"
#include "FrameComposer.h"
#include "SoundTrack.h"
#include "VideoRecipeParser.h"

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "videogen: %s\n", what.c_str());
    return 1;
}

bool Encode(const VideoRecipe& recipe, const FrameComposer& composer, const SoundTrack* sound,
            const std::filesystem::path& output, std::string& problem) {
    ClipEncoder encoder;
    if (!encoder.Open(output, recipe.width, recipe.height, recipe.fps, recipe.quality, sound, problem)) return false;
    // Frames are independent: a batch is composed on several threads (composing is most
    // of the work), then encoded in order.
    std::size_t batch = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<Picture> frames(batch, Picture(recipe.width, recipe.height));
    auto count = static_cast<long>(std::lround(recipe.seconds * recipe.fps));
    for (long first = 0; first < count; first += static_cast<long>(batch)) {
        long size = std::min(static_cast<long>(batch), count - first);
        std::vector<std::thread> workers;
        for (long i = 0; i < size; ++i) {
            workers.emplace_back([&, i] { composer.Compose(static_cast<double>(first + i) / recipe.fps, frames[i]); });
        }
        for (std::thread& worker : workers) worker.join();
        for (long i = 0; i < size; ++i) {
            if (!encoder.WriteFrame(frames[i], problem)) return false;
        }
    }
    return encoder.Finish(problem);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: videogen <recipe.video> <content folder> <output.mp4>\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Fail(std::string("cannot read ") + argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    VideoRecipeParser parser;
    VideoRecipe recipe = parser.Parse(text.str());
    for (const std::string& problem : parser.Problems()) std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());

    std::filesystem::path content = argv[2];
    std::string problem;
    std::optional<SoundTrack> sound;
    if (!recipe.sound.empty()) {
        sound = SoundTrack::Load(content / recipe.sound, recipe.seconds, recipe.soundFadeOut, problem);
        if (!sound) return Fail(recipe.sound + ": " + problem);
    }
    av_log_set_level(AV_LOG_WARNING); // the encoders' closing statistics are noise here
    if (TTF_Init() != 0) return Fail(std::string("no fonts: ") + TTF_GetError());
    FrameComposer composer(recipe, content);
    bool loaded = composer.Load(problem);
    TTF_Quit();
    if (!loaded) return Fail(problem);

    std::filesystem::path output = argv[3];
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    if (!Encode(recipe, composer, sound ? &*sound : nullptr, output, problem)) {
        std::filesystem::remove(output); // never leave half a clip for the build to trust
        return Fail(output.string() + ": " + problem);
    }
    return 0;
}
