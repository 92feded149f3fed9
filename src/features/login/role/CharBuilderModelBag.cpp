/*
 * Builds one dressed, draggable character preview and keeps its idle animation going.
 * SpawnCharModel tears down the previous model, records the requested look in the _show fields and
 * asks characterGene for the base model; the load callback then places the model, binds dragging
 * and puts on styles and fashions from those fields. Separately, Update watches the animator's
 * state, while two timers pass control between RoleStartIde and RoleStartFunnyIdle. DestroyOld
 * leaves the bag ready for another spawn, whereas Clear also gives up characterGene, after which
 * nothing more can be built.
 */
#include "features/login/role/CharBuilderModelBag.h"

#include <algorithm>
#include <cmath>

#include "common/FrameTimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIDragRotation.h"
#include "uikit/UIEventListener.h"
#include "world/entity/CharacterGene.h"

CORV_TYPE(CharBuilderModelBag, engine::Behaviour, Field("dragObj", &CharBuilderModelBag::dragObj));

namespace {

// Animator parameter names. IdleType and Speed are written as floats and Action as an integer, so
// the animator's parameters have to be declared with those types.
constexpr const char* kIdleType = "IdleType";
constexpr const char* kSpeed = "Speed";
constexpr const char* kAction = "Action";
constexpr float kIdleTypeWeapon = 1.0f;
constexpr float kSpeedIdle = 0.0f;
constexpr int kActionNone = -1;
constexpr int kActionFunnyIdle = 35;
// Fashion types that put a weapon in the hands.
constexpr int kWeaponFashionTypes[] = {1, 7, 10};

bool Running(const engine::Ref<engine::Animator>& a) { return a && a->isActiveAndEnabled(); }

// The screen shows the preview model: its base model and the part models it wears.
const int kDumpHook = engine::DumpHooks::Register<CharBuilderModelBag>([](const CharBuilderModelBag& bag,
                                                                           engine::DumpWriter& w) {
    // Without a base model the line tells a failed load from a pending one. A bag that has never
    // spawned (id 0) or has been cleared (no gene) writes nothing.
    if (!bag.BaseModel) {
        if (bag.characterGene && bag._showbaseModelID != 0)
            w.Line("preview model " + std::to_string(bag._showbaseModelID) + (bag.modelMissing() ? " missing" : " loading"));
        return;
    }
    std::string parts;
    for (int id : bag.characterGene ? bag.characterGene->partIds() : std::vector<int>{})
        parts += (parts.empty() ? "" : " ") + std::to_string(id);
    w.Line("preview model " + std::to_string(bag._showbaseModelID) + " " +
           engine::DumpWriter::Quote(bag.BaseModel->gameObject()->name()) + " parts [" + parts + "]");
});

}  // namespace

CharBuilderModelBag::CharBuilderModelBag() : characterGene(std::make_unique<CharacterGene>(eObjectType::CharBuilderModel)) {}

CharBuilderModelBag::~CharBuilderModelBag() { DeleteFunnyIdleIdleTimer(); }

