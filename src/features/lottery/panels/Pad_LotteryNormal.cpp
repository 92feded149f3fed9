#include "features/lottery/panels/Pad_LotteryNormal.h"

#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryCntRank.h"
#include "features/lottery/panels/LotteryShop.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/PageBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadLotteryNormalEvents;

CORV_TYPE(Pad_LotteryNormal, LotteryWheelPanel, Field("EffextFather", &Pad_LotteryNormal::EffextFather),
          Field("RankGrid", &Pad_LotteryNormal::RankGrid), Field("RankItem", &Pad_LotteryNormal::RankItem),
          Field("RankCnt", &Pad_LotteryNormal::RankCnt), Field("RankAwd", &Pad_LotteryNormal::RankAwd),
          Field("HasLottyCnt", &Pad_LotteryNormal::HasLottyCnt), Field("CostTypeSp", &Pad_LotteryNormal::CostTypeSp),
          Field("CostHundredSp", &Pad_LotteryNormal::CostHundredSp),
          Field("CostDecadeSp", &Pad_LotteryNormal::CostDecadeSp), Field("CostNumSp", &Pad_LotteryNormal::CostNumSp),
          Field("CloseAnimiTog", &Pad_LotteryNormal::CloseAnimiTog),
          Field("CloseAnimiLab", &Pad_LotteryNormal::CloseAnimiLab),
          Field("LotteryOneBtn", &Pad_LotteryNormal::LotteryOneBtn),
          Field("LotteryOneBtnLab", &Pad_LotteryNormal::LotteryOneBtnLab),
          Field("LotteryTenBtn", &Pad_LotteryNormal::LotteryTenBtn),
          Field("LotteryTenBtnLab", &Pad_LotteryNormal::LotteryTenBtnLab), Field("ShopBtn", &Pad_LotteryNormal::ShopBtn),
          Field("ShopBtnLab", &Pad_LotteryNormal::ShopBtnLab),
          Field("OpenRankPanelBtn", &Pad_LotteryNormal::OpenRankPanelBtn),
          Field("OpenRankPanelBtnLab", &Pad_LotteryNormal::OpenRankPanelBtnLab),
          Field("CloseBtn", &Pad_LotteryNormal::CloseBtn), Field("helpBtn", &Pad_LotteryNormal::helpBtn),
          Field("actEndTime", &Pad_LotteryNormal::actEndTime), Field("SecondPanel", &Pad_LotteryNormal::SecondPanel),
          Field("ShopPanel", &Pad_LotteryNormal::ShopPanel), Field("RankPanel", &Pad_LotteryNormal::RankPanel),
          Field("Red", &Pad_LotteryNormal::Red), Method("OnChangeCloseAnimi", &Pad_LotteryNormal::OnChangeCloseAnimi));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
std::string Tip(std::string_view key) { return Text("LotteryTip", key); }

void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void SetText(const Ref<UILabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}
void SetSprite(const Ref<UISprite>& sp, std::string name) {
    if (sp) sp->SetSpriteName(std::move(name));
}
void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
Pad_LotteryNormalData* Data() { return Pad_LotteryNormalData::Get(); }
// A single draw spins 4 to 7 whole seconds, each equally likely.
float SingleSpinTime() { return float(engine::Random::Range(4, 8)); }
constexpr float kTenSpinTime = 2.0f;

template <class F>
void OnClick(const Ref<engine::GameObject>& go, Pad_LotteryNormal* pad, F f) {
    if (!go) return;
    Ref<Pad_LotteryNormal> self(pad);
    UIEventListener::Get(go)->onClick = [self, f](Ref<engine::GameObject>) {
        if (self) (self.get()->*f)();
    };
}

}  // namespace

void Pad_LotteryNormal::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_lotteryNormal";
}

void Pad_LotteryNormal::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLotteryNormalEvents>();
    InitActiveTime();
}

void Pad_LotteryNormal::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    Show(SecondPanel, false);
}

void Pad_LotteryNormal::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    if (EffextFather) Effects = EffextFather->GetComponentsInChildren<UISpriteAnimation>(true);
}

