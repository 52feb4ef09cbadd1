#pragma once

#include "host/async/Task.h"
#include "host/async/Timers.h"
#include "host/scene/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Host {

/// The run's templates and configuration assets, by resource path. An unknown path, or one that holds
/// another type, raises a `KeyNotFoundError`.
class Resources : public Object {
public:
    /// Registering a path again replaces what it held.
    void Register(std::string path, Template build);

    /// The asset is made when it is first loaded, and then kept.
    template <class T>
    void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> make) {
        _entries.insert_or_assign(std::move(path), Entry{.type = typeid(T), .make = std::move(make)});
    }

    bool Contains(std::string_view path) const { return _entries.contains(path); }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAs(path, typeid(T)));
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await NextFrame();
        co_return Load<T>(path);
    }

    /// Builds a template under a parent. The new node is named after the last piece of the path.
    Node& Instantiate(std::string_view path, Node& parent);

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> asset;
    };

    std::shared_ptr<void> LoadAs(std::string_view path, std::type_index type);

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Host
