/*
 * Defines a dialog that shows one text, and a coroutine that creates it, fills it, shows it and
 * waits for it.
 */
#pragma once

#include "host/ui/Graphic.h"
#include "runtime/dialogs/DialogManager.h"

namespace Vantrel {

enum class DialogResult { Close, Play, Continue, Next, Restart, Back, Ads, Buy, TimeOut };

/// Shows one text.
class InfoDialog final : public ResultDialog<DialogResult> {
public:
    // Empties the label, so that text left in the template is not seen before `SetContent`.
    explicit InfoDialog(Host::Label& contentText) : _contentText(contentText) { _contentText.SetText({}); }

    const std::string& Content() const { return _contentText.Text(); }
    void SetContent(std::string content) { _contentText.SetText(std::move(content)); }

private:
    Host::Label& _contentText;
};

/// Completes when the dialog has been closed.
// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
inline Task<> ShowInfoDialog(IDialogManager& manager, std::string content) {
    auto& dialog = CreateDialog<InfoDialog>(manager);
    // Set before `Show`, so the dialog never appears without its text. `content` is taken by value
    // and therefore outlives the caller's string.
    dialog.SetContent(std::move(content));
    co_await dialog.Show();
    co_await Wait(dialog);
}

} // namespace Vantrel