void Pad_LotteryNormal::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetText(RankCnt, Tip("RankCnt"));
    SetText(RankAwd, Tip("Awd"));
    SetText(CloseAnimiLab, Tip("CloseAnimition"));
    SetText(ShopBtnLab, Tip("OpenShop"));
    SetText(LotteryOneBtnLab, Tip("LotteryADrow"));
    SetText(LotteryTenBtnLab, Tip("LotteryTenDrow"));
    SetText(OpenRankPanelBtnLab, Tip("RankAwdBtn"));
}

void Pad_LotteryNormal::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    OnClick(CloseBtn, this, &Pad_LotteryNormal::OnClickClose);
    OnClick(ShopBtn, this, &Pad_LotteryNormal::OnClickOpenShop);
    OnClick(LotteryOneBtn, this, &Pad_LotteryNormal::OnClickLotteryOne);
    OnClick(LotteryTenBtn, this, &Pad_LotteryNormal::OnClickLotteryTen);
    OnClick(OpenRankPanelBtn, this, &Pad_LotteryNormal::OnClickOpenRank);
    OnClick(helpBtn, this, &Pad_LotteryNormal::OnClickHelp);
}

void Pad_LotteryNormal::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    Pad_LotteryNormalData* data = Data();
    if (data) data->IsOpenLottery = isShow;
    if (!isShow) return;
    _spinning = false;
    if (_first) Init();
    SetMyLotteryCnt(data ? data->LotteryCnt : 0);
    SetCost();
    SetCntAwdState();
    Show(TogCollider, false);
    SetBtn();
    SetRed();
    if (data) data->FirstLoginLotteryRed = false;
    SetActEndTime();
}

void Pad_LotteryNormal::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::CheckCntAwdRes:
            SetMyLotteryCnt(Data() ? Data()->LotteryCnt : 0);
            SetCntAwdState();
            SetRed();
            break;
        case Ev::ExchangeRes:
            if (auto* h = dynamic_cast<MsgOneParam<const Com::Message::LuckDrawExchangeMsg*>*>(&msg);
                h && h->Data() && ShopPanel)
                ShopPanel->Refresh(*h->Data());
            break;
        case Ev::LotteryRes:
            if (auto* h = dynamic_cast<MsgOneParam<const LuckDrawList*>*>(&msg); h && h->Data())
                SetLotteryRes(*h->Data());
            else
                engine::LogErrorF("Pad_LotteryNormal: draw result {} without its list", msg.msgId);
            break;
        default: break;
    }
}

void Pad_LotteryNormal::Init() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__Init_Void__Delegate", this);
    BuildAwds();
    SetAwdItems();
    SetCntAwdItems();
    _first = false;
    if (CloseAnimiTog) CloseAnimiTog->Set(SkipAnimation(), false);
}

void Pad_LotteryNormal::SetAwdItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetAwdItems_Void__Delegate", this);
    if (Pad_LotteryNormalData* data = Data())
        for (const auto& [slot, item] : data->GetLotteryAwdData())
            if (slot >= 0 && slot < int(Awds.size()) && Awds[size_t(slot)])
                if (Ref<GuiBagItem> cell = Awds[size_t(slot)]->GetComponent<GuiBagItem>())
                    cell->SetValue(GuiBagItem::Value(item), false);
    const std::map<int32_t, int32_t> pos = Pad_LotteryNormalData::GetLotteryPos();
    for (size_t i = 0; i < Effects.size(); ++i) {
        if (!Effects[i]) continue;
        const bool lit = pos.contains(int32_t(i));
        if (lit) {
            Effects[i]->SetNamePrefix("02_0");
            Effects[i]->SetFramesPerSecond(10);
        }
        Effects[i]->gameObject()->SetActive(lit);
    }
}

void Pad_LotteryNormal::SetCntAwdItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetCntAwdItems_Void__Delegate", this);
    Pad_LotteryNormalData* data = Data();
    if (!data || !RankGrid) return;
    const auto& rewards = data->GetLotteryCntAwdData();
    UIUtility::GeneratePrefab(int32_t(rewards.size()), RankItem, RankGrid->transform(), RankGrid.get(), true);
    RankObjs = RankGrid->gameObject()->GetComponentsInChildren<LotteryNormalCntRank>(true);
    for (size_t k = 0; k < rewards.size() && k < RankObjs.size(); ++k) {
        if (!RankObjs[k]) continue;
        RankObjs[k]->gameObject()->SetActive(true);
        RankObjs[k]->SetItem(rewards[k].second, rewards[k].first);
    }
    RankGrid->Reposition();
}

