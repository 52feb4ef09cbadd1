#include "runtime/itemviews/ItemIconConfig.h"

#include "host/core/Errors.h"

namespace Vantrel {

Host::Sprite ScriptableItemIconConfigImpl::FindIcon(const std::string& id) const {
    const auto found = std::ranges::find(entries, id, &Entry::item);
    return found == entries.end() ? Host::Sprite() : found->sprite;
}

Host::Sprite ScriptableMultiItemIconConfig::FindIcon(const std::string& id) const {
    for (const auto& config : itemIconConfigs) {
        if (Host::Sprite sprite = config->FindIcon(id)) {
            return sprite;
        }
    }
    return {};
}

std::vector<Host::Sprite> ScriptableItemIconPackConfig::FindIcon(const std::string& id) const {
    const auto found = std::ranges::find(entries, id, &Entry::item);
    return found == entries.end() ? std::vector<Host::Sprite>() : found->sprites;
}

Host::Sprite ScriptableItemViewConfigImpl::FindIcon(const std::string& id) const {
    Host::Sprite sprite = _itemIconConfig->FindIcon(id);
    if (!sprite) {
        throw Host::ArgumentOutOfRangeError("Cannot find icon for id: " + id);
    }
    return sprite;
}

} // namespace Vantrel
