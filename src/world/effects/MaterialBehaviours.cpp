/*
 * Changes how a template's meshes are drawn while it runs. The timed swap saves the renderer's
 * shared materials, sets an effect material beside or in place of them, counts the time in Update
 * and then puts the saved ones back. The dissolve test turns its integer switches into shader
 * properties. The remaining parts write a colour, a texture offset, sorting orders or active flags
 * from their fields, and skip references left empty.
 */
#include "world/effects/MaterialBehaviours.h"

#include "engine/Clock.h"
#include "engine/dump/GUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"

// The effects, colour writes and face switch are started by template bindings, sent messages and
// scripts, never by the client itself: each is a method by name.
CORV_TYPE(ChangeMaterial, engine::Behaviour, engine::Field("Materials", &ChangeMaterial::Materials),
          engine::Field("Duration", &ChangeMaterial::Duration), engine::Field("_isAdd", &ChangeMaterial::_isAdd),
          engine::Method("AddHitMaterialEff", &ChangeMaterial::AddHitMaterialEff),
          engine::Method("AddGlowMaterialEff", &ChangeMaterial::AddGlowMaterialEff),
          engine::Method("ReplaceMaterialEff", &ChangeMaterial::ReplaceMaterialEff),
          engine::Method("RefreshMaterialEff", &ChangeMaterial::RefreshMaterialEff),
          engine::Method("RestoreValue", &ChangeMaterial::RestoreValue),
          engine::Method("Reset", &ChangeMaterial::Reset));
CORV_TYPE(DissloveControl, engine::Behaviour, engine::Field("material", &DissloveControl::material),
          engine::Field("OpenLight", &DissloveControl::OpenLight),
          engine::Field("OpenOutLine", &DissloveControl::OpenOutLine),
          engine::Field("OpenDisslove", &DissloveControl::OpenDisslove));
CORV_STRUCT(colorChange, engine::Member("targetRender", &colorChange::targetRender),
            engine::Member("valueName", &colorChange::valueName), engine::Member("targetcolor", &colorChange::targetcolor));
CORV_TYPE(ChangeColor, engine::Behaviour, engine::Field("render", &ChangeColor::render),
          engine::Method("ChangeMeshColor", &ChangeColor::ChangeMeshColor),
          engine::Method("ChangeShaderColor", &ChangeColor::ChangeShaderColor));
CORV_TYPE(UVMove, engine::Behaviour, engine::Field("SpeedX", &UVMove::SpeedX), engine::Field("SpeedY", &UVMove::SpeedY),
          engine::Field("MoveSpeed", &UVMove::MoveSpeed));
CORV_TYPE(MeshSortlayerChanger, engine::Behaviour, engine::Field("allRenderers", &MeshSortlayerChanger::allRenderers),
          engine::Field("sortLayer", &MeshSortlayerChanger::sortLayer),
          engine::Field("increasing", &MeshSortlayerChanger::increasing));
CORV_TYPE(GuGuChangeFace, engine::Behaviour, engine::Field("NormalFace", &GuGuChangeFace::NormalFace),
          engine::Field("AngryFace", &GuGuChangeFace::AngryFace), engine::Field("CryFace", &GuGuChangeFace::CryFace),
          engine::Method("ChangeFace", &GuGuChangeFace::ChangeFace));

// ---- timed material swap ----

float ChangeMaterial::Now() {
    CORV_HOTFIX_HOOK(float, "__ChangeMaterial__Now_Single__Delegate", nullptr);
    return engine::Time().time();
}

