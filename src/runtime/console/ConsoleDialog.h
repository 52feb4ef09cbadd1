#pragma once

#include "host/ui/Button.h"
#include "runtime/console/ConsoleManager.h"
#include "runtime/dialogs/Dialog.h"
#include "runtime/services/Inject.h"

namespace Vantrel {

/// A column with one button for each command.
class ConsoleDialog final : public Dialog {
public:
    struct View {
        Host::UiRect& panel;
        Host::UiRect& layout;
        Host::Button& closeButton;
        /// Adds a button at the end of the column.
        std::function<Host::Button&(const std::string& caption)> addButton;
    };

    explicit ConsoleDialog(View view) : _view(std::move(view)) {}

    void OnClosePressed();

private:
    void OnCreate() override;

    View _view;
    Inject<IConsoleManager> _consoleManager;
};

} // namespace Vantrel
