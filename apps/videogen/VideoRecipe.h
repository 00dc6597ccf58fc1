#pragma once

#include <string>
#include <vector>

// What a *.video recipe describes: a short clip built from our own pictures (PNG files
// of the content folder, rasterised from data/art) and a sound, layer over layer.
// Every element shows from `from` to `to` seconds, fading in and out over its own
// fade times; times and positions move smoothly (eased) across its life.
struct VideoRecipe {
    enum class Kind { Picture, Layer, Text };

    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };

    struct Element {
        Kind kind = Kind::Picture;
        std::string source; // a content-relative file, or the text to write
        double from = 0.0;
        double to = 0.0;
        double fadeIn = 0.0;
        double fadeOut = 0.0;
        // Picture: the part of the picture (its pixels) filling the frame, at the start
        // and at the end (an empty end box keeps the start box).
        Box crop;
        Box cropEnd;
        // Layer and text: the centre in frame fractions from the top-left; a layer's
        // width in frame widths (start and end; the height follows its aspect).
        double centreX = 0.5, centreY = 0.5;
        double rise = 0.0; // frame heights the centre moves up over its life
        double width = 0.2;
        double widthEnd = -1.0; // < 0: as `width`
        // Text: pixel size, colour and face.
        double size = 48.0;
        unsigned colour = 0xFFFFFF;
        bool bold = false;
    };

    // A fade of the whole frame: from black (in) or to black (out) between two times.
    struct Fade {
        bool in = true;
        double from = 0.0;
        double to = 0.0;
    };

    int width = 960;
    int height = 540;
    int fps = 24;
    double seconds = 6.0;
    int quality = 4; // MPEG-4 quantiser: 2 (finest) to 31
    std::string sound; // a content-relative WAV; empty: no sound track
    double soundFadeOut = 0.0;
    std::vector<Element> elements;
    std::vector<Fade> fades;
};
