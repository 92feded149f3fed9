/*
 * Connects a loaded cutscene object to its timeline and then relays what the clips ask for.
 * InitBinds indexes the timeline's outputs by name in bindDict; the other binding methods search
 * that map, so before it is filled they find nothing and return quietly. Values for clips are
 * written into the clip assets, scene objects for tracks into the director. While the timeline
 * plays, the action methods pass each request to the TimelineManager singleton and do nothing when
 * there is none.
 */
#include "world/effects/timeline/TimelineInstance.h"

#include <functional>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "world/effects/timeline/TimelineManager.h"

// The quoted names are keys of the template's data and are independent of the C++ names: a member
// can be renamed as long as its string stays.
CORV_STRUCT(TimelineClipInfo, engine::Member("TrackName", &TimelineClipInfo::TrackName),
            engine::Member("ClipName", &TimelineClipInfo::ClipName));
CORV_STRUCT(TimelineAssetExposedParamBase,
            engine::Member("TimelineClipInfo", &TimelineAssetExposedParamBase::TimelineClipInfo),
            engine::Member("ExposedGameobject", &TimelineAssetExposedParamBase::ExposedGameobject));
CORV_STRUCT(TimelineBindsInfo, engine::Member("bindKey", &TimelineBindsInfo::bindKey),
            engine::Member("bindValue", &TimelineBindsInfo::bindValue));
// Registers the three lists set on the template. The director, bindDict and the end callback are
// run-time state filled by code, so they are left out.
CORV_TYPE(TimelineInstance, engine::Behaviour, engine::Field("ClipReferenceParams", &TimelineInstance::ClipReferenceParams),
          engine::Field("ReferTimelineInstClips", &TimelineInstance::ReferTimelineInstClips),
          engine::Field("BindsInfos", &TimelineInstance::BindsInfos));

namespace {
// Fetched anew at each use and not kept, so every caller has to test for null.
TimelineManager* Mgr() { return TimelineManager::Instance(); }
}  // namespace

// Must run before InitBinds, which reads the director made here. A null object leaves
// TimelineDirector as it was.
void TimelineInstance::InitDynamiacTimelineInfo(engine::Ref<engine::GameObject> timeLineObj) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__InitDynamiacTimelineInfo_Object_Void__Delegate", this, timeLineObj);
    if (!timeLineObj) return;
    engine::Ref<engine::GameObject> holder = timeLineObj;
    auto t = timeLineObj->transform();
    // With children A and B the player goes on A. Without children it goes on the object itself,
    // with a warning; if the first child cannot be fetched, the object serves as well, but
    // silently.
    if (t && t->childCount() > 0) {
        if (auto child = t->GetChild(0)) holder = child->gameObject();
    } else {
        engine::LogWarningF("timeline object '{}' has no child: its player goes on the object itself",
                            timeLineObj->name());
    }
    // Adds a component without looking for an existing one, unlike the GetOrAddComponent in
    // BindMainCameraShot, so call this once per object.
    TimelineDirector = holder->AddComponent<engine::TimelineDirector>();
    // The manager must already hold the asset. Without it the director has nothing to play, and
    // InitBinds finds no outputs to index.
    if (TimelineDirector && Mgr()) TimelineDirector->playableAsset = Mgr()->playableAsset;
}

// The map is filled first because both loops below look up their clips through it. Entries are
// added and never cleared or replaced, so this is meant for one run per instance.
void TimelineInstance::InitBinds() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__InitBinds_Void__Delegate", this);
    if (TimelineDirector && TimelineDirector->playableAsset) {
        for (auto& out : TimelineDirector->playableAsset->outputs())
            bindDict.emplace(out.streamName, out);  // the first output of a name wins
    }
    for (const auto& p : ClipReferenceParams)
        BindClipExposedReferenceParam(p.TimelineClipInfo.TrackName, p.TimelineClipInfo.ClipName, p);
    // Separate from the loop above because a clip may need the instance, scene objects, or both; a
    // clip that needs both is named in both lists.
    for (const auto& c : ReferTimelineInstClips) BindClipTimelineInst(c.TrackName, c.ClipName);
    // Hands the director to the manager last, when the clips are bound. A null director is handed
    // over too.
    if (Mgr()) Mgr()->TimelineDirector = TimelineDirector;
}

