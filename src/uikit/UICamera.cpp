/*
 * Turns touches, the mouse wheel and typed text into events on UI objects, and offers the same
 * actions to scripts. Update feeds the frame's input to TouchDown, TouchMove and TouchUp; these
 * find the object under the finger with Raycast and tell it through Notify. TouchDownOn and
 * TouchUpOn take a given object in place of a hit test. Touch records, the selection and the last
 * hit are shared by all cameras. A touch must go down first: moves and releases of an id that is
 * not down are ignored.
 */
#include "uikit/UICamera.h"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/UiDispatcher.h"
#include "engine/io/Device.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIInput.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRefList.h"
#include "uikit/UIRoot.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UICamera, Behaviour, Field("orthographicSize", &UICamera::orthographicSize), Field("rect", &UICamera::rect),
          Field("eventReceiverMask", &UICamera::eventReceiverMask), Field("depth", &UICamera::depth),
          Field("touchDragThreshold", &UICamera::touchDragThreshold),
          Field("touchClickThreshold", &UICamera::touchClickThreshold));

// Points into the map behind Touches(), so it holds only until ResetInputState clears that map,
// which sets it back to null.
UICamera::MouseOrTouch* UICamera::currentTouch = nullptr;
int UICamera::currentTouchID = -1;
Ref<UICamera> UICamera::current;
Ref<GameObject> UICamera::hoveredObject;
UICamera::RaycastHit UICamera::lastHit;
Vector2 UICamera::lastTouchPosition;
Vector3 UICamera::lastWorldPosition;
bool UICamera::isDragging = false;
std::function<void(Ref<GameObject>)> UICamera::onClick;
std::function<void(Ref<GameObject>, bool)> UICamera::onPress;

namespace {
UIRefList<UICamera>& Cameras() {
    static UIRefList<UICamera> c;
    return c;
}
// The frame whose input Update last handled; -1 stands for none yet.
int& LastInputFrame() {
    static int f = -1;
    return f;
}
Ref<GameObject>& Selected() {
    static Ref<GameObject> s;
    return s;
}
// One entry per finger id ever seen; entries stay (isDown tells), so pointers to them hold.
std::map<int, UICamera::MouseOrTouch>& Touches() {
    static std::map<int, UICamera::MouseOrTouch> t;
    return t;
}
UICamera::MouseOrTouch& TouchOf(int id) {
    auto& t = Touches()[id];
    t.touchId = id;
    return t;
}
void MakeCurrent(UICamera::MouseOrTouch* t) {
    UICamera::currentTouch = t;
    UICamera::currentTouchID = t ? t->touchId : -1;
}
// After a touch ends the current one is another finger still down (the lowest), if any.
void FallBackCurrent() {
    // The map walks its ids in ascending order, so the first one found down is the lowest.
    for (auto& [id, t] : Touches())
        if (t.isDown) return MakeCurrent(&t);
    MakeCurrent(nullptr);
}
// The lowest id from 0 with no finger down: with 0 and 1 down it gives 2, with only 1 down it
// gives 0. Scripted touches therefore do not take over a finger in use.
int FreeTouchId() {
    int id = 0;
    while (UICamera::GetTouch(id)) ++id;
    return id;
}
// Notify indexes this by the integer value of the event, so the order here must match the order of
// the Event values.
constexpr const char* kEventMethods[] = {"OnHover",  "OnPress",     "OnClick",  "OnDoubleClick",
                                         "OnSelect", "OnDragStart", "OnDrag",   "OnDragEnd",
                                         "OnDrop",   "OnScroll",    "OnDragOver", "OnDragOut"};

// At least 1, so the divisions by the screen's size below do not divide by zero when the device
// reports no size.
float ScreenW() { return float(std::max(1, Device::ScreenWidth())); }
float ScreenH() { return float(std::max(1, Device::ScreenHeight())); }

// Highest widget depth on the object, else among its children. An engine image without a
// widget is drawn over the nearest widget above it; a collider with nothing drawn on or below
// it (a model's drag area) lies where its panel draws, as a widget of depth 0 there would.
int RaycastDepthOf(GameObject& go) {
    if (auto w = go.GetComponent<UIWidget>()) return w->raycastDepth();
    if (go.GetComponent<Image>()) {
        // The walk starts at the parent, and the nearest widget decides: above a widget with
        // raycast depth 3005 the image gets 3006.
        for (Transform* t = go.transformRef().parentPtr(); t; t = t->parentPtr())
            if (auto w = t->owner()->GetComponent<UIWidget>()) return w->raycastDepth() + 1;
    }
    auto ws = go.GetComponentsInChildren<UIWidget>();
    if (ws.empty()) {
        // This walk starts at the object itself. A nearest panel of depth 2 gives 2000, and an
        // object under no panel gives 0.
        for (Transform* t = &go.transformRef(); t; t = t->parentPtr())
            if (auto p = t->owner()->GetComponent<UIPanel>()) return p->depth() * 1000;
        return 0;
    }
    // Starting from the smallest int keeps negative depths right: widgets at -3 and -7 give -3,
    // where a start of 0 would give 0.
    int d = INT_MIN;
    for (auto& w : ws) d = std::max(d, w->raycastDepth());
    return d;
}

// Each active panel on the object or above it must show the point, so an inner panel cannot bring
// back what an outer one clips. Panels that are switched off have no say.
bool ShownByPanels(GameObject& go, Vector3 world) {
    for (Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>())
            if (p->isActiveAndEnabled() && !p->IsVisible(world)) return false;
    return true;
}
// The thresholds come from the camera that last took a hit or ran Update, not from the touch; 40
// applies while there is none.
float DragThreshold() { return UICamera::current ? UICamera::current->touchDragThreshold : 40.0f; }
float ClickThreshold() { return UICamera::current ? UICamera::current->touchClickThreshold : 40.0f; }
}  // namespace

