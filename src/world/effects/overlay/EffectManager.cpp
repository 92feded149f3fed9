/*
 * Plays the overlay effects above the UI: banners with stars, the level-up and new-skill
 * animations, a rising number, the camp stamp and loaded particle effects. Messages enter through
 * ProcessEvent, which hands them to the matching method. Timed sequences are queued with After
 * under an Overlay tag, and Update runs each step by name once it is due; restarting a sequence
 * first cancels the steps still queued under its tag. Particle effects take another path:
 * DownLoadEffect loads an effect once into effectUI, and RenWuWanCheng places and replays it from
 * there.
 */
#include "world/effects/overlay/EffectManager.h"

#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/FrameTimerHeap.h"
#include "common/Util.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UIRect.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

using M = EffectManager;
using Tavik::Util::FrameTimerHeap;
CORV_TYPE(EffectManager, PadBase, engine::Field("parent", &M::parent),
          engine::Field("animationSprite", &M::animationSprite), engine::Field("tsSprite", &M::tsSprite),
          engine::Field("star1", &M::star1), engine::Field("star2", &M::star2), engine::Field("LevelUp", &M::LevelUp),
          engine::Field("tsLevelUp", &M::tsLevelUp), engine::Field("tpLevelUp", &M::tpLevelUp),
          engine::Field("LevelUpStar1", &M::LevelUpStar1), engine::Field("LevelUpStar2", &M::LevelUpStar2),
          engine::Field("NumShowEffect", &M::NumShowEffect), engine::Field("NumLab", &M::NumLab),
          engine::Field("CampParent", &M::CampParent), engine::Field("CampSprite", &M::CampSprite),
          engine::Field("StarEffect", &M::StarEffect), engine::Field("BombObj", &M::BombObj),
          engine::Field("BombStar", &M::BombStar), engine::Field("AnimParent", &M::AnimParent),
          engine::Field("Anim", &M::Anim), engine::Field("particleParent", &M::particleParent));

namespace {

// Layer put on loaded particle objects.
constexpr int kUiLayer = 23;

// The helpers in this block accept empty references, so an overlay with an unassigned part still
// plays its other parts.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetActive(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// Activates the object before rewinding and playing, because the hide steps switch these
// animations off between uses.
void Restart(const engine::Ref<UISpriteAnimation>& a) {
    if (!a) return;
    a->gameObject()->SetActive(true);
    a->ResetToBeginning();
    a->Play();
}
// Rewinds first, so a tween that has already run to its end plays in full again.
template <class T>
void Replay(const engine::Ref<T>& t) {
    if (!t) return;
    t->ResetToBeginning();
    t->SetEnabled(true);
    t->PlayForward();
}

}  // namespace

EffectManager::EffectManager() = default;
EffectManager::~EffectManager() {
    // A newer instance may have taken the slot in its Awake; that one must not be cleared.
    if (s_instance == this) s_instance = nullptr;
}

void EffectManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__Awake_Void__Delegate", this);
    s_instance = this;
    // The overlay joins the one UI root of the run as its effect panel.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject()) {
        // Skipped when the overlay already hangs under the UI root.
        if (gameObject()->transform()->parent().get() != gui->gameObject()->transform().get())
            gameObject()->transform()->SetParent(gui->gameObject()->transform(), false);
        gui->_effectManager = engine::Ref<PadBase>(this);
    }
    PadBase::Awake();
}

void EffectManager::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadEffectEvents>();
}

