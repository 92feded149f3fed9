/*
 * Plays a stage-up show: it loads the pictures and a burst effect, then brings the elements in one
 * after another, and takes a tap to close once the last is in. Show fills the texts and calls
 * LoadAssets, whose callbacks only add to a shared Loading record. Update watches that record and
 * starts PlayEffectOne when all loads have reported, or ends the show on a timeout. From there
 * each step's tween starts the next, up to EffectEnd, while FixedUpdate times the burst and holds
 * back input. OnDisable puts the state back for the next show.
 */
#include "features/arena/ToolShowRank.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "common/GameTexts.h"
#include "common/Util.h"
#include "config/tables/T_base_rank_show.h"
#include "core/data/Const.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/pvp/PvpConfig.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/bundles/AssetInstances.h"
#include "resources/DynamicUIManager.h"
#include "session/GameServices.h"
#include "ui/PadBase.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

using engine::Field;
using engine::Ref;
using engine::Vector3;

CORV_TYPE(ToolShowRank, engine::Behaviour, Field("bg", &ToolShowRank::bg), Field("bgCollider", &ToolShowRank::bgCollider),
          Field("bgEventListener", &ToolShowRank::bgEventListener), Field("CameraObj", &ToolShowRank::CameraObj),
          Field("infobg", &ToolShowRank::infobg), Field("RankBg", &ToolShowRank::RankBg),
          Field("RankBgDuring", &ToolShowRank::RankBgDuring), Field("RankBgCurve", &ToolShowRank::RankBgCurve),
          Field("RankObj", &ToolShowRank::RankObj), Field("RankObjDuring", &ToolShowRank::RankObjDuring),
          Field("RankObjCurve", &ToolShowRank::RankObjCurve), Field("UnderObj", &ToolShowRank::UnderObj),
          Field("UnderObjDuring", &ToolShowRank::UnderObjDuring), Field("UnderObjCurve", &ToolShowRank::UnderObjCurve),
          Field("EndLabel", &ToolShowRank::EndLabel),
          Field("particalTrans", &ToolShowRank::particalTrans), Field("OverLabel", &ToolShowRank::OverLabel),
          Field("TextureNames", &ToolShowRank::TextureNames), Field("Textures", &ToolShowRank::Textures),
          Field("RankTypeTex", &ToolShowRank::RankTypeTex), Field("RankLevelSprite", &ToolShowRank::RankLevelSprite));

namespace {

constexpr const char* kBurstName = "ui_bao_01";
constexpr int kShowLayer = 23;
constexpr int kUiModelObjectType = 128;

// For a component this switches its whole game object; a Ref to a game object takes the plain
// overload below, which wins over the template. Empty references are ignored by both.
template <class W>
void Shown(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Shown(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A tween of one element that runs next when it ends.
template <class T>
void OnEnd(const Ref<T>& tw, Ref<ToolShowRank> self, void (ToolShowRank::*next)()) {
    if (!tw) return;
    // The reference is tested when the tween ends, as the object may be gone by then.
    tw->SetOnFinished(EventDelegate(
        [self, next] {
            if (self) (self.get()->*next)();
        },
        self.get()));
}

}  // namespace

// Runs once. Show calls it too, so the click handler is in place before the first tap can close
// anything.
void ToolShowRank::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__Start_Void__Delegate", this);
    if (started_) return;
    started_ = true;
    if (bgEventListener) {
        Ref<ToolShowRank> self(this);
        bgEventListener->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickBg(go);
        };
    }
    if (OverLabel) OverLabel->SetText(common::GameTexts::Language("ShowRank", "OverTips"));
}

