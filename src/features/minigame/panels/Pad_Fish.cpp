/*
 * Runs the fishing panel: choosing bait, casting, striking, reeling and showing the reward. A
 * manual attempt goes through step 0 (ready), 1 (marker sweeps) and 2 (wait, then reel). Hit sends
 * the cast, the server's reply starts step 1, a click moves to step 2, and FixedUpdate drives the
 * wait, the reel timer and the depth until UpdateTime schedules the result. The reply to that
 * returns the panel to step 0. An automatic attempt stays in step 0 and is marked by autoTime
 * above 0, which blocks casting, bait changes and reply handling.
 */
#include "features/minigame/panels/Pad_Fish.h"

#include <cmath>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/bag/BagPacks.h"
#include "features/fish/Pad_FishData.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "items/GuiBagItem.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/PadHost.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/utility/TextSplit.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/player/FreeLookCam.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The strings are separate from the C++ names, so renaming a member alone leaves its registered
// name as it was. OnPressHit is not listed because Start attaches it in code.
CORV_TYPE(Pad_Fish, PadBase, Field("bagitem", &Pad_Fish::bagitem), Field("time", &Pad_Fish::time),
          Field("depth", &Pad_Fish::depth), Field("notice", &Pad_Fish::notice), Field("autofish", &Pad_Fish::autofish),
          Field("autofishMask", &Pad_Fish::autofishMask), Field("autofish_toggle", &Pad_Fish::autofish_toggle),
          Field("areaContainer", &Pad_Fish::areaContainer), Field("areaGreen", &Pad_Fish::areaGreen),
          Field("areaYellow", &Pad_Fish::areaYellow), Field("btn_hit", &Pad_Fish::btn_hit),
          Field("btn_bait", &Pad_Fish::btn_bait), Field("hook", &Pad_Fish::hook), Field("bagPanel", &Pad_Fish::bagPanel),
          Field("tips", &Pad_Fish::tips), Field("btn_close", &Pad_Fish::btn_close), Field("btn_all", &Pad_Fish::btn_all),
          Field("btn_1", &Pad_Fish::btn_1), Field("btn_2", &Pad_Fish::btn_2), Field("btn_3", &Pad_Fish::btn_3),
          Field("btn_ok", &Pad_Fish::btn_ok), Field("btn_cancal", &Pad_Fish::btn_cancal),
          Field("check_auto", &Pad_Fish::check_auto), Field("check_auto_text", &Pad_Fish::check_auto_text),
          Field("bagitems", &Pad_Fish::bagitems), Field("bagParent", &Pad_Fish::bagParent),
          Field("progressbar", &Pad_Fish::progressbar), Method("OnClickHit", &Pad_Fish::OnClickHit),
          Method("OnClickBait", &Pad_Fish::OnClickBait), Method("OnClickBagOk", &Pad_Fish::OnClickBagOk),
          Method("OnClickCancal", &Pad_Fish::OnClickCancal), Method("OnClickLevel", &Pad_Fish::OnClickLevel),
          Method("OnClickBack", &Pad_Fish::OnClickBack), Method("OnClickAuto", &Pad_Fish::OnClickAuto),
          Method("OnClickChat", &Pad_Fish::OnClickChat));