// A message whose parameter type does not fit its id is ignored, since the cast then gives null.
// ShowLevelUp as a message plays a particle effect and does not reach the ShowLevelUp() method.
void EffectManager::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadEffectEvents(msg.msgId)) {
        case PadEffectEvents::ShowLevelUp: DownLoadEffect("ui_shengji_simply"); break;
        case PadEffectEvents::ShowCardLevelUp: DownLoadEffect("ui_up_simply"); break;
        case PadEffectEvents::ShowEffect:
            if (auto* p = dynamic_cast<MsgThreeParam<std::string, bool, bool>*>(&msg)) {
                // The quest-complete text has a particle effect in place of a banner sprite, and
                // the two flags are not used for it.
                if (p->Data() == "任务完成") DownLoadEffect("ui_renwuwancheng_simply");
                else ShowEffect(p->Data(), p->DataTwo(), p->DataThree());
            }
            break;
        case PadEffectEvents::ShowUILizi: DownLoadEffect("ui_lizituowei_01"); break;
        case PadEffectEvents::ShowUIBiankuang: DownLoadEffect("ui_biankuang_01"); break;
        case PadEffectEvents::ShowNumEffect:
            if (auto* p = dynamic_cast<MsgOneParam<int>*>(&msg)) ShowNumEffect(p->Data());
            break;
        case PadEffectEvents::LoadShowEffect:
            if (auto* p = dynamic_cast<MsgOneParam<std::string>*>(&msg)) DownLoadEffect(p->Data());
            break;
        default: break;
    }
}

void EffectManager::ShowSelf() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowSelf_Void__Delegate", this);
    // Called by nearly all the effects, so ShowPad runs only when the overlay is really off.
    if (!gameObject()->activeSelf()) ShowPad(true);
}

// The timed steps by name: a step is asked for by its name and runs that function when due.
namespace {
struct NamedStep {
    const char* name;
    void (EffectManager::*step)();
};
// After() takes these names as plain strings. A new step needs a row here, and a misspelt name
// shows up only as a logged error when the step falls due.
constexpr NamedStep kSteps[] = {
    {"ShowStar1", &EffectManager::ShowStar1},
    {"ShowStar2", &EffectManager::ShowStar2},
    {"HideStar1", &EffectManager::HideStar1},
    {"HideStar2", &EffectManager::HideStar2},
    {"FadeBanner", &EffectManager::FadeBanner},
    {"HideBanner", &EffectManager::HideBanner},
    {"ShowSkillPad", &EffectManager::ShowSkillPad},
    {"HideNewSkill", &EffectManager::HideNewSkill},
    {"ShowLevelUpStar1", &EffectManager::ShowLevelUpStar1},
    {"ShowLevelUpStar2", &EffectManager::ShowLevelUpStar2},
    {"HideLevelUpStar1", &EffectManager::HideLevelUpStar1},
    {"HideLevelUpStar2", &EffectManager::HideLevelUpStar2},
    {"CampStampIn", &EffectManager::CampStampIn},
    {"CampStampAway", &EffectManager::CampStampAway},
    {"CampBurst", &EffectManager::CampBurst},
    {"CampBurstFade", &EffectManager::CampBurstFade},
    {"HideCamp", &EffectManager::HideCamp},
};
}  // namespace

void EffectManager::After(Overlay overlay, float seconds, const std::string& step) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__After_Object_Single_String_Void__Delegate", this, overlay, seconds, step);
    // The due moment is stored as absolute game time, so it follows the game clock. Steps advance
    // only in Update.
    steps_.push_back({overlay, engine::Time().time() + seconds, step});
}

void EffectManager::RunStep(const std::string& step) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__RunStep_String_Void__Delegate", this, step);
    for (const NamedStep& s : kSteps)
        if (step == s.name) {
            (this->*s.step)();
            // At most one function runs per step; the error below is reached only when no row
            // matches.
            return;
        }
    engine::LogError("EffectManager: no timed step named " + step);
}

// Drops the queued steps of one overlay and leaves the others, in their order. Steps that have
// already run are not undone, so callers reset the visible parts themselves.
void EffectManager::Cancel(Overlay overlay) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__Cancel_Object_Void__Delegate", this, overlay);
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [overlay](const Step& s) { return s.overlay == overlay; }),
                 steps_.end());
}

// ---- particle overlays ----

