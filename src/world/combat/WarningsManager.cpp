/*
 * Loads the ground aiming shapes and shows, turns, tints and hides them. Start requests the
 * bundled shapes, Update polls the loads and files a finished object in the slot that Shape
 * returns for its type. ShowWarningEffect then scales, places and activates a shape,
 * RotationWarningEffect points or moves it with the aim, and LateUpdate keeps the player-centred
 * ones on the player. RomoveWarningEffectf ends the aiming. Managers replace one another through
 * two statics, and loads that outlive their manager are handed on in a static list.
 */
#include "world/combat/WarningsManager.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

// One object of the map scene; shapes without an asset of their own come with it.
CORV_TYPE(WarningsManager, engine::Behaviour, engine::Field("selectDaYuanLan", &WarningsManager::selectDaYuanLan),
          engine::Field("selectJianTuoLan", &WarningsManager::selectJianTuoLan),
          engine::Field("selectShanXing120Lan", &WarningsManager::selectShanXing120Lan),
          engine::Field("selectXiaoYuanLan", &WarningsManager::selectXiaoYuanLan),
          engine::Field("selectJuXingLan", &WarningsManager::selectJuXingLan));

namespace {

// Gives null for the sector and the rectangle, so DownLoadWarningEffect skips them and their slots
// keep what the scene put in the fields.
const char* AssetOf(eWarningType t) {
    switch (t) {
        case eWarningType::MajorAreaLan: return "dayuan_lan";
        case eWarningType::MajorArrowLan: return "jiantou_lan";
        case eWarningType::MajorSmallCircleLan: return "xiaoyuan_lan";
        default: return nullptr;
    }
}

// An empty reference counts as inactive, so LateUpdate can run over slots whose load has not
// finished.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

// Instance() answers with the newest manager from construction on. previous_ is left alone here,
// so that Awake can still find the manager it has to replace.
WarningsManager::WarningsManager() { _instance = this; }

void WarningsManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__Awake_Void__Delegate", this);
    // The map scene's objects outlive the scene that brought them, like the player manager; a
    // later load of that scene replaces the earlier manager and its shapes.
    if (previous_ && previous_ != this) {
        // The shapes go one by one because Update hangs the loaded ones under the player manager;
        // destroying the old manager's object would not take them along.
        for (eWarningType t : {eWarningType::MajorAreaLan, eWarningType::MajorArrowLan, eWarningType::MajorSectorTwelveLan,
                               eWarningType::MajorSmallCircleLan, eWarningType::MajorRectangleLan})
            if (engine::Ref<engine::GameObject>* shape = previous_->Shape(t); shape && *shape)
                engine::Destroy(engine::Ref<engine::Object>(*shape));
        if (previous_->gameObject()) engine::Destroy(engine::Ref<engine::Object>(previous_->gameObject()));
    }
    // Set after the old manager is dealt with. That one's destructor clears previous_ only while
    // it still points at itself, so this value stands whether the destructor runs at once or
    // later.
    previous_ = this;
    if (gameObject() && !gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

// Unfinished loads move to the static list instead of being released, and those already done are
// released right away. Both statics are cleared only if they still name this object, so a newer
// manager that is already registered stays registered.
WarningsManager::~WarningsManager() {
    for (Loading& l : loading_) orphans_.push_back(l.load);
    ReleaseDoneOrphans();
    if (_instance == this) _instance = nullptr;
    if (previous_ == this) previous_ = nullptr;
}

void WarningsManager::Start() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__Start_Void__Delegate", this);
    for (eWarningType t : {eWarningType::MajorAreaLan, eWarningType::MajorArrowLan, eWarningType::MajorSmallCircleLan,
                           eWarningType::MajorRectangleLan, eWarningType::MajorSectorTwelveLan})
        DownLoadWarningEffect(t);
}

// A null handle is not queued, which lets Update and ReleaseDoneOrphans use the stored pointers
// without testing them.
void WarningsManager::DownLoadWarningEffect(eWarningType type) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__DownLoadWarningEffect_Object_Void__Delegate", this, type);
    const char* name = AssetOf(type);
    AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
    if (!name || !bundles) return;
    if (AssetBundles::ABLoadInfo* load = bundles->CreatParticleAB(name, false, true)) loading_.push_back({type, load});
}