namespace {

constexpr uint16_t kShowTitleChangeAlpha = 39039;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
// OnDestroy unloads these by name, so a new picture passed to ShowTips belongs here too.
const char* const kStepPictures[] = {"startfish", "throwstick", "catchfish", "fishsucess", "fishfailed"};

std::string FishText(std::string_view key) { return common::GameTexts::Language("fish", key); }
void SetLab(const Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}
void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void ShowW(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Tip(const std::string& text) {
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
BaseController* MainPlayer() {
    const RoleInfo* role = PlayerManager::characterInfo;
    PlayerManager* players = PlayerManager::Instance();
    return role && players ? players->GetObjectByFighterID(role->fighterId) : nullptr;
}
// A cell holds an item when its item has an id: a cleared cell keeps an empty one.
bool Holds(const Ref<GuiBagItem>& cell) { return cell && cell->bagItem() && cell->bagItem()->ItemId > 0; }
// The bag cell's label under a button, as the template names it.
void ButtonLabel(const Ref<engine::GameObject>& button, const std::string& text) {
    if (!button) return;
    if (auto lab = button->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

}  // namespace

// Both bounds are exclusive: a marker stopped inside them waits 2 seconds for the bite, elsewhere
// 5.
float Pad_Fish::StrikeWait(float x) {
    CORV_HOTFIX_HOOK(float, "__Pad_Fish__StrikeWait_Single_Single__Delegate", nullptr, x);
    return x > kStrikeMin && x < kStrikeMax ? 2.0f : 5.0f;
}

// The tests overlap and a later one wins: 93.5 passes the first two and gets 0.7. From 250 to 280,
// and at 0 or below, no test matches and the last speed carries on, which is why it is a
// parameter.
float Pad_Fish::ZoneSpeed(float x, float last) {
    CORV_HOTFIX_HOOK(float, "__Pad_Fish__ZoneSpeed_Single_Single_Single__Delegate", nullptr, x, last);
    float speed = last;
    if ((x > 0 && x < 94) || x > 369) speed = 0.2f;
    if ((x > 93 && x < 177) || (x > 280 && x < 370)) speed = 0.7f;
    if (x > 176 && x < 250) speed = 1.0f;
    return speed;
}

// Truncates and does not pad: 4.9 reads "00:4". A value just below 0 reads "00:0".
std::string Pad_Fish::SecondsText(float seconds) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Fish__SecondsText_Single_String__Delegate", nullptr, seconds);
    return "00:" + std::to_string(int(seconds));
}

std::vector<BagItemPtr> Pad_Fish::GetRewardBaitem(int32_t id) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pad_Fish__GetRewardBaitem_Int32_List__Delegate", nullptr, id);
    std::vector<BagItemPtr> out;
    const auto* t = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = t ? t->dict.Get(std::to_string(id)) : nullptr;
    if (!row) return out;
    // Rewards are separated by ';' and their parts by ','. A piece that yields no item is left
    // out.
    for (std::string_view piece : ui_utility::Split(row->REWARD, ';')) {
        std::vector<std::string> parts;
        for (std::string_view p : ui_utility::Split(piece, ',')) parts.emplace_back(p);
        if (BagItemPtr item = ClanData::GetBagItem(parts, false)) out.push_back(std::move(item));
    }
    return out;
}

// Adds the double reward to the base one by item id: 5 of an item plus 3 of the same show as 8,
// and an item the base lacks gets its own entry. A double id of 0 or less means the base list
// alone.
std::vector<BagItemPtr> Pad_Fish::GetFinallReward(int32_t baseId, int32_t doubleId) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pad_Fish__GetFinallReward_Int32_Int32_List__Delegate", nullptr, baseId,
                     doubleId);
    std::vector<BagItemPtr> list = GetRewardBaitem(baseId);
    if (doubleId <= 0) return list;
    for (const BagItemPtr& extra : GetRewardBaitem(doubleId)) {
        bool merged = false;
        for (const BagItemPtr& item : list)
            if (item->ItemId == extra->ItemId) {
                item->Num += extra->Num;
                merged = true;
            }
        if (!merged) list.push_back(extra);
    }
    return list;
}

void Pad_Fish::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_fish";
}

void Pad_Fish::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__Start_Void__Delegate", this);
    PadBase::Start();
    if (btn_hit) {
        Ref<Pad_Fish> self(this);
        // Reeling depends on how long the button is held, which a click cannot tell, so press and
        // release are taken here. The Ref is tested first in case the panel has gone.
        UIEventListener::Get(btn_hit->gameObject())->onPress = [self](Ref<engine::GameObject>, bool pressed) {
            if (self) self->OnPressHit(pressed);
        };
    }
    ShowW(btn_1, false);
    ShowW(btn_2, false);
    ShowW(btn_3, false);
}

