/*
 * Drives a scene of career showcases, each with a male and a female figure, and the camera that
 * moves between them. The record codecs fill the showcase and camera lists from the template. A
 * selection runs through OnSelectCharCarr, which picks the showcase and starts the camera flight,
 * and then OnSelectCharSex, which swaps the figures; SetMainCameraTotaget places the camera and
 * decides which showcases are visible. curSelectCharinfo and the animator listeners hold addresses
 * of list elements, so the showcase list must not change once they are set.
 */
#include "features/login/role/CharBuildSceneBinds.h"

#include <algorithm>
#include <functional>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "session/GameServices.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "world/effects/audio/AudioManager.h"

namespace {

using engine::FieldCodec;
using engine::FieldContext;
using engine::FieldValue;

// A record of the scene's template is a map of its members by name; members not named keep
// their defaults.
template <class R>
struct RecordMember {
    // Not owned: the names passed to M are string literals, which live as long as the program.
    const char* name;
    // A false result ends the reading of the whole record.
    std::function<bool(const FieldValue&, R&, FieldContext&)> read;
    std::function<FieldValue(const R&)> write;
};

// Ties a template name to a member. The member's type picks the codec, so a member that is itself
// a record, such as CharBuildCharInfo inside SelectCharInfo, is read through its own
// specialisation.
template <class R, class T>
RecordMember<R> M(const char* name, T R::*p) {
    return {name, [p](const FieldValue& v, R& r, FieldContext& c) { return FieldCodec<T>::Read(v, r.*p, c); },
            [p](const R& r) { return FieldCodec<T>::Write(r.*p); }};
}

// Walks the entries in the map's order and hands each to the member of the same name. An unknown
// name is skipped without an error. The first member that fails to read stops the walk, and out
// then keeps what was read before it, so a caller must not use out after false.
template <class R>
bool ReadRecord(const std::vector<RecordMember<R>>& members, const FieldValue& v, R& out, FieldContext& ctx,
                const char* what) {
    if (v.kind != FieldValue::Kind::Map) return engine::detail::FieldTypeError(ctx, what, v);
    for (const auto& [k, x] : v.map)
        for (const RecordMember<R>& m : members)
            if (k == m.name && !m.read(x, out, ctx)) return false;
    return true;
}

// Writes every member, including those that still have their default, in the order of the member
// list. ReadRecord takes the result back by name.
template <class R>
FieldValue WriteRecord(const std::vector<RecordMember<R>>& members, const R& r) {
    FieldValue m;
    m.kind = FieldValue::Kind::Map;
    for (const RecordMember<R>& member : members) m.map.emplace_back(member.name, member.write(r));
    return m;
}

}  // namespace

// The order of these specialisations matters: each must be declared before code that uses it.
// CharBuildCharInfo contains a CharEnvironment, SelectCharInfo contains two CharBuildCharInfo, and
// the CORV_TYPE registration below needs the codecs of SelectCharInfo and CameraInfo.
template <>
struct engine::FieldCodec<CharEnvironment> {
    static const std::vector<RecordMember<CharEnvironment>>& Members() {
        // Built at the first call and shared afterwards, so it is ready even when a codec is used
        // during static initialisation.
        static const std::vector<RecordMember<CharEnvironment>> m = {M("Particle", &CharEnvironment::Particle)};
        return m;
    }
    static bool Read(const FieldValue& v, CharEnvironment& out, FieldContext& ctx) {
        return ReadRecord(Members(), v, out, ctx, "ground effect");
    }
    static FieldValue Write(const CharEnvironment& r) { return WriteRecord(Members(), r); }
};

template <>
struct engine::FieldCodec<CharBuildCharInfo> {
    static const std::vector<RecordMember<CharBuildCharInfo>>& Members() {
        static const std::vector<RecordMember<CharBuildCharInfo>> m = {
            M("Char", &CharBuildCharInfo::Char),         M("Weapon", &CharBuildCharInfo::Weapon),
            M("LeftWeapon", &CharBuildCharInfo::LeftWeapon), M("Particle", &CharBuildCharInfo::Particle),
            M("CharEnvironment", &CharBuildCharInfo::CharEnvironment), M("Audio", &CharBuildCharInfo::Audio)};
        return m;
    }
    static bool Read(const FieldValue& v, CharBuildCharInfo& out, FieldContext& ctx) {
        return ReadRecord(Members(), v, out, ctx, "showcase figure");
    }
    static FieldValue Write(const CharBuildCharInfo& r) { return WriteRecord(Members(), r); }
};

