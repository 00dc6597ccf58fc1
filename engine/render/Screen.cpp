/*
 * Keeps the output size and safe area in one set of file-wide variables, so whatever is set last
 * is what later reads return.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {

int width = 1920;
int height = 1080;
bool customSafeArea = false;
Rect safeArea;

} // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
Vector2 Screen::Size() { return {static_cast<float>(width), static_cast<float>(height)}; }

Rect Screen::SafeArea() {
    if (customSafeArea) return safeArea;
    return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSize(int w, int h) {
    // A zero or negative size is ignored, so the last valid one stays.
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
}

void Screen::SetSafeArea(Rect area) {
    customSafeArea = true;
    safeArea = area;
}

void Screen::Reset() {
    width = 1920;
    height = 1080;
    customSafeArea = false;
}

} // namespace engine
