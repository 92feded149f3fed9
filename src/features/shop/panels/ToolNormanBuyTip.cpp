#include "features/shop/panels/ToolNormanBuyTip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Extensions.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "ui/NormalBuyInfo.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(ToolNormanBuyTip, engine::Behaviour, Field("Title", &ToolNormanBuyTip::Title),
          Field("BuyTip", &ToolNormanBuyTip::BuyTip), Field("MinusTenBtn", &ToolNormanBuyTip::MinusTenBtn),
          Field("MinusTenLab", &ToolNormanBuyTip::MinusTenLab), Field("MinusBtn", &ToolNormanBuyTip::MinusBtn),
          Field("AddTenLab", &ToolNormanBuyTip::AddTenLab), Field("AddTenBtn", &ToolNormanBuyTip::AddTenBtn),
          Field("AddBtn", &ToolNormanBuyTip::AddBtn), Field("CountLab", &ToolNormanBuyTip::CountLab),
          Field("AllPriceLab", &ToolNormanBuyTip::AllPriceLab), Field("TypeSp", &ToolNormanBuyTip::TypeSp),
          Field("PriceLab", &ToolNormanBuyTip::PriceLab), Field("BuyBtn", &ToolNormanBuyTip::BuyBtn),
          Field("BuyLab", &ToolNormanBuyTip::BuyLab), Field("CloseBtn", &ToolNormanBuyTip::CloseBtn),
          Field("BottomLab", &ToolNormanBuyTip::BottomLab), Field("Input", &ToolNormanBuyTip::Input),
          Method("OnClickBuy", &ToolNormanBuyTip::OnClickBuy), Method("OnClickClose", &ToolNormanBuyTip::OnClickClose));

namespace {

struct Currency {
    int32_t code;
    int64_t RoleInfo::*owned;
    const char* icon;
};
// The currencies the tip knows; any other code owns nothing and shows the gold icon.
constexpr Currency kCurrencies[] = {
    {1, &RoleInfo::gold, BagConst::GOLD_SP},
    {14, &RoleInfo::bndyb, BagConst::BND_YB_SP},
    {15, &RoleInfo::yb, BagConst::YB_SP},
    {30, &RoleInfo::redyb, BagConst::RED_YB_SP},
};

const Currency* Find(int32_t code) {
    for (const Currency& c : kCurrencies)
        if (c.code == code) return &c;
    return nullptr;
}

void OnClick(const Ref<engine::GameObject>& go, std::function<void()> act) {
    if (go) UIEventListener::Get(go)->onClick = [act = std::move(act)](Ref<engine::GameObject>) { act(); };
}

}  // namespace

int32_t ToolNormanBuyTip::OwnedOf(int32_t cionType) {
    CORV_HOTFIX_HOOK(int32_t, "__ToolNormanBuyTip__OwnedOf_Int32_Int32__Delegate", nullptr, cionType);
    const Currency* c = Find(cionType);
    const RoleInfo* role = Role();
    return c && role ? int32_t((*role).*(c->owned)) : 0;
}

const char* ToolNormanBuyTip::IconOf(int32_t cionType) {
    CORV_HOTFIX_HOOK(const char*, "__ToolNormanBuyTip__IconOf_Int32_String__Delegate", nullptr, cionType);
    const Currency* c = Find(cionType);
    return c ? c->icon : BagConst::GOLD_SP;
}

void ToolNormanBuyTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnEnable_Void__Delegate", this);
    _localCnt = 1;
}

void ToolNormanBuyTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnDisable_Void__Delegate", this);
    _OtherlimitCnt = 0;
    _localAddCnt = 0;
    _limitCnt = 1;
    _uint_price = 0;
    _localtext.clear();
    _limitBuyCnt = 0;
}

void ToolNormanBuyTip::Show(bool isShow, const void* data) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__Show_Boolean_NormalBuyInfo_Void__Delegate", this, isShow, data);
    const auto* info = static_cast<const NormalBuyInfo*>(data);
    if (!isShow || !info) {
        gameObject()->SetActive(false);
        return;
    }
    // A price below one unit would make every count free and the caps endless.
    if (info->UintPrice < 1) {
        engine::LogError("ToolNormanBuyTip: unit price " + std::to_string(info->UintPrice) + " refused");
        gameObject()->SetActive(false);
        return;
    }
    BindButtons();
    // Active first: becoming active resets the count, which the fill then sets.
    gameObject()->SetActive(true);
    Fill(*info);
}

void ToolNormanBuyTip::BindButtons() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__BindButtons_Void__Delegate", this);
    SetText(BuyLab, Text("common", "buy"));
    SetText(AllPriceLab, Text("Marry", "GiftPrice"));
    SetText(Title, Text("common", "tiptitle"));
    OnClick(AddBtn, [this] { OnClickAdd(); });
    OnClick(AddTenBtn, [this] { OnClickAddTen(); });
    OnClick(MinusBtn, [this] { OnClickMinus(); });
    OnClick(MinusTenBtn, [this] { OnClickMinusTen(); });
    OnClick(BuyBtn, [this] { OnClickBuy(); });
    OnClick(CloseBtn, [this] { OnClickClose(); });
}

