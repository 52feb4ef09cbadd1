#pragma once

#include "host/core/Math.h"
#include "host/render/Bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// A picture, or one part of a sheet. Cheap to copy; empty by default. Its measures are in the picture's
/// own units, with y up.
class Sprite {
public:
    /// Picture units to a world unit.
    static constexpr float UnitsPerCell = 128;

    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Source {
        std::string name;
        /// One of the two.
        std::string svg;
        Bitmap bitmap;
        Vector2 size;
        Vector2 pivot;
        Border border;
    };

    Sprite() = default;
    /// "objects/coin" or "enemies/frog#head". Raises a `FileError` for a missing or malformed one.
    explicit Sprite(std::string_view path);
    /// One unit to a pixel, with the pivot in the middle.
    explicit Sprite(Bitmap bitmap);

    explicit operator bool() const { return _source != nullptr; }
    const std::shared_ptr<const Source>& GetSource() const { return _source; }
    Vector2 Size() const { return _source ? _source->size : Vector2{}; }
    /// Around the pivot.
    Rect Bounds() const { return _source ? Rect::Between(-_source->pivot, _source->size - _source->pivot) : Rect{}; }
    bool IsNineSlice() const { return _source && _source->border.left + _source->border.top > 0; }

    /// The whole picture at the given width in pixels.
    Bitmap Rasterize(int width) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    friend class Pictures;

    std::shared_ptr<const Source> _source;
};

/// The named parts of a sheet, in the sheet's order.
struct Atlas {
    struct Region {
        std::string name;
        Sprite sprite;
    };

    /// Empty when there is no such region.
    Sprite Find(std::string_view name) const;

    /// The whole sheet.
    Sprite page;
    std::vector<Region> regions;
};

/// The picture files read so far in this run.
class Pictures {
public:
    /// Raises a `FileError` for a missing or malformed file.
    const std::shared_ptr<const Atlas>& Load(std::string_view path);

private:
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> _files;
};

} // namespace Host
