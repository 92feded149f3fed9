#pragma once
// The finger-drawing pad of a panel: touches inside its area become line strokes under Parent
// (one stroke per touch until it is released or leaves the area). Drawed tells the panel whether
// anything was drawn since the pad was shown; DrawAct runs once, at the first stroke.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {
class Camera;
class GameObject;
class LineRenderer;
class Shader;
class Transform;
}  // namespace engine
class UICamera;
class UIWidget;

class DrawLine : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The area's corners from the widget: bottom-left, top-left, top-right, bottom-right.
    void GetSpSize();
    // Whether the pointer lies inside the area (a margin of 0.005 world units).
    bool InPutArea() const;
    void CreatLine();
    void DrawLines11();
    void DeleteLastLine();
    // Once a frame while the pointer is held, one vertex at the pointer.
    engine::Routine DrawLines();

    engine::Ref<engine::LineRenderer> linePrefab;
    engine::Ref<UIWidget> Sp;
    engine::Ref<engine::Camera> camera;
    // The UI camera of the object four levels above, when that object has no render camera.
    engine::Ref<UICamera> uiCamera;
    engine::Ref<engine::Transform> Parent;
    std::shared_ptr<engine::Shader> shard;
    std::vector<engine::Ref<engine::GameObject>> linesDrawn;
    engine::Ref<engine::LineRenderer> currentLine;
    int32_t lineVertexIndex = 0, index = 0;
    engine::Vector3 position;
    std::function<void()> DrawAct;
    bool Drawed = false;
    engine::Vector3 x0, x1, y0, y1;

private:
    engine::Vector3 PointerWorld() const;
    bool Inside(engine::Vector3 p) const;
};