void CharBuilderModelBag::SpawnCharModel(engine::Ref<engine::Transform> parent, ModelEquipInfo equipInfo,
                                         const std::vector<int32_t>* fashionIDList, float scale, Action doneAction,
                                         float posZ, bool playShowWhenSpawned, bool PlayFunnyIdle) {
    CORV_HOTFIX_HOOK(void,
                     "__CharBuilderModelBag__SpawnCharModel_Transform_ModelEquipInfo_List_Single_Action_Single_Boolean_"
                     "Boolean_Void__Delegate",
                     this, parent, equipInfo, fashionIDList, scale, doneAction, posZ, playShowWhenSpawned,
                     PlayFunnyIdle);
    // Has to come before the assignments below: DestroyOld removes the old parts by the ids still
    // held in the _show fields, and overwriting them first would make it ask for the new model's
    // parts instead.
    DestroyOld();
    _showScale = scale;
    _showClothStyle = equipInfo.ClothStyle;
    _showRightWeaponStyle = equipInfo.RightWeaponStyle;
    _showWingsStyle = equipInfo.WingsStyle;
    _showLeftWeaponStyle = equipInfo.LeftWeaponStyle;
    _showToufaStyle = equipInfo.ToufaStyle;
    _showTailStyle = equipInfo.TailStyle;
    _showGloveStyle = equipInfo.GloveStyle;
    _showZ = posZ;
    _playShowWhenSpawned = playShowWhenSpawned;
    _showbaseModelID = CharacterGene::GetModelByJobAndSex(equipInfo.Job, equipInfo.Sex);
    // Copied because the load callback reads the list after this call may have returned.
    // Duplicates are dropped and the first occurrence keeps its place, so 5, 7, 5 becomes 5, 7 and
    // no fashion is put on twice.
    _fashionIDList.clear();
    if (fashionIDList)
        for (int32_t id : *fashionIDList)
            if (std::find(_fashionIDList.begin(), _fashionIDList.end(), id) == _fashionIDList.end())
                _fashionIDList.push_back(id);
    if (!characterGene) return;
    engine::Ref<CharBuilderModelBag> self(this);
    characterGene->CreateBaseModel(
        _showbaseModelID, false, parent,
        [self, doneAction](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bindpoint) {
            // The load can finish after the bag has been destroyed or Clear has released the gene,
            // so both are checked again here. In either case doneAction is not run.
            CharBuilderModelBag* bag = self.get();
            if (!bag || !bag->characterGene) return;
            if (ok) {
                bag->LoadCharBaseModelSuccess(guid, go, bindpoint);
            } else {
                // The loader has logged why; the screen goes on without the model.
                bag->modelMissing_ = true;
                engine::LogWarningF("preview model {}: shown without its model", bag->_showbaseModelID);
            }
            if (doneAction) doneAction();
        });
}

void CharBuilderModelBag::DestroyOld() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__DestroyOld_Void__Delegate", this);
    // A bag that never bound a drag handler leaves onDrag on dragObj alone.
    if (dragBound_ && dragObj) UIEventListener::Get(dragObj)->onDrag = nullptr;
    dragBound_ = false;
    if (_dragRotate) engine::DestroyImmediate(engine::Ref<engine::Object>(_dragRotate));
    _dragRotate = {};
    DeleteFunnyIdleIdleTimer();
    modelMissing_ = false;
    if (!characterGene) return;
    // Id 0 marks an empty slot and is skipped. Fashion parts are not removed one by one here; only
    // the equipment styles are.
    for (int32_t id : {_showRightWeaponStyle, _showClothStyle, _showWingsStyle, _showLeftWeaponStyle, _showToufaStyle,
                       _showTailStyle, _showGloveStyle})
        if (id != 0) characterGene->RemoveModelPart(id);
    characterGene->Clear();
    BaseModel = {};
    animator = {};
}

