#pragma once

#include "host/core/Errors.h"
#include "host/render/Bitmap.h"

#include <algorithm>

namespace Vantrel {

/// A picture and its halvings, down to one pixel.
struct MipMap {
    /// The smallest level that is at least that wide, or else the picture itself.
    const Host::Bitmap& AtLeast(int width) const {
        const auto found = std::find_if(levels.rbegin(), levels.rend(),
                                        [width](const Host::Bitmap& level) { return level.width >= width; });
        return found == levels.rend() ? levels.front() : *found;
    }

    std::vector<Host::Bitmap> levels;
};

inline MipMap ToMipMap(const Host::Bitmap& source) {
    if (source.pixels.empty()) {
        throw Host::ArgumentNullError("source");
    }
    MipMap chain{{source}};
    while (chain.levels.back().pixels.size() > 1) {
        const Host::Bitmap& last = chain.levels.back();
        chain.levels.push_back(last.Resize(std::max(1, last.width / 2), std::max(1, last.height / 2)));
    }
    return chain;
}

} // namespace Vantrel