void ToolShowRank::Show(bool isShow, int rankID) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__Show_Boolean_Int32_Void__Delegate", this, isShow, rankID);
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    const T_base_rank_show* row = pvpconfig::RankShow(rankID);
    if (!row) {
        // Nothing to show: left hidden, so no empty backdrop holds the input.
        engine::LogError(fmt::format("stage-up show: no stage row {}", rankID));
        gameObject()->SetActive(false);
        return;
    }
    Start();
    Rank_Show = row;
    // With STAGE 3 and STAR 2 the texture is RankType_3 and the sprite RankStar_3_2. LoadAssets
    // reads this name, so it must be set before that call.
    NowRankTypeName = "RankType_" + std::to_string(row->STAGE);
    if (RankLevelSprite) {
        RankLevelSprite->SetSpriteName(fmt::format("RankStar_{}_{}", row->STAGE, row->STAR));
        RankLevelSprite->MakePixelPerfect();
    }
    if (EndLabel) EndLabel->SetText(common::GameTexts::Language("PvpStage", std::to_string(rankID)));
    Ref<ToolShowRank> self(this);
    // The action is only stored here: Update runs it once the loads have reported.
    LoadAssets([self] {
        if (self) self->PlayEffectOne();
    });
}

// Starts the loads and returns without waiting. A load that calls back at once cannot start the
// show early, because finished and expected are compared only in Update, after the requests made
// here have been counted.
void ToolShowRank::LoadAssets(std::function<void()> DoneAc) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__LoadAssets_Action_IEnumerator__Delegate", this, DoneAc);
    auto loading = std::make_shared<Loading>();
    loading->done = std::move(DoneAc);
    loading_ = loading;
    // Each callback counts for its own loading only: a show hidden and started again ignores the old one.
    std::weak_ptr<Loading> weak = loading;
    auto count = [weak] {
        if (auto l = weak.lock()) ++l->finished;
    };
    for (size_t i = 0; i < TextureNames.size(); ++i) {
        // Names without a matching texture widget are skipped before expected grows, since no
        // callback would come for them.
        if (i >= Textures.size() || !Textures[i]) continue;
        ++loading->expected;
        DynamicUIManager::LoadTexture(TextureNames[i], Textures[i], count, false, {});
    }
    ++loading->expected;
    Ref<UITexture> tex = RankTypeTex;
    DynamicUIManager::LoadTexture(
        NowRankTypeName, tex,
        [tex, count] {
            // The widget is resized before the load counts as done, so the show starts with its
            // final size.
            if (tex) tex->MakePixelPerfect();
            count();
        },
        false, {});
    ++loading->expected;
    LoadParticle(count);
}

// liangDian2 is kept between shows, so a burst already loaded is used again; the load then reports
// at once to keep the count complete.
void ToolShowRank::LoadParticle(std::function<void()> doneAc) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__LoadParticle_Action_Void__Delegate", this, doneAc);
    if (!liangDian2) {
        DownLoadEffect(kBurstName, particalTrans, Vector3(50, 50, 50), std::move(doneAc));
        return;
    }
    if (doneAc) doneAc();
}

// Asks the entity manager for the effect and finishes in the callback. If there is no manager or
// no object comes back, doneAc is not called, so the loading stays one short and Update ends the
// show at its timeout.
void ToolShowRank::DownLoadEffect(const std::string& effectName, Ref<engine::Transform> Parent, Vector3 Scale,
                                  std::function<void()> doneAc) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__DownLoadEffect_String_Transform_Vector3_Action_Void__Delegate", this,
                     effectName, Parent, Scale, doneAc);
    EntityManager* entities = GameServices::Entity;
    if (!entities) {
        engine::LogError("stage-up show: no entity manager for the burst");
        return;
    }
    auto data = std::make_shared<EffectDate>();
    data->EffectName = effectName;
    data->Parent = Parent;
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::None;
    data->IsWorld = false;
    Ref<ToolShowRank> self(this);
    data->LoadSuccessCallBack = [self, Scale, doneAc](int, Ref<engine::GameObject> go) {
        if (!go || !self) return;
        go->SetLayerRecursively(kShowLayer);
        go->transform()->SetLocalScale(Scale);
        go->transform()->SetLocalPosition(Vector3(1, 1, 1));
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        // Kept inactive until FixedUpdate shows it during the second step.
        go->SetActive(false);
        if (!go->GetComponentInChildren<Qorx_SpecialRenderersItem>(true)) go->AddComponent<Qorx_SpecialRenderersItem>();
        Util::SetObjectLayerWithTagFilter(kUiModelObjectType, go, Const::SceneTags_ModelEffect, kShowLayer);
        UIUtility::SetUiRenderQueue(go);
        self->liangDian2 = go;
        if (doneAc) doneAc();
    };
    entities->SpawnEffect(data);
}

