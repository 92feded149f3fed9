/*
 * Pairs a behaviour, which does the work of a timeline action, with a clip asset that keeps one
 * such behaviour as its template. Stored settings enter the template through ReadFields; the
 * timeline instance and scene objects enter it through SetTimelineInst and SetReferenceParam,
 * which TimelineInstance::InitBinds calls. CreatePlayable then clones the template, so binding has
 * to come before the clones are made: a value set on the template later does not reach a copy that
 * is already running.
 */
#pragma once
// The game's own timeline clips. Each is a clip asset holding a behaviour template; every
// playing of a timeline acts on its own copy, so act-once flags change the playing copy only.
// A clip acts through one operation of the timeline instance bound to it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"
#include "engine/media/TrackTimeline.h"
#include "hotfix/Hook.h"
#include "world/effects/timeline/TimelineInstance.h"

class UISprite;

// What every behaviour shares: the bound instance, no scene references.
class TimelineClipBehaviour : public IDynamicTimelineAsset {
public:
    // Called through the clip asset, this writes to the template, and clones made afterwards start
    // with the same instance. An override that does not store the argument leaves TimelineInst
    // empty.
    void SetTimelineInst(engine::Ref<TimelineInstance> inst) override {
        CORV_HOTFIX_HOOK(void, "__TimelineClipBehaviour__SetTimelineInst_TimelineInstance_Void__Delegate", this, inst);
        TimelineInst = inst;
    }
    // Empty default for the interface's pure method, so a behaviour without scene objects need not
    // mention it. A ClipReferenceParams record aimed at such a clip is accepted and changes
    // nothing. Behaviours that take scene objects, such as JingtouqiehuanBehaviour, override it.
    void SetReferenceParam(const TimelineAssetExposedParamBase& arg0) override {
        CORV_HOTFIX_HOOK(void,
                         "__TimelineClipBehaviour__SetReferenceParam_TimelineAssetExposedParamBase_Void__Delegate",
                         this, &arg0);
    }
    // Default for behaviours without stored settings, such as ComboStartBehaviour: whatever the
    // JSON holds, it reports success and leaves the error text alone.
    virtual bool ReadFields(const nlohmann::json& arg0, std::string& arg1) {
        CORV_HOTFIX_HOOK(bool, "__TimelineClipBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &arg0,
                         arg1);
        return true;
    }
    // InitBinds sets this for clips named in ReferTimelineInstClips. A clip left off that list
    // gets no instance from it to act through.
    engine::Ref<TimelineInstance> TimelineInst;
};

// The clip asset of behaviour B: the template, passed-on binding, no capabilities.
template <class B>
class TimelineClipOf : public engine::TimelineClipAsset, public IDynamicTimelineAsset {
public:
    B behavior;
    // The clone takes the template as it stands at this call. If isOpenUI was read as true and an
    // instance was bound, the clone starts with both; a flag the clone sets later stays out of the
    // template, so the next playing starts afresh.
    std::unique_ptr<engine::TimelineBehaviour> CreatePlayable(engine::TimelineDirector&) override {
        return behavior.Clone();
    }
    int clipCaps() const override { return engine::ClipCapsNone; }
    // Stays virtual so that an asset with settings of its own, like ShowTips, can put its own
    // reader in front of the template's.
    bool ReadFields(const nlohmann::json& fields, std::string& error) override {
        return behavior.ReadFields(fields, error);
    }
    // TimelineInstance holds a clip as a plain engine asset and casts it to IDynamicTimelineAsset.
    // The cast lands on the asset, not on the behaviour, so these two forwards are needed to carry
    // the values into the template.
    void SetTimelineInst(engine::Ref<TimelineInstance> inst) override { behavior.SetTimelineInst(inst); }
    void SetReferenceParam(const TimelineAssetExposedParamBase& p) override { behavior.SetReferenceParam(p); }
};

// Stops right after the base list: each use supplies the body and may add further bases after a
// comma, as AttachPlayerBehavior does. The class name is also the template argument of the engine
// base, and the macro keeps the two equal.
#define CORV_CLIP_BEHAVIOUR(Name) \
    class Name : public engine::TimelineBehaviourOf<Name>, public TimelineClipBehaviour