// Dresses the freshly loaded base model. BaseModel is set first because ModelInitialed and
// LoadWeaponSucceed both return at once without it. Equipment styles go on before fashions, and
// the show animation is requested last, when all parts have been asked for.
void CharBuilderModelBag::LoadCharBaseModelSuccess(int arg0 /*guid*/, engine::Ref<engine::GameObject> go,
                                                   const std::string& arg2 /*bindpoint*/) {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__LoadCharBaseModelSuccess_Int32_GameObject_String_Void__Delegate",
                     this, arg0, go, arg2);
    if (!go) return;
    BaseModel = go->transform();
    ModelInitialed(_showScale, 0, 0, _showZ);
    _dragRotate = go->AddComponent<UIDragRotation>();
    if (dragObj) {
        engine::Ref<CharBuilderModelBag> self(this);
        UIEventListener::Get(dragObj)->onDrag = [self](engine::Ref<engine::GameObject> area, engine::Vector2 delta) {
            if (self) self->OnDragObject(area, delta);
        };
        dragBound_ = true;
    }
    // Puts on one part, treating id 0 as nothing worn. For a weapon slot it also switches the
    // animator to the weapon idle, so an empty weapon slot leaves IdleType as it was.
    auto put = [this](int32_t id, bool weapon) {
        if (id == 0) return;
        characterGene->ChangeModelPart(id, false, nullptr, false);
        if (weapon) LoadWeaponSucceed();
    };
    put(_showClothStyle, false);
    put(_showRightWeaponStyle, true);
    put(_showWingsStyle, false);
    put(_showLeftWeaponStyle, true);
    put(_showToufaStyle, false);
    put(_showTailStyle, false);
    put(_showGloveStyle, false);
    const T_base_fashionContainer* fashions = LoadConfigManager::FashionContainer;
    for (int32_t id : _fashionIDList) {
        // A missing table or an id without a row skips that fashion, and the rest of the model is
        // still dressed.
        const T_base_fashion* row = fashions ? fashions->dict.Get(id) : nullptr;
        if (!row) continue;
        if (row->FASHION_SHOW != 0) put(row->FASHION_SHOW, false);
        // The weapon idle is set apart from put, so a fashion of a weapon type switches the idle
        // even when its STYLE is 0.
        const bool weapon = std::find(std::begin(kWeaponFashionTypes), std::end(kWeaponFashionTypes), row->TYPE) !=
                            std::end(kWeaponFashionTypes);
        put(row->STYLE, false);
        if (weapon) LoadWeaponSucceed();
    }
    if (_playShowWhenSpawned) PlayShowAnim();
}

// Places the model under its parent and picks up its animator. The rotation argument is not read:
// the model starts unrotated whatever is passed.
void CharBuilderModelBag::ModelInitialed(float scale, float arg1 /*rotate*/, float posY, float posZ) {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__ModelInitialed_Single_Single_Single_Single_Void__Delegate", this,
                     scale, arg1, posY, posZ);
    if (!BaseModel) return;
    BaseModel->SetLocalPosition({0, posY, posZ});
    // A scale close to zero would make the model vanish, so it falls back to 1: 0.05 gives 1,
    // while 150 stays 150.
    const float s = std::fabs(scale) < 0.1f ? 1.0f : scale;
    BaseModel->SetLocalScale({s, s, s});
    BaseModel->SetLocalRotation(engine::Quaternion::identity());
    animator = BaseModel->gameObject()->GetComponent<engine::Animator>();
}

void CharBuilderModelBag::LoadWeaponSucceed() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__LoadWeaponSucceed_Void__Delegate", this);
    if (!BaseModel) return;
    if (auto a = BaseModel->gameObject()->GetComponentInChildren<engine::Animator>(true)) a->SetFloat(kIdleType, kIdleTypeWeapon);
}

void CharBuilderModelBag::PlayShowAnim() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__PlayShowAnim_Void__Delegate", this);
}

void CharBuilderModelBag::OnDragObject(engine::Ref<engine::GameObject> arg0 /*go*/, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__OnDragObject_GameObject_Vector2_Void__Delegate", this, arg0,
                     deltaPos);
    if (_dragRotate) _dragRotate->OnDragObject(deltaPos);
}

void CharBuilderModelBag::Update() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__Update_Void__Delegate", this);
    UpdateAnimationState();
}

// Calls ActChange once for each change of state on layer 0. During a blend the state being entered
// counts as the current one, so going from A to B is noticed on the first frame of the blend and
// not again when B has taken over.
void CharBuilderModelBag::UpdateAnimationState() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__UpdateAnimationState_Void__Delegate", this);
    if (!Running(animator)) return;
    const int hash = animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0).fullPathHash
                                                 : animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    if (hash == preStateHashId) return;
    preStateHashId = hash;
    ActChange();
}

