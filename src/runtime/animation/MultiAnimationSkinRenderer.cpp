/*
 * Shows one of several configured skins by creating its renderer under this node and destroying it
 * when the skin changes. SetSkin records the id, ApplySkinId swaps the instance, and the animation
 * calls go to the current renderer, if there is one. A skin chosen before OnCreate is only
 * recorded, and OnCreate then applies it.
 */
#include "runtime/animation/MultiAnimationSkinRenderer.h"

#include "runtime/animation/SpineAnimationRenderer.h"
#include "runtime/core/Destroyer.h"

namespace Vantrel {

ScriptableAnimationSkinConfig::Instance ScriptableSpineAnimationSkinConfigImpl::CreateInstance(Node& parent) const {
    Node& node = parent.Instantiate(_settings.renderer, _settings.id);
    auto& renderer = node.Get<SpineAnimationRenderer>();
    // A list of skins takes precedence; the single skin counts only when the list is empty.
    if (_settings.skins.empty()) {
        renderer.SetSkinName(_settings.skin);
    } else {
        renderer.SetSkins(_settings.skins);
    }
    return {&renderer, DestroyerOf(node)};
}

std::vector<std::string> ScriptableSpineAnimationSkinConfigImpl::AvailableSkins() const {
    if (!_settings.renderer) {
        return {};
    }
    // Outside the tree, so nothing in it comes into play.
    Node sample;
    _settings.renderer(sample);
    return sample.Get<SpineAnimationRenderer>().AvailableSkins();
}

std::vector<std::string> MultiAnimationSkinRenderer::SkinIdList() const {
    // The empty id stands for no skin.
    std::vector<std::string> ids{""};
    for (const auto& config : _configs) {
        ids.push_back(config->Id());
    }
    return ids;
}

bool MultiAnimationSkinRenderer::SetSkin(const std::string& id) {
    if (id.empty() ? _skinId.empty() : !FindConfig(id)) {
        return false;
    }
    // Choosing the current skin again succeeds without creating its renderer anew.
    if (std::exchange(_skinId, id) != id && _initialized) {
        ApplySkinId();
    }
    return true;
}

void MultiAnimationSkinRenderer::SetDirection(std::optional<MoveDirection> direction) {
    if (Renderer()) {
        Renderer()->SetDirection(direction);
    }
}

bool MultiAnimationSkinRenderer::PlayAnimation(const std::string& id, std::function<void()> callback) {
    // With no renderer this answers false, and the callback never runs.
    return Renderer() && Renderer()->PlayAnimation(id, std::move(callback));
}

bool MultiAnimationSkinRenderer::ClearAnimation(const std::string& id) {
    return Renderer() && Renderer()->ClearAnimation(id);
}

void MultiAnimationSkinRenderer::SetUpdateInterval(float interval) {
    // Kept even when there is no renderer, so that ApplySkinId can hand it to one made later.
    _updateInterval = interval;
    if (Renderer()) {
        Renderer()->SetUpdateInterval(interval);
    }
}

void MultiAnimationSkinRenderer::ProcessUpdate(float delta) {
    if (Renderer()) {
        Renderer()->ProcessUpdate(delta);
    }
}

void MultiAnimationSkinRenderer::OnCreate() {
    ApplySkinId();
    _initialized = true;
}

void MultiAnimationSkinRenderer::ApplySkinId() {
    // The instance is emptied before the destroyer runs, so `_instance` does not point at a
    // renderer that is being destroyed. The destroyer is empty when no skin was shown.
    if (const auto destroyer = std::exchange(_instance, {}).destroyer) {
        destroyer();
    }
    if (const auto* config = _skinId.empty() ? nullptr : FindConfig(_skinId)) {
        _instance = config->CreateInstance(GetNode());
        // Only the interval carries over to the new renderer; the direction and the running
        // animation do not.
        if (_updateInterval) {
            _instance.renderer->SetUpdateInterval(*_updateInterval);
        }
    }
}

const ScriptableAnimationSkinConfig* MultiAnimationSkinRenderer::FindConfig(const std::string& id) const {
    // If two configurations share an id, the first one wins. The returned pointer stays owned by
    // `_configs`.
    const auto found = std::ranges::find(_configs, id, &ScriptableAnimationSkinConfig::Id);
    return found == _configs.end() ? nullptr : found->get();
}

} // namespace Vantrel