void EffectManager::DownLoadEffect(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__DownLoadEffect_String_Void__Delegate", this, name);
    // An effect loaded before is replayed from the cache and not spawned again.
    if (effectUI.count(name)) {
        RenWuWanCheng(name);
        return;
    }
    EntityManager* entities = EntityManager::Current();
    // Without an entity manager the request is dropped silently.
    if (!entities) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = name;
    data->Parent = particleParent ? particleParent : gameObject()->transform();
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::None;
    data->IsWorld = false;
    // The load can finish much later, so the callback holds a reference and checks both it and the
    // new object before use.
    engine::Ref<EffectManager> self(this);
    data->LoadSuccessCallBack = [self, name](int, engine::Ref<engine::GameObject> go) {
        if (!go || !self) return;
        go->SetLayer(kUiLayer);
        engine::Ref<engine::Transform> t = go->transform();
        // The parent is chosen anew here, as particleParent may have changed since the request.
        t->SetParent(self->particleParent ? self->particleParent : self->gameObject()->transform(), false);
        t->SetLocalScale(engine::Vector3(40, 40, 40));
        t->SetLocalPosition(engine::Vector3(1, 1, 1));
        t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        // Kept off until RenWuWanCheng has placed it.
        go->SetActive(false);
        Util::SetObjectLayerWithTagFilter(int(eObjectType::QorxModel), go, "ModelEffect", kUiLayer);
        // The entry must exist before the next call, which finds the object by name in this map.
        self->effectUI[name] = go;
        self->RenWuWanCheng(name);
    };
    entities->SpawnEffect(data);
}

// Replays a loaded effect, with placement and motion chosen by its name. A name that is not
// cached, or whose object is gone, does nothing.
void EffectManager::RenWuWanCheng(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__RenWuWanCheng_String_Void__Delegate", this, name);
    auto it = effectUI.find(name);
    if (it == effectUI.end() || !it->second) return;
    engine::Ref<engine::GameObject> go = it->second;
    // Switched off here and on again at the end, so that an effect still showing restarts and
    // appears at its new place.
    go->SetActive(false);
    engine::Ref<engine::Transform> t = go->transform();
    // These timers live outside steps_, so Cancel does not reach them. The object is checked again
    // when the timer fires.
    auto later = [go](uint32_t ms, bool on) {
        FrameTimerHeap::AddTimer(ms, 0, [go, on] {
            if (go) go->SetActive(on);
        });
    };
    if (name == "ui_renwuwancheng" || name == "ui_renwuwancheng_simply") {
        ShowSelf();
        // Put back to the start on each replay, since the tween starts from the current position:
        // it rises from y 1 to y 80 in 3 s.
        t->SetLocalPosition(engine::Vector3(1, 1, 1));
        UITweener::BeginFromCurrent<TweenPosition>(go, 3, engine::Vector3(1, 80, 1));
    } else if (name == "ui_lizituowei_01") {
        ShowSelf();
        t->SetLocalPosition(engine::Vector3(0, 25, 0));
        auto tween = UITweener::BeginFromCurrent<TweenPosition>(go, 1.3f, engine::Vector3(-155, -295, 0));
        // The particles fly to their target in 1.3 s and are hidden on arrival.
        if (tween) tween->SetOnFinished(EventDelegate([go] {
                if (go) go->SetActive(false);
            }));
    } else if (name == "ui_biankuang_01") {
        ShowSelf();
        t->SetLocalPosition(engine::Vector3(0, -310, 0));
    } else if (name == "ui_shengji" || name == "ui_shengji_simply") {
        ShowSelf();
        later(1000, true);
    } else if (name == "ui_up" || name == "ui_up_simply") {
        t->SetLocalPosition(engine::Vector3(0, -165, 0));
        t->SetLocalScale(engine::Vector3(80, 80, 80));
        ShowSelf();
        later(1000, true);
    } else {
        // Effects without a branch of their own get this fixed placement and are switched off
        // after 5000 ms.
        t->SetLocalPosition(engine::Vector3(0, 542, 200));
        t->SetLocalEulerAngles(engine::Vector3(-270, 0, 0));
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        later(5000, false);
    }
    go->SetActive(true);
}