// The parameters are taken by value because the routine outlives the call across its frame waits.
// If the load gives no asset, a Target passed in is used instead. Only the burst's name also
// stores a copy in liangDian2.
engine::Routine ToolShowRank::LoadParticleEffect(std::string effectName, Ref<engine::GameObject> Target,
                                                 std::function<void()> doneAc) {
    AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
    AssetBundles::ABLoadInfo* load = bundles ? bundles->CreatParticleAB(effectName, true, true) : nullptr;
    if (!load) {
        engine::LogError(fmt::format("stage-up show: the particle effect {} could not be asked for", effectName));
        co_return;
    }
    while (!load->IsDone()) co_await engine::NextFrame{};
    // The asset is taken out first, because the next line gives load back.
    engine::AssetPtr asset = load->AssetOjbect ? load->AssetOjbect->asset : nullptr;
    AssetBundles::ABLoadInfo::Release(load);
    if (asset) Target = AssetBundles::InstantiateAsset(asset, transform());
    if (!Target) {
        // The bundle manager (or the template parser) has logged the error already.
        engine::LogInfo(fmt::format("stage-up show: the particle effect {} did not load", effectName));
        co_return;
    }
    Target->transform()->SetLocalPosition(Vector3::zero());
    Target->SetActive(false);
    co_await engine::NextFrame{};
    // Target is tested again because a frame has passed since its last use.
    if (effectName == kBurstName && Target) {
        Ref<engine::GameObject> copy = engine::Instantiate(Target, transform());
        if (copy) {
            copy->transform()->SetLocalPosition(Vector3::zero());
            copy->transform()->SetLocalScale(Vector3(50, 50, 50));
            copy->SetActive(false);
            copy->SetLayerRecursively(kShowLayer);
            liangDian2 = copy;
        }
    }
    if (doneAc) doneAc();
}

// First of four animated steps. An empty element skips straight to the next step, so a missing
// part shortens the show instead of stopping it.
void ToolShowRank::PlayEffectOne() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__PlayEffectOne_Void__Delegate", this);
    bEffectEnd = false;
    Shown(bg, true);
    // The backdrop holds every finger from the start (a tap before the end does nothing): with
    // its collider off, a tap went through to the world behind and walked the hero.
    if (bgCollider) bgCollider->SetEnabled(true);
    if (bFirst) {
        Shown(CameraObj, true);
    } else {
        // The first show of the process shows its camera a frame late.
        Ref<engine::GameObject> cam = CameraObj;
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->DelayAction(1, [cam] { Shown(cam, true); });
        else
            Shown(cam, true);
        bFirst = true;
    }
    if (!RankBg) return EffectTwo();
    RankBg->SetActive(true);
    RankBg->transform()->SetLocalPosition(Vector3(0, 70, -300));
    Ref<TweenPosition> tw = TweenPosition::Begin(RankBg, RankBgDuring, Vector3(0, 70, 0));
    if (tw) tw->animationCurve = RankBgCurve;
    OnEnd(tw, Ref<ToolShowRank>(this), &ToolShowRank::EffectTwo);
}

void ToolShowRank::EffectTwo() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__EffectTwo_Void__Delegate", this);
    // Starts the burst timer in FixedUpdate together with the slide it is measured against.
    bShowPartical = true;
    if (!RankObj) return EffectThree();
    RankObj->SetActive(true);
    RankObj->transform()->SetLocalPosition(Vector3(0, 79, -300));
    Ref<TweenPosition> tw = TweenPosition::Begin(RankObj, RankObjDuring, Vector3(0, 79, 0));
    if (tw) tw->animationCurve = RankObjCurve;
    OnEnd(tw, Ref<ToolShowRank>(this), &ToolShowRank::EffectThree);
}