// MaleCharInfo and FemaleCharInfo are maps of their own inside this one, so an unreadable member
// of one figure makes the whole career entry fail.
template <>
struct engine::FieldCodec<SelectCharInfo> {
    static const std::vector<RecordMember<SelectCharInfo>>& Members() {
        static const std::vector<RecordMember<SelectCharInfo>> m = {
            M("MaleCharInfo", &SelectCharInfo::MaleCharInfo), M("FemaleCharInfo", &SelectCharInfo::FemaleCharInfo),
            M("Carr", &SelectCharInfo::Carr), M("InitSex", &SelectCharInfo::InitSex),
            M("TargetCameraInfoIndex", &SelectCharInfo::TargetCameraInfoIndex),
            M("HideEnvironment", &SelectCharInfo::HideEnvironment)};
        return m;
    }
    static bool Read(const FieldValue& v, SelectCharInfo& out, FieldContext& ctx) {
        return ReadRecord(Members(), v, out, ctx, "career showcase");
    }
    static FieldValue Write(const SelectCharInfo& r) { return WriteRecord(Members(), r); }
};

template <>
struct engine::FieldCodec<CameraInfo> {
    static const std::vector<RecordMember<CameraInfo>>& Members() {
        static const std::vector<RecordMember<CameraInfo>> m = {M("CameraTrans", &CameraInfo::CameraTrans),
                                                          M("CameraFieldOfView", &CameraInfo::CameraFieldOfView)};
        return m;
    }
    static bool Read(const FieldValue& v, CameraInfo& out, FieldContext& ctx) {
        return ReadRecord(Members(), v, out, ctx, "camera placement");
    }
    static FieldValue Write(const CameraInfo& r) { return WriteRecord(Members(), r); }
};

CORV_TYPE(CharBuildSceneBinds, engine::Behaviour, Field("AllRootGo", &CharBuildSceneBinds::AllRootGo),
          Field("MainCamera", &CharBuildSceneBinds::MainCamera),
          Field("SelectCharbuilderInfos", &CharBuildSceneBinds::SelectCharbuilderInfos),
          Field("CameraInfos", &CharBuildSceneBinds::CameraInfos),
          Field("CameraToCharTime", &CharBuildSceneBinds::CameraToCharTime),
          Field("CameraBackTime", &CharBuildSceneBinds::CameraBackTime));

namespace {

// The registration is a side effect of initialising this constant. The chain runs left to right
// and stops at the first false, which leaves the later names unregistered.
const bool kStateBehaviours = engine::RegisterStateBehaviour<AnimatorStateCreatRoleBehavior>(
                                  "AnimatorStateCreatRoleBehavior") &&
                              engine::RegisterStateBehaviour<CharCreateJshowBehavior>("CharCreateJshowBehavior") &&
                              engine::RegisterStateBehaviour<CharCreateYshowBehavior>("CharCreateYshowBehavior");

constexpr const char* kAction = "Action";
constexpr const char* kWreck = "Wreck";
constexpr int kActionReady = 88;
// The career whose figures never show their weapons once selected.
constexpr int32_t kCareerWithoutWeapons = 3;

// Accepts an unset reference, as the template may leave objects out, and calls the engine only
// when the state really changes.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// False for an unset animator, and for one that is disabled or sits on an inactive object.
bool Running(const engine::Ref<engine::Animator>& a) { return a && a->isActiveAndEnabled(); }

// Silent when there is no audio manager.
void PlayFigureSound(const std::string& audio) {
    if (Audio::AudioManager* m = Audio::AudioManager::Instance())
        m->PlayPersistSoundWithName("chuangjuetexiao", audio, false, true);
}

}  // namespace

// ---- records

void CharEnvironment::Show() {
    CORV_HOTFIX_HOOK(void, "__CharEnvironment__Show_Void__Delegate", this);
    SetActive(Particle, true);
}
void CharEnvironment::Hide() {
    CORV_HOTFIX_HOOK(void, "__CharEnvironment__Hide_Void__Delegate", this);
    SetActive(Particle, false);
}

void CharBuildCharInfo::ShowWeapon(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CharBuildCharInfo__ShowWeapon_Boolean_Void__Delegate", this, isShow);
    SetActive(Weapon, isShow);
    SetActive(LeftWeapon, isShow);
}