void WarningsManager::Update() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__Update_Void__Delegate", this);
    ReleaseDoneOrphans();
    // The loads are polled once a frame, as the loading routines wait.
    for (size_t i = 0; i < loading_.size();) {
        // A copy, so nothing refers into the vector when the entry is erased below.
        Loading l = loading_[i];
        if (!l.load->IsDone()) {
            ++i;
            continue;
        }
        // A load that ends without an object leaves its slot as it was; it is still released and
        // dequeued, so it is not tried again.
        engine::Ref<engine::GameObject> go = l.load->AssetOjbect ? l.load->AssetOjbect->instance : engine::Ref<engine::GameObject>{};
        if (go) {
            if (engine::Ref<engine::GameObject>* slot = Shape(l.type)) *slot = go;
            // Under the player manager the shape no longer hangs on the scene. It stays inactive
            // until ShowWarningEffect turns it on.
            if (PlayerManager* pm = PlayerManager::Instance()) go->transform()->SetParent(pm->transform());
            go->SetActive(false);
        }
        AssetBundles::ABLoadInfo::Release(l.load);
        // The index stays put after an erase, because the next entry slides into it: with three
        // loads and the second one done, the third moves to index 1 and is looked at next.
        loading_.erase(loading_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Works on the static list alone, so it can run from a destructor as well as from the live
// manager's Update.
void WarningsManager::ReleaseDoneOrphans() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__ReleaseDoneOrphans_Void__Delegate", nullptr);
    for (size_t i = 0; i < orphans_.size();) {
        AssetBundles::ABLoadInfo* load = orphans_[i];
        if (!load->IsDone()) {
            ++i;
            continue;
        }
        // Nobody takes the shape any more.
        if (load->AssetOjbect && load->AssetOjbect->instance)
            engine::Destroy(engine::Ref<engine::Object>(load->AssetOjbect->instance));
        // Released last: the instance destroyed above is reached through this handle.
        AssetBundles::ABLoadInfo::Release(load);
        orphans_.erase(orphans_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Returns the address of the field, so Update can fill a slot through it. Callers test twice: the
// pointer for a type without a slot, such as MajorSectorSixLan, and the reference for a shape that
// has not arrived.
engine::Ref<engine::GameObject>* WarningsManager::Shape(eWarningType type) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>*, "__WarningsManager__Shape_Object_GameObject__Delegate", this,
                     type);
    switch (type) {
        case eWarningType::MajorAreaLan: return &selectDaYuanLan;
        case eWarningType::MajorArrowLan: return &selectJianTuoLan;
        case eWarningType::MajorSectorTwelveLan: return &selectShanXing120Lan;
        case eWarningType::MajorSmallCircleLan: return &selectXiaoYuanLan;
        case eWarningType::MajorRectangleLan: return &selectJuXingLan;
        default: return nullptr;
    }
}

// Without a main character this is the world origin, so callers need no test of their own.
engine::Vector3 WarningsManager::PlayerPos() {
    CORV_HOTFIX_HOOK(engine::Vector3, "__WarningsManager__PlayerPos_Object__Delegate", nullptr);
    const BaseController* main = BaseController::MainCharacter;
    return main ? main->Position() : engine::Vector3{};
}

// For the area circle bigScale is the scale on both ground axes; for the other shapes the two
// scales mean length and width. Show the area circle first when a small circle follows, because it
// sets the reach the small circle is moved by.
void WarningsManager::ShowWarningEffect(eWarningType type, float bigScale, float smallScale, engine::Vector2 initDir) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__ShowWarningEffect_eWarningType_Single_Single_Vector2_Void__Delegate", this,
                     type, bigScale, smallScale, initDir);
    warningType = type;
    engine::Ref<engine::GameObject>* slot = Shape(type);
    engine::Ref<engine::GameObject> shape = slot ? *slot : engine::Ref<engine::GameObject>{};
    switch (type) {
        case eWarningType::MajorAreaLan:
            // Stored even while the circle's shape is not loaded, since aiming the small circle
            // depends on it.
            smallCircleOffset = bigScale;
            if (shape) {
                shape->transform()->SetLocalScale({bigScale, 1, bigScale});
                const engine::Vector3 p = PlayerPos();
                shape->transform()->SetPosition({p.x, p.y + bigCircleOffsetY, p.z});
                shape->SetActive(true);
                curBig = shape;
            }
            return;
        case eWarningType::MajorArrowLan:
        case eWarningType::MajorRectangleLan:
            if (shape) SetWarningTransform(shape, bigScale, smallScale);
            break;
        case eWarningType::MajorSectorTwelveLan:
        case eWarningType::MajorSmallCircleLan:
            // Both ground axes take smallScale here; bigScale has no effect on these two types.
            if (shape) SetWarningTransform(shape, smallScale, smallScale);
            break;
        default: break;
    }
    if (shape) {
        shape->SetActive(true);
        curSmall = shape;
    }
    // initDir is already a world offset, hence true: neither the camera yaw nor smallCircleOffset
    // is applied to it.
    RotationWarningEffect(initDir, type, true);
}

