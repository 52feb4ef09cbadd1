#pragma once

#include "game/world/view/ParallaxBackground.h"
#include "host/render/FollowCamera.h"

namespace App::Content {

/// Adds the backdrop's layers and the three weathers under the camera, and keeps them in its view.
ParallaxBackground& AddBackdrop(Host::FollowCamera& camera);

} // namespace App::Content
