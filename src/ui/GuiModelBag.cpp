/*
 * Shows one character or monster model inside a UI panel, with its equipment parts, a shadow and
 * an optional effect, and keeps it drawn above that panel. A spawn call clears the previous model,
 * records the wanted styles, position and scale in the _show fields, and asks characterGene for
 * the base model. The load callback then stores the model, places it under modelParent, requests
 * the parts and adjusts render queues and clipping. Parts arrive through later callbacks that redo
 * the draw order. _showbaseModelID marks a model as shown or still loading, so it is set before
 * the request and zeroed on removal or failure.
 */
#include "ui/GuiModelBag.h"

#include <algorithm>
#include <climits>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "uikit/UICamera.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIPanel.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CharacterGene.h"

// A registered AutoUsePos value matters just for direct calls of the SpawnNuiModel overload that
// takes a style number. SpawnGuiCharModel and the overloads taking a table row overwrite it before
// they load anything.
CORV_TYPE(GuiModelBag, engine::Behaviour, engine::Field("UIModelType", &GuiModelBag::UIModelType),
          engine::Field("ModelClipPanel", &GuiModelBag::ModelClipPanel),
          engine::Field("UpdateRenderQueue", &GuiModelBag::UpdateRenderQueue),
          engine::Field("UpdateRenderQueueGap", &GuiModelBag::UpdateRenderQueueGap),
          engine::Field("AutoUsePos", &GuiModelBag::AutoUsePos),
          engine::Field("UIModelRenderType", &GuiModelBag::UIModelRenderType));

namespace {

// Layer given to the model, its shadow and its effect.
constexpr int kUiLayer = 23;

// Without the host callback the list is empty, so no style counts as a rod and the weapon is shown
// as it is.
bool IsFishRod(int style) {
    const std::vector<int> rods = PadHost::FishRodID ? PadHost::FishRodID() : std::vector<int>{};
    return std::find(rods.begin(), rods.end(), style) != rods.end();
}

// A rotation of 0 means the model faces the camera.
float FacingAngle(float r) { return r == 0 ? 180.0f : r; }

// Passing false leaves out renderers on inactive objects, so a model that is switched on later
// needs another pass. A null root gives an empty list, which callers can loop over without a
// check.
template <class R>
std::vector<engine::Ref<R>> ActiveRenderers(const engine::Ref<engine::Transform>& root) {
    return root ? root->gameObject()->GetComponentsInChildren<R>(false) : std::vector<engine::Ref<R>>{};
}

}  // namespace

GuiModelBag::GuiModelBag() = default;
GuiModelBag::~GuiModelBag() = default;

void GuiModelBag::Awake() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__Awake_Void__Delegate", this);
    // This value is both the offset above the panel's queue and the step between particle layers
    // in SetUpRenderQueue. With a panel queue of 3000, a material of a role shader lands on 3030
    // in the high mode and on 3001 otherwise.
    renderQueueValue = UIModelRenderType == eUIModelRenderType::RenderQueueHigh ? 30 : 1;
}

void GuiModelBag::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__OnEnable_Void__Delegate", this);
    // The idle value is written just to an active animator, so one that was hidden when the weapon
    // changed gets it here.
    SetWeaponIdleType();
}

void GuiModelBag::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__LateUpdate_Void__Delegate", this);
    if (!UpdateRenderQueue) return;
    // The timer counts frames and the check comes before the increment, so a gap of 2 gives two
    // counting frames and then one refresh, which is every third frame. A gap of 0 refreshes on
    // each frame.
    if (curUpdateRenderQueueTimer >= UpdateRenderQueueGap) {
        curUpdateRenderQueueTimer = 0;
        SetUpRenderQueue(true);
    } else {
        ++curUpdateRenderQueueTimer;
    }
}

void GuiModelBag::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__OnDestroy_Void__Delegate", this);
    // Must run before characterGene is released, because the parts and the base model are removed
    // through it.
    DestroyOld();
    DestroyUIEffect();
    characterGene.reset();
}

// Called by the spawn methods on first use rather than in Awake. Until then modelParent may be
// null, which is why the methods that walk the model's hierarchy test it first.
void GuiModelBag::InitGuiModelBag() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__InitGuiModelBag_Void__Delegate", this);
    characterGene = std::make_shared<CharacterGene>(
        UIModelType == eUIModelType::PanelClip ? eObjectType::QorxHead : eObjectType::QorxModel, nullptr);
    modelParent = transform();
}

// ---------------------------------------------------------------- spawning

