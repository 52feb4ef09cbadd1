#pragma once

#include "host/render/Sprite.h"

#include <memory>

namespace Vantrel {

class IItemIconConfig {
public:
    virtual ~IItemIconConfig() = default;

    /// Empty when there is none.
    virtual Host::Sprite FindIcon(const std::string& id) const = 0;
};

struct ScriptableItemIconConfigImpl final : IItemIconConfig {
    struct Entry {
        std::string item;
        Host::Sprite sprite;
    };

    Host::Sprite FindIcon(const std::string& id) const override;

    std::vector<Entry> entries;
};

/// The first of its members that has an icon answers.
struct ScriptableMultiItemIconConfig final : IItemIconConfig {
    Host::Sprite FindIcon(const std::string& id) const override;

    std::vector<std::shared_ptr<const IItemIconConfig>> itemIconConfigs;
};

/// Several pictures for each item.
struct ScriptableItemIconPackConfig {
    struct Entry {
        std::string item;
        std::vector<Host::Sprite> sprites;
    };

    /// Empty when there are none.
    std::vector<Host::Sprite> FindIcon(const std::string& id) const;

    std::vector<Entry> entries;
};

/// Where a view gets its icons.
class IItemViewConfig {
public:
    virtual ~IItemViewConfig() = default;

    /// Raises when there is none.
    virtual Host::Sprite FindIcon(const std::string& id) const = 0;
};

class ScriptableItemViewConfigImpl final : public IItemViewConfig {
public:
    explicit ScriptableItemViewConfigImpl(std::shared_ptr<const IItemIconConfig> itemIconConfig)
        : _itemIconConfig(std::move(itemIconConfig)) {}

    Host::Sprite FindIcon(const std::string& id) const override;

private:
    std::shared_ptr<const IItemIconConfig> _itemIconConfig;
};

} // namespace Vantrel
