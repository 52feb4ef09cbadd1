#pragma once

#include "host/async/Task.h"
#include "host/core/Object.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel {

enum class SkAdNetworkFormat { Csv, Xml };

/// The ad-network identifiers that an iOS application declares.
class ISkAdNetworkReader : public Host::Object {
public:
    /// Refreshes the stored list from its published address. After a failure the old list is still whole.
    virtual Host::Task<> Fetch() = 0;
    virtual std::vector<std::string> Read() const = 0;
};

/// One network's list, kept as a file in a folder of the project.
class SkAdNetworkReader final : public ISkAdNetworkReader {
public:
    /// In the order in which their lists are merged.
    enum class Network { SkanIds, AppLovin, AdMob, Fyber, InMobi, IronSource, Liftoff, Mintegral, Pangle, HostAds };

    /// Of the folder that holds the lists of the known networks.
    static constexpr const char* SkAdNetworkGuid = "6b1f0c52d7a94e38b5c2e90a41f7d3c6";

    /// A list without an address is kept by hand. Raises a `KeyNotFoundError` if no folder has the GUID.
    SkAdNetworkReader(const std::string& parentGuid, const std::string& filename, std::optional<std::string> url,
                      SkAdNetworkFormat format);

    static std::shared_ptr<SkAdNetworkReader> Of(Network network);

    Host::Task<> Fetch() override;
    std::vector<std::string> Read() const override;

private:
    std::filesystem::path _filePath;
    std::optional<std::string> _url;
    SkAdNetworkFormat _format;
};

/// Several lists as one, each identifier at its first place.
class MultiSkAdNetworkReader final : public ISkAdNetworkReader {
public:
    explicit MultiSkAdNetworkReader(std::vector<std::shared_ptr<ISkAdNetworkReader>> items)
        : _items(std::move(items)) {}

    /// Over every known network.
    static std::shared_ptr<MultiSkAdNetworkReader> General();

    /// One after the other; the first error ends it.
    Host::Task<> Fetch() override;
    std::vector<std::string> Read() const override;

private:
    std::vector<std::shared_ptr<ISkAdNetworkReader>> _items;
};

} // namespace Vantrel