void ToolShowRank::EffectThree() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__EffectThree_Void__Delegate", this);
    if (!UnderObj) return EffectFour();
    UnderObj->SetActive(true);
    // Starts almost flat in height and opens to full scale.
    UnderObj->transform()->SetLocalScale(Vector3(1, 0.02f, 1));
    Ref<TweenScale> tw = TweenScale::Begin(UnderObj, UnderObjDuring, Vector3::one());
    if (tw) tw->animationCurve = UnderObjCurve;
    OnEnd(tw, Ref<ToolShowRank>(this), &ToolShowRank::EffectFour);
}

void ToolShowRank::EffectFour() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__EffectFour_Void__Delegate", this);
    if (!EndLabel) return EffectEnd();
    EndLabel->gameObject()->SetActive(true);
    // Starts nearly transparent; the tween then brings the alpha up to 1.
    EndLabel->SetAlpha(0.02f);
    Ref<TweenAlpha> tw = TweenAlpha::Begin(EndLabel->gameObject(), 1.0f, 1.0f, 0);
    OnEnd(tw, Ref<ToolShowRank>(this), &ToolShowRank::EffectEnd);
}

// From here taps can close the show and FixedUpdate stops clearing the input.
void ToolShowRank::EffectEnd() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__EffectEnd_Void__Delegate", this);
    if (bgCollider) bgCollider->SetEnabled(true);
    bEffectEnd = true;
    Shown(OverLabel, true);
}

void ToolShowRank::OnClickBg(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__OnClickBg_GameObject_Void__Delegate", this, go);
    if (!bEffectEnd) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void ToolShowRank::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__Update_Void__Delegate", this);
    // The local copy keeps the record alive after loading_.reset(), as done is still to be called
    // from it.
    std::shared_ptr<Loading> l = loading_;
    if (!l) return;
    if (l->finished >= l->expected) {
        // Cleared before done runs, so done runs once and a loading started from inside it would
        // be kept.
        loading_.reset();
        if (l->done) l->done();
        return;
    }
    l->waited += engine::Time().unscaledDeltaTime();
    if (l->waited < kLoadTimeout) return;
    // A picture or the burst never reported: the show ends rather than hold the input.
    engine::LogError(fmt::format("stage-up show: {} of {} loads reported after {} s; show ended", l->finished,
                                 l->expected, kLoadTimeout));
    loading_.reset();
    // The id is not looked up when hiding, so 0 is only a filler.
    Show(false, 0);
}

void ToolShowRank::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__FixedUpdate_Void__Delegate", this);
    if (bShowPartical) {
        particalTime += engine::Time().fixedDeltaTime();
        // The burst appears half a second before the RankObj slide ends: with a RankObjDuring of
        // 0.8 it shows after about 0.3 s. With 0.5 or less it shows on the first fixed step.
        if (particalTime >= RankObjDuring - 0.5f) {
            Shown(liangDian2, true);
            bShowPartical = false;
            particalTime = 0;
        }
    }
    // Also covers the loading phase, since bEffectEnd stays false until EffectEnd.
    if (!bEffectEnd) engine::Input::ResetInputAxes();
}

void ToolShowRank::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__OnDisable_Void__Delegate", this);
    // Dropping the record also drops its done action, so a show hidden while loading does not
    // start late.
    loading_.reset();
    // name is a copy, as the transform lowers it in place for the unload call while TextureNames
    // keeps its case for the next load.
    for (std::string name : TextureNames) {
        // Taking unsigned char matters: std::tolower is undefined for negative char values other
        // than EOF.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::ReleaseResource);
    }
    Shown(bg, false);
    Shown(RankBg, false);
    Shown(RankObj, false);
    Shown(UnderObj, false);
    Shown(EndLabel, false);
    Shown(CameraObj, false);
    Shown(OverLabel, false);
    // The next show must start with input held and the burst timer at zero.
    bEffectEnd = false;
    bShowPartical = false;
    particalTime = 0;
    // Hidden but not released: LoadParticle reuses it on the next show.
    Shown(liangDian2, false);
}