// The playing state is set before the checks, so a call that finds no effect material or renderer
// still runs for Duration, and changeOver is still called at its end.
void ChangeMaterial::Start(bool add, eEffectShaderType type) {
    CORV_HOTFIX_HOOK(void, "__ChangeMaterial__Start_Boolean_Object_Void__Delegate", this, add, type);
    _isAdd = add;
    currShaderEffect = int(type);
    isPlaying = true;
    startTimeTick = Now();
    // Another effect may still be on. Undoing it first keeps its material out of the list saved
    // below, and this must happen before _render is looked up again, since the saved materials
    // belong to the renderer held until now.
    RestoreValue();
    const size_t k = size_t(type);
    // The enum value is the index: GlowEffect is 2 and takes the third entry. A list of two
    // entries gives null here instead of a read past its end.
    std::shared_ptr<engine::Material> effect = k < Materials.size() ? Materials[k] : nullptr;
    _render = gameObject()->GetComponent<engine::Renderer>();
    if (!effect || !_render || !_render->sharedMaterial()) return;
    _oldMat = _render->sharedMaterial();
    _oldMats = _render->sharedMaterials();
    effect->SetMainTexture(_oldMat->mainTexture());
    engine::MaterialList mats;
    if (_isAdd) {
        mats = _oldMats;
        mats.push_back(effect);
    } else {
        // The slot count stays the same: three old materials become the effect three times, where
        // the add branch makes four with the effect last.
        mats.assign(_oldMats.size(), effect);
    }
    _render->SetSharedMaterial(effect);
    _render->SetSharedMaterials(std::move(mats));
}

// A filled _oldMat means a swap is waiting to be undone. It is emptied at the end, so a second
// call does nothing and callers need not ask whether an effect is on.
void ChangeMaterial::RestoreValue() {
    CORV_HOTFIX_HOOK(void, "__ChangeMaterial__RestoreValue_Void__Delegate", this);
    if (!_oldMat || !_render) return;
    _render->SetSharedMaterial(_oldMat);
    _render->SetSharedMaterials(_oldMats);
    _oldMat.reset();
    _oldMats.clear();
}

void ChangeMaterial::Reset() {
    CORV_HOTFIX_HOOK(void, "__ChangeMaterial__Reset_Void__Delegate", this);
    isPlaying = false;
    currShaderEffect = -1;
    // The callback is moved out and the field emptied before the call, so it runs once and may
    // itself start an effect and store a new changeOver without that being wiped afterwards.
    std::function<void()> done = std::move(changeOver);
    changeOver = {};
    if (done) done();
}

void ChangeMaterial::Update() {
    CORV_HOTFIX_HOOK(void, "__ChangeMaterial__Update_Void__Delegate", this);
    if (!isPlaying) return;
    const float now = Now();
    // Restoring comes before Reset because changeOver may start the next effect, which a later
    // restore would take off again. This last frame reports no progress.
    if (now > startTimeTick + Duration) {
        RestoreValue();
        Reset();
        return;
    }
    // Progress does not pass 1, as later times took the branch above: started at 10 with a
    // Duration of 2, the time 10.5 gives 0.25. A Duration of zero reports 1 and avoids the
    // division.
    if (ActionUpDateMaterial) ActionUpDateMaterial(Duration > 0 ? (now - startTimeTick) / Duration : 1);
}

// ---- dissolve test ----

void DissloveControl::Start() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__Start_Void__Delegate", this);
    if (!material) return;
    material->SetInt("_OpenLight", OpenLight);
    material->SetInt("_OpenOutLine", OpenOutLine);
}

void DissloveControl::Update() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__Update_Void__Delegate", this);
    // A tenth of the elapsed seconds, so going from 0 to 1 takes ten seconds. It counts on in mode
    // 1 too; StepDisslove zeroes it before the next run.
    time1 += engine::Time().deltaTime() * 0.1f;
    if (!material) return;
    // Mode 0 lowers the amount from 1 and mode 2 raises it from 0: after four seconds they write
    // 0.6 and 0.4.
    if (OpenDisslove == 0) material->SetFloat("_DissloveAmount", 1 - time1);
    else if (OpenDisslove == 2) material->SetFloat("_DissloveAmount", time1);
}

void DissloveControl::ToggleLight() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__ToggleLight_Void__Delegate", this);
    OpenLight = reverseintTobool(OpenLight);
    if (material) material->SetInt("_OpenLight", OpenLight);
}

void DissloveControl::ToggleOutLine() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__ToggleOutLine_Void__Delegate", this);
    OpenOutLine = reverseintTobool(OpenOutLine);
    if (material) material->SetInt("_OpenOutLine", OpenOutLine);
}