// The player's fishing state and the two interface messages set here are undone in OnDisable, so a
// change on one side needs its match on the other.
void Pad_Fish::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    if (BaseController* major = MainPlayer()) major->StartFishing();
    RegistMsgId<PadFishEvents>();
    // Also clears what an earlier, interrupted attempt left behind, autoTime included.
    SetStep(0);
    ShowW(tips, true);
    Show(autofish, false);
    if (btn_close) LoadTextrue("closebg", btn_close, false);
    FishingView();
    PostUi<bool>(kChangeAlpha, false);
    PostUi<bool>(kShowTitleChangeAlpha, false);
}

void Pad_Fish::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    if (BaseController* major = MainPlayer()) {
        major->StopFishing();
        major->StopAutFish();
    }
    if (FreeLookCam* rig = FreeLookCam::Instance()) rig->SmoothToDefalt(1);
    PostUi<bool>(kChangeAlpha, true);
    PostUi<bool>(kShowTitleChangeAlpha, true);
}

// Behind the player first, then down onto the water: tilted 33 degrees at the player's own yaw,
// 10 away, over a second.
void Pad_Fish::FishingView() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__FishingView_Void__Delegate", this);
    FreeLookCam* rig = FreeLookCam::Instance();
    if (!rig) return;
    rig->HandleAutoBackViewMoveMent();
    BaseController* major = MainPlayer();
    const float yaw = major && major->CacheTrans ? major->CacheTrans->localEulerAngles().y
                                                 : rig->transform()->localEulerAngles().y;
    if (!_normalView)
        _normalView = std::make_shared<CamSmChangeViewParam>(33, yaw, 10, 1, 0, false, rig->DefaultPivotLocalPosition);
    else
        _normalView->SetParam(33, yaw, 10, 1, 0, false, rig->DefaultPivotLocalPosition);
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _normalView);
}

void Pad_Fish::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnDestroy_Void__Delegate", this);
    for (const char* name : kStepPictures) DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose);
    PadBase::OnDestroy();
}

void Pad_Fish::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    Pad_FishData* data = Pad_FishData::Get();
    if (isShow) {
        const bool right = Pad_FishData::HasAutoFishRight();
        Show(autofishMask, !right);
        // Runs before the toggle is set, since the toggle shows AutoFish as it stands afterwards.
        if (right && data) data->CheckAutoFish();
        if (autofish_toggle) autofish_toggle->Set(data && data->AutoFish, true);
        PostUi(kStopAutoGame);
        return;
    }
    if (BaseController* major = MainPlayer(); major && major->CacheTrans) {
        const float yaw = major->CacheTrans->localEulerAngles().y;
        // Yaw is kept; pitch and roll go to 0, so the player stands upright facing the same way.
        major->CacheTrans->SetLocalEulerAngles({0, yaw, 0});
    }
    if (check_auto && check_auto->value())
        if (AImgr* ai = AImgr::MajorAI()) ai->isUseAI = true;
}

void Pad_Fish::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!IsShow()) return;
    switch (PadFishEvents(msg.msgId)) {
        case PadFishEvents::UpdateFish:
            // The cast proves the payload type before it is read; a message of the same id with
            // another payload is logged and ignored.
            if (auto* h = dynamic_cast<MsgOneParam<Com::Message::S_DO_FISHING>*>(&msg))
                OnHandleFishMsg(h->Data());
            else
                engine::LogError("Pad_Fish: UpdateFish without its fishing result");
            break;
        case PadFishEvents::updateBag: UpdateBagData(); break;
        default: break;
    }
}

void Pad_Fish::ShowTips(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__ShowTips_String_Void__Delegate", this, name);
    if (!tips) return;
    tips->gameObject()->SetActive(true);
    LoadTextrue(name, tips, true);
}

