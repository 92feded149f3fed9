/*
 * Sizes a UI tree so that activeHeight virtual pixels span two world units, and keeps a registry
 * of the enabled roots for list and Broadcast. The scale is worked out again each frame, so a
 * changed screen size or setting takes effect without a call from outside.
 */
#include "uikit/UIRoot.h"

#include <cmath>

#include "engine/io/Device.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIRefList.h"

using namespace engine;

CORV_TYPE(UIRoot, Behaviour, Field("scalingStyle", &UIRoot::scalingStyle), Field("manualWidth", &UIRoot::manualWidth),
          Field("manualHeight", &UIRoot::manualHeight), Field("minimumHeight", &UIRoot::minimumHeight),
          Field("maximumHeight", &UIRoot::maximumHeight), Field("fitWidth", &UIRoot::fitWidth),
          Field("fitHeight", &UIRoot::fitHeight));

namespace {
UIRefList<UIRoot>& Roots() {
    static UIRefList<UIRoot> r;
    return r;
}
}  // namespace

std::vector<Ref<UIRoot>> UIRoot::list() { return Roots().Alive(); }

int UIRoot::activeHeight() const {
    float sw = float(Device::ScreenWidth()), sh = float(Device::ScreenHeight());
    // Without a usable screen size the aspect below could not be computed.
    if (sw <= 0 || sh <= 0) return manualHeight;
    if (scalingStyle == Scaling::Flexible) {
        int h = int(sh);
        if (h < minimumHeight) return minimumHeight;
        if (h > maximumHeight) return maximumHeight;
        return h;
    }
    // For a 1280x720 design a 1024x768 screen has aspect 1.333, below 1.778, so fitting both gives
    // 1280 / 1.333 = 960; a wider screen keeps 720.
    float aspect = sw / sh;
    float design = float(manualWidth) / float(manualHeight);
    if (fitWidth && fitHeight) {
        // Whole design area visible: a narrower screen shows more height.
        if (aspect < design) return int(std::lround(float(manualWidth) / aspect));
        return manualHeight;
    }
    // Width alone decides, so a wide screen can go below manualHeight: 2560x1080 gives 540.
    if (fitWidth) return int(std::lround(float(manualWidth) / aspect));
    return manualHeight;
}

float UIRoot::pixelSizeAdjustment() const {
    float sh = float(Device::ScreenHeight());
    // An active height of 720 on a screen 1440 high gives 0.5.
    return sh > 0 ? float(activeHeight()) / sh : 1.0f;
}

float UIRoot::GetPixelSizeAdjustment(Ref<GameObject> go) {
    if (!go) return 1;
    auto r = go->GetComponentInParent<UIRoot>();
    return r ? r->pixelSizeAdjustment() : 1.0f;
}

void UIRoot::UpdateScale() {
    Transform& t = owner()->transformRef();
    float s = 2.0f / float(activeHeight());
    Vector3 ls = t.localScale();
    // The scale is written only when it differs, since this runs every frame.
    if (std::fabs(ls.x - s) > 1e-9f || std::fabs(ls.y - s) > 1e-9f || std::fabs(ls.z - s) > 1e-9f)
        t.SetLocalScale(Vector3(s, s, s));
}

void UIRoot::Broadcast(const char* method) {
    // list returns a copy, so a receiver that enables or disables a root does not disturb this
    // loop.
    for (auto& r : list()) BroadcastMessage(r->gameObject(), method, {}, SendMessageOptions::DontRequireReceiver);
}

void UIRoot::Awake() { UpdateScale(); }
void UIRoot::OnEnable() { Roots().Add(this); }
void UIRoot::OnDisable() { Roots().Remove(this); }
void UIRoot::Start() { UpdateScale(); }
void UIRoot::Update() { UpdateScale(); }