bool GuiModelBag::CheckNeedRespawnModel(int job, int sex) {
    CORV_HOTFIX_HOOK(bool, "__GuiModelBag__CheckNeedRespawnModel_Int32_Int32_Boolean__Delegate", this, job, sex);
    const int id = CharacterGene::GetModelByJobAndSex(job, sex);
    if (_showbaseModelID != 0 && _showbaseModelID == id) return false;
    DestroyOld();
    return true;
}

void GuiModelBag::SpawnGuiCharModel(const ModelEquipInfo& equipinfo, float scale, Action doneAction, float modelPosx,
                                    float modelPosy) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SpawnGuiCharModel_ModelEquipInfo_Single_Action_Single_Single_Void__Delegate",
                     this, equipinfo, scale, doneAction, modelPosx, modelPosy);
    AutoUsePos = true;
    if (!characterGene) InitGuiModelBag();
    // Must come before the _show fields are assigned. Tearing down the old model removes its parts
    // by the style numbers still held in those fields, and it resets the shadow style, which would
    // wipe a value stored earlier.
    const bool respawn = CheckNeedRespawnModel(equipinfo.Job, equipinfo.Sex);
    _showScale = scale;
    _showLocalPosX = modelPosx;
    _showLocalPosY = modelPosy;
    // A fishing rod is treated as an empty right hand: it is not attached, and it does not count
    // as a weapon for the idle pose.
    const int weapon = IsFishRod(equipinfo.RightWeaponStyle) ? 0 : equipinfo.RightWeaponStyle;
    // Same base model, so just the differences are applied. If that model is still loading, the
    // Change methods attach nothing but do store the new styles, and LoadCharBaseModelSuccess
    // reads them when it arrives. In that case doneAction runs before the model is visible.
    if (!respawn) {
        ModelInitialed();
        ChangeCloth(equipinfo.ClothStyle);
        ChangeWeapon(weapon);
        ChangeWing(equipinfo.WingsStyle);
        ChangeShield(equipinfo.LeftWeaponStyle);
        ChangeToufa(equipinfo.ToufaStyle);
        ChangeTail(equipinfo.TailStyle);
        ChangeGlove(equipinfo.GloveStyle);
        ChangeWarSoul(equipinfo.WarSoul);
        if (_showShadowStyle != 0) StandardShadow();
        if (doneAction) doneAction();
        SetWeaponIdleType();
        return;
    }
    _showClothStyle = equipinfo.ClothStyle;
    _showShadowStyle = float(equipinfo.Shadow);
    _showWeaponStyle = weapon;
    _showWingsStyle = equipinfo.WingsStyle;
    _showDunStyle = equipinfo.LeftWeaponStyle;
    _showToufaStyle = equipinfo.ToufaStyle;
    _showTailStyle = equipinfo.TailStyle;
    _showGloveStyle = equipinfo.GloveStyle;
    _showWarSoule = equipinfo.WarSoul;
    // Set before the request, so that a second spawn of the same model during loading is
    // recognised and does not start another load.
    _showbaseModelID = CharacterGene::GetModelByJobAndSex(equipinfo.Job, equipinfo.Sex);
    engine::Ref<GuiModelBag> self(this);
    const int id = _showbaseModelID;
    characterGene->CreateBaseModel(
        _showbaseModelID, true, modelParent,
        [self, doneAction, id](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bp) {
            GuiModelBag* bag = self.get();
            // The load may finish after the bag is gone, so the callback reaches it through self
            // and gives up when that is empty. On failure doneAction is not called.
            if (!bag) return;
            if (!ok) {
                bag->OnBaseModelFailed(id);
                return;
            }
            bag->SetWeaponIdleType();
            bag->LoadCharBaseModelSuccess(guid, go, bp);
            if (doneAction) doneAction();
        });
}

// The id guards against late answers. If model 5 was requested and then replaced by model 7, a
// failure of 5 finds 7 in the field and leaves it alone.
void GuiModelBag::OnBaseModelFailed(int modelId) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__OnBaseModelFailed_Int32_Void__Delegate", this, modelId);
    // Back to empty (the loader has logged why): the bag does not claim a model that will never
    // arrive, and the next spawn of that model tries again.
    if (_showbaseModelID != modelId || BaseModel) return;
    _showbaseModelID = 0;
}

