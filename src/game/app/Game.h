#pragma once

namespace App {

/// Registers the game's content with a newly started application, and asks for the splash scene.
void Install();

} // namespace App