CORV_CLIP_BEHAVIOUR(ShowTipsBehaviour) {
public:
    std::string ButtonID;
    engine::Ref<UISprite> lianjibutton;
    engine::Ref<engine::GameObject> passbutton;
    bool isShowText = false;
    bool isShowButton = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnGraphStart(engine::TimelineDirector&) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ShowGuidTextBehaviour) {
public:
    bool isShowPadTimeline = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

// Carries its flag and does nothing; it keeps no instance.
CORV_CLIP_BEHAVIOUR(ShowJoyStickBehavior) {
public:
    bool isShowJoyStick = false;
    // Overridden so that a listing in ReferTimelineInstClips has no effect here: the call succeeds
    // and TimelineInst stays empty. Code added to this behaviour that needs the instance has to
    // store it first.
    void SetTimelineInst(engine::Ref<TimelineInstance> inst) override {
        CORV_HOTFIX_HOOK(void, "__ShowJoyStickBehavior__SetTimelineInst_TimelineInstance_Void__Delegate", this, inst);
    }
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
};

CORV_CLIP_BEHAVIOUR(OpenOrCloseUIBehaviour) {
public:
    bool isOpenUI = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(DialogueBehaviour) {
public:
    // Starts as player, the enum's 0, so an untouched field and a 0 name the same character.
    // TimelineInstance::Dialogue takes the text first and the character second.
    eCharacterType eCharacter = eCharacterType::player;
    std::string content;
    bool talking = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(TouDingQiPaoBehaviour) {
public:
    eCharacterType eCharacter = eCharacterType::player;
    std::string showWords;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(PauseBehaviour) {
public:
    int32_t count = 0;
    bool isPlay = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ComboStartBehaviour) {
public:
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ComboEndBehaviour) {
public:
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(TimelineEndBehaviour) {
public:
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

// Its two transforms come by different roads. SetReferenceParam receives the scene objects
// recorded on the cutscene template, while the player's transform is handed over at run time by
// TimelineInstance::BindTrackAssetPlayerTransform. Both calls act on the template, so both must
// precede CreatePlayable.
CORV_CLIP_BEHAVIOUR(AttachPlayerBehavior), public IDynamicReferPlayerTransAsset {
public:
    engine::Ref<engine::Transform> AttachTarget;
    engine::Ref<engine::Transform> PlayerTransform;
    void SetReferenceParam(const TimelineAssetExposedParamBase& p) override;
    void SetPlayerTransform(engine::Ref<engine::Transform> trans) override {
        CORV_HOTFIX_HOOK(void, "__AttachPlayerBehavior__SetPlayerTransform_Transform_Void__Delegate", this, trans);
        PlayerTransform = trans;
    }
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(DeAttachPlayerBehavior) {
public:
    // Place and angle are stored settings and not scene objects, hence a ReadFields override here
    // and none of SetReferenceParam.
    engine::Vector3 DeAttachPos;
    float DeAttachAngle = 0;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ChangeFogStateBehavior) {
public:
    bool ShowFog = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ChangeLayerBehaviour) {
public:
    bool isChange = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(JingtouqiehuanBehaviour) {
public:
    // Scene objects cannot be written in the clip's stored fields, so they come through
    // SetReferenceParam. The order matters: TimelineInstance::Jingtouqiehuan passes its two
    // transforms on by position.
    engine::Ref<engine::Transform> cam1, cam2;
    void SetReferenceParam(const TimelineAssetExposedParamBase& p) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(CloseOrOpenMainCameraBehaviour) {
public:
    bool isOpenCamera = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(YanhuaShowBehaviour) {
public:
    // TimelineInstance::YanhuaShow takes this object and adds the cutscene's own object as a
    // second argument, so the clip needs no reference to the latter.
    engine::Ref<engine::GameObject> cuantianhou;
    void SetReferenceParam(const TimelineAssetExposedParamBase& p) override;
    void OnGraphStart(engine::TimelineDirector&) override;
    void OnGraphStop(engine::TimelineDirector&) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ReqiqiuBehaviour) {
public:
    void OnGraphStop(engine::TimelineDirector&) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(DasaoweishengBehaviour) {
public:
    // Listed in the parameter order of TimelineInstance::Cleaning. All three share one type, so
    // the compiler would not notice two of them swapped.
    engine::Ref<engine::Transform> shuye, longjuanfeng, camera;
    void SetReferenceParam(const TimelineAssetExposedParamBase& p) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(NormalAttackBehavior) {
public:
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

CORV_CLIP_BEHAVIOUR(ShieldingNpcOrPetBehaviour) {
public:
    // The type selects whom the flag applies to, so one clip covers either npc or pet; shielding
    // both takes two clips.
    eShieldingType shieldingType = eShieldingType::npc;
    bool isShielding = false;
    bool ReadFields(const nlohmann::json& f, std::string& error) override;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

#undef CORV_CLIP_BEHAVIOUR

// The clip assets, by the names stored in timeline assets.
// Also keeps the exposed reference to its tip picture (by name); nothing resolves it.
class ShowTips : public TimelineClipOf<ShowTipsBehaviour> {
public:
    std::string showText;
    // showText belongs to the asset and not to the behaviour, so the template's reader cannot fill
    // it and a clone does not carry it.
    bool ReadFields(const nlohmann::json& fields, std::string& error) override;
};
class ShowGuidText : public TimelineClipOf<ShowGuidTextBehaviour> {
public:
    // Second name for the same template object, not a second template: a change through either
    // name shows in both. The reference member also makes this class impossible to assign.
    ShowGuidTextBehaviour& behaviour = behavior;
};
using ShowJoyStick = TimelineClipOf<ShowJoyStickBehavior>;
using OpenOrCloseUI = TimelineClipOf<OpenOrCloseUIBehaviour>;
using Dialogue = TimelineClipOf<DialogueBehaviour>;
using TouDingQiPao = TimelineClipOf<TouDingQiPaoBehaviour>;
using Pause = TimelineClipOf<PauseBehaviour>;
using ComboStart = TimelineClipOf<ComboStartBehaviour>;
using ComboEnd = TimelineClipOf<ComboEndBehaviour>;
using TimelineEnd = TimelineClipOf<TimelineEndBehaviour>;
// A class and not an alias because BindTrackAssetPlayerTransform casts the asset itself to
// IDynamicReferPlayerTransAsset. With a bare TimelineClipOf that cast would give null and the
// player's transform would never reach the template.
class AttachPlayer : public TimelineClipOf<AttachPlayerBehavior>, public IDynamicReferPlayerTransAsset {
public:
    void SetPlayerTransform(engine::Ref<engine::Transform> trans) override {
        CORV_HOTFIX_HOOK(void, "__AttachPlayer__SetPlayerTransform_Object_Void__Delegate", this, trans);
        behavior.SetPlayerTransform(trans);
    }
};
using DeAttachPlayer = TimelineClipOf<DeAttachPlayerBehavior>;
using ChangeFogState = TimelineClipOf<ChangeFogStateBehavior>;
using ChangeLayer = TimelineClipOf<ChangeLayerBehaviour>;
using Jingtouqiehuan = TimelineClipOf<JingtouqiehuanBehaviour>;
using CloseOrOpenMainCamera = TimelineClipOf<CloseOrOpenMainCameraBehaviour>;
using YanhuaShow = TimelineClipOf<YanhuaShowBehaviour>;
using Reqiqiu = TimelineClipOf<ReqiqiuBehaviour>;
using Dasaoweisheng = TimelineClipOf<DasaoweishengBehaviour>;
using NormalAttack = TimelineClipOf<NormalAttackBehavior>;
using ShieldingNpcOrPet = TimelineClipOf<ShieldingNpcOrPetBehaviour>;

// Makes the 21 clip types known to the timeline reader (idempotent; also run at load time).
void RegisterTimelineClips();