// Second half of SpawnGuiCharModel, run when the base model is there. It reads the styles from the
// fields instead of taking them as arguments, so changes made during loading are included.
void GuiModelBag::LoadCharBaseModelSuccess(int guid, engine::Ref<engine::GameObject> go, const std::string& bindpoint) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__LoadCharBaseModelSuccess_Int32_GameObject_String_Void__Delegate", this, guid,
                     go, bindpoint);
    modelGuid = guid;
    modelBindPoint = bindpoint;
    BaseModel = go;
    // Places the model under modelParent before it is switched on below. It returns early for a
    // null model, so the check can follow it.
    ModelInitialed();
    if (!BaseModel) return;
    // The search includes inactive children, and it disables the first collider found, not the
    // whole set.
    if (engine::Ref<engine::Collider> c = BaseModel->GetComponentInChildren<engine::Collider>(true)) c->SetEnabled(false);
    BaseModel->SetActive(true);
    // Drag rotation is added for the Normal type alone; a panel-clipped model does not get it.
    if (UIModelType == eUIModelType::Normal) BaseModel->AddComponent<UIDragRotation>();
    engine::Ref<GuiModelBag> self(this);
    // A part brings its own renderers with their own queues, so the draw order and clipping are
    // redone after each successful load.
    auto onPart = [self](bool ok, int, engine::Ref<engine::GameObject>, const std::string&) {
        if (ok)
            if (GuiModelBag* bag = self.get()) bag->ProcessUIModelShow();
    };
    // Style 0 means the slot is empty and nothing is requested for it.
    for (int style : {_showClothStyle, _showWeaponStyle, _showWingsStyle, _showDunStyle, _showToufaStyle,
                      _showTailStyle, _showGloveStyle, _showWarSoule})
        if (style != 0) characterGene->ChangeModelPart(style, true, onPart, false);
    if (_showShadowStyle != 0) StandardShadow();
    const bool anyPart = _showClothStyle || _showWeaponStyle || _showWingsStyle || _showDunStyle || _showToufaStyle ||
                         _showTailStyle || _showGloveStyle;
    // With none of these parts requested, there may be no later callback to fix the draw order.
    // ModelInitialed ran before SetActive, and ActiveRenderers skips inactive objects, so the
    // order is set again now that the model is on.
    if (!anyPart) ProcessUIModelShow();
}

// Shows a single model by its table id, without equipment parts. AutoUsePos is not touched here,
// so the caller's setting decides whether position, scale and rotation are applied. If loading
// fails, neither callBack nor doneaction runs.
void GuiModelBag::SpawnNuiModel(engine::Ref<engine::Transform> parent, int style_, float scale, float rotate,
                                Action doneaction, float modelPosx, float modelPosy, ModelLoaded callBack) {
    CORV_HOTFIX_HOOK(
        void, "__GuiModelBag__SpawnNuiModel_Transform_Int32_Single_Single_Action_Single_Single_Action_Void__Delegate",
        this, parent, style_, scale, rotate, doneaction, modelPosx, modelPosy, callBack);
    if (!characterGene) InitGuiModelBag();
    // The new scale, rotation and position are ignored in this branch. While the model is still
    // loading there may be no child to hand over; callBack is then skipped but doneaction still
    // runs.
    if (style_ == _showbaseModelID) {
        // Shown or loading already: hand over what is there.
        if (callBack && parent && parent->childCount() > 0) callBack(modelGuid, parent->GetChild(0)->gameObject(), modelBindPoint);
        if (doneaction) doneaction();
        return;
    }
    // Has to precede the assignments below, since it resets _showbaseModelID to 0.
    DestroyOld();
    _showScale = scale;
    _showRotate = rotate;
    _showLocalPosX = modelPosx;
    _showLocalPosY = modelPosy;
    _showbaseModelID = style_;
    engine::Ref<GuiModelBag> self(this);
    characterGene->CreateBaseModel(
        style_, true, modelParent,
        [self, doneaction, callBack, style_](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                             const std::string& bp) {
            GuiModelBag* bag = self.get();
            if (!bag) return;
            if (!ok) {
                bag->OnBaseModelFailed(style_);
                return;
            }
            // These fields are filled first because ModelInitialed works on BaseModel and returns
            // at once while it is null.
            bag->modelGuid = guid;
            bag->modelBindPoint = bp;
            bag->BaseModel = go;
            bag->ModelInitialed();
            bag->ProcessUIModelShow();
            if (callBack) callBack(guid, go, bp);
            if (doneaction) doneaction();
        });
}