std::vector<Ref<UICamera>> UICamera::list() {
    std::vector<Ref<UICamera>> out = Cameras().Alive();
    // The sort is stable, so cameras of equal depth keep the order of the list and the hit test
    // meets them in the same order as FindCameraForLayer does.
    std::stable_sort(out.begin(), out.end(), [](const Ref<UICamera>& a, const Ref<UICamera>& b) {
        return a->depth > b->depth;
    });
    return out;
}

// The first of list()'s order (the deepest camera, the first enabled among equals) that takes
// the layer, found without a copy of the list: every widget's view asks it each frame.
Ref<UICamera> UICamera::FindCameraForLayer(int layer) {
    UICamera* best = nullptr;
    for (const Ref<UICamera>& r : Cameras().raw()) {
        UICamera* c = r.get();
        // A camera must be strictly deeper to replace the best so far, so among equals the earlier
        // one stays, as in list().
        if (!c || (best && c->depth <= best->depth)) continue;
        // Layer n is bit n of the mask: layer 5 tests the value 32.
        if (!(c->eventReceiverMask & (1 << layer))) continue;
        // A Camera component on the same object adds its own layer filter; without one the mask
        // alone decides.
        auto cam = c->cachedCamera();
        if (cam && !cam->SeesLayer(layer)) continue;
        best = c;
    }
    return best ? RefOf(best) : Ref<UICamera>();
}

Ref<Camera> UICamera::cachedCamera() const { return owner()->GetComponent<Camera>(); }

// The camera of greatest depth whatever its mask, which serves as the fallback when no camera
// takes an object's layer.
Ref<UICamera> UICamera::mainCamera() {
    UICamera* best = nullptr;
    for (const Ref<UICamera>& r : Cameras().raw())
        if (UICamera* c = r.get(); c && (!best || c->depth > best->depth)) best = c;
    return best ? RefOf(best) : Ref<UICamera>();
}

Ref<GameObject> UICamera::selectedObject() { return Selected(); }

void UICamera::SetSelectedObject(Ref<GameObject> go) {
    Ref<GameObject> old = Selected();
    if (old == go && bool(old) == bool(go)) return;
    // The selection is empty while the old object hears of its loss, and the new one is stored
    // before it is told, so its handler already finds itself selected.
    Selected() = {};
    if (old) Notify(old, Event::Select, EventArgs{false});
    Selected() = go;
    if (go) Notify(go, Event::Select, EventArgs{true});
}

// The view is 2 * orthographicSize world units high. With size 1 and a full-height rect on a
// 1080-pixel screen this gives 540 pixels per unit. A Camera that is not orthographic is passed
// over in favour of this component's own fields.
float UICamera::pixelsPerUnit() const {
    if (auto cam = cachedCamera(); cam && cam->orthographic) return cam->pixelHeight() / (2.0f * cam->orthographicSize);
    return ScreenH() * rect.height / (2.0f * orthographicSize);
}

Vector3 UICamera::WorldToViewportPoint(Vector3 w) const {
    if (auto cam = cachedCamera()) return cam->WorldToViewportPoint(w);
    // Without a Camera the view is a box centred on this object, and its rotation plays no part.
    // With size 1, a full rect and a 2000x1000 screen, halfW is 2, so a point 1 unit right of the
    // centre lands at 1 / 4 + 0.5 = 0.75.
    Vector3 c = owner()->transformRef().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * (ScreenW() * rect.width) / (ScreenH() * rect.height);
    return Vector3((w.x - c.x) / (2 * halfW) + 0.5f, (w.y - c.y) / (2 * halfH) + 0.5f, w.z - c.z);
}

Vector3 UICamera::ViewportToWorldPoint(Vector3 v) const {
    if (auto cam = cachedCamera()) return cam->ViewportToWorldPoint(v);
    // The inverse of WorldToViewportPoint: with halfW 2, viewport x 0.75 gives 0.25 * 2 * 2 = 1
    // unit right of the centre. z counts from the object's own z in both directions.
    Vector3 c = owner()->transformRef().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * (ScreenW() * rect.width) / (ScreenH() * rect.height);
    return Vector3(c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z);
}

