/*
 * Holds templates ready-made and makes other assets on their first load, in type-erased entries
 * whose stored type is checked before `Load` casts.
 */
#include "host/scene/Resources.h"

#include "host/core/Errors.h"

#include <fmt/core.h>

namespace Host {

void Resources::Register(std::string path, Template build) {
    _entries.insert_or_assign(std::move(path),
                              Entry{.type = typeid(Template), .asset = std::make_shared<Template>(std::move(build))});
}

Node& Resources::Instantiate(std::string_view path, Node& parent) {
    // "ui/Shop" gives "Shop"; without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so
    // the whole path is the name.
    return parent.Instantiate(*Load<Template>(path), std::string(path.substr(path.rfind('/') + 1)));
}

std::shared_ptr<void> Resources::LoadAs(std::string_view path, std::type_index type) {
    const auto found = _entries.find(path);
    if (found == _entries.end() || found->second.type != type) {
        throw KeyNotFoundError(fmt::format("There is no such resource: {}", path));
    }
    Entry& entry = found->second;
    if (!entry.asset) {
        entry.asset = entry.make();
    }
    return entry.asset;
}

} // namespace Host