// ---- banners, number and stamp ----

void EffectManager::ShowEffect(const std::string& spriteName, bool isSucc, bool IsEquip) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowEffect_String_Boolean_Boolean_Void__Delegate", this, spriteName,
                     isSucc, IsEquip);
    // A new banner takes over: the closing steps of an earlier one would close it early.
    Cancel(Overlay::Banner);
    isSuccess = isSucc;
    if (animationSprite) {
        animationSprite->SetSpriteName(spriteName);
        // Fits the widget to the new sprite, so it must follow SetSpriteName.
        animationSprite->MakePixelPerfect();
    }
    ShowSelf();
    SetActive(parent, true);
    if (animationSprite) {
        // Undoes what FadeBanner left behind: y 45 and an alpha of 0.
        animationSprite->gameObject()->transform()->SetLocalPosition(engine::Vector3(0, 80, 0));
        animationSprite->SetAlpha(1);
    }
    // Cancelling may have removed the steps that would have hidden the stars of the previous
    // banner.
    SetActive(star1, false);
    SetActive(star2, false);
    Replay(tsSprite);
    if (isSucc) {
        // Star 1 shows from 0.2 to 1.0 s and star 2 from 0.6 to 1.4 s. HideStar2 also closes the
        // banner, so it has to stay the last step.
        After(Overlay::Banner, 0.2f, "ShowStar1");
        After(Overlay::Banner, 0.6f, "ShowStar2");
        After(Overlay::Banner, 1.0f, "HideStar1");
        After(Overlay::Banner, 1.4f, "HideStar2");
    } else {
        // The fade takes 0.4 s and is over at 1.2 s, just before the banner is hidden at 1.25 s.
        After(Overlay::Banner, 0.8f, "FadeBanner");
        After(Overlay::Banner, 1.25f, "HideBanner");
    }
    // Remembered for ShowStar2, which starts the new-skill animation 0.6 s into a successful
    // class-change banner.
    if (spriteName == "转职成功" && !IsEquip) isTransfer = true;
}

void EffectManager::ShowStar1() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowStar1_Void__Delegate", this);
    Restart(star1);
}

void EffectManager::ShowStar2() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowStar2_Void__Delegate", this);
    Restart(star2);
    if (isTransfer) {
        // Cleared at once, so the animation follows one banner only.
        isTransfer = false;
        ShowNewSkill();
    }
}

void EffectManager::HideStar1() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideStar1_Void__Delegate", this);
    SetActive(star1, false);
}

void EffectManager::HideStar2() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideStar2_Void__Delegate", this);
    SetActive(star2, false);
    // Hides the whole banner, as the success path has no HideBanner step.
    SetActive(parent, false);
}

// Fades the banner out while it sinks from y 80 to y 45.
void EffectManager::FadeBanner() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__FadeBanner_Void__Delegate", this);
    if (!animationSprite) return;
    UITweener::BeginFromCurrent<TweenAlpha>(animationSprite->gameObject(), 0.4f, 0.0f);
    UITweener::BeginFromCurrent<TweenPosition>(animationSprite->gameObject(), 0.4f, engine::Vector3(0, 45, 0));
}

void EffectManager::HideBanner() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideBanner_Void__Delegate", this);
    SetActive(parent, false);
}

// Uses its own overlay tag, so the banner's remaining star steps go on beside it and a new banner
// does not cancel it.
void EffectManager::ShowNewSkill() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowNewSkill_Void__Delegate", this);
    Cancel(Overlay::NewSkill);
    ShowSelf();
    SetActive(AnimParent, true);
    Restart(Anim);
    After(Overlay::NewSkill, 0.5f, "ShowSkillPad");
    After(Overlay::NewSkill, 1.5f, "HideNewSkill");
}

void EffectManager::ShowSkillPad() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowSkillPad_Void__Delegate", this);
}