// A scale below 1 means "use the table": 0 takes UISCALE, while 3 gives 3.0. Despite their names,
// BOSS_WITDH and BOSS_HEIGHT are passed as the model's x and y position, not as a size.
void GuiModelBag::SpawnNuiModel(const T_base_modelshow& data, int scale, Action action) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SpawnNuiModel_T_base_modelshow_Int32_Action_Void__Delegate", this, &data,
                     scale, action);
    AutoUsePos = true;
    const float s = scale < 1 ? float(data.UISCALE) : float(scale);
    SpawnNuiModel(transform(), data.ID, s, float(data.BOSS_ROT), std::move(action), float(data.BOSS_WITDH),
                  float(data.BOSS_HEIGHT), {});
}

// With autoUsePos false the model keeps the position, scale and rotation it was loaded with, and
// the table values are stored but not applied. The action receives the guid, the object and the
// bind point.
void GuiModelBag::SpawnNuiModel(const T_base_modelshow& data, bool autoUsePos, ModelLoaded action) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SpawnNuiModel_T_base_modelshow_Boolean_Action_Void__Delegate", this, &data,
                     autoUsePos, action);
    AutoUsePos = autoUsePos;
    SpawnNuiModel(transform(), data.ID, float(data.UISCALE), float(data.BOSS_ROT), {}, float(data.BOSS_WITDH),
                  float(data.BOSS_HEIGHT), std::move(action));
}

void GuiModelBag::SpawnNuiModel(engine::Ref<engine::Transform> parent, const T_base_modelshow& data) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SpawnNuiModel_Transform_T_base_modelshow_Void__Delegate", this, parent,
                     &data);
    AutoUsePos = true;
    SpawnNuiModel(transform(), data.ID, float(data.UISCALE), float(data.BOSS_ROT), {}, float(data.BOSS_WITDH),
                  float(data.BOSS_HEIGHT), {});
}

// Attaches and places the current model. It runs after a load and also when the same character is
// spawned again, which is how a new scale or position reaches a model that is already shown.
void GuiModelBag::ModelInitialed() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ModelInitialed_Void__Delegate", this);
    if (!BaseModel) return;
    engine::Transform& t = BaseModel->transformRef();
    t.SetParent(modelParent, false);
    if (AutoUsePos) {
        t.SetLocalPosition({_showLocalPosX, _showLocalPosY, 150});
        t.SetLocalScale(engine::Vector3{1, 1, 1} * _showScale);
        // A stored rotation of 0 becomes 180 degrees, while 90 stays 90.
        t.SetLocalEulerAngles({0, FacingAngle(_showRotate), 0});
    }
    BaseModel->SetLayerRecursively(kUiLayer);
    ProcessUIModelShow();
}

// ---------------------------------------------------------------- parts

void GuiModelBag::ChangeEquip(int current, int newstyle, bool isqorx) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeEquip_Int32_Int32_Boolean_Void__Delegate", this, current, newstyle,
                     isqorx);
    if (!BaseModel || !characterGene || current == newstyle) return;
    if (current != 0) characterGene->RemoveModelPart(current);
    engine::Ref<GuiModelBag> self(this);
    characterGene->ChangeModelPart(
        newstyle, isqorx,
        [self](bool ok, int, engine::Ref<engine::GameObject>, const std::string&) {
            if (ok)
                if (GuiModelBag* bag = self.get()) bag->ProcessUIModelShow();
        },
        false);
}

// The old style must be passed to ChangeEquip before the field is overwritten, or the two would
// compare equal and no swap would happen. The other Change methods follow the same order.
void GuiModelBag::ChangeCloth(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeCloth_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showClothStyle, style_, true);
    _showClothStyle = style_;
}

void GuiModelBag::ChangeWeapon(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeWeapon_Int32_Void__Delegate", this, style_);
    if (IsFishRod(style_)) style_ = 0;
    ChangeEquip(_showWeaponStyle, style_, true);
    _showWeaponStyle = style_;
    // Either hand is enough for the armed pose. Taking off the weapon (style 0) while a shield
    // with style 12 is worn still gives the armed idle.
    SetWeaponIdleType(style_ != 0 || _showDunStyle != 0);
}

void GuiModelBag::ChangeWing(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeWing_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showWingsStyle, style_, true);
    _showWingsStyle = style_;
}

void GuiModelBag::ChangeShield(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeShield_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showDunStyle, style_, true);
    _showDunStyle = style_;
    // Mirror of ChangeWeapon: removing the shield keeps the armed pose as long as a weapon style
    // is set.
    SetWeaponIdleType(style_ != 0 || _showWeaponStyle != 0);
}

void GuiModelBag::ChangeToufa(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeToufa_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showToufaStyle, style_, true);
    _showToufaStyle = style_;
}

void GuiModelBag::ChangeTail(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeTail_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showTailStyle, style_, true);
    _showTailStyle = style_;
}

