/*
 * Keeps a last-in, first-out stack of canvas handles behind a service interface, and supplies the
 * configuration that registers it. Reading and popping share one emptiness check, so a canvas has
 * to be pushed before either is called.
 */
#pragma once

#include "host/ui/Canvas.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

/// A stack of canvases, whose top is where new dialogs and pop-ups go. Reading or popping an empty one raises.
class ICanvasManager : public ServiceAttribute<"Vantrel.ICanvasManager"> {
public:
    virtual Host::Canvas& CurrentCanvas() const = 0;
    virtual void PushCanvas(Host::Canvas& canvas) = 0;
    virtual void PopCanvas() = 0;
};

class CanvasManager final : public ICanvasManager {
public:
    Host::Canvas& CurrentCanvas() const override {
        RequireCanvas();
        return *_items.back();
    }

    void PushCanvas(Host::Canvas& canvas) override { _items.emplace_back(&canvas); }

    void PopCanvas() override {
        // Calling pop_back on an empty vector is undefined behaviour, so the check has to come
        // first.
        RequireCanvas();
        _items.pop_back();
    }

private:
    void RequireCanvas() const {
        if (_items.empty()) {
            throw Host::InvalidOperationError("No canvas has been pushed");
        }
    }

    // The last element is the top: after pushing A and then B, B is current, and one pop brings
    // back A.
    std::vector<Handle<Host::Canvas>> _items;
};

using ScriptableCanvasManagerConfig = ScriptableServiceConfig<ICanvasManager>;

struct ScriptableCanvasManagerConfigImpl final : ScriptableCanvasManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return std::make_unique<ServiceInitializer>(std::make_shared<CanvasManager>());
    }
};

} // namespace Vantrel
