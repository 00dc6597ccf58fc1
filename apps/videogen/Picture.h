#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

// An image in memory as premultiplied ARGB words, the form the composer blends in.
// Loaded from PNG (SDL_image) or made from an SDL surface (rendered text); owns its
// pixels, holds no SDL object.
class Picture {
public:
    struct Area {
        double x = 0, y = 0, width = 0, height = 0;
    };

    Picture() = default;
    Picture(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, 0xFF000000u) {}

    static std::optional<Picture> Load(const std::filesystem::path& file, std::string& problem);
    // Copies (and premultiplies) a surface of any format; the caller keeps the surface.
    static std::optional<Picture> FromSurface(SDL_Surface* surface);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }

    void Fill(std::uint32_t argb);
    // Draws `source` (its part `from`, in its pixels) into `to` (this picture's pixels),
    // sampled bilinearly, at opacity `alpha` (0..1), over what is here.
    void Draw(const Picture& source, Area from, Area to, double alpha);
    // Multiplies every colour by `factor` (a fade to black).
    void Darken(double factor);

private:
    std::uint32_t Sample(double x, double y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
