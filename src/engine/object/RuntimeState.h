#pragma once
// Engine-internal: pending destroys of the frame.
namespace engine {

class Object;

class RuntimeState {
public:
    static void AddDeferredDestroy(Object& obj, float delay);
    static void RunDeferredDestroys();
    static void ClearDeferredDestroys();
};

}  // namespace engine