// Wants the full track name, unlike BindsTargetObject, which accepts a part of it. An unknown
// name, an output without a source track and a track of a kind other than Script all give null, so
// callers need one check.
std::shared_ptr<engine::TimelineTrack> TimelineInstance::GetTrackAsset(const std::string& trackName) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<engine::TimelineTrack>,
                     "__TimelineInstance__GetTrackAsset_String_Object__Delegate", this, trackName);
    auto it = bindDict.find(trackName);
    if (it == bindDict.end() || !it->second.sourceObject) return nullptr;
    if (it->second.sourceObject->kind != engine::TimelineTrackKind::Script) return nullptr;
    return it->second.sourceObject;
}

// The first clip with the name wins. The result is a bare pointer into the clip's own asset, so
// the caller must keep the track alive while using it.
engine::TimelineClipAsset* TimelineInstance::GetTrackClip(const engine::TimelineTrack* track,
                                                          const std::string& clipName) {
    // The method is static, so nullptr stands where the other hooks pass the object.
    CORV_HOTFIX_HOOK(engine::TimelineClipAsset*, "__TimelineInstance__GetTrackClip_Object_String_Object__Delegate",
                     nullptr, track, clipName);
    if (!track) return nullptr;
    for (auto& clip : track->clips)
        if (clip.displayName == clipName) return clip.asset.get();
    return nullptr;
}

void TimelineInstance::BindClipExposedReferenceParam(const std::string& trackName, const std::string& clipName,
                                                     const TimelineAssetExposedParamBase& paramBase) {
    CORV_HOTFIX_HOOK(
        void,
        "__TimelineInstance__BindClipExposedReferenceParam_String_String_TimelineAssetExposedParamBase_Void__Delegate",
        this, trackName, clipName, &paramBase);
    // The local shared pointer keeps the track, and with it the clip asset, alive during the call.
    // A missing track passes through as null: GetTrackClip returns null and the cast of null is
    // null, so a misspelt track or clip name is skipped without a message.
    auto track = GetTrackAsset(trackName);
    if (auto* dyn = dynamic_cast<IDynamicTimelineAsset*>(GetTrackClip(track.get(), clipName)))
        dyn->SetReferenceParam(paramBase);
}

void TimelineInstance::BindClipTimelineInst(const std::string& trackName, const std::string& clipName) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__BindClipTimelineInst_String_String_Void__Delegate", this, trackName,
                     clipName);
    auto track = GetTrackAsset(trackName);
    // The asset is known by its engine base, and the interface is a sibling base of the clip
    // classes, so this needs a dynamic_cast. An asset without the interface gives null and is
    // passed over.
    if (auto* dyn = dynamic_cast<IDynamicTimelineAsset*>(GetTrackClip(track.get(), clipName)))
        dyn->SetTimelineInst(engine::Ref<TimelineInstance>(this));
}

void TimelineInstance::BindsTargetObject(const std::string& streamName, engine::Ref<engine::Object> value) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__BindsTargetObject_String_Object_Void__Delegate", this, streamName,
                     value);
    if (!TimelineDirector) return;
    // streamName is a fragment, and each output whose name contains it gets the object.
    // "MainPlayer" would match both "MainPlayerGameObjet" and "MainPlayerPlayable". An empty
    // fragment is found in every name and would bind them all.
    for (auto& [name, out] : bindDict)
        if (name.find(streamName) != std::string::npos) TimelineDirector->SetGenericBinding(out.sourceObject.get(), value);
}

