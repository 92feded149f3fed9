#pragma once
// The mesh of a mesh renderer's object. The shared mesh is the asset's; mesh() gives the
// filter its own copy on first request (later calls return the same copy), as materials do.
#include <memory>

#include "engine/object/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    // The filter's own mesh: a copy of the shared one (an empty new mesh when none).
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m);
    bool ownsMesh() const { return owned_ && owned_ == sharedMesh; }

private:
    std::shared_ptr<Mesh> owned_;
};

}  // namespace engine