// Length goes to z and width to x: length 6 and width 2 give the scale {2, 1, 6}.
void WarningsManager::SetWarningTransform(engine::Ref<engine::GameObject> trans, float length, float width) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__SetWarningTransform_GameObject_Single_Single_Void__Delegate", this,
                     trans, length, width);
    if (!trans) return;
    trans->transform()->SetLocalScale({width, 1, length});
    SetWarningTransformPos(trans);
}

void WarningsManager::SetWarningTransformPos(engine::Ref<engine::GameObject> trans) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__SetWarningTransformPos_GameObject_Void__Delegate", this, trans);
    if (!trans) return;
    const engine::Vector3 p = PlayerPos();
    trans->transform()->SetPosition({p.x, p.y + smallCircleOffsetY, p.z});
}

// Turns a stick direction into a world direction by the camera's yaw; a true direction passes
// unchanged. At yaw 90 the stick input (0, 1) becomes (1, 0), so pushing up aims along world x.
engine::Vector2 WarningsManager::GetTrueDir(engine::Vector2 v, bool isTrueDir) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__WarningsManager__GetTrueDir_Object_Boolean_Object__Delegate", nullptr, v,
                     isTrueDir);
    if (isTrueDir) return v;
    const float yaw = CameraYaw ? CameraYaw() : 0.0f;
    // Degrees to radians, as std::cos and std::sin expect.
    const float a = yaw * 0.017453292f;
    return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

// The second component of the 2D direction goes to world z. The point has the height LateUpdate
// gives the shapes, so looking at it does not tilt them.
engine::Vector3 WarningsManager::RotationPos(engine::Vector2 vec2, bool isTrueDir) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__WarningsManager__RotationPos_Object_Boolean_Object__Delegate", this, vec2,
                     isTrueDir);
    const engine::Vector2 d = GetTrueDir(vec2, isTrueDir);
    const engine::Vector3 p = PlayerPos();
    return {p.x + d.x, p.y + smallCircleOffsetY, p.z + d.y};
}

