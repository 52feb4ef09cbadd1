#pragma once

#include "runtime/pool/ComponentType.h"

#include <memory>

namespace Vantrel {

/// A template together with the class of the component that it puts on its root.
class Prefab {
public:
    template <std::derived_from<Component> T>
    static Prefab Of(std::string name, Host::Template build) {
        return {std::move(name), ComponentType::Of<T>(), std::move(build),
                [](const Node& node) -> Component& { return node.Get<T>(); }};
    }

    const std::string& Name() const { return _name; }
    const ComponentType& Type() const { return _type; }

    /// Makes a copy under a parent, or at the root of the loaded scene.
    Component& Instantiate(Node& parent) const;
    Component& Instantiate() const;

private:
    using Getter = Component& (*)(const Node&);

    Prefab(std::string name, ComponentType type, Host::Template build, Getter get);

    std::string _name;
    ComponentType _type;
    Host::Template _build;
    Getter _get;
};

/// Makes components, each on a new node that the scene owns.
class IComponentFactory {
public:
    virtual ~IComponentFactory() = default;

    virtual Component& Create(const ComponentType& type) = 0;
};

/// Copies one template, whatever is asked for; asking for another type is logged.
class PrefabComponentFactory final : public IComponentFactory {
public:
    explicit PrefabComponentFactory(Prefab prefab) : _prefab(std::move(prefab)) {}

    Component& Create(const ComponentType& type) override;

private:
    Prefab _prefab;
};

/// A factory that puts what `factory` makes under `view`, keeping its local pose.
std::shared_ptr<IComponentFactory> AddView(std::shared_ptr<IComponentFactory> factory, Node& view);

} // namespace Vantrel