void Pad_Fish::SetHook(const std::string& sprite, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__SetHook_String_Object_Void__Delegate", this, sprite, pos);
    if (!hook) return;
    hook->SetSpriteName(sprite);
    hook->MakePixelPerfect();
    hook->transform()->SetLocalPosition(pos);
}

// The marker's place on the bar in local units, which the strike test and the speed zones are
// measured in. Without a marker it is 0, which matches no zone in ZoneSpeed.
float Pad_Fish::HookX() const {
    CORV_HOTFIX_HOOK(float, "__Pad_Fish__HookX_Single__Delegate", this);
    return hook ? hook->transform()->localPosition().x : 0.0f;
}

void Pad_Fish::Dialog(const std::string& text, std::function<void()> sure) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__Dialog_String_Action_Void__Delegate", this, text, sure);
    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->ShowDialogTip(text, std::move(sure), {});
}

// Sets the step and runs its entry work at once. OnClickHit sets step 2 directly instead, because
// that work has to wait until the fish bites.
void Pad_Fish::SetStep(int n) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__SetStep_Int32_Void__Delegate", this, n);
    step = n;
    UpdateStep();
}

void Pad_Fish::UpdateStep() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__UpdateStep_Void__Delegate", this);
    switch (step) {
        case 0: Reset(); break;
        case 1: StepOne(); break;
        case 2: StepTwo(); break;
        default: break;
    }
}

// Puts the panel back to before a cast: texts, marker, timers and flags. The picked bait is not
// cleared, so CheckBagOk at the end loads it into the slot again for the next cast.
void Pad_Fish::Reset() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__Reset_Void__Delegate", this);
    SetLab(time, "00:00");
    SetLab(depth, "0" + FishText("TipsDepth"));
    SetLab(notice, FishText("TipsHelpPrepare"));
    Show(areaContainer, true);
    ShowW(areaGreen, true);
    ShowW(areaYellow, false);
    const std::pair<Ref<UIToggle>, const char*> tabs[] = {
        {btn_all, "BagTitle0"}, {btn_1, "BagTitle1"}, {btn_2, "BagTitle2"}, {btn_3, "BagTitle3"}};
    for (const auto& [tab, key] : tabs)
        if (tab)
            for (const auto& lab : tab->gameObject()->GetComponentsInChildren<UILabel>(true)) lab->SetText(FishText(key));
    if (btn_ok) ButtonLabel(btn_ok->gameObject(), FishText("BagPanelTrue"));
    if (btn_bait) ButtonLabel(btn_bait->gameObject(), FishText("bait"));
    if (btn_cancal) ButtonLabel(btn_cancal->gameObject(), FishText("BagPanelFalse"));
    SetLab(check_auto_text, FishText("checktips"));
    Show(bagPanel, false);
    SetHook("鱼钩", {231, 0, 0});
    canMove = false;
    reeling = false;
    stepOneTime = 0;
    autoTime = 0;
    ShowTips("startfish");
    Show(autofish, false);
    CheckBagOk();
}

void Pad_Fish::StepOne() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__StepOne_Void__Delegate", this);
    if (btn_hit) ExtensionMethods::SetBtnGrey(btn_hit, false);
    Show(areaContainer, true);
    ShowW(areaGreen, true);
    ShowW(areaYellow, false);
}

// Reached from DoMoveHook once the wait is over, not from the strike click; the yellow area marks
// that reeling has begun.
void Pad_Fish::StepTwo() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__StepTwo_Void__Delegate", this);
    if (btn_hit) ExtensionMethods::SetBtnGrey(btn_hit, false);
    Show(areaContainer, true);
    ShowW(areaGreen, true);
    ShowW(areaYellow, true);
}

void Pad_Fish::CheckBagOk() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__CheckBagOk_Void__Delegate", this);
    if (bagitem) {
        if (Holds(itemSelected))
            bagitem->SetBagItemValue(itemSelected->bagItem());
        else
            bagitem->ResetBagItem(false);
    }
    Show(bagPanel, false);
    Show(autofish, false);
    ShowW(tips, true);
    CheckItemReady();
}

