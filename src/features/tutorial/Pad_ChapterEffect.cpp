/*
 * Presents a chapter's title and text, counts down and closes itself with a small flight of
 * particles. ShowPad unfolds the panel and then lets FixedUpdate count the seconds; a click or the
 * end of the count calls Close. From there the steps chain through callbacks: OnFolded sends two
 * trails to the centre, StartFly swaps them for a spot, and FixedUpdate moves the spot until it
 * hides the panel. Awake starts loading the particles in coroutines, and without them OnFolded
 * hides the panel at once.
 */
#include "features/tutorial/Pad_ChapterEffect.h"

#include <vector>

#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/tutorial/TutorialHooks.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/bundles/AssetInstances.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(Pad_ChapterEffect, PadBase, Field("ChapterName", &Pad_ChapterEffect::ChapterName),
          Field("ChapterInfo", &Pad_ChapterEffect::ChapterInfo), Field("ChapterTips", &Pad_ChapterEffect::ChapterTips),
          Field("PointTrans", &Pad_ChapterEffect::PointTrans), Field("bgCloseEvent", &Pad_ChapterEffect::bgCloseEvent),
          Field("TweenScaleEffect", &Pad_ChapterEffect::TweenScaleEffect),
          Field("MainPanelObj", &Pad_ChapterEffect::MainPanelObj), Field("CloseTimeShow", &Pad_ChapterEffect::CloseTimeShow),
          Field("DisableFlyCurve", &Pad_ChapterEffect::DisableFlyCurve),
          Field("liangDian", &Pad_ChapterEffect::liangDian), Field("liZiTuoWei", &Pad_ChapterEffect::liZiTuoWei));

namespace {

constexpr int kSetChapterData = 40346;
const char* const kDefaultUrl = "openui_chapterEffect_10";
const char* const kSpotEffect = "ui_liangdian";
const char* const kTrailEffect = "ui_lizituowei";

std::string T(std::string_view group, const std::string& key) { return common::GameTexts::Language(group, key); }

// Scales the object from `from` to `to` in `seconds`, then runs `done` once.
void Fold(const engine::Ref<TweenScale>& tw, engine::Vector3 from, engine::Vector3 to, float seconds,
          std::function<void()> done) {
    // With no tween to play, the callback runs straight away, so opening still starts the
    // countdown and closing still reaches OnFolded.
    if (!tw) {
        if (done) done();
        return;
    }
    // Begin is given only the end scale, so the starting scale has to be on the object beforehand.
    tw->gameObject()->transform()->SetLocalScale(from);
    engine::Ref<TweenScale> t = TweenScale::Begin(tw->gameObject(), seconds, to);
    if (!t) return;
    // Opening and closing fold the same object. Callbacks left by the earlier fold are removed, or
    // they would run again at the end of this one.
    t->onFinished.clear();
    t->AddOnFinished(EventDelegate(std::move(done)));
}

}  // namespace

void Pad_ChapterEffect::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // Its own messages only: none goes on to the panel base.
    // The id is shared with the tower's bare notice: only a message that carries the chapter is one.
    if (msg.msgId != kSetChapterData) return;
    if (auto* chapter = dynamic_cast<MsgOneParam<int>*>(&msg)) SetChapterData(chapter->Data());
}

void Pad_ChapterEffect::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__OnDisable_Void__Delegate", this);
    // The next showing starts with a full countdown, even if this one was closed early by a click.
    CloseTime = kCloseSeconds;
    // The auto-play comes back unless a guide is on screen (the guide keeps it off).
    GUIManager* ui = GUIManager::Instance();
    PadBase* guide = ui ? ui->Tutorial() : nullptr;
    if ((!guide || !guide->IsShow()) && TutorialHooks::Get().resumeAutoPlay) TutorialHooks::Get().resumeAutoPlay();
    PadBase::OnDisable();
    // Lets Close work again the next time the panel is shown; until here it accepts one call.
    bPlayerClickClose = false;
}

void Pad_ChapterEffect::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // The backdrop and the click area are the same object, so the texture is taken from
    // bgCloseEvent.
    if (bgCloseEvent) _bg = bgCloseEvent->GetComponent<UITexture>();
    // The backdrop covers the whole screen, whatever its shape.
    if (_bg) {
        const std::vector<engine::Ref<UIWidget>> bg{engine::Ref<UIWidget>(_bg.get())};
        UIUtility::AdjustBg(gameObject()->GetComponentInParent<UIRoot>(), &bg);
    }
}

void Pad_ChapterEffect::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    if (!bgCloseEvent) return;
    engine::Ref<Pad_ChapterEffect> self(this);
    UIEventListener::Get(bgCloseEvent)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->Close();
    };
}

void Pad_ChapterEffect::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = kDefaultUrl;
    LoadParticle();
}

// Each effect loads in its own coroutine, so either may finish first or fail alone. OnFolded
// therefore checks for both before it starts the flight.
void Pad_ChapterEffect::LoadParticle() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__LoadParticle_Void__Delegate", this);
    if (!liangDian) StartCoroutine(LoadParticleEffect(kSpotEffect));
    if (!liZiTuoWei) StartCoroutine(LoadParticleEffect(kTrailEffect));
}

