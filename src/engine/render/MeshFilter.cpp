/*
 * Registers the filter type and hands out its private mesh, which counts as owned while both
 * pointers name the same object.
 */
#include "engine/render/MeshFilter.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace engine {

CORV_TYPE(MeshFilter, Component);

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (ownsMesh()) return owned_;
    owned_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    if (sharedMesh) owned_->SetName(sharedMesh->name() + " Instance");
    // Makes ownsMesh() true, so the next call returns this copy; assigning another sharedMesh
    // later leads to a new copy.
    sharedMesh = owned_;
    return owned_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    owned_ = m;
    sharedMesh = std::move(m);
}

}  // namespace engine