// Decides whether a cast may go out: the limit must not be reached and the slot must hold bait.
// With a limit of 10, a count of 10 is refused with a tip, and the button's grey state is then
// left alone. Without a data object the limit is not tested; Hit refuses that case itself.
bool Pad_Fish::CheckItemReady() {
    CORV_HOTFIX_HOOK(bool, "__Pad_Fish__CheckItemReady_Boolean__Delegate", this);
    const Pad_FishData* data = Pad_FishData::Get();
    const int32_t limit = LoadConfigManager::GetCommonConstant("183");
    // A missing constant reads as 0: a limit of none left, so every cast is refused.
    if (data && data->FishLimitCount >= limit) {
        Tip(common::GameTexts::Language("fishActivity", "limit"));
        return false;
    }
    const bool ready = Holds(bagitem);
    if (btn_hit) ExtensionMethods::SetBtnGrey(btn_hit, !ready);
    return ready;
}

void Pad_Fish::OnClickHit() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickHit_Void__Delegate", this);
    if (autoTime > 0) return;
    if (step == 0) {
        // finishTime is stamped when reeling ends, so a new cast waits more than kRecastWait
        // seconds of real time after the last result.
        if (engine::Time().realtimeSinceStartup() - finishTime <= kRecastWait) return;
        const Pad_ActiveData* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
        if (active && active->IsDoubleTime(kFishTimeActivity)) {
            Hit();
            return;
        }
        // Confirm casts anyway; cancel only closes the question.
        Ref<Pad_Fish> self(this);
        if (UIToolTipManager* t = UIToolTipManager::Instance())
            t->ShowDialogTip(common::GameTexts::Language("dailyactivity", "fishtime"), [self] {
                if (self) self->Hit();
            }, [] {});
    } else if (step == 1) {
        // Set directly, so StepTwo does not run yet. Stopping the sweep freezes the marker, and
        // its place sets the wait: 2 seconds inside the strike range, 5 outside. DoMoveHook starts
        // the reeling when it runs out.
        step = 2;
        canMove = false;
        stepOneTime = StrikeWait(HookX());
    }
}

void Pad_Fish::Hit() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__Hit_Void__Delegate", this);
    const bool automatic = check_auto && check_auto->value();
    // Ready means the slot holds an item, which is what lets the bait id be read below without
    // another test.
    const bool ready = CheckItemReady();
    Pad_FishData* data = Pad_FishData::Get();
    if (!ready || !data) return;
    const int32_t bait = bagitem->bagItem()->ItemId;
    if (!automatic) {
        // Only the request goes out; step 1 begins when the server's reply reaches
        // OnHandleFishMsg.
        data->StartFish(1, bait, 1);
        return;
    }
    const T_base_general* general = LoadConfigManager::GetGeneralConfig("fisharg");
    const std::string arg = general ? general->VALUE : std::string();
    const auto parts = ui_utility::Split(arg, ',');
    // Without its four delays the automatic attempt cannot end: nothing starts, nothing is sent.
    if (arg.empty() || parts.size() < 4) {
        engine::LogError("fishing: general \"fisharg\" lacks its four delays; no automatic attempt");
        return;
    }
    Show(areaContainer, false);
    data->StartFish(1, bait, 1);
    // The fourth delay, in milliseconds, is the length of the whole attempt: 8000 gives 8 seconds.
    // While autoTime is above 0 the reply to this cast is ignored, so the panel stays in step 0.
    autoTime = _totaltime = float(ExtensionMethods::ToInt(parts[3])) / 1000.0f;
    if (progressbar) progressbar->SetValue(0);
    if (BaseController* major = MainPlayer()) major->DoFishWithArg(arg);
    ShowW(tips, false);
    Show(autofish, true);
}

void Pad_Fish::OnPressHit(bool pressed) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnPressHit_Boolean_Void__Delegate", this, pressed);
    if (autoTime <= 0 && step == 2) isPress = pressed;
}

