#pragma once

#include <SDL.h>

// The smallest rectangle of a 32-bit ARGB surface that holds every pixel with any alpha;
// a picture with none gives the top-left pixel alone (a crop is never empty).
SDL_Rect PaintedBounds(const SDL_Surface& argb);