Vector3 UICamera::ScreenToViewportPoint(Vector3 s) const {
    if (auto cam = cachedCamera()) return cam->ScreenToViewportPoint(s);
    // A rect with x 0.5 and width 0.5 on a 1000-pixel-wide screen maps pixel 750 to 0.5. Pixels
    // outside the rect come out below 0 or above 1, which is how Raycast tells that a camera does
    // not cover a point.
    return Vector3((s.x - rect.x * ScreenW()) / (rect.width * ScreenW()),
                   (s.y - rect.y * ScreenH()) / (rect.height * ScreenH()), s.z);
}

Vector3 UICamera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 UICamera::WorldToScreenPoint(Vector3 w) const {
    if (auto cam = cachedCamera()) return cam->WorldToScreenPoint(w);
    Vector3 v = WorldToViewportPoint(w);
    return Vector3(rect.x * ScreenW() + v.x * rect.width * ScreenW(), rect.y * ScreenH() + v.y * rect.height * ScreenH(),
                   v.z);
}

// The corners run bottom-left, top-left, top-right, bottom-right; the fallback in ViewWorldCorners
// keeps the same order.
std::array<Vector3, 4> UICamera::worldViewCorners() const {
    return {ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({0, 1, 0}), ViewportToWorldPoint({1, 1, 0}),
            ViewportToWorldPoint({1, 0, 0})};
}

std::array<Vector3, 4> UICamera::ViewWorldCorners(int layer, const Transform& near) {
    if (auto cam = FindCameraForLayer(layer)) return cam->worldViewCorners();
    // No camera: the screen as the UI root above shows it (its height spans 2 world units).
    Vector3 c;
    if (auto root = near.owner()->GetComponentInParent<UIRoot>()) c = root->owner()->transformRef().position();
    // Half the height is 1 unit, so half the width equals the aspect ratio: about 1.78 on a
    // 1920x1080 screen.
    float halfW = ScreenW() / ScreenH();
    return {Vector3(c.x - halfW, c.y - 1, c.z), Vector3(c.x - halfW, c.y + 1, c.z), Vector3(c.x + halfW, c.y + 1, c.z),
            Vector3(c.x + halfW, c.y - 1, c.z)};
}

// Tries the cameras from the greatest depth down and stops at the first with a collider under the
// point, so a hit there hides all that lower cameras show. A miss leaves lastHit and hoveredObject
// empty, while current and lastWorldPosition keep their earlier values.
bool UICamera::Raycast(Vector2 screenPos) {
    lastTouchPosition = screenPos;
    lastHit = {};
    hoveredObject = {};
    auto colliders = FindObjectsOfType<BoxCollider>();
    for (auto& cam : list()) {
        if (!cam->isActiveAndEnabled()) continue;
        Vector3 v = cam->ScreenToViewportPoint(Vector3(screenPos.x, screenPos.y, 0));
        if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) continue;
        Vector3 world = cam->ViewportToWorldPoint(Vector3(v.x, v.y, 0));
        bool found = false;
        RaycastHit best;
        for (auto& c : colliders) {
            BoxCollider* bc = c.get();
            if (!bc || !bc->enabled()) continue;
            GameObject& go = *bc->owner();
            if (!(cam->eventReceiverMask & (1 << go.layer()))) continue;
            // An engine image that is no raycast target lets touches through.
            if (auto img = go.GetComponent<Image>(); img && img->isActiveAndEnabled() && !img->raycastTarget) continue;
            // Only x and y of the axis-aligned bounds are tested; which of several hits lies on
            // top is settled by RaycastDepthOf, not by world z.
            Bounds b = bc->bounds();
            Vector3 mn = b.min(), mx = b.max();
            if (world.x < mn.x || world.x > mx.x || world.y < mn.y || world.y > mx.y) continue;
            if (!ShownByPanels(go, world)) continue;
            int d = RaycastDepthOf(go);
            // The found flag lets the first candidate in whatever its depth, even a negative one.
            // On equal depths the collider later in the list wins.
            if (!found || d >= best.depth) {
                found = true;
                best.gameObject = RefOf(&go);
                best.point = Vector3(world.x, world.y, b.center.z);
                best.depth = d;
            }
        }
        if (found) {
            current = cam;
            lastHit = best;
            lastWorldPosition = best.point;
            hoveredObject = best.gameObject;
            return true;
        }
    }
    return false;
}

bool UICamera::IsOverUI(Vector2 screenPos) { return bool(ObjectAt(screenPos)); }

// Answers what a finger would reach without disturbing the input state: Raycast overwrites five
// static members, so they are saved first and put back after.
Ref<GameObject> UICamera::ObjectAt(Vector2 screenPos) {
    RaycastHit hit = lastHit;
    Ref<GameObject> hovered = hoveredObject;
    Vector2 touchPos = lastTouchPosition;
    Vector3 worldPos = lastWorldPosition;
    Ref<UICamera> cam = current;
    Ref<GameObject> found = Raycast(screenPos) ? hoveredObject : Ref<GameObject>();
    lastHit = hit;
    hoveredObject = hovered;
    lastTouchPosition = touchPos;
    lastWorldPosition = worldPos;
    current = cam;
    return found;
}