void Pad_Fish::OnHandleFishMsg(const Com::Message::S_DO_FISHING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnHandleFishMsg_S_DO_FISHING_Void__Delegate", this, &msg);
    // Without this the reply to an automatic cast would start the manual sweep.
    if (autoTime > 0) return;
    // A reply of 1 accepts the cast and 2 brings the reward; 0 ends the attempt without one.
    switch (msg.fishing()) {
        case 0: SetStep(0); break;
        case 1:
            SetStep(1);
            ShowTips("throwstick");
            if (BaseController* major = MainPlayer()) major->FishingPaoGan();
            canMove = true;
            DoMoveGreen();
            break;
        case 2:
            SetStep(0);
            SetRewardItem(msg);
            break;
        default: break;
    }
}

void Pad_Fish::DoMoveGreen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__DoMoveGreen_Void__Delegate", this);
    // Keeps the sprite and moves the marker to a random start between 0 and 400; the sweep then
    // sets off to the left.
    SetHook(hook ? hook->spriteName() : std::string(), {float(engine::Random::Range(0, 400)), 0, 0});
    SetLab(notice, FishText("TipsHelpStage1"));
    moveToward = {-1, 0, 0};
}

// The strike's wait is over, so a fresh timer and depth start. The marker is put at 231, which
// lies in ZoneSpeed's fastest zone (176 to 250), so depth falls at 1.0 a tick until the marker
// drifts out. The step is already 2, so UpdateStep runs StepTwo.
void Pad_Fish::DoMoveHook() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__DoMoveHook_Void__Delegate", this);
    if (BaseController* major = MainPlayer()) major->FishingLaGan();
    ShowTips("catchfish");
    SetLab(notice, FishText("TipsHelpStage2"));
    canMove = false;
    countDown = kReelTime;
    hookDis = kReelDepth;
    reeling = true;
    SetHook("咬钩", {231, -11, 0});
    UpdateStep();
}

void Pad_Fish::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__FixedUpdate_Void__Delegate", this);
    const float dt = engine::Time().fixedDeltaTime();
    if (step == 1 && canMove && stepOneTime == 0 && hook) {
        // The direction changes only past an end and is kept in between, which makes the marker
        // sweep back and forth.
        const float x = HookX();
        if (x > kBarMax)
            moveToward = {-1, 0, 0};
        else if (x < kBarMin)
            moveToward = {1, 0, 0};
        // World units along the marker's own axes, as the bar's scale sets them.
        hook->transform()->Translate(moveToward * (moveSpeed * dt));
    }
    if (step == 2 && reeling && stepOneTime == 0 && hook) {
        // Holding moves right and letting go moves left, at half the sweep's speed. At the right
        // end a held button also takes the second branch, so the marker steps back instead of
        // leaving the bar.
        const float x = HookX();
        if (isPress && x < kBarMax)
            hook->transform()->Translate(engine::Vector3(1, 0, 0) * (moveSpeed * 0.5f * dt));
        else if (x > kBarMin)
            hook->transform()->Translate(engine::Vector3(-1, 0, 0) * (moveSpeed * 0.5f * dt));
        UpdateTime(dt);
        // UpdateTime may just have ended the attempt; running the depth step then would set
        // countDown to -1 again.
        if (reeling) UpdateDepth();
    }
    // After the reel block, so a wait that ends in this tick starts reeling in the next one.
    UpdateStepOneTime(dt);
    // Runs an automatic attempt's bar: of 8 seconds with 6 left, it shows 0.25. Nothing is sent at
    // the end; reaching 0 just lifts the lock on input and replies.
    if (autoTime > 0) {
        autoTime -= dt;
        if (progressbar && _totaltime > 0) progressbar->SetValue((_totaltime - autoTime) / _totaltime);
    }
}

