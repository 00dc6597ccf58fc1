#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

using engine::PictureDecoder;

namespace {

namespace fs = std::filesystem;

// A few small PNGs of distinct colours in a fresh folder.
struct Pictures : ::testing::Test {
    // One folder per test process: ctest runs the cases side by side.
    fs::path folder = fs::temp_directory_path() / ("picture-decoder-test-" + std::to_string(::getpid()));
    std::vector<std::string> paths;

    void SetUp() override {
        PictureDecoder::Reset();
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (Uint32 i = 0; i < 6; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8 + static_cast<int>(i), 5, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, 0xFF000000u | (i * 40u) << 16);
            paths.push_back((folder / ("p" + std::to_string(i) + ".png")).string());
            ASSERT_EQ(IMG_SavePNG(s, paths.back().c_str()), 0);
            SDL_FreeSurface(s);
        }
    }
    void TearDown() override {
        PictureDecoder::Reset();
        fs::remove_all(folder);
    }
};

TEST_F(Pictures, RequestedPicturesAreDecodedAheadAndTakenOnce) {
    for (const std::string& path : paths) PictureDecoder::Request(path);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SDL_Surface* surface = PictureDecoder::Take(paths[i]);
        ASSERT_NE(surface, nullptr) << paths[i];
        EXPECT_EQ(surface->w, 8 + static_cast<int>(i));
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(static_cast<Uint32*>(surface->pixels)[0], 0xFF000000u | (static_cast<Uint32>(i) * 40u) << 16);
        SDL_FreeSurface(surface);
        EXPECT_EQ(PictureDecoder::Take(paths[i]), nullptr); // handed over already
    }
    for (const std::string& path : paths) PictureDecoder::Release(path);
    EXPECT_EQ(PictureDecoder::PendingCount(), 0u);
}

TEST_F(Pictures, UnrequestedReleasedOrBrokenPicturesGiveNothing) {
    EXPECT_EQ(PictureDecoder::Take(paths[0]), nullptr); // never asked for
    PictureDecoder::Request(paths[1]);
    PictureDecoder::Request(paths[1]);
    PictureDecoder::Release(paths[1]);
    SDL_Surface* still = PictureDecoder::Take(paths[1]); // one request remains
    EXPECT_NE(still, nullptr);
    SDL_FreeSurface(still);
    PictureDecoder::Release(paths[1]);
    PictureDecoder::Request(paths[2]);
    PictureDecoder::Release(paths[2]);
    EXPECT_EQ(PictureDecoder::Take(paths[2]), nullptr);
    const std::string missing = (folder / "missing.png").string();
    PictureDecoder::Request(missing);
    EXPECT_EQ(PictureDecoder::Take(missing), nullptr);
    PictureDecoder::Release(missing);
}

// Texture::Load of a requested picture knows its size at once and takes the decoded
// pixels when they are first needed.
TEST_F(Pictures, TexturesLoadFromTheDecodedPixels) {
    PictureDecoder::Request(paths[3]);
    auto texture = engine::Texture::Load(paths[3]);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 11);
    EXPECT_EQ(texture->Height(), 5);
    ASSERT_NE(texture->Surface(), nullptr);
    EXPECT_EQ(static_cast<Uint32*>(texture->Surface()->pixels)[0], 0xFF000000u | (3u * 40u) << 16);
    EXPECT_TRUE(texture->IsOpaque());
    EXPECT_EQ(PictureDecoder::Take(paths[3]), nullptr); // the texture has them
    PictureDecoder::Release(paths[3]);
}

// A picture already loaded is handed out again by Texture::Load, so asking to decode it
// ahead makes no second copy (it would only be held until released).
TEST_F(Pictures, APictureAlreadyLoadedIsNotDecodedAgain) {
    auto texture = engine::Texture::Load(paths[4]);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(engine::Texture::IsLoaded(paths[4]));
    PictureDecoder::Request(paths[4]);
    EXPECT_EQ(PictureDecoder::PendingCount(), 0u);
    EXPECT_EQ(PictureDecoder::Take(paths[4]), nullptr);
    PictureDecoder::Release(paths[4]); // matched, and harmless
    texture.reset();
    EXPECT_FALSE(engine::Texture::IsLoaded(paths[4]));
    PictureDecoder::Request(paths[4]);
    SDL_Surface* decoded = PictureDecoder::Take(paths[4]);
    EXPECT_NE(decoded, nullptr);
    SDL_FreeSurface(decoded);
    PictureDecoder::Release(paths[4]);
}

} // namespace