// Runs the listeners that BindAnimatoEvent added. One added during this pass is first called at
// the next exit, and an empty one is skipped.
void AnimatorStateCreatRoleBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                                 int layerIndex) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorStateCreatRoleBehavior__OnStateExit_Animator_AnimatorStateInfo_Int32_Void__Delegate",
                     this, &animator, &info, layerIndex);
    StateMachineBehaviour::OnStateExit(animator, info, layerIndex);
    // A copy: a listener may add another.
    const auto listeners = AnimatorExit;
    for (const auto& f : listeners)
        if (f) f();
}

// Looked up at first use and then kept. While the figure is unset or has no animator the result is
// null and the next call looks again.
engine::Ref<engine::Animator> SelectCharInfo::MaleAnimator() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Animator>, "__SelectCharInfo__MaleAnimator_Animator__Delegate", this);
    if (!maleAnimator && MaleCharInfo.Char) maleAnimator = MaleCharInfo.Char->GetComponent<engine::Animator>();
    return maleAnimator;
}

engine::Ref<engine::Animator> SelectCharInfo::FemaleAnimator() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Animator>, "__SelectCharInfo__FemaleAnimator_Animator__Delegate", this);
    if (!femaleAnimator && FemaleCharInfo.Char) femaleAnimator = FemaleCharInfo.Char->GetComponent<engine::Animator>();
    return femaleAnimator;
}

// Makes one figure the shown one, with its particles, sound, weapons and ground effect. Any sex
// other than 0 means female, and curSex is stored as exactly 0 or 1.
void SelectCharInfo::ChangeSex(int32_t sex) {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__ChangeSex_Int32_Void__Delegate", this, sex);
    UpdateTime();
    const bool female = sex != 0;
    CharBuildCharInfo& shown = female ? FemaleCharInfo : MaleCharInfo;
    CharBuildCharInfo& other = female ? MaleCharInfo : FemaleCharInfo;
    SetActive(other.Char, false);
    other.CharEnvironment.Hide();
    InItParticle(shown.Particle, true);
    PlayFigureSound(shown.Audio);
    // The figure must be active before InitAnimator, which sets nothing on an animator that is not
    // running.
    SetActive(shown.Char, true);
    shown.ShowWeapon(true);
    InitAnimator(female ? FemaleAnimator() : MaleAnimator());
    shown.CharEnvironment.Show();
    curSex = female ? 1 : 0;
    BindAnimatoEvent();
    // This object is off while a showcase is selected; Hide turns it on again.
    SetActive(HideEnvironment, false);
}

// Hides both figures, or shows the one curSex names. Unlike ChangeSex it leaves particles, weapons
// and curSex alone and plays no sound, so SetMainCameraTotaget can call it for every showcase.
void SelectCharInfo::ShowChar(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__ShowChar_Boolean_Void__Delegate", this, isShow);
    if (!isShow) {
        SetActive(MaleCharInfo.Char, false);
        SetActive(FemaleCharInfo.Char, false);
        MaleCharInfo.CharEnvironment.Hide();
        FemaleCharInfo.CharEnvironment.Hide();
        return;
    }
    const bool female = curSex != 0;
    CharBuildCharInfo& shown = female ? FemaleCharInfo : MaleCharInfo;
    CharBuildCharInfo& other = female ? MaleCharInfo : FemaleCharInfo;
    SetActive(other.Char, false);
    other.CharEnvironment.Hide();
    SetActive(shown.Char, true);
    InitAnimator(female ? FemaleAnimator() : MaleAnimator());
    shown.CharEnvironment.Show();
    BindAnimatoEvent();
}

// Shows both figures whatever curSex says, and leaves curSex as it is. Each figure is activated
// before its animator is set, for the same reason as in ChangeSex.
void SelectCharInfo::ShowAllChar() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__ShowAllChar_Void__Delegate", this);
    SetActive(MaleCharInfo.Char, true);
    InitAnimator(MaleAnimator());
    MaleCharInfo.CharEnvironment.Show();
    SetActive(FemaleCharInfo.Char, true);
    InitAnimator(FemaleAnimator());
    FemaleCharInfo.CharEnvironment.Show();
}

void SelectCharInfo::ShowAllWeapon(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__ShowAllWeapon_Boolean_Void__Delegate", this, isshow);
    MaleCharInfo.ShowWeapon(isshow);
    FemaleCharInfo.ShowWeapon(isshow);
}

