#pragma once

#include "editor/workspace/EditorHost.h"
#include "host/core/Context.h"
#include "host/core/Files.h"
#include "host/render/Bitmap.h"
#include "host/scene/SceneTree.h"

/// Short ways to the editor. In a run without an `IEditorHost` they answer nothing and do nothing.
namespace Vantrel::EditorUtils {

inline std::optional<std::filesystem::path> GuidToAssetPath(const std::string& guid) {
    const auto* host = Host::Context::Find<IEditorHost>();
    return host ? host->GuidToAssetPath(guid) : std::nullopt;
}

/// A text (`std::string`) or a picture (`Bitmap`). Raises a `FileError` for a missing file.
template <class T>
std::optional<T> LoadAssetAtPath(const std::filesystem::path& path) {
    const auto* host = Host::Context::Find<IEditorHost>();
    if (!host) {
        return std::nullopt;
    }
    std::string bytes = Host::ReadFile(host->ProjectFolder() / path);
    if constexpr (std::same_as<T, Host::Bitmap>) {
        return Host::Bitmap::Decode(bytes);
    } else {
        return bytes;
    }
}

template <class T>
std::optional<T> LoadAsset(const std::string& guid) {
    const auto path = GuidToAssetPath(guid);
    return path ? LoadAssetAtPath<T>(*path) : std::nullopt;
}

/// Loads a registered scene and answers its first component of type `T`.
template <class T>
Host::Task<Host::Handle<T>> PlayScene(std::string scenePath) {
    if (!Host::Context::Find<IEditorHost>()) {
        co_return nullptr;
    }
    auto& tree = Host::Shared<Host::SceneTree>();
    co_await tree.LoadScene(std::move(scenePath));
    co_return tree.Scene().FindBelow<T>();
}

inline void AddPackage(const std::string& identifier) {
    if (auto* host = Host::Context::Find<IEditorHost>()) {
        host->AddPackage(identifier);
    }
}

inline void RemovePackage(const std::string& packageName) {
    if (auto* host = Host::Context::Find<IEditorHost>()) {
        host->RemovePackage(packageName);
    }
}

} // namespace Vantrel::EditorUtils
