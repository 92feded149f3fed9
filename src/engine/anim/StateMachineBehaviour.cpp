/*
 * Keeps one process-wide map from type name to factory, which Register fills and Create reads, and
 * answers name and tag queries on state info by comparing hashes.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

#include "engine/anim/Animator.h"

namespace engine {
namespace {

// A function-local static is built on first use, so registrations made by static initialisers
// elsewhere find it ready whatever their order.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> f;
    return f;
}

}  // namespace

void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end() || !it->second) return nullptr;
    auto b = it->second();
    // The map's key can be pointed at because std::map nodes do not move, and registering the name
    // again replaces only the factory.
    if (b) b->typeName_ = &it->first;
    return b;
}

const std::string& StateMachineBehaviour::NoName() {
    static const std::string none;
    return none;
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