// Takes back the ground effects and the chosen sex but does not deactivate the figures. That is
// left to ShowChar(false) or Reset.
void SelectCharInfo::Hide() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__Hide_Void__Delegate", this);
    MaleCharInfo.CharEnvironment.Hide();
    FemaleCharInfo.CharEnvironment.Hide();
    curSex = InitSex;
    SetActive(HideEnvironment, true);
}

// Back to the state before any selection: weapons off and only the InitSex figure active. Hide
// also sets curSex to InitSex, so the active figure and curSex agree.
void SelectCharInfo::Reset() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__Reset_Void__Delegate", this);
    ShowAllWeapon(false);
    SetActive(FemaleCharInfo.Char, InitSex != 0);
    SetActive(MaleCharInfo.Char, InitSex == 0);
    Hide();
}

// Neither Hide nor Reset touches the particles that ChangeSex turned on, which is why
// ResetSelectCharInfo calls this as well.
void SelectCharInfo::HidParticle() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__HidParticle_Void__Delegate", this);
    InItParticle(MaleCharInfo.Particle, false);
    InItParticle(FemaleCharInfo.Particle, false);
}

void SelectCharInfo::InItParticle(const std::vector<engine::Ref<engine::GameObject>>& particle, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__InItParticle_List_Boolean_Void__Delegate", nullptr, particle, isShow);
    for (const auto& go : particle) SetActive(go, isShow);
}

// Restarts the wait for the next Wreck even when the animator is not running and the integer is
// not set.
void SelectCharInfo::InitAnimator(const engine::Ref<engine::Animator>& animator) {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__InitAnimator_Animator_Void__Delegate", this, animator);
    UpdateTime();
    if (Running(animator)) animator->SetInteger(kAction, kActionReady);
}

void SelectCharInfo::BindAnimatoEvent() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__BindAnimatoEvent_Void__Delegate", this);
    UpdateTime();
    // The showcase lives in its component's list for the scene's lifetime; the figures'
    // animators die with the scene, and with them these listeners.
    for (const engine::Ref<engine::Animator>& a : {FemaleAnimator(), MaleAnimator()}) {
        // Asks only for the animator's own enabled flag, not for an active object as Running does.
        if (!a || !a->enabled()) continue;
        if (auto* exit = a->GetBehaviour<AnimatorStateCreatRoleBehavior>())
            exit->AnimatorExit.push_back([this] { UpdateWreck(); });
    }
}

// Draws a new wait of 5 to 10 seconds and sets the deadline from it: at 100 seconds of real time,
// a draw of 7 gives 107.
void SelectCharInfo::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__UpdateTime_Void__Delegate", this);
    spaceTime = engine::Random::Range(5.0f, 10.0f);
    lastWreckTime = engine::Time().realtimeSinceStartup() + spaceTime;
}

// Called when the watched animator state exits, not every frame, so the trigger fires at the first
// exit past the deadline. With a deadline of 107, an exit at 105 does nothing and one at 108
// fires. A deadline of 0 or less counts as not set.
void SelectCharInfo::UpdateWreck() {
    CORV_HOTFIX_HOOK(void, "__SelectCharInfo__UpdateWreck_Void__Delegate", this);
    if (lastWreckTime <= 0 || lastWreckTime > engine::Time().realtimeSinceStartup()) return;
    // Moved on before the triggers are set, so a further listener called for the same exit finds
    // the deadline in the future and returns.
    UpdateTime();
    for (const engine::Ref<engine::Animator>& a : {MaleAnimator(), FemaleAnimator()})
        if (Running(a)) a->SetTrigger(kWreck);
}

// ---- the scene's bindings

CharBuildSceneBinds::CharBuildSceneBinds() = default;
CharBuildSceneBinds::~CharBuildSceneBinds() = default;

void CharBuildSceneBinds::Start() {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__Start_Void__Delegate", this);
    engine::Shader::SetGlobalFloat("Darkness", 1.0f);
    if (!MainCamera) {
        engine::LogError(" LandCj Camera Is Null");
        return;
    }
    if (auto bloom = MainCamera->gameObject()->GetComponent<engine::Bloom>()) {
        SystemSettingController* settings = GameServices::settingController;
        // Bloom follows the player's setting and is off when there is no settings controller.
        bloom->SetEnabled(settings && settings->ShowBloom());
    }
}

