/*
 * Gives each test a temporary folder as its project, helpers that take paths relative to it, and a
 * way to run asynchronous tasks to their end. No editor host is set up until a test calls
 * EnterEditor.
 */
#pragma once

#include "editor/workspace/EditorHost.h"
#include "host/core/Context.h"
#include "host/core/Files.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

namespace Testing {

/// A headless run beside an empty project folder.
class ProjectTest : public testing::Test, public Harness {
protected:
    std::filesystem::path Path(const std::string& file = {}) const { return _folder.Path() / file; }
    std::string Read(const std::string& file) const { return Host::ReadFile(Path(file)); }

    std::filesystem::path Write(const std::string& file, std::string_view content) const {
        create_directories(Path(file).parent_path());
        Host::ReplaceFile(Path(file), content);
        return Path(file);
    }

    void EnterEditor() const { Host::Context::Emplace<Vantrel::IEditorHost, Vantrel::FolderEditorHost>(Path()); }

    template <class T>
    T Await(const Host::Task<T>& task) {
        // The test drives the frames itself, so a task that never finishes would hang it. Result
        // raises the error of a failed task.
        while (!task.IsDone()) {
            RunFrames();
        }
        return task.Result();
    }

private:
    TemporaryFolder _folder;
};

} // namespace Testing
