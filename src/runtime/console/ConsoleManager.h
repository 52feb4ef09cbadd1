/*
 * Holds the console's commands in the order they were added. A config supplies the first ones, and
 * more can be appended while the game runs. The dialog asks for the list when it is created and
 * starts a command's executor when its button is pressed.
 */
#pragma once

#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

struct ScriptableLevelModeConfig;

struct ConsoleCommand {
    // Hands over the task as it is: the caller chooses to await or detach it. An empty executor
    // throws `std::bad_function_call`.
    Task<> Execute() const { return executor(); }

    std::string description;
    std::function<Task<>()> executor;
};

/// The commands of the hidden console that testers use.
class IConsoleManager : public ServiceAttribute<"Vantrel.IConsoleManager"> {
public:
    virtual std::vector<ConsoleCommand> Commands() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void AddCommand(std::string description, std::function<Task<>()> executor) = 0;
};

/// For a command that is done at once.
void AddCommand(IConsoleManager& manager, std::string description, std::function<void()> action);

class ConsoleManager final : public IConsoleManager {
public:
    explicit ConsoleManager(std::vector<ConsoleCommand> commands = {}) : _commands(std::move(commands)) {}

    // Returns a copy, so a caller can loop over it while commands are being added, but will not
    // see the new ones.
    std::vector<ConsoleCommand> Commands() const override { return _commands; }
    Task<> Initialize() override { return Host::CompletedTask(); }
    void AddCommand(std::string description, std::function<Task<>()> executor) override {
        // Duplicates are kept: adding a description twice gives two commands.
        _commands.push_back({std::move(description), std::move(executor)});
    }

private:
    std::vector<ConsoleCommand> _commands;
};

/// Ready-made commands. Each looks for its service when it runs.
ConsoleCommand ConsoleCommandConfigAddBalance(const std::string& itemId, int amount);
ConsoleCommand ConsoleCommandConfigOpenInspector();
/// For this run only.
ConsoleCommand ConsoleCommandConfigRemoveAds();
ConsoleCommand ConsoleCommandConfigUnlockLevels(const ScriptableLevelModeConfig& mode);

struct ScriptableConsoleManagerConfig final : ScriptableServiceConfig<IConsoleManager> {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        // The manager gets its own copy, so commands added later do not reach the config.
        return Initializing(std::make_shared<ConsoleManager>(commands));
    }

    std::vector<ConsoleCommand> commands;
};

} // namespace Vantrel
