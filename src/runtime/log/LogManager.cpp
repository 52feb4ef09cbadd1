#include "runtime/log/LogManager.h"

#include "host/core/Log.h"
#include "host/core/StackTrace.h"
#include "runtime/services/TimeOut.h"
#include "runtime/suite/FirebaseInitializer.h"

#include <fmt/core.h>

#include <cctype>

namespace Vantrel {
namespace {

/// The bare name in a signature: the first word that a parenthesis follows, outside template arguments.
/// A lambda thus counts as the function it stands in.
std::string_view MemberName(std::string_view signature) {
    int depth = 0;
    std::size_t wordStart = 0;
    for (std::size_t index = 0; index < signature.size(); ++index) {
        const char letter = signature[index];
        if (letter == '(' && depth == 0 && index > wordStart) {
            return signature.substr(wordStart, index - wordStart);
        }
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '_' && letter != '~') {
            depth += (letter == '<') - (letter == '>');
            wordStart = index + 1;
        }
    }
    return signature;
}

} // namespace

Task<bool> FirebaseLogBridge::Initialize() {
    const bool isReady = co_await FirebaseInitializer::Initialize();
    Shared<Host::BackEndSuite>().Crashes().SetUncaughtErrorsFatal(true);
    co_return isReady;
}

void FirebaseLogBridge::Log(const std::string& message) {
    Shared<Host::BackEndSuite>().Crashes().AddLine(message);
}

void HostLogBridge::Log(const std::string& message) {
    Host::Log::Info(_isStackTraceEnabled ? message + Host::StackTrace() : message);
}

Task<> BaseLogManager::Initialize(float timeOut) {
    return _initializer.Run([this, timeOut] { return AddTimeOut(StartBackEnd(), timeOut); });
}

Task<> BaseLogManager::StartBackEnd() {
    _gate.Answer(co_await _bridge->Initialize());
}

void BaseLogManager::Log(std::string_view message, std::source_location caller) {
    const std::string_view path = caller.file_name();
    std::string line = fmt::format("{0}:{1}: {2}{3}{4}", path.substr(path.rfind('/') + 1), caller.line(),
                                   MemberName(caller.function_name()), message.empty() ? "" : ": ", message);
    _gate.Pass([this, line = std::move(line)] { _bridge->Log(line); });
}

std::shared_ptr<ILogManager> FirebaseLogManager::Builder::Build() const {
    return std::make_shared<BaseLogManager>(std::make_unique<FirebaseLogBridge>());
}

std::shared_ptr<ILogManager> HostLogManager::Builder::Build() const {
    return std::make_shared<BaseLogManager>(std::make_unique<HostLogBridge>(isStackTraceEnabled));
}

} // namespace Vantrel
