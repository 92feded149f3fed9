/*
 * Makes a character's eyes blink at uneven intervals, in two variants: one shifts the main
 * texture's offset, the other swaps the whole texture. In both, Update watches a timer and calls
 * CloseEye, which shows the closed look and schedules OpenEye a moment later. The open flag and
 * the handle of the pending reopen keep the two steps paired. Disabling cancels the reopen, and
 * enabling shows the open eyes again.
 */
#include "world/entity/Blink.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/asset/Texture2D.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"

CORV_TYPE(Blink, engine::Behaviour, engine::Field("mat", &Blink::mat), engine::Field("tick", &Blink::tick),
          engine::Field("openoffset", &Blink::openoffset), engine::Field("closeoffset", &Blink::closeoffset));
// No material is listed here, unlike for Blink, because Start fetches it from the renderer.
CORV_TYPE(BlinkWithTexture, engine::Behaviour, engine::Field("openTexture", &BlinkWithTexture::openTexture),
          engine::Field("closeTexture", &BlinkWithTexture::closeTexture), engine::Field("tick", &BlinkWithTexture::tick));

namespace {
constexpr float kClosedSeconds = 0.1f;

// The screen shows a blinking face's eyes and the offset its material shows them with.
const int kDumpHook = engine::DumpHooks::Register<Blink>([](const Blink& b, engine::DumpWriter& w) {
    std::string line = std::string("blink eyes ") + (b.eyeopenstate ? "open" : "closed");
    // The offset is read back from the material, so the dump shows what is really applied; without
    // a material the line ends at the eye state.
    if (b.mat) {
        line += " offset " + engine::DumpWriter::Vec(b.mat->GetTextureOffset("_MainTex"));
    }
    w.Line(line);
});
}  // namespace

void Blink::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Blink__OnEnable_Void__Delegate", this);
    // The random share keeps faces enabled together from blinking in step: at time 10 with tick 3
    // and a random value of 0.5, the first blink is due after 13.5.
    timer = engine::Time().time() + tick + engine::Random::value();
    if (mat) mat->SetTextureOffset("_MainTex", openoffset);
    eyeopenstate = true;
}

void Blink::Update() {
    CORV_HOTFIX_HOOK(void, "__Blink__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    if (timer < now) {
        // Counted from now, not from the old due time, so a long frame causes one blink and not a
        // burst. With tick 3 and a random value of 0.5, a blink at 20 sets the next for 24.
        timer = now + tick + 2 * engine::Random::value();
        CloseEye();
    }
}

void Blink::CloseEye() {
    CORV_HOTFIX_HOOK(void, "__Blink__CloseEye_Void__Delegate", this);
    // Eyes already closed keep their running reopen; a second call neither extends it nor
    // schedules another.
    if (!eyeopenstate) return;
    if (reopen_) CancelInvoke(reopen_);
    if (mat) mat->SetTextureOffset("_MainTex", closeoffset);
    eyeopenstate = false;
    reopen_ = Invoke([this] { OpenEye(); }, kClosedSeconds);
}

void Blink::OpenEye() {
    CORV_HOTFIX_HOOK(void, "__Blink__OpenEye_Void__Delegate", this);
    // The scheduled call has run, so its handle is dropped before the early return and is not
    // cancelled later.
    reopen_ = {};
    if (eyeopenstate) return;
    if (mat) mat->SetTextureOffset("_MainTex", openoffset);
    eyeopenstate = true;
}

// The eyes may stay closed here; OnEnable puts the open offset and flag back.
void Blink::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Blink__OnDisable_Void__Delegate", this);
    if (reopen_) CancelInvoke(reopen_);
    reopen_ = {};
}

void BlinkWithTexture::Start() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__Start_Void__Delegate", this);
    // Without a skinned mesh renderer the material is not set here; the timer and flag still run,
    // and the texture changes are skipped while it is empty.
    if (engine::Ref<engine::SkinnedMeshRenderer> skin = GetComponent<engine::SkinnedMeshRenderer>()) mat = skin->material();
    started_ = true;
    ShowOpen();
}

void BlinkWithTexture::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__OnEnable_Void__Delegate", this);
    if (started_) ShowOpen();  // the first enable waits for Start's material
}

void BlinkWithTexture::ShowOpen() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__ShowOpen_Void__Delegate", this);
    // Every showing restarts the wait, so a re-enabled face does not blink at once on an old due
    // time.
    timer = engine::Time().time() + tick + engine::Random::value();
    if (mat) mat->SetMainTexture(openTexture);
    eyeopenstate = true;
}

void BlinkWithTexture::Update() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    if (timer < now) {
        timer = now + tick + 2 * engine::Random::value();
        CloseEye();
    }
}

void BlinkWithTexture::CloseEye() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__CloseEye_Void__Delegate", this);
    if (!eyeopenstate) return;
    if (reopen_) CancelInvoke(reopen_);
    if (mat) mat->SetMainTexture(closeTexture);
    eyeopenstate = false;
    // The closed time of 0.1 seconds runs inside the interval Update has just set, so it does not
    // delay the next blink.
    reopen_ = Invoke([this] { OpenEye(); }, kClosedSeconds);
}

void BlinkWithTexture::OpenEye() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__OpenEye_Void__Delegate", this);
    reopen_ = {};
    if (eyeopenstate) return;
    if (mat) mat->SetMainTexture(openTexture);
    eyeopenstate = true;
}

void BlinkWithTexture::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__BlinkWithTexture__OnDisable_Void__Delegate", this);
    if (reopen_) CancelInvoke(reopen_);
    reopen_ = {};
}
