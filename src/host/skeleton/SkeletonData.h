#pragma once

#include "host/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Host {

/// Maps attachment names to parts; an empty sprite shows nothing.
struct Skin {
    /// Lays the other's attachments over these.
    void Add(const Skin& other);

    std::string name;
    std::map<std::string, Sprite> attachments;
};

/// A rig and its animations, as docs/assets.md describes them, but in world units from the origin, with y
/// up and angles counter-clockwise.
struct SkeletonData {
    enum class Curve { Smooth, Linear, In, Out, Step };

    struct Key {
        float time;
        /// A single number is in x.
        Vector2 value;
        Curve curve;
    };
    using Keys = std::vector<Key>;

    template <class T>
    using Switches = std::vector<std::pair<float, T>>;

    struct Bone {
        std::string name;
        /// -1 for the root, which is the first bone.
        int parent = -1;
        Vector2 pivot;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
    };

    struct Box {
        std::string name;
        int bone = 0;
        Rect rect;
        bool isOn = true;
    };

    struct Animation {
        struct BoneKeys {
            Keys rotate;
            Keys move;
            Keys scale;
        };
        struct SlotKeys {
            Switches<std::string> attachment;
            Keys alpha;
        };

        std::string name;
        float duration = 0;
        /// One for each bone, slot and box.
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
        std::vector<Switches<bool>> boxes;
        Switches<std::string> events;
    };

    /// "enemies/frog"; read once in a run. Raises a `FileError` that names the place.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static SkeletonData Parse(std::string_view text, const std::string& file);

    /// Null when there is none.
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Box* FindBox(std::string_view name) const;
    const Bone* FindBone(std::string_view name) const;

    std::string file;
    std::shared_ptr<const Atlas> atlas;
    /// Where the sheet lies in the rest pose.
    Rect sheetArea;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Box> boxes;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    /// How far the animations carry parts beyond the sheet.
    float reach = 0;
};

} // namespace Host
