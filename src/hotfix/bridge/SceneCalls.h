#pragma once
namespace ILH::bridge {
// Scene objects for script code (Corv.SceneObject).
void RegisterSceneCalls();
}  // namespace ILH::bridge