// The career must come first: OnSelectCharSex works on the showcase that OnSelectCharCarr has
// stored.
void CharBuildSceneBinds::OnSelectChar(int32_t carr, int32_t sex) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__OnSelectChar_Int32_Int32_Void__Delegate", this, carr, sex);
    OnSelectCharCarr(carr, sex);
    OnSelectCharSex(sex);
}

void CharBuildSceneBinds::OnSelectCharCarr(int32_t carr, int32_t sex) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__OnSelectCharCarr_Int32_Int32_Void__Delegate", this, carr, sex);
    // Choosing the current career again keeps the selection and starts no flight, so a change of
    // sex alone moves the camera only through OnSelectCharSex.
    if (curSelectCharinfo && curSelectCharinfo->Carr == carr) return;
    if (curSelectCharinfo) curSelectCharinfo->Hide();
    curSelectCharinfo = GetCurSelectCharInfo(carr);
    if (!curSelectCharinfo) return;
    // Ends the earlier flight before the next one starts; otherwise two coroutines would set the
    // same camera in each frame.
    StopFlight();
    cameraMoveIenum = StartCoroutine(CameraMoveIenum(0, curSelectCharinfo->TargetCameraInfoIndex, CameraToCharTime, sex));
}

// Does nothing until a career is selected. The camera is placed directly here, without a flight,
// and ShowChar still uses the old curSex until ChangeSex stores the new one.
void CharBuildSceneBinds::OnSelectCharSex(int32_t sex) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__OnSelectCharSex_Int32_Void__Delegate", this, sex);
    if (!curSelectCharinfo) return;
    SetMainCameraTotaget(curSelectCharinfo->TargetCameraInfoIndex, sex);
    curSelectCharinfo->ChangeSex(sex);
    // Must follow ChangeSex, which has just turned the shown figure's weapons on.
    if (curSelectCharinfo->Carr == kCareerWithoutWeapons) curSelectCharinfo->ShowAllWeapon(false);
}

// Does nothing when the root already has the wanted state, so a repeated call keeps the current
// selection. The reset runs both on showing and on hiding, and before the switch, so the root does
// not appear with the last selection still in place.
void CharBuildSceneBinds::ShowHideSelectChar(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__ShowHideSelectChar_Boolean_Void__Delegate", this, flag);
    if (!AllRootGo || AllRootGo->activeSelf() == flag) return;
    ResetSelectCharInfo();
    AllRootGo->SetActive(flag);
}

void CharBuildSceneBinds::ResetSelectCharInfo() {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__ResetSelectCharInfo_Void__Delegate", this);
    for (SelectCharInfo& info : SelectCharbuilderInfos) {
        info.Reset();
        info.HidParticle();
    }
    // Stopped before the camera is placed, or the flight would move the camera away again in the
    // next frame.
    StopFlight();
    // Index 0 makes every showcase visible. Since Reset has put curSex back to InitSex, each one
    // shows its initial figure, and its ground effect, which Reset had turned off, comes on again.
    SetMainCameraTotaget(0, 0);
    curSelectCharinfo = nullptr;
}

void CharBuildSceneBinds::ShowAllWeapon(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__ShowAllWeapon_Boolean_Void__Delegate", this, isshow);
    for (SelectCharInfo& info : SelectCharbuilderInfos) info.ShowAllWeapon(isshow);
}

// Returns a pointer into the list itself, not a copy, so changes made through it last. The first
// entry wins when two share a career, and an unknown career gives null.
SelectCharInfo* CharBuildSceneBinds::GetCurSelectCharInfo(int32_t carr) {
    CORV_HOTFIX_HOOK(SelectCharInfo*, "__CharBuildSceneBinds__GetCurSelectCharInfo_Int32_Object__Delegate", this, carr);
    for (SelectCharInfo& info : SelectCharbuilderInfos)
        if (info.Carr == carr) return &info;
    return nullptr;
}

const CameraInfo* CharBuildSceneBinds::GetCameraInfo(int32_t index, int32_t sex) const {
    CORV_HOTFIX_HOOK(const CameraInfo*, "__CharBuildSceneBinds__GetCameraInfo_Int32_Int32_CameraInfo__Delegate", this,
                     index, sex);
    // The placements lie in pairs, sex 0 first: index 3 with sex 1 is entry 3 * 2 + 1 = 7. A sex
    // outside 0 and 1 would land in another pair. The sum is 64 bits wide so that a large index
    // fails the range test instead of overflowing.
    const int64_t at = int64_t(index) * 2 + sex;
    if (at < 0 || at >= int64_t(CameraInfos.size())) return nullptr;
    return &CameraInfos[size_t(at)];
}