// Delivers an event twice over: to the handler of each UIEventReceiver component on the object,
// then as a message of the same name. An inactive object hears nothing, and disabled behaviours
// are skipped in the first round.
void UICamera::Notify(Ref<GameObject> go, Event ev, const EventArgs& args) {
    if (!go || !go->activeInHierarchy()) return;
    // Handlers may add or destroy components: walk a copy of handles.
    std::vector<Ref<Component>> comps;
    for (Component* c : go->components()) comps.push_back(RefOf(c));
    for (auto& r : comps) {
        Component* c = r.get();
        // Empty when an earlier handler in this walk destroyed the component.
        if (!c) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<UIEventReceiver*>(c);
        if (!h) continue;
        // A standard exception from one handler is logged and the remaining components still get
        // the event.
        try {
            switch (ev) {
                case Event::Hover: h->OnHover(args.state); break;
                case Event::Press: h->OnPress(args.state); break;
                case Event::Click: h->OnClick(); break;
                case Event::DoubleClick: h->OnDoubleClick(); break;
                case Event::Select: h->OnSelect(args.state); break;
                case Event::DragStart: h->OnDragStart(); break;
                case Event::Drag: h->OnDrag(args.delta); break;
                case Event::DragEnd: h->OnDragEnd(); break;
                case Event::Drop: h->OnDrop(args.other); break;
                case Event::Scroll: h->OnScroll(args.scroll); break;
                case Event::DragOver: h->OnDragOver(args.other); break;
                case Event::DragOut: h->OnDragOut(args.other); break;
            }
        } catch (const std::exception& e) {
            LogErrorF("exception in {} handler of {}: {}", kEventMethods[int(ev)], go ? go->name() : "?", e.what());
        }
    }
    // A handler may have destroyed the object itself, which leaves no one to send the message to.
    if (!go) return;
    std::any arg;
    // The message carries at most one argument; click, double click, drag start and drag end go
    // out with an empty one.
    switch (ev) {
        case Event::Hover:
        case Event::Press:
        case Event::Select: arg = args.state; break;
        case Event::Drag: arg = args.delta; break;
        case Event::Drop:
        case Event::DragOver:
        case Event::DragOut: arg = args.other; break;
        case Event::Scroll: arg = args.scroll; break;
        default: break;
    }
    SendMessage(go, kEventMethods[int(ev)], arg, SendMessageOptions::DontRequireReceiver);
}

// Null both for an id never seen and for one already released, since released records stay in the
// map.
UICamera::MouseOrTouch* UICamera::GetTouch(int touchId) {
    auto& all = Touches();
    auto it = all.find(touchId);
    return it != all.end() && it->second.isDown ? &it->second : nullptr;
}

int UICamera::activeTouchCount() {
    int n = 0;
    for (auto& [id, t] : Touches()) n += t.isDown ? 1 : 0;
    return n;
}

void UICamera::TouchDown(int touchId, Vector2 pos) {
    MouseOrTouch& t = TouchOf(touchId);
    if (t.isDown) TouchUp(touchId, t.pos);  // a lost release: end the old press first
    // The record is reset in place, which clears the drag state and total movement of the last
    // press while pointers to it stay good.
    t = MouseOrTouch{};
    t.touchId = touchId;
    t.isDown = true;
    t.pos = t.lastPos = pos;
    t.pressTime = Time().unscaledTime();
    MakeCurrent(&t);
    Raycast(pos);
    t.current = hoveredObject;
    t.pressed = t.current;
    if (t.pressed) {
        // A finger has no hover of its own: the press puts it over the object, the release
        // takes it off.
        Notify(t.pressed, Event::Hover, EventArgs{true});
        Notify(t.pressed, Event::Press, EventArgs{true});
        if (onPress) onPress(t.pressed, true);
    }
    // A press on empty space leaves pressed empty, so it takes the selection away from the old
    // object. This comes after the press handlers, which still see the former selection.
    if (!(Selected() == t.pressed) || bool(Selected()) != bool(t.pressed)) SetSelectedObject(t.pressed);
}

void UICamera::TouchMove(int touchId, Vector2 pos) {
    MouseOrTouch* tp = GetTouch(touchId);
    if (!tp) return;
    MouseOrTouch& t = *tp;
    MakeCurrent(&t);
    t.lastPos = t.pos;
    t.pos = pos;
    t.delta = pos - t.lastPos;
    // The total adds signed steps, so it is the distance from the start and not the length of the
    // path: 30 right and then 30 left gives 0.
    t.totalDelta += t.delta;
    // A finger that went down on nothing is still tracked but raises no drag events.
    if (!t.pressed) return;
    // With a threshold of 40 a total of exactly 40 is not yet a drag. The step that passes it
    // sends DragStart and then, just below, its own Drag.
    if (!t.dragStarted && t.totalDelta.magnitude() > DragThreshold()) {
        t.dragStarted = true;
        t.dragged = t.pressed;
        // The flag is raised around the notifications and lowered after them: it tells a handler
        // that it was called from a drag move, and is false between moves even while the finger is
        // still dragging.
        isDragging = true;
        Notify(t.dragged, Event::DragStart);
        if (t.current) Notify(t.current, Event::DragOver, EventArgs{false, {}, t.dragged});
        isDragging = false;
    }
    if (t.dragStarted && t.delta.sqrMagnitude() > 0) {
        isDragging = true;
        Notify(t.dragged, Event::Drag, EventArgs{false, t.delta});
        // The object under the finger now: the one left hears the drag go out, the one
        // entered the drag come over.
        Raycast(pos);
        // A drag handler may have driven another touch and made that one current, so this touch is
        // put back before the next events.
        MakeCurrent(&t);
        Ref<GameObject> under = hoveredObject;
        if (!(under == t.current) || bool(under) != bool(t.current)) {
            Ref<GameObject> left = t.current;
            // Stored before either event, so both handlers find the new object in the touch
            // record.
            t.current = under;
            if (left) Notify(left, Event::DragOut, EventArgs{false, {}, t.dragged});
            if (under) Notify(under, Event::DragOver, EventArgs{false, {}, t.dragged});
        }
        isDragging = false;
    }
}

