#pragma once
namespace ILH::bridge {
// Scene objects for script code (Corv.SceneObject).
void RegisterSceneCalls();
}  // namespace ILH::bridge

#include <cstdint>
typedef struct _MonoObject MonoObject;
namespace engine {
class GameObject;
class Object;
struct ObjectId;
}
namespace ILH::bridge {
// The object of a Corv.SceneObject id; null when it is gone.
engine::GameObject* SceneObjectFromId(std::int64_t id);
// Table ids as script code holds them (0: none), and back (null when the object is gone).
std::int64_t PackObjectId(const engine::ObjectId& id);
std::int64_t PackObjectId(const engine::Object* o);
engine::Object* UnpackObjectId(std::int64_t v);
// The Corv.SceneObject of an object (by its id); null for none.
MonoObject* SceneObjectToScript(const engine::GameObject* go);
// The table id a Corv.Component handle carries; 0 for null or no such handle.
std::int64_t ComponentIdOf(MonoObject* handle);
// Components, transforms and a manager's controller table for script code.
void RegisterComponentCalls();
}  // namespace ILH::bridge