void GuiModelBag::ChangeGlove(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeGlove_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showGloveStyle, style_, true);
    _showGloveStyle = style_;
}

void GuiModelBag::ChangeWarSoul(int style_) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ChangeWarSoul_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showWarSoule, style_, true);
    _showWarSoule = style_;
}

// Without the host callback the style is 0, which takes off the glove now worn.
void GuiModelBag::UpdateGlove() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__UpdateGlove_Void__Delegate", this);
    ChangeGlove(PadHost::EquipGloveModelID ? PadHost::EquipGloveModelID() : 0);
}

void GuiModelBag::SetWeaponIdleType() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SetWeaponIdleType_Void__Delegate", this);
    SetWeaponIdleType(_showWeaponStyle != 0 || _showDunStyle != 0);
}

// Sets the animator's IdleType to 1 for armed and 0 for unarmed.
void GuiModelBag::SetWeaponIdleType(bool isHasWeapon) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SetWeaponIdleType_Boolean_Void__Delegate", this, isHasWeapon);
    if (!modelParent) return;
    engine::Ref<engine::Animator> a = modelParent->gameObject()->GetComponentInChildren<engine::Animator>(true);
    // The search also finds inactive animators, but the value is written just to an active,
    // enabled one. OnEnable and ShowBaseModel therefore repeat the call after the object is
    // switched on.
    if (a && a->isActiveAndEnabled()) a->SetFloat("IdleType", isHasWeapon ? 1.0f : 0.0f);
}

// ---------------------------------------------------------------- shadow and effect

void GuiModelBag::CreateShadow(float radius, int rot, int posy, int anglexy, int anglez) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__CreateShadow_Single_Int32_Int32_Int32_Int32_Void__Delegate", this, radius,
                     rot, posy, anglexy, anglez);
    _showShadowStyle = radius;
    // A non-zero guid means a shadow exists or has been requested, so repeated calls do not stack
    // a second one. The style above is stored even then.
    if (_showShadowGuid != 0 || !PadHost::CreateShadow || !modelParent) return;
    _showShadowGuid = PadHost::CreateShadow(
        modelParent->gameObject(), radius, [rot, posy, anglexy, anglez](int, engine::Ref<engine::GameObject> go) {
            if (!go) return;
            go->SetLayer(kUiLayer);
            engine::Transform& t = go->transformRef();
            t.SetLocalEulerAngles({float(rot), 0, 0});
            t.SetLocalScale({float(anglexy), float(anglexy), float(anglez)});
            engine::Vector3 p = t.localPosition();
            // The height is relative to where the shadow was created, shifted down by 40. Starting
            // at y 0, a posy of 25 ends at -15.
            t.SetLocalPosition({p.x, p.y + float(posy) - 40, p.z});
        });
}

void GuiModelBag::StandardShadow() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__StandardShadow_Void__Delegate", this);
    // The shadow follows the model's y offset, cut to a whole number.
    CreateShadow(_showShadowStyle, 45, int(_showLocalPosY), 350, 150);
}

// Without a shadow guid this returns early and leaves the stored shadow style as it is; DestoryAll
// clears the style in either case.
void GuiModelBag::RemoveShadow() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__RemoveShadow_Void__Delegate", this);
    if (_showShadowGuid == 0) return;
    if (PadHost::DestroyEffect) PadHost::DestroyEffect(_showShadowGuid);
    _showShadowStyle = 0;
    _showShadowGuid = 0;
}

// Zeroing the guid makes a repeated call harmless, which matters because OnDestroy reaches this
// both through DestroyOld and directly.
void GuiModelBag::DestroyUIEffect() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__DestroyUIEffect_Void__Delegate", this);
    if (guiParticleGuid == 0) return;
    if (PadHost::DestroyEffect) PadHost::DestroyEffect(guiParticleGuid);
    guiParticleGuid = 0;
}