// Takes the name by value on purpose: the coroutine keeps its own copy across its waits, while a
// reference would point at the caller's temporary string, gone once the starting statement ends.
engine::Routine Pad_ChapterEffect::LoadParticleEffect(std::string effectName) {
    AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
    if (!bundles) co_return;
    // Before the bundles' manifest is loaded nothing can load: the panel goes without its flight.
    if (!AssetBundles::AssetBundleManager::GetManifest(AssetBundles::eAssetbundleType::Normal)) {
        engine::LogInfo("Pad_ChapterEffect: no bundle manifest yet; the particle effect " + effectName + " is not loaded");
        co_return;
    }
    // The template itself is enough: the copies are made here.
    AssetBundles::ABLoadInfo* load = bundles->CreatParticleAB(effectName, true, true);
    if (!load) {
        engine::LogErrorF("Pad_ChapterEffect: the particle effect {} could not be asked for", effectName);
        co_return;
    }
    while (!load->IsDone()) co_await engine::NextFrame{};
    // The asset is taken out before the load record is released, since the record is not to be
    // read after that.
    engine::AssetPtr asset = load->AssetOjbect ? load->AssetOjbect->asset : nullptr;
    AssetBundles::ABLoadInfo::Release(load);
    if (!asset) {
        // The bundle manager has logged why; the closing sequence then skips the flight.
        engine::LogInfo("Pad_ChapterEffect: the particle effect " + effectName + " did not load");
        co_return;
    }
    co_await engine::NextFrame{};
    const bool trails = effectName == kTrailEffect;
    if (trails) liZiTuoWeiList.clear();
    // Two copies of the trail, one for each side of the screen, but a single spot. If a copy
    // fails, the list may stay shorter than two, which OnFolded tests.
    for (int k = 0; k < (trails ? 2 : 1); ++k) {
        engine::Ref<engine::GameObject> copy = AssetBundles::InstantiateAsset(asset, transform());
        if (!copy) co_return;  // not an object template: logged by the parser
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalScale({50, 50, 50});
        // Copies wait hidden until the closing sequence: OnFolded turns the trails on and StartFly
        // the spot.
        copy->SetActive(false);
        copy->SetLayerRecursively(kParticleLayer);
        if (trails) liZiTuoWeiList.push_back(copy);
        else liangDian2 = copy;
    }
}

void Pad_ChapterEffect::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadChapterShowEvents")) RegistMsgId(*r);
    // Pairs with OnDisable, which resumes the auto-play unless a guide is showing.
    if (TutorialHooks::Get().stopAutoPlay) TutorialHooks::Get().stopAutoPlay();
    ShowCloseTime();
}

// Built afresh on each call, so it follows the chapter set last: TASK_ID 25 gives
// "openui_chapterEffect_25". Before a chapter is set, the default stands in.
std::string Pad_ChapterEffect::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ChapterEffect__GetCallBackUrl_String__Delegate", this);
    needCallBackUrl = chapterData ? "openui_chapterEffect_" + std::to_string(chapterData->TASK_ID) : kDefaultUrl;
    return needCallBackUrl;
}

void Pad_ChapterEffect::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__ShowPad_Boolean_Void__Delegate", this, isShow);
    if (!isShow) {
        PadBase::ShowPad(false);
        return;
    }
    PadBase::CloseAllPanel(true);
    PadBase::ShowPad(true);
    // OnFolded switched this object off at the last closing, so it has to be switched on again
    // before the unfolding can be seen.
    if (MainPanelObj) MainPanelObj->SetActive(true);
    engine::Ref<Pad_ChapterEffect> self(this);
    // Unfolds from a thin horizontal strip to full height. The countdown is released only when
    // this ends, so the 0.8 seconds of unfolding come before it.
    Fold(TweenScaleEffect, {1, 0.002f, 1}, {1, 1, 1}, 0.8f, [self] {
        if (self) self->bCloseCount = true;
    });
}

// Looks the row up by its exact task id. An id without a row leaves the earlier chapter and its
// texts in place. The pointer is kept for GetCallBackUrl, so it refers to the config table's own
// row.
void Pad_ChapterEffect::SetChapterData(int taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__SetChapterData_Int32_Void__Delegate", this, taskId);
    const auto* table = LoadConfigManager::ChapterRewardContainer;
    const T_base_chapter_reward* row = table ? table->dict.Get(taskId) : nullptr;
    if (!row) return;
    chapterData = row;
    const std::string type = std::to_string(row->CHAPTER_TYPE);
    if (ChapterName) ChapterName->SetText(T("chapter", "stitle_" + type));
    if (ChapterInfo) ChapterInfo->SetText(T("chapter", "bstitle_" + type));
    if (ChapterTips) ChapterTips->SetText(T("chapter", "content_" + type));
}

