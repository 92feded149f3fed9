#pragma once
// A view volume of a map scene: while something is inside, the chosen objects are hidden and
// the chosen mesh renderers switched off (a roof the camera would look through). Entries the
// scene left empty or that are gone are skipped. No count is kept: the first collider to
// leave shows everything again, also while another one is still inside.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class ViewVolumeTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> AffectGos;
    std::vector<engine::Ref<engine::MeshRenderer>> AffectMeshes;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowAffected(bool show);
};
