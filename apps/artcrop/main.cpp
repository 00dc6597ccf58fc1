// artcrop: crops a rasterised picture to its painted pixels and writes where the crop lay
// on the canvas beside it (engine/render/SpriteTrim.h), so the game draws only what is
// painted while the picture's pivot stays where it was. The content build runs it on
// every figure picture: a figure layer is a whole 800 x 1000 canvas of which a few
// percent is painted.
//
//     artcrop <canvas.png> <cropped.png>      (also writes <cropped.png>.trim)

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "PaintedBounds.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "artcrop: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: artcrop <canvas.png> <cropped.png>\n", stderr);
        return 2;
    }
    const std::string input = argv[1], output = argv[2];
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return Fail(std::string("no PNG support: ") + IMG_GetError());
    SDL_Surface* loaded = IMG_Load(input.c_str());
    if (!loaded) return Fail("cannot read " + input + ": " + IMG_GetError());
    SDL_Surface* canvas = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!canvas) return Fail("cannot convert " + input + ": " + SDL_GetError());

    SDL_Rect bounds = PaintedBounds(*canvas);
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!cropped) return Fail(std::string("cannot make the crop: ") + SDL_GetError());
    // A plain copy: the pixels as they are, alpha included.
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, &bounds, cropped, nullptr);
    const int canvasWidth = canvas->w, canvasHeight = canvas->h;
    SDL_FreeSurface(canvas);

    int saved = IMG_SavePNG(cropped, output.c_str());
    SDL_FreeSurface(cropped);
    if (saved != 0) return Fail("cannot write " + output + ": " + IMG_GetError());
    std::ofstream trim(output + ".trim");
    trim << "canvas " << canvasWidth << ' ' << canvasHeight << "\noffset " << bounds.x << ' ' << bounds.y << '\n';
    if (!trim) return Fail("cannot write " + output + ".trim");
    return 0;
}