void EffectManager::HideNewSkill() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideNewSkill_Void__Delegate", this);
    SetActive(AnimParent, false);
}

// Each star step queues its own hiding 1 s later, so star 1 shows from 0.4 to 1.4 s and star 2
// from 0.6 to 1.6 s. The overlay itself is closed by Update, not by a queued step.
void EffectManager::ShowLevelUp() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowLevelUp_Void__Delegate", this);
    Cancel(Overlay::LevelUp);
    ShowSelf();
    SetActive(LevelUp, true);
    Replay(tsLevelUp);
    Replay(tpLevelUp);
    After(Overlay::LevelUp, 0.4f, "ShowLevelUpStar1");
    After(Overlay::LevelUp, 0.6f, "ShowLevelUpStar2");
    // Calling again while the overlay is open moves this start time, and with it the closing time.
    currentTime = engine::Time().time();
    isLevelUp = true;
}

void EffectManager::ShowLevelUpStar1() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowLevelUpStar1_Void__Delegate", this);
    Restart(LevelUpStar1);
    // Queued under the same tag, so a restarted level-up also cancels this hiding.
    After(Overlay::LevelUp, 1.0f, "HideLevelUpStar1");
}

void EffectManager::ShowLevelUpStar2() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowLevelUpStar2_Void__Delegate", this);
    Restart(LevelUpStar2);
    After(Overlay::LevelUp, 1.0f, "HideLevelUpStar2");
}

void EffectManager::HideLevelUpStar1() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideLevelUpStar1_Void__Delegate", this);
    SetActive(LevelUpStar1, false);
}

void EffectManager::HideLevelUpStar2() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideLevelUpStar2_Void__Delegate", this);
    SetActive(LevelUpStar2, false);
}

std::string EffectManager::NumText(int num) {
    CORV_HOTFIX_HOOK(std::string, "__EffectManager__NumText_Int32_String__Delegate", nullptr, num);
    std::string s;
    // Puts a "t" before each character: 120 becomes "t1t2t0".
    for (char c : std::to_string(num)) s += std::string("t") + c;
    return s;
}

void EffectManager::ShowNumEffect(int num) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowNumEffect_Int32_Void__Delegate", this, num);
    ShowSelf();
    if (NumLab) NumLab->SetText(NumText(num));
    // Rewound before the label is activated, so it does not show the end state of the last run
    // first.
    if (NumShowEffect) NumShowEffect->ResetToBeginning();
    SetActive(NumLab, true);
    Replay(NumShowEffect);
    // Seconds left, counted down in Update; another number during that time starts the count
    // afresh.
    _NumCloseTime = 1.6f;
}

void EffectManager::ShowCampEffect(int camp) {
    CORV_HOTFIX_HOOK(void, "__EffectManager__ShowCampEffect_Int32_Void__Delegate", this, camp);
    Cancel(Overlay::Camp);
    ShowSelf();
    SetActive(CampParent, true);
    if (!CampSprite) return;
    engine::Ref<engine::GameObject> stamp = CampSprite->gameObject();
    stamp->SetActive(true);
    // 0 selects the first camp's sign, and a non-zero value the other.
    CampSprite->SetSpriteName(camp != 0 ? "邪" : "正");
    // Small and faint: CampStampIn tweens from the current values, so these are its starting
    // point.
    stamp->transform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
    CampSprite->SetAlpha(0.1f);
    Restart(StarEffect);
    // The stamp grows from 0.07 to 0.32 s, rests, flies away from 1.4 to 1.7 s and then bursts.
    // The burst's fade runs from 1.9 to 2.2 s, when everything is hidden, so changing a tween's
    // length means moving the steps after it.
    After(Overlay::Camp, 0.07f, "CampStampIn");
    After(Overlay::Camp, 1.4f, "CampStampAway");
    After(Overlay::Camp, 1.7f, "CampBurst");
    After(Overlay::Camp, 1.9f, "CampBurstFade");
    After(Overlay::Camp, 2.2f, "HideCamp");
}

