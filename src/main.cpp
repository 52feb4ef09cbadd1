/*
 * Parses the command line, then returns the parser's exit code or runs the game with
 * `App::Install`.
 */
#include "game/app/Game.h"
#include "host/app/MainLoop.h"

#include <variant>

int main(int argc, char** argv) {
    const auto parsed = Host::Options::Parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    return Host::RunGame(std::get<Host::Options>(parsed), App::Install);
}