void GuiModelBag::LoadRoleEffectNoBc(int style) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__LoadRoleEffectNoBc_Int32_Void__Delegate", this, style);
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = table ? table->dic.Get(style) : nullptr;
    // An unknown style stops here, before the current effect is destroyed, so a bad number leaves
    // the display unchanged.
    if (!row) return;
    DestroyUIEffect();
    // Kept in fields because the spawn callback reads them through the bag when the effect
    // arrives.
    particleScale = float(row->UISCALE);
    particleRotate = float(row->BOSS_ROT);
    particlePosX = float(row->BOSS_WITDH);
    particlePosY = float(row->BOSS_HEIGHT);
    _showWarSoule = style;
    if (!PadHost::SpawnUIEffect) return;
    engine::Ref<GuiModelBag> self(this);
    guiParticleGuid = PadHost::SpawnUIEffect(row->UIRESNAME, modelParent, [self](int, engine::Ref<engine::GameObject> go) {
        GuiModelBag* bag = self.get();
        if (!go || !bag) return;
        engine::Transform& t = go->transformRef();
        t.SetLocalScale(engine::Vector3{1, 1, 1} * bag->particleScale);
        t.SetLocalEulerAngles({0, FacingAngle(bag->particleRotate), 0});
        t.SetLocalPosition({bag->particlePosX, 0, bag->particlePosY});
        go->SetActive(true);
        go->SetLayerRecursively(kUiLayer, "ModelEffect", kUiLayer);
    });
}

// ---------------------------------------------------------------- draw order

void GuiModelBag::ProcessUIModelShow() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ProcessUIModelShow_Void__Delegate", this);
    SetUpRenderQueue(false);
    if (UIModelType == eUIModelType::PanelClip) UpdateShaderClip();
}

// The answer is inverted: true means no parent panel was found. The panel is looked up once and
// then reused.
bool GuiModelBag::GetCacheParentPanel() {
    CORV_HOTFIX_HOOK(bool, "__GuiModelBag__GetCacheParentPanel_Boolean__Delegate", this);
    if (!cacheParentPanel && modelParent) cacheParentPanel = modelParent->gameObject()->GetComponentInParent<UIPanel>();
    return !cacheParentPanel;
}

// Compares against cacheParentPanel, so GetCacheParentPanel has to run first, as it does in
// SetUpRenderQueue.
bool GuiModelBag::GetLastDrawCall(std::shared_ptr<UIDrawCall>& drawCall) const {
    CORV_HOTFIX_HOOK(bool, "__GuiModelBag__GetLastDrawCall_UIDrawCall_Boolean__Delegate", this, drawCall);
    // The last active draw call of the panel; true when it has none, as GetCacheParentPanel
    // answers true without a panel.
    drawCall.reset();
    // There is no break on a match: a later entry replaces an earlier one, so the last in list
    // order wins.
    for (const auto& dc : UIDrawCall::activeList())
        if (dc && dc->panel == cacheParentPanel) drawCall = dc;
    return !drawCall;
}

// Without the host callback the answer is false, and the materials are then shifted by the
// relative rule in SetUpRenderQueue.
bool GuiModelBag::IsGameShader(int instanceID) const {
    CORV_HOTFIX_HOOK(bool, "__GuiModelBag__IsGameShader_Int32_Boolean__Delegate", const_cast<GuiModelBag*>(this),
                     instanceID);
    if (!PadHost::RoleShaderInstanceIds) return false;
    const std::vector<int> ids = PadHost::RoleShaderInstanceIds();
    return std::find(ids.begin(), ids.end(), instanceID) != ids.end();
}

