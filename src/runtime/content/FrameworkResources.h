#pragma once

#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Registers the framework's own templates and assets, and readies what must be ready before the first scene.
void InstallFramework();

/// Plain templates for a game that has none of its own.
void BuildConsoleDialog(Node& node);
void BuildInfoDialog(Node& node);
void BuildPopUp(Node& node);

} // namespace Vantrel
