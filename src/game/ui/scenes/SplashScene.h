#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// The first scene. It stays on screen if the start-up fails.
class SplashScene final : public Component {
public:
    SplashScene(Label& loadingText, std::function<Task<>()> startServices)
        : _loadingText(loadingText), _startServices(std::move(startServices)) {}

private:
    void OnCreate() override;
    Task<> StartUp();

    Label& _loadingText;
    std::function<Task<>()> _startServices;
};

} // namespace App
