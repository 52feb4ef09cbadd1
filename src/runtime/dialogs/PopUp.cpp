/*
 * Creates pop-ups under the current canvas and plays their animation, at whose end each one
 * destroys its own node.
 */
#include "runtime/dialogs/PopUp.h"

#include "host/tween/Tween.h"

namespace Vantrel {

void PopUp::OnCreate() {
    Node& label = _contentText.GetNode();
    // The target height is fixed here: a label at y = 20 rises to 70, and then fades out.
    Host::Tween(*this)
        .Then(Host::MoveYTo(label, label.LocalPosition().y + 50, 0.5f))
        .Then(Host::FadeTo(_contentText, 0, 0.5f))
        .Call([this] { GetNode().Destroy(); });
}

PopUpManager::PopUpManager(std::shared_ptr<ICanvasManager> canvasManager, Host::Template popUp)
    : _canvasManager(std::move(canvasManager)), _popUp(std::move(popUp)) {}

void PopUpManager::Show(std::string content) {
    // The canvas is asked for on each call, so a pop-up lands on whichever is current then.
    _canvasManager->CurrentCanvas().GetNode().Instantiate(_popUp, "PopUp").Get<PopUp>().SetContent(std::move(content));
}

std::unique_ptr<IServiceInitializer>
ScriptablePopUpManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    return std::make_unique<ServiceInitializer>(std::make_shared<PopUpManager>(services.At<ICanvasManager>(0), popUp));
}

} // namespace Vantrel
