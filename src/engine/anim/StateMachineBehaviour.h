#pragma once
// A script attached to animator states by the controller asset (by type name). The animator
// creates one instance per state that names it and calls it on the main thread during its
// update: enter when the state starts (at the start of a transition into it), update and move
// each frame the state plays, exit when the state has been left (at the end of the transition).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Recycled.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour : public RecycledStorage {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }

    const std::string& typeName() const { return typeName_ ? *typeName_ : NoName(); }

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Makes typeName creatable from controller assets; a second registration replaces the first.
    static void Register(std::string typeName, Factory factory);
    // A new instance, or null when the name is not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);

private:
    static const std::string& NoName();
    // The name it was registered under (the registry's keys live for the process run).
    const std::string* typeName_ = nullptr;
};

// Registers T under typeName at start-up: static const bool r = RegisterStateBehaviour<T>("X");
template <class T>
bool RegisterStateBehaviour(std::string typeName) {
    StateMachineBehaviour::Register(std::move(typeName), [] { return std::make_unique<T>(); });
    return true;
}

}  // namespace engine
