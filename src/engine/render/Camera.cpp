/*
 * Keeps a registry of live cameras, converts points between world, viewport and screen space, and
 * runs renders that call callbacks and record blits instead of drawing. The world conversions
 * share one view matrix and aspect, so an override of either reaches them all. Render puts the
 * camera on a stack, and Graphics::Blit gives its record to the camera on top, so a camera
 * rendered inside another's render collects its own blits.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/math/Mathf.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

CORV_TYPE(Camera, Behaviour, Field("fieldOfView", &Camera::fieldOfView), Field("nearClipPlane", &Camera::nearClipPlane),
          Field("farClipPlane", &Camera::farClipPlane), Field("orthographic", &Camera::orthographic),
          Field("orthographicSize", &Camera::orthographicSize), Field("depth", &Camera::depth),
          Field("cullingMask", &Camera::cullingMask), Field("clearFlags", &Camera::clearFlags),
          Field("backgroundColor", &Camera::backgroundColor), Field("rect", &Camera::rect),
          Field("depthTextureMode", &Camera::depthTextureMode), Field("allowMSAA", &Camera::allowMSAA),
          Field("allowHDR", &Camera::allowHDR), Field("layerCullSpherical", &Camera::layerCullSpherical));

namespace {
// Ids of all constructed cameras in order of creation, disabled ones included, so readers must
// filter. Being a function's static, the list exists before the first camera registers, whatever
// the order of static initialization.
std::vector<ObjectId>& Cameras() {
    static std::vector<ObjectId> ids;
    return ids;
}
}  // namespace

Camera::Camera() { Cameras().push_back(objectId()); }

Camera::~Camera() { std::erase(Cameras(), objectId()); }

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    for (ObjectId id : Cameras()) {
        Ref<Camera> c(id);
        if (c && c->isActiveAndEnabled()) out.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in order of creation.
    std::stable_sort(out.begin(), out.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    return out;
}

// Goes by order of creation, not by depth, when several cameras qualify.
Ref<Camera> Camera::main() {
    for (ObjectId id : Cameras()) {
        Ref<Camera> c(id);
        if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return {};
}

// With spherical culling the distance is straight, otherwise it is the depth along the view
// direction. A point 30 ahead and 40 aside is at 50 or at 30, so a limit of 40 keeps it only in
// the planar case. Planar depth is negative behind the camera, so such a point passes.
bool Camera::WithinCullDistance(int layer, Vector3 point) const {
    if (layer < 0 || layer >= 32) return false;
    float limit = layerCullDistances[size_t(layer)] > 0 ? layerCullDistances[size_t(layer)] : farClipPlane;
    const Transform& t = owner()->transformRef();
    float d = layerCullSpherical ? Vector3::Distance(point, t.position()) : Vector3::Dot(point - t.position(), t.forward());
    return d <= limit;
}

float Camera::pixelWidth() const { return float(Device::ScreenWidth()) * rect.width; }
float Camera::pixelHeight() const { return float(Device::ScreenHeight()) * rect.height; }

Rect Camera::pixelRect() const {
    float w = float(Device::ScreenWidth()), h = float(Device::ScreenHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

// An override of 0 or less counts as none. A viewport without height gives 1 rather than a
// division by zero.
float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    float h = pixelHeight();
    return h > 0 ? pixelWidth() / h : 1.0f;
}

// The transform enters with unit scale, so scaling the camera's object doesn't change the view.
// The flip turns a point 10 ahead into z = -10.
Matrix4x4 Camera::worldToCameraMatrix() const {
    if (hasViewOverride_) return viewOverride_;
    const Transform& t = owner()->transformRef();
    // Camera space looks down -z.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height: 5 at aspect 2 shows an area 20 wide and 10 high.
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Clip coordinates from -1 to 1 become 0 to 1, so the centre of the view is 0.5. The depth is
// taken from view space, before the divide, and its sign is turned to make it positive in front.
Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(p);
    Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1);
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return Vector3((clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

// Inverse of ViewportToScreenPoint, except that a viewport without width or height gives 0 on that
// axis.
Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // The point at distance v.z in front of the camera through the viewport point.
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    // Undoes the projection by hand. At 60 degrees and aspect 2, viewport (1, 0.5) at distance 10
    // gives x = 0.577 * 2 * 10 = 11.5, y = 0, z = -10. In orthographic mode x and y don't depend
    // on the distance.
    Vector3 view;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        view = Vector3(nx * w, ny * h, -v.z);
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        view = Vector3(nx * tanHalf * aspect() * v.z, ny * tanHalf * v.z, -v.z);
    }
    return worldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

// The ray starts on the near plane and points to the spot one unit deeper through the same
// viewport point; the incoming z is ignored. Orthographic rays therefore run parallel, perspective
// ones fan out.
Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearP = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    Vector3 farP = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane + 1));
    return Ray(nearP, farP - nearP);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace engine

// ---- rendering (state only) ----

namespace engine {

bool Camera::invertCulling = false;

namespace {
// Cameras rendering now, the innermost last. Each Render pushes once and pops on both its normal
// and its throwing way out.
std::vector<ObjectId>& RenderStack() {
    static std::vector<ObjectId> s;
    return s;
}
int& BlitsOutsideRender() {
    static int n = 0;
    return n;
}

// What one render works with, one set per depth of nested renders (a mirror renders its own
// camera inside another's), kept between frames so that a steady frame allocates nothing.
struct RenderScratch {
    std::vector<Component*> found;
    std::vector<Ref<Renderer>> receivers;
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<Ref<ImageEffect>> effects;
};

// The pool holds pointers so that a nested render may grow it without moving the set that an outer
// render still refers to.
RenderScratch& ScratchAt(size_t depth) {
    static std::vector<std::unique_ptr<RenderScratch>> pool;
    while (pool.size() <= depth) pool.push_back(std::make_unique<RenderScratch>());
    return *pool[depth];
}

// The renderers whose objects may hear OnWillRenderObject (active, with a behaviour), in the
// order of a walk of the scene.
void Receivers(RenderScratch& x) {
    // Collects raw pointers for the sort, then turns them into Refs, because the callbacks that
    // follow may destroy objects on the list.
    x.found.clear();
    for (Renderer* r : Renderer::All()) {
        const GameObject* go = r->owner();
        if (!go || !go->activeInHierarchy()) continue;
        for (const Component* c : go->components())
            if (c && c->isBehaviour()) {
                // One behaviour is enough; going on would list the renderer twice.
                x.found.push_back(r);
                break;
            }
    }
    detail::SortInSceneOrder(x.found);
    x.receivers.clear();
    for (Component* c : x.found) x.receivers.push_back(RefOf(static_cast<Renderer*>(c)));
}
}  // namespace

Ref<Camera> Camera::current() {
    return RenderStack().empty() ? Ref<Camera>() : Ref<Camera>(RenderStack().back());
}

// Runs in two stages, callbacks and then effects. Both run foreign code that may destroy this
// camera, so the Ref to itself is checked before members are touched again. A std::exception from
// a callback or effect is logged and the rest goes on; anything else unwinds through the outer
// handler, which restores the stack.
void Camera::Render() {
    if (rendering_) {
        LogErrorF("camera {} asked to render while it renders", owner()->name());
        return;
    }
    rendering_ = true;
    RenderStack().push_back(objectId());
    Ref<Camera> self = RefOf(this);
    // Old records move to the spare list, where RecordBlit picks them up and reuses their string
    // buffers.
    for (BlitRecord& b : lastBlits_) spareBlits_.push_back(std::move(b));
    lastBlits_.clear();
    ++renderCount_;
    // Taken after the push, so the outermost render uses depth 1 and one nested in it depth 2.
    RenderScratch& x = ScratchAt(RenderStack().size());
    try {
        // The objects about to be drawn hear it first (a mirror renders its own camera here).
        Receivers(x);
        for (auto& r : x.receivers) {
            // Looked up anew for each entry, since an earlier callback may have destroyed or
            // hidden the renderer.
            Renderer* rp = r.get();
            if (!rp || !rp->isVisible() || !SeesLayer(rp->owner()->layer())) continue;
            // The behaviours are copied first so that a callback may change the object's component
            // list during the loop.
            x.behaviours.clear();
            for (const Component* c : rp->owner()->components())
                if (c && c->isBehaviour()) x.behaviours.push_back(RefOf(static_cast<Behaviour*>(const_cast<Component*>(c))));
            for (auto& b : x.behaviours) {
                if (!b || !b->isActiveAndEnabled()) continue;
                try {
                    b->OnWillRenderObject();
                } catch (const std::exception& e) {
                    LogErrorF("OnWillRenderObject of {} on '{}' threw: {}", b->GetTypeName(), b->name(), e.what());
                }
                // Leaves the inner loop; the same check after it leaves the outer one.
                if (!self) break;
            }
            if (!self) break;
        }
        if (self) {
            std::vector<Ref<ImageEffect>>& effects = x.effects;
            effects.clear();
            for (const Component* c : owner()->components())
                if (auto* e = dynamic_cast<const ImageEffect*>(c); e && e->isActiveAndEnabled())
                    effects.push_back(RefOf(const_cast<ImageEffect*>(e)));
            int w = int(pixelWidth()), h = int(pixelHeight());
            // Without effects no frame is taken and nothing is blitted.
            std::shared_ptr<RenderTexture> frame = effects.empty() ? nullptr : RenderTexture::GetTemporary(w, h, 24);
            for (size_t i = 0; i < effects.size() && self; ++i) {
                bool last = i + 1 == effects.size();
                // With three effects the chain is frame to A, A to B, B to targetTexture; a null
                // target stands for the screen.
                std::shared_ptr<RenderTexture> next = last ? targetTexture : RenderTexture::GetTemporary(w, h, 0);
                if (ImageEffect* e = effects[i].get()) {
                    try {
                        e->OnRenderImage(frame, next);
                    } catch (const std::exception& ex) {
                        LogErrorF("OnRenderImage of {} on '{}' threw: {}", e->GetTypeName(), e->name(), ex.what());
                    }
                }
                // The input goes back once its effect is done. The last output is the target
                // itself, which the loop never releases.
                RenderTexture::ReleaseTemporary(frame);
                frame = next;
            }
        }
    } catch (...) {
        RenderStack().pop_back();
        rendering_ = false;
        throw;
    }
    RenderStack().pop_back();
    // A camera destroyed during its render has no flag left to reset.
    if (self) rendering_ = false;
}

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const std::shared_ptr<Material>& material, int pass) {
    // The names are copied into the record, so it doesn't depend on the textures or the material
    // living on. Without a current camera just a counter grows.
    if (Ref<Camera> cam = Camera::current())
        cam->RecordBlit(source ? std::string_view(source->name()) : std::string_view(),
                        destination ? std::string_view(destination->name()) : std::string_view("screen"),
                        material ? std::string_view(material->name()) : std::string_view(), pass);
    else
        ++BlitsOutsideRender();
}

int Graphics::blitsOutsideRender() { return BlitsOutsideRender(); }

void Camera::RecordBlit(std::string_view source, std::string_view destination, std::string_view material, int pass) {
    BlitRecord rec;
    if (!spareBlits_.empty()) {
        rec = std::move(spareBlits_.back());
        spareBlits_.pop_back();
    }
    // assign overwrites whatever a reused record held and keeps its capacity; every field must be
    // set here, or a value of the former render would show through.
    rec.source.assign(source);
    rec.destination.assign(destination);
    rec.material.assign(material);
    rec.pass = pass;
    lastBlits_.push_back(std::move(rec));
}

}  // namespace engine
