/*
 * Turns a held pointer inside the widget's area into line strokes. Start finds the camera and
 * stores the area's corners, and Update then drives everything: CreatLine opens a stroke,
 * DrawLines11 adds a vertex per frame, and release or leaving the area lets go of it. currentLine
 * is the state that links these steps: it is set only while a stroke is open. Finished strokes
 * stay under Parent and in linesDrawn, from which DeleteLastLine removes the newest.
 */
#include "world/effects/overlay/DrawLine.h"

#include <string>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

CORV_TYPE(DrawLine, engine::Behaviour, engine::Field("linePrefab", &DrawLine::linePrefab),
          engine::Field("Sp", &DrawLine::Sp), engine::Field("Parent", &DrawLine::Parent),
          engine::Field("shard", &DrawLine::shard));

namespace {
constexpr float kMargin = 0.005f;
}

void DrawLine::Start() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__Start_Void__Delegate", this);
    engine::Ref<engine::Transform> up = transform();
    // Stops early with an empty up when the object has fewer than four ancestors.
    for (int i = 0; i < 4 && up; ++i) up = up->parent();
    // The UI root's camera object carries the UI camera, which has no render camera of its own.
    if (up) camera = up->gameObject()->GetComponent<engine::Camera>();
    if (up && !camera) uiCamera = up->gameObject()->GetComponent<UICamera>();
    if (!camera && !uiCamera)
        engine::LogWarning("drawing pad " + gameObject()->name() +
                           ": no camera four levels above it; the pointer is read in screen units");
    // The corners are measured just here, so a widget that moves or changes size later needs
    // another GetSpSize call.
    GetSpSize();
}

void DrawLine::GetSpSize() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__GetSpSize_Void__Delegate", this);
    if (!Sp) return;
    const auto c = Sp->worldCorners();
    x0 = c[0], x1 = c[1], y0 = c[2], y1 = c[3];
}

void DrawLine::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__OnEnable_Void__Delegate", this);
    // The strokes of the last use go; the list of drawn strokes is kept.
    if (Parent)
        for (engine::Transform* c : engine::ChildList(Parent->children()))
            engine::Destroy(engine::Ref<engine::Object>(c->gameObject()));
    Drawed = false;
}

engine::Vector3 DrawLine::PointerWorld() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__DrawLine__PointerWorld_Object__Delegate", this);
    engine::Vector3 s = engine::Input::mousePosition();
    // ScreenToWorldPoint takes z as the distance from the camera, so the strokes lie one unit in
    // front of it.
    s.z = 1;
    if (camera) return camera->ScreenToWorldPoint(s);
    return uiCamera ? uiCamera->ScreenToWorldPoint(s) : s;
}

bool DrawLine::Inside(engine::Vector3 p) const {
    CORV_HOTFIX_HOOK(bool, "__DrawLine__Inside_Object_Boolean__Delegate", this, p);
    // Compares with the left, right, bottom and top edges, which presumes an upright rectangle.
    // For edges at 0 and 1 a coordinate must lie between 0.005 and 0.995.
    return x0.x < p.x - kMargin && y1.x > p.x + kMargin && p.y - kMargin > x0.y && p.y + kMargin < x1.y;
}

bool DrawLine::InPutArea() const {
    CORV_HOTFIX_HOOK(bool, "__DrawLine__InPutArea_Boolean__Delegate", this);
    return Inside(PointerWorld());
}

void DrawLine::Update() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__Update_Void__Delegate", this);
    if (!currentLine && engine::Input::GetMouseButton(0) && InPutArea()) {
        CreatLine();
        // CreatLine leaves currentLine empty when the prefab, Parent or the line component is
        // missing.
        if (currentLine) linesDrawn.push_back(currentLine->gameObject());
        if (DrawAct) {
            // Moved out and cleared before the call, so the callback can set a new DrawAct without
            // losing it.
            std::function<void()> act = std::move(DrawAct);
            DrawAct = nullptr;
            act();
        }
        Drawed = true;
    }
    if (currentLine && (engine::Input::GetMouseButtonUp(0) || !InPutArea())) {
        // Only the handle is dropped; the stroke's object stays visible.
        currentLine = {};
    } else if (currentLine) {
        DrawLines11();
    }
}

void DrawLine::CreatLine() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__CreatLine_Void__Delegate", this);
    if (!linePrefab || !Parent) return;
    engine::Ref<engine::GameObject> go = engine::Instantiate(linePrefab->gameObject(), Parent);
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetLocalScale(engine::Vector3::one());
    go->transform()->SetLocalPosition({});
    // The stroke is not in the list yet, so the first one is "Line0".
    go->SetName("Line" + std::to_string(linesDrawn.size()));
    currentLine = go->GetComponent<engine::LineRenderer>();
    if (!currentLine) return;
    // Each stroke gets a material of its own, with the sprite shader when none is assigned.
    currentLine->SetSharedMaterials({std::make_shared<engine::Material>(shard ? shard : engine::Shader::FindOrCreate("Sprites/Default"))});
    currentLine->SetColors(engine::Color::white(), engine::Color::white());
    currentLine->SetWidth(0.01f, 0.01f);
    // Drops the prefab's own points; the two counters below must restart at 0 with it.
    currentLine->SetPositionCount(0);
    lineVertexIndex = index = 0;
}

void DrawLine::DrawLines11() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__DrawLines11_Void__Delegate", this);
    if (!currentLine || !engine::Input::GetMouseButton(0)) return;
    position = PointerWorld();
    if (Inside(position)) {
        ++lineVertexIndex;
        currentLine->SetPositionCount(lineVertexIndex);
    }
    // Fills the slots added since the last call: with index 3 and a new count of 4, point 3 gets
    // the pointer's place. When the pointer is outside, the count has not grown and nothing is
    // written.
    for (; index < currentLine->positionCount(); ++index) currentLine->SetPosition(index, position);
}

// An entry that no longer refers to an object is simply taken off the list.
void DrawLine::DeleteLastLine() {
    CORV_HOTFIX_HOOK(void, "__DrawLine__DeleteLastLine_Void__Delegate", this);
    if (linesDrawn.empty()) return;
    engine::Ref<engine::GameObject> last = linesDrawn.back();
    linesDrawn.pop_back();
    if (last) engine::Destroy(engine::Ref<engine::Object>(last));
}

engine::Routine DrawLine::DrawLines() {
    while (engine::Input::GetMouseButton(0)) {
        co_await engine::NextFrame{};  // the routines have no end-of-frame wait: the next frame
        // Checked after the wait, because Update may have closed the stroke in the meantime.
        if (currentLine) {
            const int n = currentLine->positionCount();
            currentLine->SetPositionCount(n + 1);
            currentLine->SetPosition(n, PointerWorld());
        }
    }
}