// Visits the object and its whole subtree, parents before children. Without records there is
// nothing to match, so the walk is skipped.
void TimelineInstance::DynamicBindTargetObj(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__DynamicBindTargetObj_Object_Void__Delegate", this, obj);
    if (BindsInfos.empty() || !obj) return;
    // A std::function and not auto, because the lambda has to call itself by name.
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        auto go = t.gameObject();
        // Runs through all records without stopping at a match, so one object can serve several
        // tracks. With bindValue "Door" and bindKey "Gate", an object named exactly "Door" is
        // bound to a track called "GateLeft".
        for (const auto& info : BindsInfos)
            if (go && go->name() == info.bindValue) BindsTargetObject(info.bindKey, go);
        for (int i = 0; i < t.childCount(); ++i)
            if (auto c = t.GetChild(i)) walk(*c);
    };
    if (auto t = obj->transform()) walk(*t);
}

void TimelineInstance::BindMainCameraShot(engine::Ref<engine::Camera> maincam) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__BindMainCameraShot_Camera_Void__Delegate", this, maincam);
    if (!maincam) return;
    auto go = maincam->gameObject();
    if (!go) return;
    // Virtual camera tracks are driven through the brain and not the camera. One is added if the
    // camera has none, and a disabled one is switched on, before it is bound.
    auto brain = go->GetOrAddComponent<engine::VirtualCameraBrain>();
    if (!brain) return;
    if (!brain->enabled()) brain->SetEnabled(true);
    BindsTargetObject(TimelineConst::PlayableBinding_Name_MainCamera, brain);
}

void TimelineInstance::BindTrackAssetPlayerTransform(engine::Ref<engine::Transform> trans) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__BindTrackAssetPlayerTransform_Object_Void__Delegate", this, trans);
    auto track = GetTrackAsset("MainPlayerPlayable");
    if (!track) return;
    // Serves every clip named "AttachPlayer" on the track, where GetTrackClip would stop at the
    // first.
    for (auto& clip : track->clips)
        if (clip.displayName == "AttachPlayer")
            if (auto* p = dynamic_cast<IDynamicReferPlayerTransAsset*>(clip.asset.get())) p->SetPlayerTransform(trans);
}

void TimelineInstance::Play() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__Play_Void__Delegate", this);
    // Without a director, so before InitDynamiacTimelineInfo, Play and Stop do nothing.
    if (TimelineDirector) TimelineDirector->Play();
}

void TimelineInstance::Stop() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__Stop_Void__Delegate", this);
    if (TimelineDirector) TimelineDirector->Stop();
}

void TimelineInstance::OnTimelineEnd() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__OnTimelineEnd_Void__Delegate", this);
    // Stopping may bring about the end of this instance. The reference is taken beforehand and
    // tested afterwards, so that no member is touched if the instance is gone.
    engine::Ref<TimelineInstance> self(this);
    Stop();
    if (!self) return;
    if (OnTimelineEndCallBack) {
        // Called through a copy because the callback may replace OnTimelineEndCallBack or destroy
        // this instance, which would otherwise destroy the function while it runs. For the same
        // reason nothing follows the call.
        auto cb = OnTimelineEndCallBack;
        cb();
    }
}