// Places the camera at once. A missing placement leaves the camera where it is, but the showcases
// are still switched.
void CharBuildSceneBinds::SetMainCameraTotaget(int32_t index, int32_t sex) {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__SetMainCameraTotaget_Int32_Int32_Void__Delegate", this, index, sex);
    const CameraInfo* info = GetCameraInfo(index, sex);
    if (MainCamera && info && info->CameraTrans) {
        MainCamera->transform()->SetPosition(info->CameraTrans->position());
        MainCamera->transform()->SetRotation(info->CameraTrans->rotation());
        MainCamera->fieldOfView = info->CameraFieldOfView;
    }
    // The index serves twice, as the camera pair and as the career to show. With 3 only the
    // showcase whose Carr is 3 stays visible, so a showcase's TargetCameraInfoIndex has to match
    // its Carr for it to be seen after the move.
    for (SelectCharInfo& s : SelectCharbuilderInfos) s.ShowChar(index == 0 || s.Carr == index);
}

// May be called with no flight under way. Clearing the handle keeps a stopped flight from being
// stopped a second time.
void CharBuildSceneBinds::StopFlight() {
    CORV_HOTFIX_HOOK(void, "__CharBuildSceneBinds__StopFlight_Void__Delegate", this);
    if (cameraMoveIenum) StopCoroutine(cameraMoveIenum);
    cameraMoveIenum = {};
}

// Moves the camera from one placement to another over totalTime seconds, one step per frame. If
// either placement or the camera is missing it logs an error and leaves both camera and showcases
// as they are.
engine::Routine CharBuildSceneBinds::CameraMoveIenum(int32_t srcCameraInfoIndex, int32_t targetCameraInfoIndex,
                                                     float totalTime, int32_t sex) {
    const CameraInfo* src = GetCameraInfo(srcCameraInfoIndex, sex);
    const CameraInfo* dst = GetCameraInfo(targetCameraInfoIndex, sex);
    if (!src || !dst || !src->CameraTrans || !dst->CameraTrans || !MainCamera) {
        engine::LogErrorF("CharBuildSceneBinds: no camera placement {} or {} for sex {}", srcCameraInfoIndex,
                          targetCameraInfoIndex, sex);
        co_return;
    }
    // Everything needed is copied before the first co_await, so the loop does not depend on the
    // pointers into CameraInfos or on the placement objects.
    const engine::Vector3 fromPos = src->CameraTrans->position(), toPos = dst->CameraTrans->position();
    const engine::Quaternion fromRot = src->CameraTrans->rotation(), toRot = dst->CameraTrans->rotation();
    const float fromFov = src->CameraFieldOfView, toFov = dst->CameraFieldOfView;
    // A zero or negative time gives zero speeds without a division and skips the loop, which
    // leaves the direct placement at the end.
    const float time = totalTime > 0 ? totalTime : 0;
    const engine::Vector3 posSpeed = time > 0 ? (toPos - fromPos) / time : engine::Vector3{};
    const float angleSpeed = time > 0 ? engine::Quaternion::Angle(fromRot, toRot) / time : 0;
    const float fovSpeed = time > 0 ? (toFov - fromFov) / time : 0;
    // Each step is computed from the start values and t, not from the step before, so errors do
    // not add up. From a field of view of 60 to 40 in 2 seconds the speed is -10, and at t = 0.5
    // the value is 60 - 5 = 55.
    for (float t = 0; t < time; t += engine::Time().deltaTime()) {
        // The camera may have gone between two frames, so it is tested again in each pass.
        if (!MainCamera) co_return;
        MainCamera->transform()->SetPosition(fromPos + posSpeed * t);
        MainCamera->transform()->SetRotation(engine::Quaternion::RotateTowards(fromRot, toRot, angleSpeed * t));
        MainCamera->fieldOfView = fromFov + fovSpeed * t;
        co_await engine::NextFrame{};
    }
    // The loop ends before t = time is applied, so this sets the exact target. It also hides the
    // showcases of the other careers, which the flight itself leaves alone.
    SetMainCameraTotaget(targetCameraInfoIndex, sex);
    // The flight is over, so a later StopFlight has nothing to stop.
    cameraMoveIenum = {};
}