void EffectManager::CampStampIn() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__CampStampIn_Void__Delegate", this);
    if (!CampSprite) return;
    // Brings size and alpha to full together in 0.25 s.
    UITweener::BeginFromCurrent<TweenScale>(CampSprite->gameObject(), 0.25f, engine::Vector3(1, 1, 1));
    UITweener::BeginFromCurrent<TweenAlpha>(CampSprite->gameObject(), 0.25f, 1.0f);
}

void EffectManager::CampStampAway() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__CampStampAway_Void__Delegate", this);
    // The star animation ends when the stamp leaves its place.
    SetActive(StarEffect, false);
    if (!CampSprite) return;
    // Moves and shrinks the stamp over the same 0.3 s; it arrives just as CampBurst falls due.
    UITweener::BeginFromCurrent<TweenPosition>(CampSprite->gameObject(), 0.3f, engine::Vector3(-345, 300, 0));
    UITweener::BeginFromCurrent<TweenScale>(CampSprite->gameObject(), 0.3f, engine::Vector3(0.3f, 0.3f, 0.3f));
}

void EffectManager::CampBurst() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__CampBurst_Void__Delegate", this);
    SetActive(BombObj, true);
    SetActive(BombStar, true);
    if (BombObj) {
        // Set before the tweens below start, because they read the current scale as their
        // beginning.
        BombObj->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
        // The burst fades in from 0.4, not from whatever the last stamp left.
        if (auto rect = BombObj->GetComponent<UIRect>()) rect->SetAlpha(0.4f);
    }
    // The stamp fades out in 0.2 s while the burst opens in 0.1 s.
    if (CampSprite) UITweener::BeginFromCurrent<TweenAlpha>(CampSprite->gameObject(), 0.2f, 0.0f);
    if (BombObj) {
        UITweener::BeginFromCurrent<TweenScale>(BombObj, 0.1f, engine::Vector3(1, 1, 1));
        UITweener::BeginFromCurrent<TweenAlpha>(BombObj, 0.1f, 1.0f);
    }
}

void EffectManager::CampBurstFade() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__CampBurstFade_Void__Delegate", this);
    // Dims the burst to 0.3, not to 0; HideCamp then switches off the parent.
    if (BombObj) UITweener::BeginFromCurrent<TweenAlpha>(BombObj, 0.3f, 0.3f);
}

void EffectManager::HideCamp() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__HideCamp_Void__Delegate", this);
    SetActive(CampParent, false);
}

void EffectManager::Update() {
    CORV_HOTFIX_HOOK(void, "__EffectManager__Update_Void__Delegate", this);
    // Due steps run in the order they were asked for; a step may add or cancel others.
    const float now = engine::Time().time();
    // After a long frame several steps can be due together. If 1.5 s pass at once, a success
    // banner runs its four steps in this one frame, in order, and ends up hidden.
    for (size_t i = 0; i < steps_.size();) {
        if (steps_[i].due > now) {
            ++i;
            continue;
        }
        // The name is taken out and the entry erased before the step runs, since the step may add
        // to or cancel from steps_ and so invalidate the entry.
        const std::string step = std::move(steps_[i].name);
        steps_.erase(steps_.begin() + std::ptrdiff_t(i));
        RunStep(step);
        // The list may have changed under the index, so the scan starts over. It ends once no
        // remaining step is due.
        i = 0;
    }
    // 2.4 s leaves time for the last star, which is hidden about 1.6 s after the start.
    if (isLevelUp && now - currentTime > 2.4f) {
        isLevelUp = false;
        SetActive(LevelUp, false);
    }
    // The number is hidden in the frame after the countdown reaches 0 or less; the active check
    // keeps later frames from switching it off again.
    if (_NumCloseTime > 0) {
        _NumCloseTime -= engine::Time().deltaTime();
    } else if (NumLab && NumLab->gameObject()->activeSelf()) {
        NumLab->gameObject()->SetActive(false);
    }
}
