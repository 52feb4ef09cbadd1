#include "game/app/Game.h"
#include "host/app/Application.h"
#include "host/app/MainLoop.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    try {
        const auto parsed = Host::Options::Parse(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) {
            return *exitCode;
        }
        Host::Application application(std::get<Host::Options>(parsed));
        App::Install();
        Host::RunMainLoop(application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brasswick: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