// Moves the model's materials to render queues just above the panel's last draw call. LateUpdate
// passes true to skip the work while that queue is unchanged; ProcessUIModelShow passes false to
// force it.
void GuiModelBag::SetUpRenderQueue(bool update) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SetUpRenderQueue_Boolean_Void__Delegate", this, update);
    if (!modelParent || !modelParent->gameObject()->activeSelf()) return;
    if (GetCacheParentPanel()) return;
    std::shared_ptr<UIDrawCall> drawCall;
    // Returning before lastSetRenderQueue is stored lets a later update try again once the panel
    // has a draw call.
    if (GetLastDrawCall(drawCall)) return;
    const int q = drawCall->renderQueue;
    const int sorting = cacheParentPanel->sortingOrder();
    if (update && q == lastSetRenderQueue) return;
    lastSetRenderQueue = q;

    auto body = [&](engine::Renderer& r) {
        r.sortingOrder = sorting;
        const auto& mats = r.sharedMaterials();
        std::shared_ptr<engine::Material> first = mats.empty() ? nullptr : mats.front();
        // The first material decides for the whole renderer: if it uses one of the host's role
        // shaders, the renderer's materials all go to the same queue.
        if (first && first->shader() && IsGameShader(first->shader()->GetInstanceID())) {
            for (const auto& m : mats)
                if (m) m->SetRenderQueue(q + renderQueueValue);
            return;
        }
        // Keep the materials' own order: the lowest lands just above the panel.
        int lowest = INT_MAX;
        for (const auto& m : mats)
            if (m) lowest = std::min(lowest, m->renderQueue());
        if (lowest == INT_MAX) return;
        // With materials at 3000 and 3010, a panel queue of 3100 and an offset of 30, the results
        // are 3130 and 3140. Running it again gives the same numbers, because the lowest is then
        // 3130 and the shift cancels out.
        for (const auto& m : mats)
            if (m) m->SetRenderQueue(m->renderQueue() + (q - lowest) + renderQueueValue);
    };
    for (const auto& r : ActiveRenderers<engine::SkinnedMeshRenderer>(modelParent)) body(*r);
    for (const auto& r : ActiveRenderers<engine::MeshRenderer>(modelParent)) body(*r);

    // Scratch list, filled and emptied within one call. Unlike the meshes above, particle
    // renderers are collected even when inactive, so effects switched on later already have their
    // queue.
    ResetSortList.clear();
    for (const auto& r : modelParent->gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        r->sortingOrder = sorting;
        for (const auto& m : r->sharedMaterials()) {
            if (!m) continue;
            // The queue is recorded before it is overwritten, because the sorting below depends on
            // the old value.
            ResetSortList.emplace_back(m, m->renderQueue());
            m->SetRenderQueue(q + renderQueueValue);
        }
    }
    if (ResetSortList.empty()) return;
    // A stable sort keeps materials with equal queues in the order they were collected.
    std::stable_sort(ResetSortList.begin(), ResetSortList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    int given = q + 1;
    ResetSortList[0].first->SetRenderQueue(given);
    for (size_t i = 1; i < ResetSortList.size(); ++i) {
        // The queue rises just where the old one did, so equal layers stay together and the size
        // of old gaps is dropped. For old queues 3000, 3000, 3005 and 3100, with q at 3100 and a
        // step of 30, the new ones are 3101, 3101, 3131 and 3161.
        if (ResetSortList[i].second > ResetSortList[i - 1].second) given += renderQueueValue;
        ResetSortList[i].first->SetRenderQueue(given);
    }
    ResetSortList.clear();
}

// Passes the clip panel's rectangle to the model's materials as _ClipRange. It is computed when a
// model or part arrives, not by LateUpdate, so a panel that moves afterwards needs another call.
void GuiModelBag::UpdateShaderClip() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__UpdateShaderClip_Void__Delegate", this);
    UIPanel* clip = ModelClipPanel.get();
    if (!BaseModel || !clip || !clip->hasClipping() || !modelParent) return;
    engine::Ref<UICamera> uiCamera = UICamera::FindCameraForLayer(gameObject()->layer());
    engine::Ref<engine::Camera> cam = uiCamera ? uiCamera->cachedCamera() : engine::Camera::main();
    if (!cam) return;
    const auto corners = clip->worldCorners();
    const engine::Vector3 bl = cam->WorldToViewportPoint(corners[0]);
    const engine::Vector3 tr = cam->WorldToViewportPoint(corners[2]);
    // Viewport coordinates run from 0 to 1 and are stretched to -1 to 1: a panel spanning 0.25 to
    // 0.75 gives -0.5 to 0.5.
    const engine::Vector4 v{bl.x * 2 - 1, bl.y * 2 - 1, tr.x * 2 - 1, tr.y * 2 - 1};
    for (const auto& r : modelParent->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& m : r->sharedMaterials())
            if (m) m->SetVector("_ClipRange", v);
}

// ---------------------------------------------------------------- grey mode

void GuiModelBag::SaveColor() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SaveColor_Void__Delegate", this);
    if (!modelParent || !modelParent->gameObject()->activeInHierarchy()) return;
    auto save = [](auto renderers, std::map<int, engine::Color>& into) {
        // Colours already saved are kept. Without this, a second switch to grey would record the
        // grey as the original colour and the real one would be lost.
        if (!into.empty()) return;
        for (size_t i = 0; i < renderers.size(); ++i) {
            const auto& mats = renderers[i]->sharedMaterials();
            for (size_t j = 0; j < mats.size(); ++j)
                if (mats[j]) into[int(j + i * mats.size())] = mats[j]->color();
        }
    };
    save(ActiveRenderers<engine::SkinnedMeshRenderer>(modelParent), OldSmrColor);
    save(ActiveRenderers<engine::MeshRenderer>(modelParent), OldMrColor);
}