std::vector<std::string> Pad_LotteryNormal::CostDigits(int32_t cost) {
    if (cost >= 100) return {std::to_string(cost / 100), std::to_string(cost % 100 / 10), std::to_string(cost % 10)};
    if (cost >= 10) return {std::to_string(cost / 10), std::to_string(cost % 10)};
    return {std::to_string(cost)};
}

void Pad_LotteryNormal::SetCost() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetCost_Void__Delegate", this);
    int32_t type = 0;
    Pad_LotteryNormalData::GetLotteryCost(type, _cost);
    SetSprite(CostTypeSp, type == 1 ? "新钻石（小）" : "新绑钻（小）");
    const std::vector<std::string> digits = CostDigits(_cost);
    const Ref<UISprite> sprites[] = {CostHundredSp, CostDecadeSp, CostNumSp};
    for (size_t i = 0; i < 3; ++i) {
        Show(sprites[i], i < digits.size());
        if (i < digits.size()) SetSprite(sprites[i], digits[i]);
    }
}

void Pad_LotteryNormal::SetMyLotteryCnt(int32_t cnt) { SetText(HasLottyCnt, Tip("LotteryCnt") + std::to_string(cnt)); }

void Pad_LotteryNormal::SetBtn() {
    const Pad_LotteryNormalData* data = Data();
    SetText(LotteryOneBtnLab, Tip(data && data->FreeLotteryTm <= 0 ? "LotteryFree" : "LotteryADrow"));
}

void Pad_LotteryNormal::SetRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetRed_Void__Delegate", this);
    const Pad_LotteryNormalData* data = Data();
    Show(Red, data && data->FreeLotteryTm <= 0);
    for (const Ref<LotteryNormalCntRank>& row : RankObjs)
        if (row) row->SetRed(data && data->CntAwdClaimable(row->Cnt));
}

void Pad_LotteryNormal::SetCntAwdState() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetCntAwdState_Void__Delegate", this);
    const Pad_LotteryNormalData* data = Data();
    if (!data) return;
    const auto& states = data->GetLotteryCntAwdState();
    for (const Ref<LotteryNormalCntRank>& row : RankObjs) {
        if (!row) continue;
        auto it = states.find(row->Cnt);
        row->SetState(data->CntAwdClaimable(row->Cnt));
        row->SetGot(it != states.end() && !it->second);
    }
}

bool Pad_LotteryNormal::SkipAnimation() const {
    return engine::Settings::GetInt(kSkipKey, 0) == 1 || engine::Settings::GetString(kSkipKey) == "1";
}

void Pad_LotteryNormal::OnChangeCloseAnimi() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnChangeCloseAnimi_Void__Delegate", this);
    if (CloseAnimiTog) engine::Settings::SetInt(kSkipKey, CloseAnimiTog->value() ? 1 : 0);
}

void Pad_LotteryNormal::Draw(int type, float time, bool more) {
    const bool free = type == 6;
    auto send = [type, free, self = Ref<Pad_LotteryNormal>(this)] {
        if (free && self) Show(self->Red, false);
        CServicesLotteryNormal::SendDoServerLuckDraw(type, 0, 0);
    };
    if (CloseAnimiTog && CloseAnimiTog->value()) {
        send();
        return;
    }
    Ref<Pad_LotteryNormal> self(this);
    StartSpin(time, send, [self] { if (self) self->LotteryFinish(); }, more);
}

void Pad_LotteryNormal::ConfirmPaid(int type, float time, bool more) {
    GUIManager* ui = GUIManager::Instance();
    if (!ui || !ui->GetPanelObj("Pad_LotteryNormal")) return;
    if (_spinning) {
        MidTip(Tip("WaitLastChange"));
        return;
    }
    Draw(type, time, more);
}