void TimelineInstance::AttachPlayer(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> p) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__AttachPlayer_Object_Object_Void__Delegate", this, a, p);
    if (Mgr()) Mgr()->AttachPlayer(a, p);
}
void TimelineInstance::DeAttachMainPlayer(engine::Vector3 pos, float angle) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__DeAttachMainPlayer_Object_Single_Void__Delegate", this, pos, angle);
    // The manager takes the position as three separate floats, so the vector is split here.
    if (Mgr()) Mgr()->DeAttachMainPlayer(pos.x, pos.y, pos.z, angle);
}
void TimelineInstance::ChangeFogState(bool showFog) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ChangeFogState_Boolean_Void__Delegate", this, showFog);
    if (Mgr()) Mgr()->ChangeFogState(showFog);
}
void TimelineInstance::ShowPadTimeline(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ShowPadTimeline_Boolean_Void__Delegate", this, isShow);
    // The manager's function is static and needs no object; the test keeps this action silent
    // without a manager, like the others.
    if (Mgr()) TimelineManager::ShowPadTimeline(isShow);
}
void TimelineInstance::Cleaning(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b,
                                engine::Ref<engine::Transform> c) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__Cleaning_Object_Object_Object_Void__Delegate", this, a, b, c);
    if (Mgr()) Mgr()->Cleaning(a, b, c);
}
void TimelineInstance::ChangerLayer(bool isChange) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ChangerLayer_Boolean_Void__Delegate", this, isChange);
    if (Mgr()) Mgr()->ChangerLayer(isChange);
}
void TimelineInstance::TouDingQiPao(const std::string& w, eCharacterType c) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__TouDingQiPao_String_Object_Void__Delegate", this, w, c);
    if (Mgr()) Mgr()->TouDingQiPao(w, c);
}
void TimelineInstance::ClosePetTouDingQiPao() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ClosePetTouDingQiPao_Void__Delegate", this);
    if (Mgr()) Mgr()->ClosePetTouDingQiPao();
}
void TimelineInstance::OpenOrCloseUI(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__OpenOrCloseUI_Boolean_Void__Delegate", this, isOpen);
    if (Mgr()) Mgr()->OpenOrCloseUI(isOpen);
}
void TimelineInstance::YanhuaShow(engine::Ref<engine::GameObject> cuantianhou) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__YanhuaShow_Object_Void__Delegate", this, cuantianhou);
    // Adds this component's own object, which the clip does not pass.
    if (Mgr()) Mgr()->YanhuaShow(cuantianhou, gameObject());
}
void TimelineInstance::CloseOrOpenMainCamera(bool isOpenCamera) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__CloseOrOpenMainCamera_Boolean_Void__Delegate", this, isOpenCamera);
    if (Mgr()) Mgr()->CloseOrOpenMainCamera(isOpenCamera);
}
void TimelineInstance::ChangeWeather() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ChangeWeather_Void__Delegate", this);
    if (Mgr()) Mgr()->ChangeWeather();
}
void TimelineInstance::Dialogue(const std::string& str, eCharacterType c) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__Dialogue_String_Object_Void__Delegate", this, str, c);
    if (Mgr()) Mgr()->Dialogue(str, c);
}
void TimelineInstance::ShowJoyStick(bool show) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ShowJoyStick_Boolean_Void__Delegate", this, show);
    if (Mgr()) Mgr()->ShowJoyStick(show);
}
void TimelineInstance::NormalAttack() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__NormalAttack_Void__Delegate", this);
    if (Mgr()) Mgr()->NormalAttack();
}
void TimelineInstance::ShieldingNpcOrPet(bool s, eShieldingType t) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ShieldingNpcOrPet_Boolean_Object_Void__Delegate", this, s, t);
    if (Mgr()) Mgr()->ShieldingNpcOrPet(s, t);
}
void TimelineInstance::Jingtouqiehuan(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__Jingtouqiehuan_Object_Object_Void__Delegate", this, a, b);
    // The manager's name for this action is CameraChange; a stays first and b second.
    if (Mgr()) Mgr()->CameraChange(a, b);
}
void TimelineInstance::ComboStart() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ComboStart_Void__Delegate", this);
    if (Mgr()) Mgr()->ComboStart();
}
void TimelineInstance::ComboEnd() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ComboEnd_Void__Delegate", this);
    if (Mgr()) Mgr()->ComboEnd();
}
void TimelineInstance::ComboPause(int count) {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ComboPause_Int32_Void__Delegate", this, count);
    // The count goes through unchecked, zero and negative values included.
    if (Mgr()) Mgr()->ComboPause(count);
}
void TimelineInstance::ComboResume() {
    CORV_HOTFIX_HOOK(void, "__TimelineInstance__ComboResume_Void__Delegate", this);
    if (Mgr()) Mgr()->ComboResume();
}
