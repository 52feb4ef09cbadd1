#pragma once

#include "runtime/animation/IAnimationRenderer.h"

#include <memory>
#include <vector>

namespace Vantrel {

/// A skin that is a whole renderer of its own.
class ScriptableAnimationSkinConfig {
public:
    struct Instance {
        Handle<IAnimationRenderer> renderer;
        std::function<void()> destroyer;
    };

    virtual ~ScriptableAnimationSkinConfig() = default;

    virtual const std::string& Id() const = 0;
    virtual Instance CreateInstance(Node& parent) const = 0;
};

class ScriptableSpineAnimationSkinConfigImpl final : public ScriptableAnimationSkinConfig {
public:
    struct Settings {
        std::string id;
        /// Puts a `SpineAnimationRenderer` on its node.
        Host::Template renderer;
        /// Used when `skins` is empty.
        std::string skin;
        std::vector<std::string> skins;
    };

    explicit ScriptableSpineAnimationSkinConfigImpl(Settings settings) : _settings(std::move(settings)) {}

    const std::string& Id() const override { return _settings.id; }
    Instance CreateInstance(Node& parent) const override;
    /// Those of the template's skeleton; none without a template.
    std::vector<std::string> AvailableSkins() const;

private:
    Settings _settings;
};

/// Swaps whole renderers by skin id, and passes everything else on to the one that it shows.
class MultiAnimationSkinRenderer final : public Component, public IAnimationRenderer {
public:
    using Configs = std::vector<std::shared_ptr<const ScriptableAnimationSkinConfig>>;

    /// A first id that names no configuration shows nothing.
    explicit MultiAnimationSkinRenderer(Configs configs, std::string skinId = {})
        : _configs(std::move(configs)), _skinId(std::move(skinId)) {}

    /// Null while nothing is shown.
    IAnimationRenderer* Renderer() const { return _instance.renderer.Get(); }
    /// Empty for none.
    const std::string& SkinId() const { return _skinId; }
    /// The empty id, then those of the configurations.
    std::vector<std::string> SkinIdList() const;

    /// The empty id removes the skin, and answers false if there was none.
    bool SetSkin(const std::string& id) override;
    void SetDirection(std::optional<MoveDirection> direction) override;
    bool PlayAnimation(const std::string& id, std::function<void()> callback) override;
    bool ClearAnimation(const std::string& id) override;
    void SetUpdateInterval(float interval) override;
    void ProcessUpdate(float delta) override;

private:
    void OnCreate() override;
    void ApplySkinId();
    const ScriptableAnimationSkinConfig* FindConfig(const std::string& id) const;

    Configs _configs;
    std::string _skinId;
    ScriptableAnimationSkinConfig::Instance _instance;
    std::optional<float> _updateInterval;
    bool _initialized = false;
};

} // namespace Vantrel