void CharBuilderModelBag::ActChange() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__ActChange_Void__Delegate", this);
    // A one-shot action never repeats once the state it started has been left.
    if (animator) animator->SetInteger(kAction, kActionNone);
}

// Starts or restarts the idle cycle. Pending timers are dropped first, so calling it twice
// restarts the wait instead of running two cycles side by side.
void CharBuilderModelBag::RoleStartIde() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__RoleStartIde_Void__Delegate", this);
    if (!Running(animator)) return;
    animator->SetFloat(kSpeed, kSpeedIdle);
    DeleteFunnyIdleIdleTimer();
    // The integer range excludes its upper bound, so n is 6, 7, 8 or 9; the timer takes
    // milliseconds, and 7 becomes 7000.
    const int n = engine::Random::Range(6, 10);
    engine::Ref<CharBuilderModelBag> self(this);
    funnyIdleTimer = Tavik::Util::FrameTimerHeap::AddTimer(uint32_t(n * 1000), 0, [self] {
        if (self) self->RoleStartFunnyIdle();
    });
}

void CharBuilderModelBag::RoleStartFunnyIdle() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__RoleStartFunnyIdle_Void__Delegate", this);
    // This timer has fired, so its id is forgotten and DeleteFunnyIdleIdleTimer will not try to
    // cancel it later.
    funnyIdleTimer = 0;
    // With the model hidden the cycle ends here, as no further timer is set; it takes another
    // RoleStartIde to start it again.
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    animator->SetInteger(kAction, kActionNone);
    // Read before Action changes, so the wait is the length of the state playing at this moment:
    // 2.5 s gives 2500 ms. The clamp keeps a negative length out of the unsigned conversion.
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    engine::Ref<CharBuilderModelBag> self(this);
    idleTimer = Tavik::Util::FrameTimerHeap::AddTimer(uint32_t(std::max(0.0f, length) * 1000.0f), 0, [self] {
        if (self) self->OnIdleTimer();
    });
    animator->SetInteger(kAction, kActionFunnyIdle);
}

// Closes the loop: RoleStartIde sets the next random wait, so the cycle runs on until the timers
// are deleted or the animator is gone or inactive.
void CharBuilderModelBag::OnIdleTimer() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__OnIdleTimer_Void__Delegate", this);
    idleTimer = 0;
    if (!animator) return;
    animator->transform()->SetLocalPosition({0, 0, 0});
    RoleStartIde();
}

// Id 0 means no timer is pending, which lets this be called at any point and repeatedly.
void CharBuilderModelBag::DeleteFunnyIdleIdleTimer() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__DeleteFunnyIdleIdleTimer_Void__Delegate", this);
    if (funnyIdleTimer != 0) Tavik::Util::FrameTimerHeap::DelTimer(funnyIdleTimer);
    if (idleTimer != 0) Tavik::Util::FrameTimerHeap::DelTimer(idleTimer);
    funnyIdleTimer = idleTimer = 0;
}

// Stops the idle cycle with the component. Enabling it again does not resume the cycle;
// RoleStartIde has to be called.
void CharBuilderModelBag::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__OnDisable_Void__Delegate", this);
    DeleteFunnyIdleIdleTimer();
    StopAllCoroutines();
}

void CharBuilderModelBag::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__OnDestroy_Void__Delegate", this);
    Clear();
}

// Final teardown, also reached from OnDestroy. Each step checks its id or pointer, so a second
// call after an explicit Clear finds nothing left to do. Resetting the gene is what makes later
// spawns and late load callbacks return early.
void CharBuilderModelBag::Clear() {
    CORV_HOTFIX_HOOK(void, "__CharBuilderModelBag__Clear_Void__Delegate", this);
    DeleteFunnyIdleIdleTimer();
    StopAllCoroutines();
    if (dragBound_ && dragObj) UIEventListener::Get(dragObj)->onDrag = nullptr;
    dragBound_ = false;
    if (characterGene) characterGene->Clear();
    characterGene.reset();
    BaseModel = {};
    animator = {};
}