void UICamera::TouchUp(int touchId, Vector2 pos) {
    MouseOrTouch* t = GetTouch(touchId);
    if (!t) return;
    // A release away from the last position counts as one more move, so a drag gets its last
    // delta, or even starts, before it ends.
    if (pos != t->pos) TouchMove(touchId, pos);
    // Needed even when the finger has not moved, since objects may have appeared, moved or gone
    // since the press.
    Raycast(pos);
    t->current = hoveredObject;
    TouchUpOn(t->current, touchId);
}

bool UICamera::Tap(Vector2 pos) {
    int id = FreeTouchId();
    TouchDown(id, pos);
    // Read before the release, because TouchUp clears pressed.
    bool hit = bool(TouchOf(id).pressed);
    TouchUp(id, pos);
    return hit;
}

void UICamera::Drag(Vector2 from, Vector2 to, int steps) {
    if (steps < 1) steps = 1;
    int id = FreeTouchId();
    TouchDown(id, from);
    // From x 0 to 100 in 4 steps the finger visits 25, 50, 75 and 100; the last fraction is 1, so
    // it ends on the target point.
    for (int i = 1; i <= steps; ++i) TouchMove(id, Vector2::LerpUnclamped(from, to, float(i) / float(steps)));
    TouchUp(id, to);
}

