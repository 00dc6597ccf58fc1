#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

// Frosted copies of the gallery's pictures, for the tiles of CGs that are locked or not
// paid for yet: the picture averaged down to a small image and softened, which a tile
// draws stretched. Each copy
// is made once per picture while the picture lives, so tiles taken again from the pool
// cost nothing; copies of pictures that have gone are dropped at the next request.
class GalleryBlurCache : public engine::Component {
public:
    // Width of the small copy in pixels (about half a tile's, so the stretch shows no
    // blocks where the renderer scales without smoothing); its height keeps the aspect.
    static constexpr int BLUR_WIDTH = 192;

    // The frosted copy of `picture` (null for null).
    std::shared_ptr<engine::Sprite> BlurOf(const std::shared_ptr<engine::Sprite>& picture);

    // A frosted copy made now, without the cache (null for null or an empty picture).
    static std::shared_ptr<engine::Sprite> MakeBlurred(const engine::Sprite& picture, int width = BLUR_WIDTH);

    std::size_t CachedCount() const { return copies.size(); }

private:
    struct Copy {
        std::weak_ptr<engine::Sprite> source;
        std::shared_ptr<engine::Sprite> blurred;
    };
    std::unordered_map<const engine::Sprite*, Copy> copies;
};
