/*
 * Declares a short-lived text and the service that shows it. `Show` is fire and forget: the caller
 * passes a text and gets no handle, as the pop-up ends by itself.
 */
#pragma once

#include "host/ui/Graphic.h"
#include "runtime/dialogs/CanvasManager.h"

namespace Vantrel {

/// A short text that floats up, fades and removes itself within a second.
class PopUp final : public Component {
public:
    // Keeps only a reference, so the label has to live as long as the pop-up.
    explicit PopUp(Host::Label& contentText) : _contentText(contentText) {}

    const std::string& Content() const { return _contentText.Text(); }
    void SetContent(std::string content) { _contentText.SetText(std::move(content)); }

private:
    void OnCreate() override;

    Host::Label& _contentText;
};

class IPopUpManager : public ServiceAttribute<"Vantrel.IPopUpManager"> {
public:
    virtual void Show(std::string content) = 0;
};

class PopUpManager final : public IPopUpManager {
public:
    /// The template puts a `PopUp` on its root.
    PopUpManager(std::shared_ptr<ICanvasManager> canvasManager, Host::Template popUp);

    void Show(std::string content) override;

private:
    std::shared_ptr<ICanvasManager> _canvasManager;
    // Instantiated anew for each `Show`, so several pop-ups can be visible together.
    Host::Template _popUp;
};

struct ScriptablePopUpManagerConfig final : ScriptableServiceConfig<IPopUpManager> {
    // The position in this list matters: `CreateInitializer` fetches the canvas manager at index
    // 0.
    std::vector<std::type_index> DependentServices() const override { return {typeid(ICanvasManager)}; }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    Host::Template popUp;
};

} // namespace Vantrel