void Pad_Fish::UpdateStepOneTime(float dt) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__UpdateStepOneTime_Single_Void__Delegate", this, dt);
    if (stepOneTime <= 0) return;
    stepOneTime -= dt;
    SetLab(time, SecondsText(stepOneTime));
    if (stepOneTime <= 0) {  // a wait that lands on 0 exactly ends too
        SetLab(time, "00:00");
        // Exactly 0, because FixedUpdate compares with 0 before sweeping or reeling; a small
        // negative rest would keep the reel from starting.
        stepOneTime = 0;
        DoMoveHook();
    }
}

// Ends the attempt on the tick after countDown falls to 0 or below, either from time running out
// or from UpdateDepth setting it to -1 when the depth is gone.
void Pad_Fish::UpdateTime(float dt) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__UpdateTime_Single_Void__Delegate", this, dt);
    if (countDown > 0) {
        countDown -= dt;
        SetLab(time, SecondsText(countDown));
        return;
    }
    SetLab(time, "00:00");
    // Must be read before hookDis is cleared below, as it tells a landed fish from a timeout.
    const bool byDepth = hookDis <= 0;
    countDown = 0;
    finishTime = engine::Time().realtimeSinceStartup();
    hookDis = 0;
    reeling = false;
    Pad_FishData* data = Pad_FishData::Get();
    // With AutoFish set, running out of time counts as a catch too.
    const bool caught = byDepth || (data && data->AutoFish);
    ShowTips(caught ? "fishsucess" : "fishfailed");
    if (BaseController* major = MainPlayer()) caught ? major->FishSuccess() : major->FishFailed();
    // The report outlives the panel: closing during the picture still sends it.
    const int state = caught ? 2 : 0;
    TimerManager::Main().doOnce(kResultDelayMs, common::Action([state] {
        if (Pad_FishData* fish = Pad_FishData::Get()) fish->StartFish(state, 0, 1);
    }));
}

// The speed comes off once per fixed tick, not per second: at 1.0, 50 ticks take 50 off, so a
// different fixed step changes how hard reeling is.
void Pad_Fish::UpdateDepth() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__UpdateDepth_Void__Delegate", this);
    if (hookDis > 0) {
        hookSpeed = ZoneSpeed(HookX(), hookSpeed);
        // The last step may overshoot, as 0.3 less 1.0 gives -0.7; the text still reads 0 and the
        // next tick takes the branch below.
        hookDis -= hookSpeed;
        SetLab(depth, std::to_string(int(hookDis)) + FishText("TipsDepth"));
    } else {
        // Tells UpdateTime to finish on its next call, with hookDis at 0 or below marking the
        // catch.
        countDown = -1;
    }
}

void Pad_Fish::SetRewardItem(const Com::Message::S_DO_FISHING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__SetRewardItem_Object_Void__Delegate", this, &msg);
    UIToolTipManager* t = UIToolTipManager::Instance();
    if (!t || !t->ToolShowReward) return;
    t->ToolShowReward->ShowRewardTip(GetFinallReward(msg.rewardid(), msg.doublerewardid()), nullptr, false);
}

void Pad_Fish::OnClickBait() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickBait_Void__Delegate", this);
    if (autoTime > 0) return;
    Show(bagPanel, true);
    UpdateBagData();
}