void Pad_LotteryNormal::OnClickLotteryOne() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickLotteryOne_Void__Delegate", this);
    ClickSound();
    const Pad_LotteryNormalData* data = Data();
    if (data && data->FreeLotteryTm <= 0) {
        if (_spinning) MidTip(Tip("WaitLastChange"));
        else Draw(6, SingleSpinTime(), false);
        return;
    }
    int32_t type = 0, cost = 0;
    Pad_LotteryNormalData::GetLotteryCost(type, cost);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The balance of the currency the price icon shows.
    const int64_t held = role ? (type == 1 ? role->yb : role->bndyb) : 0;
    if (held < _cost) {
        MidTip(Text("shop", "nodiamond"));
        return;
    }
    Ref<Pad_LotteryNormal> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(Tip("CostYbOne"), std::to_string(_cost)), [self] {
            if (self) self->ConfirmPaid(1, SingleSpinTime(), false);
        }, {});
}

void Pad_LotteryNormal::OnClickLotteryTen() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickLotteryTen_Void__Delegate", this);
    ClickSound();
    int32_t type = 0, cost = 0;
    Pad_LotteryNormalData::GetLotteryCost(type, cost);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t held = role ? (type == 1 ? role->yb : role->bndyb) : 0;
    if (held < int64_t(_cost) * 10) {
        MidTip(Text("shop", "nodiamond"));
        return;
    }
    Ref<Pad_LotteryNormal> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(Tip("CostYbOne"), std::to_string(_cost * 10)), [self] {
            if (self) self->ConfirmPaid(2, kTenSpinTime, true);
        }, {});
}

void Pad_LotteryNormal::SetLotteryRes(const LuckDrawList& results) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetLotteryRes_List_Void__Delegate", this, &results);
    lotteryItems.clear();
    for (const Com::Message::LuckDrawMsg& r : results)
        if (BagItemPtr item = LotteryFirstItem(r.item(), "Pad_LotteryNormal")) lotteryItems.push_back(std::move(item));
    if (CloseAnimiTog && CloseAnimiTog->value()) {
        LotteryShowReward(lotteryItems);
        SetBtn();
        SetRed();
        return;
    }
    for (const Com::Message::LuckDrawMsg& r : results) _purposeList.push_back(r.idx() - 1);
}

void Pad_LotteryNormal::LotteryFinish() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__LotteryFinish_Void__Delegate", this);
    LotteryShowReward(lotteryItems);
    SetMyLotteryCnt(Data() ? Data()->LotteryCnt : 0);
    Show(Select, false);
    SetBtn();
    SetRed();
    SetCntAwdState();
}

void Pad_LotteryNormal::OnClickOpenShop() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickOpenShop_Void__Delegate", this);
    Show(SecondPanel, true);
    if (ShopPanel) ShopPanel->ShowPage(true);
    ClickSound();
}

void Pad_LotteryNormal::OnClickOpenRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickOpenRank_Void__Delegate", this);
    Show(SecondPanel, true);
    if (RankPanel) RankPanel->ShowPage(true);
    ClickSound();
}

void Pad_LotteryNormal::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_LotteryNormal::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickHelp_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(Text("LotteryNormalTip", "tips"), false, engine::Vector3::zero());
}

int Pad_LotteryNormal::CheckRepeatItem(int32_t id) const {
    for (size_t i = 0; i < lotteryItems.size(); ++i)
        if (lotteryItems[i] && lotteryItems[i]->ItemId == id) return int(i);
    return -1;
}

void Pad_LotteryNormal::InitActiveTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitActiveTime_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const LoginSession* session = LoginSession::instance;
    if (!role || !session) return;
    for (const CharInfo& info : session->mCharList) {
        if (info.cid != int32_t(role->cid) || info.cid < 0) continue;
        if (info.cid == 0) return;
        if (auto left = Pad_LotteryNormalData::EventSecondsLeft(info.crtm, TimerManager::Main().GetServerSeconds()))
            endSpan = *left;
        return;
    }
}

void Pad_LotteryNormal::SetActEndTime() {
    if (endSpan <= 0) {
        SetText(actEndTime, Text("RichmanTip", "ActiveEnd"));
        return;
    }
    SetText(actEndTime, DebugTrace::Printf(Text("LuckyEgg", "ActTime"),
                                                   UIUtility::FormatTotalSeconds3(uint32_t(endSpan))));
}

void Pad_LotteryNormal::FixedUpdate() {
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    _t = 0;
    --endSpan;
    SetActEndTime();
}
