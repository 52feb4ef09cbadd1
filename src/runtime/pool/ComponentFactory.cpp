/*
 * Creates components by copying templates into the scene. A `Prefab` instantiates its template and
 * fetches the component from the new node, `PrefabComponentFactory` offers this behind the factory
 * interface, and the factory from `AddView` wraps another one to move its results under a view.
 */
#include "runtime/pool/ComponentFactory.h"

#include "host/core/Log.h"
#include "host/scene/SceneTree.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

class ViewComponentFactory final : public IComponentFactory {
public:
    ViewComponentFactory(std::shared_ptr<IComponentFactory> factory, Node& view)
        : _factory(std::move(factory)), _view(&view) {}

    Component& Create(const ComponentType& type) override {
        Component& instance = _factory->Create(type);
        // Happens after the inner factory is done, so the node first exists wherever that factory
        // put it.
        instance.GetNode().SetParent(*_view);
        return instance;
    }

private:
    std::shared_ptr<IComponentFactory> _factory;
    // A handle, not ownership: the wrapped factory is shared, the view is not kept by this class.
    Handle<Node> _view;
};

} // namespace

Prefab::Prefab(std::string name, ComponentType type, Host::Template build, Getter get)
    : _name(std::move(name)), _type(type), _build(std::move(build)), _get(get) {}

Component& Prefab::Instantiate(Node& parent) const {
    // `_get` knows the component's class, which the stored template no longer shows.
    return _get(parent.Instantiate(_build, _name));
}

Component& Prefab::Instantiate() const {
    return Instantiate(Shared<Host::SceneTree>().Scene());
}

Component& PrefabComponentFactory::Create(const ComponentType& type) {
    // A mismatch is reported, but the call goes on to the prefab's own component, so a caller must
    // not cast the result blindly.
    if (type.Id() != _prefab.Type().Id()) {
        Host::Log::Error(fmt::format("Invalid type: expected ${0} found {1})", _prefab.Type().Name(), type.Name()));
    }
    return _prefab.Instantiate();
}

std::shared_ptr<IComponentFactory> AddView(std::shared_ptr<IComponentFactory> factory, Node& view) {
    return std::make_shared<ViewComponentFactory>(std::move(factory), view);
}

} // namespace Vantrel
