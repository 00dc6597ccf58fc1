/*
 * Composes the picture for any moment of a clip from a recipe's elements. Load prepares one image
 * per element, from a file or from rendered text, and must succeed once before Compose is called.
 * Compose then paints the elements in order over black, deriving position, size and opacity from
 * the time alone, so moments can be asked for in any order. The recipe is held by reference and
 * has to outlive the composer, unchanged, because images and elements are matched by index.
 */
#include "FrameComposer.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace {

// Absolute paths: text elements render only where the DejaVu fonts are installed in this folder.
constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }
// Eases in and out, so pans start and stop softly.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

std::optional<Picture> RenderText(const VideoRecipe::Element& element, std::string& problem) {
    TTF_Font* font = TTF_OpenFont(element.bold ? BOLD_FONT : REGULAR_FONT, static_cast<int>(element.size));
    if (!font) {
        problem = TTF_GetError();
        return std::nullopt;
    }
    // The colour is 0xRRGGBB and each cast keeps the low byte: 0xFF8000 gives 255, 128, 0.
    SDL_Color colour{static_cast<Uint8>(element.colour >> 16), static_cast<Uint8>(element.colour >> 8),
                     static_cast<Uint8>(element.colour), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, element.source.c_str(), colour);
    TTF_CloseFont(font);
    if (!surface) {
        problem = TTF_GetError();
        return std::nullopt;
    }
    std::optional<Picture> picture = Picture::FromSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

} // namespace

FrameComposer::FrameComposer(const VideoRecipe& recipe, std::filesystem::path contentFolder)
    : recipe_(recipe), content_(std::move(contentFolder)) {}

bool FrameComposer::Load(std::string& problem) {
    for (const VideoRecipe::Element& element : recipe_.elements) {
        std::optional<Picture> art = element.kind == VideoRecipe::Kind::Text
                                         ? RenderText(element, problem)
                                         : Picture::Load(content_ / element.source, problem);
        if (!art) {
            problem = element.source + ": " + problem;
            return false;
        }
        // Appended in recipe order, which keeps art_[i] the image of elements[i].
        art_.push_back(std::move(*art));
    }
    return true;
}

void FrameComposer::Compose(double seconds, Picture& frame) const {
    frame.Fill(0xFF000000u);
    for (std::size_t i = 0; i < recipe_.elements.size(); ++i) {
        DrawElement(recipe_.elements[i], art_[i], seconds, frame);
    }
    double fade = FadeFactor(seconds);
    if (fade < 1.0) frame.Darken(fade);
}

void FrameComposer::DrawElement(const VideoRecipe::Element& element, const Picture& art, double seconds,
                                Picture& frame) const {
    // The end is exclusive, so an element ending at 3.0 and one starting at 3.0 never share a
    // frame. Past this test `to` is greater than `from`, which keeps the division for t below away
    // from zero.
    if (seconds < element.from || seconds >= element.to) return;
    double alpha = 1.0;
    if (element.fadeIn > 0) alpha *= Clamp01((seconds - element.from) / element.fadeIn);
    if (element.fadeOut > 0) alpha *= Clamp01((element.to - seconds) / element.fadeOut);
    // Eased progress through the element's life: from 2 to 6 seconds, second 3 is 0.25 of the way
    // and eases to about 0.156.
    double t = Smooth(Clamp01((seconds - element.from) / (element.to - element.from)));
    double width = frame.Width(), height = frame.Height();
    Picture::Area whole{0, 0, double(art.Width()), double(art.Height())};
    if (element.kind == VideoRecipe::Kind::Picture) {
        const VideoRecipe::Box& a = element.crop;
        const VideoRecipe::Box& b = element.cropEnd.width > 0 ? element.cropEnd : element.crop;
        Picture::Area crop{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.width, b.width, t),
                           Lerp(a.height, b.height, t)};
        // The crop is stretched over the whole frame, so a crop of another aspect ratio distorts
        // the picture.
        frame.Draw(art, crop, {0, 0, width, height}, alpha);
        return;
    }
    double w = art.Width(), h = art.Height();
    if (element.kind == VideoRecipe::Kind::Layer) {
        // Widths are fractions of the frame: going from 0.2 to 0.4, halfway on a 960-pixel frame,
        // gives 288 pixels. Text skips this and keeps its rendered size.
        w = Lerp(element.width, element.widthEnd < 0 ? element.width : element.widthEnd, t) * width;
        h = w * art.Height() / art.Width();
    }
    // y grows downwards, so rising subtracts: a rise of 0.1 on a 540-pixel frame ends 54 pixels
    // higher.
    double cx = element.centreX * width, cy = (element.centreY - element.rise * t) * height;
    frame.Draw(art, whole, {cx - w / 2, cy - h / 2, w, h}, alpha);
}

double FrameComposer::FadeFactor(double seconds) const {
    double factor = 1.0;
    for (const VideoRecipe::Fade& fade : recipe_.fades) {
        // Clamping makes a fade act outside its span too: the frame is black before a fade in
        // starts and stays black after a fade out ends. A fade out from 5 to 6 gives 0.75 at 5.25,
        // and overlapping fades multiply.
        double t = Clamp01((seconds - fade.from) / (fade.to - fade.from));
        factor *= fade.in ? t : 1.0 - t;
    }
    return factor;
}
