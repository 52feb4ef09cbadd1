/*
 * Reads rigs from JSON and keeps each loaded one by its path. `Load` reads the file on the first
 * request and `Parse` hands it to a `Reader`, which turns names into indices and sheet positions
 * into world units with y upwards. The order of reading matters: sheet and origin come before any
 * position, bones before the slots and boxes that name them, and all three before the animations.
 * The reader remembers which item it is in, so that `Parse` can put that in front of an error.
 */
#include "host/skeleton/SkeletonData.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/ParseJson.h"

#include <nlohmann/json.hpp>

namespace Host {
namespace {

using Json = nlohmann::ordered_json;
using Data = SkeletonData;

// Holds strong pointers, so a loaded rig stays in memory even when no skeleton uses it.
struct LoadedSkeletons {
    std::map<std::string, std::shared_ptr<const Data>> byPath;
};

// Gives the first match, or null. The pointer goes stale when the vector grows, which is why the
// reader stores indices.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
    const T* item = FindNamed(items, name);
    if (!item) {
        throw Error("\"" + name + "\" is unknown");
    }
    return static_cast<int>(item - items.data());
}

/// A member that may be left out.
const Json& Optional(const Json& json, const char* name) {
    // Looping over a null value does nothing, so callers need no check of their own for a missing
    // member.
    static const Json Nothing;
    return json.contains(name) ? json.at(name) : Nothing;
}

float Number(const Json& json) {
    // Read as a double so that the limit is checked before the value is narrowed.
    const auto number = json.get<double>();
    if (std::abs(number) > 1e5) {
        throw Error("a number is too large");
    }
    return static_cast<float>(number);
}

// Good for one `Read`, which moves the finished data out.
class Reader {
public:
    Data Read(const Json& json) {
        _data.atlas = Shared<Pictures>().Load(json.at("sheet").get<std::string>());
        _origin = {Number(json.at("origin").at(0)), Number(json.at("origin").at(1))};
        const Vector2 size = _data.atlas->page.Size();
        // The sheet's y grows downwards, so its bottom left corner is (0, height) and its top
        // right (width, 0).
        _data.sheetArea = Rect::Between(Place({0, size.y}), Place({size.x, 0}));
        // Always bone 0, at the origin, and the parent of bones that name none.
        _data.bones.push_back({.name = "root"});
        for (const Json& bone : Optional(json, "bones")) {
            const Json& at = bone.at("at");
            // The braces are evaluated from left to right, so the place is set before the parent
            // is looked up. Only bones already read can be found, which keeps parents ahead of
            // children, as `Skeleton::Draw` needs.
            _data.bones.push_back({Enter("bone", bone.at("name")), IndexOf(_data.bones, bone.value("parent", "root")),
                                   Place({Number(at.at(0)), Number(at.at(1))})});
        }
        // `Skeleton::Draw` paints the slots in this order.
        for (const Json& slot : json.at("slots")) {
            _data.slots.push_back({Enter("slot", slot.at("name")), IndexOf(_data.bones, slot.at("bone")),
                                   Text(Optional(slot, "attachment"))});
        }
        for (const Json& box : Optional(json, "boxes")) {
            _data.boxes.push_back({Enter("box", box.at("name")), IndexOf(_data.bones, box.at("bone")),
                                   ReadRect(box.at("rect")), box.value("on", true)});
        }
        for (const auto& skin : Optional(json, "skins").items()) {
            _data.skins.push_back(ReadSkin(Enter("skin", skin.key()), skin.value()));
        }
        for (const auto& animation : json.at("animations").items()) {
            _data.animations.push_back(ReadAnimation(Enter("animation", animation.key()), animation.value()));
        }
        return std::move(_data);
    }

    const std::string& CurrentPlace() const { return _place; }

private:
    static constexpr Vector2 ToWorld{1 / Sprite::UnitsPerCell, -1 / Sprite::UnitsPerCell};

    static std::string Text(const Json& json) { return json.is_null() ? "" : json.get<std::string>(); }

    std::string Enter(const std::string& kind, const std::string& name) {
        _place = kind + " \"" + name + "\": ";
        return name;
    }

    // With the origin at (100, 200), the sheet point (100, 180) ends up above it, at x 0 and a
    // positive y.
    Vector2 Place(Vector2 onSheet) const { return (onSheet - _origin) * ToWorld; }

    // Takes the top left corner and the size on the sheet. For 10, 20, 30, 40 the corners passed
    // on are (10, 60) and (40, 20), the bottom left and top right.
    Rect ReadRect(const Json& json) const {
        const Vector2 corner{Number(json.at(0)), Number(json.at(1))};
        const Vector2 size{Number(json.at(2)), Number(json.at(3))};
        if (size.x < 1 || size.y < 1) {
            throw Error("the rectangle is empty");
        }
        return Rect::Between(Place(corner + Vector2{0, size.y}), Place(corner + Vector2{size.x, 0}));
    }

    Skin ReadSkin(std::string name, const Json& json) const {
        Skin skin{std::move(name)};
        for (const auto& item : json.items()) {
            const std::string part = Text(item.value());
            // A part without "#" is on the rig's own sheet and gets that sheet's name in front;
            // with one, it names its sheet itself. A null or empty part becomes an empty sprite.
            const bool isOwn = part.find('#') == std::string::npos;
            skin.attachments[item.key()] =
                part.empty() ? Sprite() : Sprite(isOwn ? _data.atlas->page.GetSource()->name + "#" + part : part);
        }
        return skin;
    }

