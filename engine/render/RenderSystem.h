#pragma once

namespace engine {

class IRenderBackend;

// Draws one frame of every loaded scene: the cameras in ascending depth (each clears
// its viewport, then draws the sprites it sees, back to front), then the root
// screen-space canvases in ascending sort order over everything. The frame loop calls
// Render once per frame, after the late updates; Present is the loop's business.
//
// The frame is recorded first (a DrawList) and compared with the last one: on a
// backend that still shows it (offscreen, a window until exposed), an unchanged frame
// is not drawn again, and on one that keeps its pixels (offscreen, a window drawn in
// software) a changed frame is drawn again only where it changed.
class RenderSystem {
public:
    struct FrameStats {
        int cameras = 0;
        int sprites = 0;  // sprite draws over all cameras
        int canvases = 0;
        int commands = 0; // recorded draw commands
        int hidden = 0;   // commands left out, wholly under a later opaque draw
        long long redrawnPixels = 0; // drawn again: the changed area on a backend that keeps its pixels
        bool skipped = false; // identical to the last frame, not drawn again
    };

    static void Render(IRenderBackend& backend);
    // The next frame is drawn in full (after drawing into the backend by other means).
    static void Invalidate();
    static const FrameStats& LastFrame();
};

} // namespace engine
