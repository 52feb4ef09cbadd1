#pragma once

#include "game/world/rules/SkeletonAnimHelper.h"
#include "game/world/rules/TriggerEntity.h"
#include "host/render/ParticleSystem.h"
#include "runtime/pool/ComponentFactory.h"

// What the templates of the world are put together from.
namespace App::Content {

using Host::BodyType;
using Host::Shape;
using Host::Sprite;
using Prefabs = std::vector<Vantrel::Prefab>;

/// How far behind its entity a picture is drawn. Entities themselves all lie within 0.05 of zero.
namespace Depth {
constexpr float Sky = 20;
constexpr float Lurker = 1.2f;
constexpr float Terrain = 1;
constexpr float Scenery = 0.8f;
constexpr float Object = 0.4f;
constexpr float Enemy = 0.2f;
constexpr float Hero = 0;
constexpr float Water = -0.2f;
constexpr float Effect = -0.5f;
constexpr float Weather = -2;
} // namespace Depth

/// Each of these adds a child.
Host::SpriteRenderer& AddPicture(Node& parent, std::string_view path, float depth);
SkeletonAnimHelper& AddSkeleton(Node& parent, const std::string& path, float depth);
TriggerEntity& AddSensor(Node& parent, int layer, Shape shape);
Host::ParticleSystem& AddParticles(Node& parent, Host::ParticleSettings settings, Vector3 place);

/// Puts the node on the layer, and gives it a body with a solid collider.
Host::Collider& MakeSolid(Node& node, int layer, BodyType type, Shape shape, float gravityScale = 1);

/// Particles that are whole for most of their life and then fade.
Host::ParticleColor FadingOut();

/// The path of an enemy's rig.
std::string SkeletonOf(EnemySkin skin);

void AddHeroPrefabs(Prefabs& prefabs);
void AddEnemyPrefabs(Prefabs& prefabs);
void AddObjectPrefabs(Prefabs& prefabs);
void AddEffectPrefabs(Prefabs& prefabs);

} // namespace App::Content