// Returns the world point aimed at, which the skill pad keeps as the cast position. It is computed
// even when the shape is missing. Types not handled here give the input back as {x, 0, y}.
engine::Vector3 WarningsManager::RotationWarningEffect(engine::Vector2 vec2, eWarningType type, bool isTrueDir) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__WarningsManager__RotationWarningEffect_Vector2_eWarningType_Boolean_Vector3__Delegate",
                     this, vec2, type, isTrueDir);
    engine::Vector3 result{vec2.x, 0, vec2.y};
    engine::Ref<engine::GameObject>* slot = Shape(type);
    engine::Ref<engine::GameObject> shape = slot ? *slot : engine::Ref<engine::GameObject>{};
    switch (type) {
        case eWarningType::MajorArrowLan:
        case eWarningType::MajorSectorTwelveLan:
        case eWarningType::MajorRectangleLan:
            result = RotationPos(vec2, isTrueDir);
            if (shape) shape->transform()->LookAt(result);
            break;
        case eWarningType::MajorSmallCircleLan: {
            engine::Vector2 o = GetTrueDir(vec2, isTrueDir);
            // Stick input is a fraction of the casting distance: with an offset of 8 and yaw 0,
            // (0.5, 0) puts the circle 4 units from the player. A true direction already has its
            // full length.
            if (!isTrueDir) o = {o.x * smallCircleOffset, o.y * smallCircleOffset};
            const engine::Vector3 p = PlayerPos();
            result = {p.x + o.x, p.y + smallCircleOffsetY, p.z + o.y};
            if (shape) shape->transform()->SetPosition(result);
            break;
        }
        default: break;
    }
    return result;
}

void WarningsManager::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__LateUpdate_Void__Delegate", this);
    const engine::Vector3 p = PlayerPos();
    // The small circle is left out: its position is the aim point, and centring it would undo
    // RotationWarningEffect. Rotation is not touched, so the other shapes keep their aim.
    for (engine::Ref<engine::GameObject>* s : {&selectDaYuanLan, &selectJianTuoLan, &selectJuXingLan, &selectShanXing120Lan})
        if (Active(*s)) (*s)->transform()->SetPosition({p.x, p.y + smallCircleOffsetY, p.z});
}

void WarningsManager::RomoveWarningEffectf() {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__RomoveWarningEffectf_Void__Delegate", this);
    for (engine::Ref<engine::GameObject>* s :
         {&selectDaYuanLan, &selectJianTuoLan, &selectShanXing120Lan, &selectXiaoYuanLan, &selectJuXingLan})
        if (*s) (*s)->SetActive(false);
    // Back to blue before the references and caches are cleared, because ChangeMatColor reaches
    // the materials through them; a red tint would otherwise still be there at the next aiming.
    ChangeColor(1);
    curBig = {};
    curSmall = {};
    cachedBigMaterial.clear();
    cacheSmallMaterial.clear();
}

// 1 is blue and 2 is red; another value leaves the tint as it is.
void WarningsManager::ChangeColor(int colortype) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__ChangeColor_Int32_Void__Delegate", this, colortype);
    if (colortype == 1)
        ChangeMatColor(0, 0.6f, 1, 1);
    else if (colortype == 2)
        ChangeMatColor(1, 0, 0, 1);
}

void WarningsManager::ChangeMatColor(float r, float g, float b, float a) {
    CORV_HOTFIX_HOOK(void, "__WarningsManager__ChangeMatColor_Single_Single_Single_Single_Void__Delegate", this, r, g,
                     b, a);
    auto cache = [](engine::Ref<engine::GameObject>& shape, std::vector<std::shared_ptr<engine::Material>>& out) {
        // A filled cache is kept until RomoveWarningEffectf clears it, so the component search is
        // not repeated at each colour change. A shape that is not set yet is tried again at the
        // next call.
        if (!out.empty() || !shape) return;
        if (engine::Ref<engine::MeshRenderer> mr = shape->GetComponentInChildren<engine::MeshRenderer>(true))
            out.assign(mr->materials().begin(), mr->materials().end());
    };
    cache(curBig, cachedBigMaterial);
    cache(curSmall, cacheSmallMaterial);
    const engine::Color c{r, g, b, a};
    for (auto* list : {&cachedBigMaterial, &cacheSmallMaterial})
        for (const auto& m : *list)
            if (m) m->SetColor("_Color", c);
}
