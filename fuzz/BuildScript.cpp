/*
 * Writes the input to a file, reads it as a Gradle script and prints it, then does the same with
 * the printed text. The first pass may refuse the input with a Host::Error; a refusal in the
 * second becomes a logic_error, which the fuzzer's entry point does not catch.
 */
#include "Target.h"
#include "editor/gradle/GradleConfig.h"
#include "host/core/Errors.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace {

/// Reads a script and prints it. What has been printed must be readable again.
class BuildScriptTarget final : public Target {
    void Read(std::string_view input) override {
        const std::string printed = Reprint(input);
        try {
            Reprint(printed);
        } catch (const Host::Error& error) {
            throw std::logic_error(error.what());
        }
    }

    std::string Reprint(std::string_view script) const {
        const std::filesystem::path file = _folder.Path() / "build.gradle";
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before it is read.
        std::ofstream(file) << script;
        return Vantrel::GradleConfig(file).Print();
    }

    Testing::TemporaryFolder _folder;
};

} // namespace

std::unique_ptr<Target> Target::Create() {
    return std::make_unique<BuildScriptTarget>();
}
