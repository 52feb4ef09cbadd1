#pragma once

#include "runtime/services/Service.h"

#include <memory>
#include <string>

namespace Vantrel {

/// One of a fighter's numbers. It may change, so it is read whenever it is needed.
class IStatsItem {
public:
    virtual ~IStatsItem() = default;

    virtual std::string Id() const = 0;
    virtual float Value() const = 0;
};

class IStatsManager : public ServiceAttribute<"Vantrel.IStatsManager"> {
public:
    /// Null when there is no such stat.
    virtual std::shared_ptr<const IStatsItem> GetItem(std::string_view id) const = 0;
};

/// Raises when there is no such stat.
inline std::shared_ptr<const IStatsItem> GetItemInternal(const IStatsManager& manager, std::string_view id) {
    auto item = manager.GetItem(id);
    if (!item) {
        throw Host::Error("Invalid stats");
    }
    return item;
}

inline float GetValue(const IStatsManager& manager, std::string_view id) {
    return GetItemInternal(manager, id)->Value();
}

} // namespace Vantrel