// Rebuilds the bait list from the bag: sums stacks by item id, fills the cells in the record's
// order, then brings the bait slot up to date. It also runs on updateBag messages, so the slot
// follows a bait being used up.
void Pad_Fish::UpdateBagData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__UpdateBagData_Void__Delegate", this);
    itemRecord.Clear();
    if (const BagPacks::ItemPack* pack = BagPacks::Instance().GetAllItems()) {
        for (const auto& [id, item] : *pack) {
            const T_base_item* row = item ? item->ItemConfig : nullptr;
            if (!row || row->SUB_TYPE != kBaitSubType) continue;
            if (bagType != 0 && row->EFFECT_VALUE != bagType) continue;
            // Stacks of 3 and 5 of one bait become a single entry of 8.
            itemRecord.GetOrAdd(row->ITEM_ID) += item->Num;
        }
    }
    Ref<Pad_Fish> self(this);
    for (const Ref<GuiBagItem>& cell : bagitems) {
        if (!cell) continue;
        cell->ResetBagItem(false);
        cell->SetSelect(false, "");
        cell->SetOnClickAction([self](GuiBagItem& c) {
            if (self) self->OnItemClicked(c);
        }, true);
    }
    size_t i = 0;
    bool chosenShown = false;
    const int32_t chosen = Holds(bagitem) ? bagitem->bagItem()->ItemId : 0;
    for (const auto& [itemId, count] : itemRecord) {
        if (i >= bagitems.size()) break;
        if (const Ref<GuiBagItem>& cell = bagitems[i++]) {
            cell->SetIntValue(itemId);
            if (cell->bagItem()) cell->bagItem()->Num = count;
            cell->SetCountLabel(UIUtility::GetSuitBagItemNum(count));
        }
        if (itemId == chosen) {
            chosenShown = true;
            bagitem->SetCountLabel(UIUtility::GetSuitBagItemNum(count));
        }
    }
    // The chosen bait was not listed, for example because its last piece is used, so the slot is
    // emptied before readiness is checked.
    if (!chosenShown && bagitem) bagitem->ResetBagItem(false);
    CheckItemReady();
}

void Pad_Fish::OnItemClicked(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnItemClicked_GuiBagItem_Void__Delegate", this, &cell);
    for (const Ref<GuiBagItem>& c : bagitems)
        if (c) c->SetSelect(c.get() == &cell, "");
    itemSelected = Ref<GuiBagItem>(&cell);
}

void Pad_Fish::OnClickBagOk() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickBagOk_Void__Delegate", this);
    CheckBagOk();
}

void Pad_Fish::OnClickCancal() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickCancal_Void__Delegate", this);
    itemSelected = {};
    Show(bagPanel, false);
}

void Pad_Fish::OnClickLevel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickLevel_Void__Delegate", this);
    UIToggle* current = UIToggle::current;
    // A tab being switched off is ignored, so just the newly chosen one sets the filter.
    if (!current || !current->value()) return;
    const std::string& name = current->gameObject()->name();
    const std::pair<const char*, int> tabs[] = {{"btn_all", 0}, {"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}};
    // Matched by object name, so these strings must equal the template's names. The list itself
    // changes at the next UpdateBagData.
    for (const auto& [tab, type] : tabs)
        if (name == tab) bagType = type;
}

void Pad_Fish::OnClickBack() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickBack_Void__Delegate", this);
    Ref<Pad_Fish> self(this);
    // Resets before hiding, so the panel is not hidden in mid-attempt. The Ref is tested because
    // the dialog may be answered late.
    auto leave = [self] {
        if (!self) return;
        self->SetStep(0);
        self->ShowPad(false);
    };
    // An attempt under way is lost by leaving, so it is confirmed first; from step 0 with no
    // automatic attempt the panel closes directly.
    if (step >= 1 || autoTime > 0)
        Dialog(common::GameTexts::Language("fishActivity", "closeTip"), leave);
    else
        leave();
}

void Pad_Fish::OnClickAuto() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickAuto_Void__Delegate", this);
    if (!Pad_FishData::HasAutoFishRight())
        Tip(common::GameTexts::Language("fishActivity", "autoTips"));
    else if (Pad_FishData* data = Pad_FishData::Get())
        data->AutoFish = true;
    if (!(check_auto && check_auto->value()))
        if (AImgr* ai = AImgr::MajorAI()) ai->isUseAI = true;
}

void Pad_Fish::OnClickChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__OnClickChat_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_chat", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// Rebuilds the cell list from bagParent's children; UpdateBagData fills the cells in this order.
// Without a parent the list ends up empty.
void Pad_Fish::CollectBagitem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fish__CollectBagitem_Void__Delegate", this);
    bagitems.clear();
    if (!bagParent) return;
    for (const auto& cell : bagParent->gameObject()->GetComponentsInChildren<GuiBagItem>(false)) bagitems.push_back(cell);
}