void Pad_ChapterEffect::ShowCloseTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__ShowCloseTime_Void__Delegate", this);
    if (CloseTimeShow) CloseTimeShow->SetText(std::to_string(CloseTime) + "s");
}

// Does two jobs: a tick about once a second that turns the pointer and runs the countdown, and,
// during the closing flight, a move of the spot on every fixed step.
void Pad_ChapterEffect::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__FixedUpdate_Void__Delegate", this);
    const float step = engine::Time().fixedDeltaTime();
    timeLimit += step;
    if (timeLimit >= 1.0f) {
        // Turns the pointer 30 degrees per tick, twelve ticks to a full turn. Going from -360 to 0
        // leaves the picture unchanged and keeps the number small.
        MoveAngle -= 30;
        if (MoveAngle <= -360) MoveAngle = 0;
        if (PointTrans) PointTrans->SetLocalRotation(engine::Quaternion::AngleAxis(MoveAngle, VectorAngle));
        if (bCloseCount) {
            // Zero is shown for one tick before closing: from 3 the ticks show 2, 1 and 0, and the
            // fourth calls Close. The ticks run whether or not the count is on, so the first may
            // come less than a second after unfolding.
            if (CloseTime < 1) {
                CloseTime = kCloseSeconds;
                bCloseCount = false;
                Close();
            } else {
                --CloseTime;
            }
            ShowCloseTime();
        }
        // Starts again from zero, dropping any part beyond the full second.
        timeLimit = 0;
    }
    if (!StartDisableFly) return;
    flyTime -= step;
    if (flyTime <= 0) {
        StartDisableFly = false;
        // Put back to 1 for the next flight, since the value has just run down to zero or below.
        flyTime = 1;
        if (liangDian2) {
            // Returns the spot to the centre, because each flight adds to its position and the
            // next must start from there.
            liangDian2->transform()->SetLocalPosition({0, 0, 0});
            liangDian2->SetActive(false);
        }
        ShowPad(false);
        return;
    }
    // flyTime runs down towards 0, so the spot drifts left ever more slowly, and the curve for the
    // height is read from its later end back to its start.
    FlyMove = engine::Vector3(-flyTime, DisableFlyCurve.Evaluate(flyTime), 0);
    // Per step, not scaled by the step length.
    if (liangDian2) liangDian2->transform()->SetLocalPosition(liangDian2->transform()->localPosition() + FlyMove * flySpeed);
}

// Both the click and the countdown end here. The flag stops a second call from restarting the
// fold, for example when the countdown runs out after a click; OnDisable clears it.
void Pad_ChapterEffect::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__Close_Void__Delegate", this);
    if (bPlayerClickClose) return;
    bPlayerClickClose = true;
    engine::Ref<Pad_ChapterEffect> self(this);
    Fold(TweenScaleEffect, {1, 1, 1}, {1, 0.002f, 1}, 0.5f, [self] {
        if (self) self->OnFolded();
    });
}

// Runs once the panel is folded. If the spot or either trail is missing, the panel hides at once,
// because the rest of the chain depends on them.
void Pad_ChapterEffect::OnFolded() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__OnFolded_Void__Delegate", this);
    if (MainPanelObj) MainPanelObj->SetActive(false);
    if (!liangDian2 || liZiTuoWeiList.size() < 2 || !liZiTuoWeiList[0] || !liZiTuoWeiList[1]) {
        ShowPad(false);
        return;
    }
    // The trails start 640 units left and right of the centre and meet there after one second.
    const float xs[] = {-640, 640};
    for (size_t i = 0; i < 2; ++i) {
        const engine::Ref<engine::GameObject>& trail = liZiTuoWeiList[i];
        trail->SetActive(true);
        trail->transform()->SetLocalPosition({xs[i], 0, 0});
        engine::Ref<TweenPosition> tw = TweenPosition::Begin(trail, 1.0f, {0, 0, 0});
        // Both tweens last equally long, so only the second carries the callback; with it on both,
        // StartFly would run twice.
        if (i == 1 && tw) {
            engine::Ref<Pad_ChapterEffect> self(this);
            // Drops a callback that may remain from an earlier closing, so StartFly is called once
            // per flight.
            tw->onFinished.clear();
            tw->AddOnFinished(EventDelegate([self] {
                if (self) self->StartFly();
            }));
        }
    }
}

// Replaces the trails with the spot at the centre and holds it there for 0.3 seconds before
// FixedUpdate may move it. With flyTime at 1, closing takes about 2.8 seconds: 0.5 to fold, 1 for
// the trails, 0.3 of waiting and 1 of flight.
void Pad_ChapterEffect::StartFly() {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterEffect__StartFly_Void__Delegate", this);
    if (liangDian2) liangDian2->SetActive(true);
    for (const auto& trail : liZiTuoWeiList)
        if (trail) trail->SetActive(false);
    engine::Ref<Pad_ChapterEffect> self(this);
    Invoke([self] {
        if (self) self->StartDisableFly = true;
    }, 0.3f);
}
