/*
 * Pairs a created service with the function that starts it, so that creating and starting can
 * happen at different times. The null variant holds only an error message, which `Instance` throws
 * and `Initialize` returns inside a failed task.
 */
#include "runtime/services/ServiceConfig.h"

#include <fmt/format.h>

namespace Vantrel {

ServiceInitializer::ServiceInitializer(std::shared_ptr<IService> instance, std::function<Task<>()> initializer)
    : _instance(std::move(instance)), _initializer(std::move(initializer)) {}

Task<> ServiceInitializer::Initialize() {
    return _initializer ? _initializer() : Host::CompletedTask();
}

NullServiceInitializer::NullServiceInitializer(const std::vector<std::string>& missingPackages)
    : _message(fmt::format("Missing packages: {}", fmt::join(missingPackages, ","))) {}

std::shared_ptr<IService> NullServiceInitializer::Instance() const {
    throw Host::Error(_message);
}

Task<> NullServiceInitializer::Initialize() {
    return Host::FailedTask(Host::Error(_message));
}

ServiceDependencies ServiceDependencies::Slice(std::size_t first, std::size_t count) const {
    std::vector<std::shared_ptr<IService>> slice;
    for (std::size_t index = first; index < first + count; ++index) {
        // `at` raises when the range runs past the end, instead of giving a shorter slice.
        slice.push_back(_services.at(index));
    }
    return ServiceDependencies(std::move(slice));
}

} // namespace Vantrel