void GuiModelBag::SetModeGray(bool isGray) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SetModeGray_Boolean_Void__Delegate", this, isGray);
    // The colours have to be saved before the loop below paints over them.
    if (isGray) SaveColor();
    if (!modelParent || !modelParent->gameObject()->activeInHierarchy() || modelParent->childCount() == 0) return;
    auto apply = [&](auto renderers, const std::map<int, engine::Color>& saved) {
        for (size_t i = 0; i < renderers.size(); ++i) {
            const auto& mats = renderers[i]->sharedMaterials();
            for (size_t j = 0; j < mats.size(); ++j) {
                if (!mats[j]) continue;
                // When grey mode ends, a material with no saved colour is left as it is.
                if (isGray) {
                    mats[j]->SetColor(GrayColor);
                } else if (auto it = saved.find(int(j + i * mats.size())); it != saved.end()) {
                    mats[j]->SetColor(it->second);
                }
            }
        }
    };
    apply(ActiveRenderers<engine::SkinnedMeshRenderer>(modelParent), OldSmrColor);
    apply(ActiveRenderers<engine::MeshRenderer>(modelParent), OldMrColor);
}

// ---------------------------------------------------------------- model node

void GuiModelBag::ShowBaseModel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ShowBaseModel_Boolean_Void__Delegate", this, isShow);
    if (!BaseModel) return;
    BaseModel->SetActive(isShow);
    // Comes after SetActive, because the idle value is written just to an active animator.
    SetWeaponIdleType();
}

// Collects the active animators again on each call, as the model may have changed, and sends the
// action to the first of them.
void GuiModelBag::ShowUIAction(int ActionID) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ShowUIAction_Int32_Void__Delegate", this, ActionID);
    anim = gameObject()->GetComponentsInChildren<engine::Animator>(false);
    if (!anim.empty() && anim.front()) anim.front()->SetInteger("Action", ActionID);
}

void GuiModelBag::SetShowParticle(engine::Ref<BodyBindTransform> bind, const std::string& binds, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__SetShowParticle_BodyBindTransform_String_Boolean_Void__Delegate", this, bind,
                     binds, isShow);
    if (!bind) return;
    // An unknown bind name is ignored.
    if (engine::Ref<engine::Transform> node = bind->GetBindTransformByName(binds)) node->gameObject()->SetActive(isShow);
}

// Moves the model under another transform, resets its local placement and returns its animator,
// adding one if needed; without a model the result is empty. modelParent stays the same, so the
// queue, clip and grey methods keep working on the old parent's children.
engine::Ref<engine::Animator> GuiModelBag::SetModelParent(engine::Ref<engine::Transform> par) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Animator>, "__GuiModelBag__SetModelParent_Transform_Animator__Delegate", this,
                     par);
    if (!BaseModel) return {};
    engine::Transform& t = BaseModel->transformRef();
    t.SetParent(par, false);
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    return BaseModel->GetOrAddComponent<engine::Animator>();
}

void GuiModelBag::ShowLoadEquipParticle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__ShowLoadEquipParticle_Boolean_Void__Delegate", this, isShow);
}

// ---------------------------------------------------------------- removal

void GuiModelBag::RemoveParts(bool clearStyles) {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__RemoveParts_Boolean_Void__Delegate", this, clearStyles);
    int* styles[] = {&_showWeaponStyle, &_showClothStyle, &_showWingsStyle, &_showDunStyle,
                     &_showToufaStyle,  &_showTailStyle,  &_showGloveStyle, &_showWarSoule};
    for (int* s : styles) {
        if (*s == 0) continue;
        if (characterGene) characterGene->RemoveModelPart(*s);
        if (clearStyles) *s = 0;
    }
}

// Clears the shown model but keeps the part styles. It is safe to call on an empty bag, as the
// spawn methods do the first time.
void GuiModelBag::DestroyOld() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__DestroyOld_Void__Delegate", this);
    RemoveParts(false);
    RemoveShadow();
    if (characterGene) characterGene->Clear();
    // Without this, a later spawn of the same model would be taken as already shown and nothing
    // would load.
    _showbaseModelID = 0;
    DestroyUIEffect();
    BaseModel = {};
    // Makes the next periodic update set the queues of the new model even if the panel's queue is
    // the same as before.
    lastSetRenderQueue = 0;
}

// Like DestroyOld, but the part styles are forgotten too, so they are not attached to a model
// loaded later.
void GuiModelBag::DestoryAll() {
    CORV_HOTFIX_HOOK(void, "__GuiModelBag__DestoryAll_Void__Delegate", this);
    RemoveParts(true);
    if (_showShadowGuid != 0 && PadHost::DestroyEffect) PadHost::DestroyEffect(_showShadowGuid);
    _showShadowStyle = 0;
    _showShadowGuid = 0;
    if (characterGene) characterGene->Clear();
    DestroyUIEffect();
    _showbaseModelID = 0;
    BaseModel = {};
}
