/*
 * Writes one text line for each active effect script into the world section of the screen dump.
 * Install registers Write, which then looks the components up by type each time it runs, skips
 * those that are null or inactive and reads their fields without changing them. Slow motion is the
 * exception: it is read through its single instance. The file keeps no state of its own beyond the
 * flag that stops a second registration.
 */
#include "world/effects/EffectsDump.h"

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/effects/EffectSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "hotfix/Hook.h"
#include "world/effects/DelayBehaviours.h"
#include "world/effects/ImageEffects.h"
#include "world/effects/SlowPlay.h"

namespace {

using engine::DumpWriter;

// How many of the camera's draws of its last render went through material.
std::string DrawsThrough(const engine::Component& c, const std::string& material) {
    engine::Ref<engine::Camera> cam = c.gameObject()->GetComponent<engine::Camera>();
    // Matches by name, so two materials of the same name are counted together. Without a camera on
    // the object the count stays 0.
    int n = 0;
    if (cam)
        for (const auto& b : cam->lastBlits())
            if (b.material == material) ++n;
    return std::to_string(n);
}

// The effect a strike belongs to: its settings' object, else its own.
std::string EffectOf(const DelayCollisionEnter& d) {
    return d.settings ? d.settings->gameObject()->name() : d.gameObject()->name();
}

void Write(DumpWriter& w) {
    for (const auto& d : engine::FindObjectsOfType<DelayCollisionEnter>()) {
        if (!d || !d->isActiveAndEnabled()) continue;
        // The line has three forms: waiting with the time passed and the delay, then hit or missed
        // once triggered. A strike still waiting is thus not mistaken for a miss.
        if (!d->isTriggered)
            w.Line("ground strike waiting " + DumpWriter::Num(d->passTime) + "/" + DumpWriter::Num(d->delayFuncTime) +
                   " in " + EffectOf(*d));
        else
            w.Line(std::string("ground strike ") + (d->reported ? "hit" : "missed") + " in " + EffectOf(*d));
    }
    // The material does not exist until the ripple's Start or its first image, so the fallback
    // repeats the name given there. The two strings must stay equal.
    for (const auto& e : engine::FindObjectsOfType<WaterEffests>()) {
        if (!e || !e->isActiveAndEnabled()) continue;
        w.Line("water ripple " + e->gameObject()->name() + " wave=" + DumpWriter::Num(e->CurWaveDis()) + " draws=" +
               DrawsThrough(*e, e->_Material ? e->_Material->name() : std::string("Water Material")));
    }
    // The 0 to 1 distance is the one worked out for the last filtered image, so it can lag behind
    // a focal point changed since.
    for (const auto& e : engine::FindObjectsOfType<MyDepthField>()) {
        if (!e || !e->isActiveAndEnabled()) continue;
        w.Line("depth of field " + e->gameObject()->name() + " focal=" + DumpWriter::Num(e->focalPoint) +
               " distance01=" + DumpWriter::Num(e->focalDistance01));
    }
    for (const auto& s : engine::FindObjectsOfType<PJShadow>()) {
        if (!s || !s->isActiveAndEnabled()) continue;
        std::string line = "projected shadow " + s->gameObject()->name();
        line += s->shadowTex ? " texture" : " no texture";
        // Comparing the texture itself, not just its presence, tells this shadow's texture from
        // another one set on the same material.
        if (s->curCam) line += " renders " + std::to_string(s->curCam->renderCount());
        // The material that projects it onto the ground, when it holds the texture.
        if (s->pj && s->pj->material && s->shadowTex && s->pj->material->GetRenderTexture("_ShadowTex") == s->shadowTex)
            line += " on " + s->pj->material->name();
        w.Line(line);
    }
    // Ground warnings are the effects that grow in over their life: where, how large, how far grown.
    for (const auto& g : engine::FindObjectsOfType<ScaleGameobject>()) {
        if (!g || !g->isActiveAndEnabled()) continue;
        const engine::Transform& t = *g->transform();
        // Height is left out of the position, while the scale is written for all three axes.
        const engine::Vector3 p = t.position(), s = t.localScale();
        std::string line = "ground warning " + g->gameObject()->name() + " at " + DumpWriter::Num(p.x) + "," +
                           DumpWriter::Num(p.z) + " scale " + DumpWriter::Num(s.x) + "," + DumpWriter::Num(s.y) + "," +
                           DumpWriter::Num(s.z);
        // The cap keeps the share at 1 once the timer has passed the end: 3 of 2 seconds gives 1.
        // A total of zero leaves the share out, as it would divide by zero.
        if (g->TotalTime > 0)
            line += " grown " + DumpWriter::Num(std::min(g->timer, g->TotalTime) / g->TotalTime);
        w.Line(line);
    }
    // An instance with nothing in its update list writes no line, so normal play stays silent
    // here.
    if (const SlowPlay* slow = SlowPlay::instance; slow && !slow->m_update.empty()) {
        std::string line = "slow motion time scale " + DumpWriter::Num(engine::Time().timeScale());
        if (slow->FollowCamera) line += " view " + DumpWriter::Num(slow->FollowCamera->fieldOfView);
        w.Line(line);
    }
    for (const auto& r : engine::FindObjectsOfType<Reflection>()) {
        if (!r || !r->isActiveAndEnabled()) continue;
        std::string line = "mirror " + r->gameObject()->name();
        // A texture without a material name after it means the mirror is set up but its material
        // has not been handed this texture, which RenderRefection does after drawing.
        line += r->tempRenderTex ? " texture" : " no texture";
        if (r->RefCamera) line += " renders " + std::to_string(r->RefCamera->renderCount());
        // The surface's material that draws it, once it holds the texture.
        if (r->RefMat && r->tempRenderTex && r->RefMat->GetRenderTexture("_RefTexture") == r->tempRenderTex)
            line += " on " + r->RefMat->name();
        w.Line(line);
    }
}

}  // namespace

void EffectsDump::Install() {
    CORV_HOTFIX_HOOK(void, "__EffectsDump__Install_Void__Delegate", nullptr);
    // Lasts as long as the process, and nothing here takes the section out again, so one call at
    // start-up is enough.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &Write);
}
