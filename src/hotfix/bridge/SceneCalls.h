#pragma once
namespace ILH::bridge {
// Scene objects for script code (Corv.SceneObject).
void RegisterSceneCalls();
}  // namespace ILH::bridge

#include <cstdint>
namespace engine {
class GameObject;
}
namespace ILH::bridge {
// The object of a Corv.SceneObject id; null when it is gone.
engine::GameObject* SceneObjectFromId(std::int64_t id);
}  // namespace ILH::bridge
