#include "engine/object/HideFlags.h"

#include <unordered_set>

#include "engine/object/GameObject.h"

namespace engine {
namespace {

// By instance id, which no later object takes: a flag never passes to another object.
std::unordered_set<int>& Hidden() {
    static std::unordered_set<int> ids;
    return ids;
}

}  // namespace

void SetHideAndDontSave(const GameObject& go) { Hidden().insert(go.GetInstanceID()); }

bool IsHideAndDontSave(const GameObject& go) { return Hidden().count(go.GetInstanceID()) != 0; }

}  // namespace engine