void ToolNormanBuyTip::Fill(const NormalBuyInfo& info) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__Fill_NormalBuyInfo_Void__Delegate", this, &info);
    SetText(Input, "1");
    OnChangeCnt();
    _limitBuyCnt = info.LimitBuyCnt;
    if (info.Tip.empty()) SetText(BuyTip, info.DefaultTip);
    else _localtext = info.Tip;
    SetText(BottomLab, info.BottomTip);
    _localAddCnt = info.AddCnt;
    SetText(AddTenLab, std::to_string(_localAddCnt));
    SetText(MinusTenLab, std::to_string(_localAddCnt));
    _uint_price = info.UintPrice;
    if (TypeSp) TypeSp->SetSpriteName(IconOf(info.CionType));
    SetLimits(info);
    BuyAct = info.BuyAct;
    BuyTwoParaAct = info.BuyTwoParaAct;
    FixOneParam = info.FixOneParam;
    FixTweParam = info.FixTweParam;
    OnChangeCnt();
    Extensions::AddKeyBoard(Input, 1, _maxCnt, [this] { OnChangeCnt(); }, 0, -125);
}

void ToolNormanBuyTip::SetLimits(const NormalBuyInfo& info) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__SetLimits_NormalBuyInfo_Void__Delegate", this, &info);
    const int64_t own = OwnedOf(info.CionType);
    _limitCnt = int32_t(std::floor(float(own) / float(info.UintPrice)));
    // The second count is what both holdings together pay beyond the first currency's units.
    _OtherlimitCnt = 0;
    if (info.OtherCionType >= 1) {
        const int64_t both = own + OwnedOf(info.OtherCionType);
        _OtherlimitCnt = std::max<int32_t>(0, int32_t(both / info.UintPrice) - _limitCnt);
    }
    _maxCnt = std::max(0, std::min(_limitBuyCnt, _limitCnt + _OtherlimitCnt));
}

void ToolNormanBuyTip::SetCount(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__SetCount_Int32_Void__Delegate", this, cnt);
    cnt = std::min(std::max(cnt, 1), _maxCnt);
    SetText(Input, std::to_string(cnt));
    _localCnt = cnt;
    const int64_t total = int64_t(cnt) * _uint_price;
    if (!_localtext.empty()) {
        std::string text = _localtext;
        if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, std::to_string(total));
        SetText(BuyTip, text);
    }
    SetText(PriceLab, std::to_string(total));
    SetText(CountLab, std::to_string(cnt));
    ClickSound();
}

void ToolNormanBuyTip::OnChangeCnt() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnChangeCnt_Void__Delegate", this);
    SetCount(Input ? common::NumberFormat::ParseInt32(Input->text()).value_or(0) : 0);
}

void ToolNormanBuyTip::Step(int32_t by) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__Step_Int32_Void__Delegate", this, by);
    if (by > 0 && _localCnt >= _maxCnt) return Pop(Text("NormalTip", "MaxTip"));
    SetCount(by > 0 ? std::min(_localCnt + by, _maxCnt) : std::max(_localCnt + by, 1));
}

void ToolNormanBuyTip::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickAdd_Void__Delegate", this);
    Step(1);
}
void ToolNormanBuyTip::OnClickAddTen() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickAddTen_Void__Delegate", this);
    Step(std::max(_localAddCnt, 1));
}
void ToolNormanBuyTip::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickMinus_Void__Delegate", this);
    Step(-1);
}
void ToolNormanBuyTip::OnClickMinusTen() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickMinusTen_Void__Delegate", this);
    Step(-std::max(_localAddCnt, 1));
}

void ToolNormanBuyTip::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickBuy_Void__Delegate", this);
    ClickSound();
    const int32_t cnt = _localCnt;
    std::function<void()> buy;
    if (BuyAct) buy = [act = BuyAct, cnt] { act(cnt); };
    else if (BuyTwoParaAct) buy = [act = BuyTwoParaAct, one = FixOneParam, cnt] { act(one, cnt); };
    if (!buy) return;
    // With nothing payable the count is 0 and the action hears 0: the caller's request decides.
    const bool plain = _limitCnt >= cnt || _OtherlimitCnt < 1 || _limitCnt + _OtherlimitCnt < cnt || !_showUseOtherTip;
    gameObject()->SetActive(false);
    if (plain) return buy();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("NormalTip", "OutOfCion"), [this, buy] {
            _showUseOtherTip = false;
            buy();
        }, nullptr);
}

void ToolNormanBuyTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    Show(false, nullptr);
    ClickSound();
}