    // A key is a time, then one or two numbers, then a curve that may be left out. With one
    // number, both halves of the vector read it and the factor's 0 drops the second: 0.5, 30 under
    // "rotate" becomes (-30, 0) at 0.5 s, smooth.
    static Data::Keys ReadKeys(const Json& json, std::size_t numbers, Vector2 factor) {
        // Must stay in the order of `Data::Curve`, as the position found is cast to it.
        constexpr std::array<std::string_view, 5> Curves{"smooth", "linear", "in", "out", "step"};
        Data::Keys keys;
        for (const Json& key : json) {
            const auto* curve =
                std::ranges::find(Curves, key.size() > numbers + 1 ? Text(key.at(numbers + 1)) : "smooth");
            const float time = Number(key.at(0));
            // Equal times are allowed and make the value jump; a falling time would break the
            // search in `Sample`.
            if (curve == Curves.end() || (!keys.empty() && time < keys.back().time)) {
                throw Error("a key has an unknown curve or is out of order");
            }
            keys.push_back({time, Vector2{Number(key.at(1)), Number(key.at(numbers))} * factor,
                            static_cast<Data::Curve>(curve - Curves.begin())});
        }
        return keys;
    }

    template <class T>
    static Data::Switches<T> ReadSwitches(const Json& json) {
        Data::Switches<T> switches;
        for (const Json& key : json) {
            // A null value stands for the type's default. Entries keep the file's order, in which
            // a later one wins when sampled.
            switches.emplace_back(Number(key.at(0)), key.at(1).is_null() ? T{} : key.at(1).get<T>());
        }
        return switches;
    }

    Data::Animation ReadAnimation(std::string name, const Json& json) {
        Data::Animation animation{.name = std::move(name), .duration = Number(json.at("duration"))};
        // `Skeleton` divides by the duration and walks through each cycle of a step, so it must
        // not be zero or tiny.
        if (animation.duration < 0.01f) {
            throw Error("the duration is too short");
        }
        // Sized to match the rig, so that playback can index by bone, slot or box without a check;
        // those left out simply have no keys.
        animation.bones.resize(_data.bones.size());
        animation.slots.resize(_data.slots.size());
        animation.boxes.resize(_data.boxes.size());
        for (const auto& bone : Optional(json, "bones").items()) {
            auto& keys = animation.bones[IndexOf(_data.bones, bone.key())];
            // Flipping y reverses the sense of a turn, hence the -1.
            keys = {ReadKeys(Optional(bone.value(), "rotate"), 1, {-1, 0}),
                    ReadKeys(Optional(bone.value(), "move"), 2, ToWorld),
                    ReadKeys(Optional(bone.value(), "scale"), 2, {1, 1})};
            // Keeps the largest value over all animations, not a sum, for the renderer's bounds. A
            // scale of (3, 4) has length 5, so on a sheet 2 units wide it asks for 4.
            for (const Data::Key& key : keys.move) {
                _data.reach = std::max(_data.reach, key.value.Length());
            }
            for (const Data::Key& key : keys.scale) {
                _data.reach = std::max(_data.reach, (key.value.Length() - 1) * _data.sheetArea.width / 2);
            }
        }
        for (const auto& slot : Optional(json, "slots").items()) {
            animation.slots[IndexOf(_data.slots, slot.key())] = {
                ReadSwitches<std::string>(Optional(slot.value(), "attachment")),
                ReadKeys(Optional(slot.value(), "alpha"), 1, {1, 0})};
        }
        for (const auto& box : Optional(json, "boxes").items()) {
            animation.boxes[IndexOf(_data.boxes, box.key())] = ReadSwitches<bool>(box.value());
        }
        animation.events = ReadSwitches<std::string>(Optional(json, "events"));
        return animation;
    }

    Data _data;
    Vector2 _origin;
    std::string _place;
};

} // namespace

// Sprites of the other skin win where both have the attachment; the name stays as it was.
void Skin::Add(const Skin& other) {
    for (const auto& [attachment, sprite] : other.attachments) {
        attachments[attachment] = sprite;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    // The entry is made before the file is read. If reading raises, it stays null and the next
    // call tries again.
    auto& data = Shared<LoadedSkeletons>().byPath[path];
    if (!data) {
        const std::string file = Shared<Paths>().assets / "skeletons" / (path + ".json");
        data = std::make_shared<SkeletonData>(Parse(ReadFile(file), file));
    }
    return data;
}

SkeletonData SkeletonData::Parse(std::string_view text, const std::string& file) {
    Reader reader;
    try {
        SkeletonData data = reader.Read(ParseJson(text));
        data.file = file;
        return data;
    } catch (const std::exception& error) {
        // Covers JSON errors as well as the reader's own. The place is still empty if reading
        // fails before the first named item.
        throw FileError(file, reader.CurrentPlace() + error.what());
    }
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

// The result points into this object, so whoever keeps it must keep the data alive, as `Skeleton`
// does for its track entries.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

const SkeletonData::Box* SkeletonData::FindBox(std::string_view name) const {
    return FindNamed(boxes, name);
}

const SkeletonData::Bone* SkeletonData::FindBone(std::string_view name) const {
    return FindNamed(bones, name);
}

} // namespace Host