Vector2 UICamera::ScreenPointOf(Ref<GameObject> go) {
    if (!go) return {};
    Vector3 world = go->transformRef().position();
    // A widget's centre is preferred, then the collider's, then the object's position. With no
    // camera at all the world x and y are returned unconverted.
    if (auto w = go->GetComponent<UIWidget>()) world = w->worldCenter();
    else if (auto bc = go->GetComponent<BoxCollider>()) world = bc->bounds().center;
    auto cam = FindCameraForLayer(go->layer());
    if (!cam) cam = mainCamera();
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

namespace {
// A rectangle on the screen, in pixels from the bottom-left.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Vector2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    // The overlap of two boxes. Boxes that do not meet give one with its ends crossed, which
    // empty() reports: 0..10 cut with 20..30 gives 20..10.
    ScreenBox Cut(const ScreenBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

ScreenBox BoxOf(const UICamera& cam, Vector3 a, Vector3 b) {
    const Vector3 p = cam.WorldToScreenPoint(a), q = cam.WorldToScreenPoint(b);
    // Taking the smaller and larger of each coordinate keeps the box in order whichever corner
    // comes first.
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

Ref<UICamera> CameraOf(const GameObject& go) {
    Ref<UICamera> cam = UICamera::FindCameraForLayer(go.layer());
    return cam ? cam : UICamera::mainCamera();
}

// What of the control a player sees: the rectangle its widget shows (its collider's without
// one), where its collider lies too, cut to the screen and to every clipping panel above it.
// Empty when none of it shows; shown is the whole rectangle.
ScreenBox VisibleBoxOf(GameObject& go, const UICamera& cam, ScreenBox* shown) {
    auto w = go.GetComponent<UIWidget>();
    auto bc = go.GetComponent<BoxCollider>();
    ScreenBox box;
    if (w) {
        const auto c = w->worldCorners();
        box = BoxOf(cam, c[0], c[2]);
    }
    if (bc) {
        const Bounds b = bc->bounds();
        const ScreenBox cb = BoxOf(cam, b.min(), b.max());
        // Where the collider lies beside the widget a finger aims at the collider.
        box = w && !box.Cut(cb).empty() ? box.Cut(cb) : cb;
    }
    if (shown) *shown = box;
    box = box.Cut({0, 0, ScreenW(), ScreenH()});
    // The walk starts at the object, so clipping by a panel on the object itself counts too, and
    // it ends early once nothing is left to cut.
    for (Transform* t = &go.transformRef(); t && !box.empty(); t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>(); p && p->isActiveAndEnabled() && p->hasClipping()) {
            const auto c = p->worldCorners();
            box = box.Cut(BoxOf(cam, c[0], c[2]));
        }
    return box;
}
}  // namespace

// Aims at the middle of what shows, or of the whole rectangle when none of it does, while centre
// receives the whole rectangle's middle. A control spanning x -100 to 300 shows from 0 to 300, so
// the aim is 150 and centre is 100.
Vector2 UICamera::AimPointOf(Ref<GameObject> go, Vector2* centre) {
    Vector2 point;
    if (!go) {
    } else if (Ref<UICamera> cam = CameraOf(*go);
               !go->GetComponent<UIWidget>() && !go->GetComponent<BoxCollider>()) {
        // With neither widget nor collider there is no rectangle, so the position itself is both
        // the aim and the centre.
        const Vector3 world = go->transformRef().position();
        const Vector3 s = cam ? cam->WorldToScreenPoint(world) : world;
        point = {s.x, s.y};
    } else if (cam) {
        ScreenBox shown;
        const ScreenBox visible = VisibleBoxOf(*go, *cam, &shown);
        point = visible.empty() ? shown.centre() : visible.centre();
        if (centre) *centre = shown.centre();
        return point;
    }
    if (centre) *centre = point;
    return point;
}

bool UICamera::CoversTheScreen(Ref<GameObject> go) {
    auto bc = go ? go->GetComponent<BoxCollider>() : Ref<BoxCollider>();
    Ref<UICamera> cam = go ? CameraOf(*go) : Ref<UICamera>();
    if (!bc || !cam) return false;
    const Bounds b = bc->bounds();
    const ScreenBox box = BoxOf(*cam, b.min(), b.max());
    // One pixel of slack on each side: on a 1920x1080 screen a box from (1, 1) to (1919, 1079)
    // still covers it.
    return box.x0 <= 1 && box.y0 <= 1 && box.x1 >= ScreenW() - 1 && box.y1 >= ScreenH() - 1;
}

bool UICamera::BackdropPointOf(Ref<GameObject> go, Vector2* point) {
    if (!CoversTheScreen(go)) return false;
    auto reaches = [&](Vector2 p) {
        Ref<GameObject> hit = ObjectAt(p);
        // A hit on a child counts as reaching the object, since the walk goes up from whatever was
        // hit.
        for (Transform* t = hit ? &hit->transformRef() : nullptr; t; t = t->parentPtr())
            if (t->owner() == go.get()) return true;
        return false;
    };
    // The free spot nearest the screen's middle, on a grid a fingertip apart.
    const Vector2 middle(ScreenW() * 0.5f, ScreenH() * 0.5f);
    bool found = false;
    float best = 0;
    // Grid points lie at 20, 60, 100 and so on along both axes. The distance is compared first,
    // because reaches runs a full hit test and is wasted on a point no nearer than the best.
    for (float y = 20; y < ScreenH(); y += 40)
        for (float x = 20; x < ScreenW(); x += 40) {
            const Vector2 p(x, y);
            const float d = (p - middle).sqrMagnitude();
            if ((found && d >= best) || !reaches(p)) continue;
            found = true;
            best = d;
            *point = p;
        }
    return found;
}

// Taps the given object even when something lies over it, as no hit test is made. The finger does
// not move and comes up on the object it pressed, so the release counts as a click.
bool UICamera::TapObject(Ref<GameObject> go) {
    if (!go || !go->activeInHierarchy()) {
        LogError(go ? "tap on an inactive object " + go->transformRef().GetPath() : "tap on a missing object");
        return false;
    }
    int id = FreeTouchId();
    TouchDownOn(go, id);
    // TouchDownOn sets hoveredObject but not lastHit, so the hit is filled in here for handlers
    // that read it during the release.
    lastHit = RaycastHit{go, go->transformRef().position(), 0};
    TouchUpOn(go, id);
    return true;
}

bool UICamera::TapPath(std::string_view path) {
    Ref<GameObject> go = FindObject(path);
    if (!go) {
        LogErrorF("tap: no active object at \"{}\"", path);
        return false;
    }
    return TapObject(go);
}

bool UICamera::DragObject(Ref<GameObject> go, Vector2 delta, int steps) {
    if (!go || !go->activeInHierarchy()) {
        LogError("drag on a missing or inactive object");
        return false;
    }
    if (steps < 1) steps = 1;
    int id = FreeTouchId();
    TouchDownOn(go, id);
    // The start is the point TouchDownOn chose for the object; taking it once keeps the path
    // straight even if the object follows the finger.
    Vector2 from = TouchOf(id).pos;
    for (int i = 1; i <= steps; ++i) TouchMove(id, from + delta * (float(i) / float(steps)));
    // The press goes to the given object, but the drop goes to whatever really lies at the end
    // point. When nothing is there, a started drag ends without a Drop event.
    Raycast(from + delta);
    TouchUpOn(hoveredObject, id);
    return true;
}

bool UICamera::TypeText(std::string_view text) {
    Ref<GameObject> sel = Selected();
    auto input = sel ? sel->GetComponent<UIInput>() : Ref<UIInput>();
    if (!input) {
        LogError("typed text with no input selected");
        return false;
    }
    input->Insert(std::string(text));
    return true;
}

bool UICamera::SubmitInput() {
    Ref<GameObject> sel = Selected();
    auto input = sel ? sel->GetComponent<UIInput>() : Ref<UIInput>();
    if (!input) return false;
    input->Submit();
    return true;
}

// Forgets all input without sending any event: pressed objects hear no release and the selected
// one no deselect. The camera list and the onClick and onPress callbacks stay.
void UICamera::ResetInputState() {
    LastInputFrame() = -1;
    Touches().clear();
    // Must accompany the clearing of the map, which destroys the record currentTouch may point to.
    MakeCurrent(nullptr);
    Selected() = {};
    hoveredObject = {};
    lastHit = {};
    isDragging = false;
}

namespace {
// Scripted actions on objects by path.
class CameraDispatcher : public UiDispatcher {
public:
    bool Tap(std::string_view path, std::string* error) override {
        Ref<GameObject> go = Resolve(path, error);
        return go && UICamera::TapObject(go);
    }
    // Finds a point at which a finger would really reach the control, and refuses with a reason
    // when there is none. Unlike Tap, which acts on the object directly, it takes account of what
    // lies on top.
    bool Aim(std::string_view path, Vector2* point, std::string* error) override {
        Ref<GameObject> go = Resolve(path, error);
        if (!go) return false;
        Vector2 centre;
        const Vector2 p = UICamera::AimPointOf(go, &centre);
        *point = p;
        // Half a pixel of slack: a control centred on the screen's edge is not refused by rounding.
        if (centre.x < -0.5f || centre.y < -0.5f || centre.x > ScreenW() + 0.5f || centre.y > ScreenH() + 0.5f) {
            *point = centre;
            *error = fmt::format("its centre ({:.0f}, {:.0f}) lies off the {:.0f}x{:.0f} screen", centre.x, centre.y,
                                 ScreenW(), ScreenH());
            return false;
        }
        // ObjectAt leaves the hover and last hit as they were, so asking for an aim has no effect
        // on a touch in progress.
        Ref<GameObject> hit = UICamera::ObjectAt(p);
        if (!hit) {
            *error = fmt::format("a finger at ({:.0f}, {:.0f}) reaches nothing (no collider there)", p.x, p.y);
            return false;
        }
        // Reaching a child of the control is as good as reaching the control itself.
        for (Transform* t = &hit->transformRef(); t; t = t->parentPtr())
            if (t->owner() == go.get()) return true;
        // A screen-wide backdrop (the mask that closes a dialog) is tapped beside what lies on it.
        if (Vector2 beside; UICamera::BackdropPointOf(go, &beside)) {
            *point = beside;
            return true;
        }
        *error = fmt::format("a finger at ({:.0f}, {:.0f}) reaches {} instead (raycast depth {} over {})", p.x, p.y,
                             hit->transformRef().GetPath(), RaycastDepthOf(*hit), RaycastDepthOf(*go));
        return false;
    }
    bool Press(std::string_view path, bool pressed, std::string* error) override {
        Ref<GameObject> go = Resolve(path, error);
        if (!go) return false;
        if (pressed)
            UICamera::TouchDownOn(go);
        else
            UICamera::TouchUpOn(go);
        return true;
    }
    bool Drag(std::string_view path, Vector2 delta, std::string* error) override {
        Ref<GameObject> go = Resolve(path, error);
        if (!go) return false;
        // With no touch in progress the object is pressed first; otherwise the current touch
        // moves, whatever object it pressed. The touch stays down afterwards, so a release has to
        // follow.
        if (!UICamera::currentTouch) UICamera::TouchDownOn(go);
        UICamera::TouchMove(UICamera::currentTouchID, UICamera::currentTouch->pos + delta);
        return true;
    }
    bool Type(std::string_view path, std::string_view text, std::string* error) override {
        // An empty path types into the input that is already selected.
        if (!path.empty()) {
            Ref<GameObject> go = Resolve(path, error);
            if (!go) return false;
            if (auto field = go->GetComponent<InputField>()) {
                // The engine's built-in input field takes the text directly.
                if (!Interactable(*field, path, error)) return false;
                field->Type(std::string(text));
                return true;
            }
            if (!go->GetComponent<UIInput>()) {
                if (error) *error = "no input at " + std::string(path);
                return false;
            }
            // TypeText writes to the selected object, so the input has to be selected before the
            // call below.
            UICamera::SetSelectedObject(go);
        }
        if (!UICamera::TypeText(text)) {
            if (error) *error = "no input is selected";
            return false;
        }
        return true;
    }

    bool Clear(std::string_view path, std::string* error) override {
        Ref<GameObject> go = Resolve(path, error);
        if (!go) return false;
        if (auto field = go->GetComponent<InputField>()) {
            if (!Interactable(*field, path, error)) return false;
            field->SetText({});
            return true;
        }
        auto input = go->GetComponent<UIInput>();
        if (!input) {
            if (error) *error = "no input at " + std::string(path);
            return false;
        }
        UICamera::SetSelectedObject(go);
        input->SetValue({});
        return true;
    }

private:
    static bool Interactable(InputField& field, std::string_view path, std::string* error) {
        if (field.IsInteractable()) return true;
        if (error) *error = "the input field at " + std::string(path) + " is not interactable";
        return false;
    }
    static Ref<GameObject> Resolve(std::string_view path, std::string* error) {
        Ref<GameObject> go = FindObject(path);
        if (!go && error) *error = "no active object at " + std::string(path);
        return go;
    }
};
CameraDispatcher& Dispatcher() {
    static CameraDispatcher d;
    return d;
}
}  // namespace

// Presses the given object with no hit test, the finger placed at its screen point. A negative id
// picks a free one, and the touch stays down until it is released.
void UICamera::TouchDownOn(Ref<GameObject> go, int touchId) {
    if (!go) return;
    if (touchId < 0) touchId = FreeTouchId();
    Vector2 p = ScreenPointOf(go);
    MouseOrTouch& t = TouchOf(touchId);
    // A touch still down under this id is ended first, on the object it was last over, so that
    // object gets its release before the record is reset.
    if (t.isDown) TouchUpOn(t.current, touchId);
    t = MouseOrTouch{};
    t.touchId = touchId;
    t.isDown = true;
    t.pos = t.lastPos = p;
    t.pressTime = Time().unscaledTime();
    t.current = t.pressed = go;
    MakeCurrent(&t);
    hoveredObject = go;
    Notify(go, Event::Hover, EventArgs{true});
    Notify(go, Event::Press, EventArgs{true});
    if (onPress) onPress(go, true);
    if (!(Selected() == go)) SetSelectedObject(go);
}

// Ends a touch that comes up on target. The pressed object hears its release first, then comes
// either the end of the drag with its drop or the click, and hover goes off last. A negative id
// means the current touch.
void UICamera::TouchUpOn(Ref<GameObject> target, int touchId) {
    MouseOrTouch* tp = GetTouch(touchId < 0 ? currentTouchID : touchId);
    if (!tp) return;
    MouseOrTouch& t = *tp;
    MakeCurrent(&t);
    // A copy, so the click and the hover event go to the object pressed at the start even if a
    // handler changes the touch record.
    Ref<GameObject> pressed = t.pressed;
    if (pressed) {
        Notify(pressed, Event::Press, EventArgs{false});
        if (onPress) onPress(pressed, false);
    }
    if (t.dragStarted) {
        // The drag ends over the object it comes up on, so the dragged item sees its drop target.
        t.current = target;
        Notify(t.dragged, Event::DragEnd);
        if (target) Notify(target, Event::Drop, EventArgs{false, {}, t.dragged});
    } else if (pressed && target == pressed && t.totalDelta.magnitude() <= ClickThreshold()) {
        // Reached only when no drag started and the finger came up on the object it went down on,
        // within the click threshold.
        Notify(pressed, Event::Click);
        if (onClick) onClick(pressed);
    }
    if (pressed) Notify(pressed, Event::Hover, EventArgs{false});
    // Cleared after the handlers, which can still read the press from currentTouch. It must be
    // done before FallBackCurrent, which would otherwise find this touch still down and could
    // choose it again.
    t.isDown = false;
    t.pressed = {};
    t.dragged = {};
    FallBackCurrent();
}

void UICamera::Update() {
    int frame = Time().frameCount();
    // Input is shared by all cameras, so the first one to update in a frame handles it and the
    // others return; otherwise each touch would be handled once per camera.
    if (LastInputFrame() == frame) return;
    LastInputFrame() = frame;
    current = RefOf(this);
    // Every finger in finger order, each its own touch.
    for (const engine::Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: TouchDown(touch.fingerId, touch.position); break;
            case TouchPhase::Moved: TouchMove(touch.fingerId, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: TouchUp(touch.fingerId, touch.position); break;
            default: break;
        }
    }
    // The wheel scrolls what is under the mouse.
    if (float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0) {
        Vector3 m = Input::mousePosition();
        if (Raycast(Vector2(m.x, m.y)) && hoveredObject) Notify(hoveredObject, Event::Scroll, EventArgs{false, {}, {}, wheel});
    }
    // Typed text goes to the selected input; a line break (the return key) submits it.
    const std::string& typed = Input::inputString();
    if (typed.empty() || !Selected() || !Selected()->GetComponent<UIInput>()) return;
    // The text is split at line breaks: "ab\ncd" types ab, submits, then types cd and leaves it
    // unsubmitted. After a trailing break start equals the size, the last part is empty and
    // nothing more is typed.
    size_t start = 0;
    while (start <= typed.size()) {
        size_t nl = typed.find('\n', start);
        std::string_view part = std::string_view(typed).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!part.empty()) TypeText(part);
        if (nl == std::string::npos) break;
        SubmitInput();
        start = nl + 1;
    }
}

void UICamera::OnEnable() {
    Cameras().Add(this);
    // Each camera that is enabled sets the same static dispatcher, so scripted actions do not
    // depend on which camera came last.
    SetUiDispatcher(&Dispatcher());
}

// Only the camera leaves the list; the dispatcher set in OnEnable stays in place.
void UICamera::OnDisable() { Cameras().Remove(this); }