void DissloveControl::StepDisslove() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__StepDisslove_Void__Delegate", this);
    time1 = 0;
    // The modes go round 1, 2, 0, 1. Mode 1 has its amount written once, here, because Update
    // leaves it alone.
    OpenDisslove = (OpenDisslove + 1) % 3;
    if (OpenDisslove == 1 && material) material->SetFloat("_DissloveAmount", 0);
}

// The artists' switches, drawn over the scene while the component runs.
void DissloveControl::OnGUI() {
    CORV_HOTFIX_HOOK(void, "__DissloveControl__OnGUI_Void__Delegate", this);
    if (engine::GUI::Button(engine::Rect(10, 10, 100, 50), "开关灯效")) ToggleLight();
    if (engine::GUI::Button(engine::Rect(10, 70, 100, 50), "开关轮廓特效")) ToggleOutLine();
    if (engine::GUI::Button(engine::Rect(10, 120, 100, 50), "切换消隐特效")) StepDisslove();
    engine::GUI::Label(engine::Rect(120, 10, 50, 50), std::to_string(OpenLight));
    engine::GUI::Label(engine::Rect(120, 70, 50, 50), std::to_string(OpenOutLine));
    engine::GUI::Label(engine::Rect(120, 120, 50, 50), std::to_string(OpenDisslove));
}

// ---- colours, scrolling, sorting, faces ----

void ChangeColor::ChangeMeshColor() {
    CORV_HOTFIX_HOOK(void, "__ChangeColor__ChangeMeshColor_Void__Delegate", this);
    engine::Ref<engine::MeshFilter> filter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter) return;
    std::shared_ptr<engine::Mesh> mesh = filter->mesh();
    if (!mesh) return;
    // The colour list must match the vertices one to one, so it is rebuilt at their count.
    mesh->colors.assign(mesh->vertices.size(), render.targetcolor);
}

void ChangeColor::ChangeShaderColor() {
    CORV_HOTFIX_HOOK(void, "__ChangeColor__ChangeShaderColor_Void__Delegate", this);
    if (!render.targetRender) return;
    for (const auto& m : render.targetRender->materials())
        if (m) m->SetColor(render.valueName, render.targetcolor);
}

void UVMove::Start() {
    CORV_HOTFIX_HOOK(void, "__UVMove__Start_Void__Delegate", this);
    if (engine::Ref<engine::Renderer> r = gameObject()->GetComponent<engine::Renderer>()) material = r->material();
}

void UVMove::Update() {
    CORV_HOTFIX_HOOK(void, "__UVMove__Update_Void__Delegate", this);
    if (!material) return;
    const float dt = engine::Time().deltaTime();
    // The offset is summed up, so a speed changed while running causes no jump. With SpeedX 0.5
    // and MoveSpeed 2, a frame of 0.02 seconds adds 0.02.
    deltX += SpeedX * dt * MoveSpeed;
    deltY += SpeedY * dt * MoveSpeed;
    material->SetTextureOffset("_MainTex", engine::Vector2(deltX, deltY));
}

void MeshSortlayerChanger::Start() {
    CORV_HOTFIX_HOOK(void, "__MeshSortlayerChanger__Start_Void__Delegate", this);
    for (const auto& r : allRenderers) {
        if (!r) continue;
        r->sortingOrder = sortLayer;
        // Empty entries use up no number: a renderer, a gap and a second renderer get 888 and 889.
        // The field itself is raised and ends one past the last order given.
        if (increasing) ++sortLayer;
    }
}

void GuGuChangeFace::ChangeFace(int faceType) {
    CORV_HOTFIX_HOOK(void, "__GuGuChangeFace__ChangeFace_Int32_Void__Delegate", this, faceType);
    // An unknown number leaves the present face on; without this check all three would be switched
    // off.
    if (faceType < 1 || faceType > 3) return;
    if (NormalFace) NormalFace->SetActive(faceType == 1);
    if (AngryFace) AngryFace->SetActive(faceType == 2);
    if (CryFace) CryFace->SetActive(faceType == 3);
}
