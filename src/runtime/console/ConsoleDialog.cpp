/*
 * Fills the column with command buttons once, on creation, then sizes the panel to fit; commands
 * added later get no button.
 */
#include "runtime/console/ConsoleDialog.h"

#include "host/ui/Canvas.h"

namespace Vantrel {
namespace {

// Must match the row size that `addButton` builds.
constexpr Vector2 RowSize{300, 150};
constexpr Vector2 Margins{50, 50};
/// Leaves room for the close button.
constexpr float MostHeight = Host::Canvas::ReferenceSize.y * 0.85f;

} // namespace

void ConsoleDialog::OnCreate() {
    const std::vector<ConsoleCommand> commands = _consoleManager->Commands();
    for (const ConsoleCommand& command : commands) {
        // The command is copied because the list is local.
        _view.addButton(command.description).Clicked.Connect(*this, [command] { command.Execute().Detach(); });
    }
    const Vector2 column{RowSize.x, RowSize.y * static_cast<float>(commands.size())};
    _view.layout.SetSize(column);
    _view.panel.SetSize(column + Margins);
    // Ten commands give a height of 1550; a short list is never enlarged.
    const float scale = std::min(1.0f, MostHeight / _view.panel.Size().y);
    _view.panel.GetNode().SetLocalScale({scale, scale});
    _view.closeButton.Clicked.Connect(*this, [this] { OnClosePressed(); });
}

void ConsoleDialog::OnClosePressed() {
    if (IsActive()) {
        Hide().Detach();
    }
}

} // namespace Vantrel
