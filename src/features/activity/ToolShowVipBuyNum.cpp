/*
 * Draws the VIP purchase tip from a request and hands the outcome back to the caller. Show stores
 * the request, then ShowPanel turns it into texts, level digits and buttons, with
 * GetNextCanBuyNumVipLevel reading the stored copy to find the next level worth advertising. Type
 * 0 takes its allowance from the VIP privilege table, type 1 from a comma-separated list on the
 * instance row. The buttons end in Sure or Close, which hide the tips layer before they run the
 * pending callbacks.
 */
#include "features/activity/ToolShowVipBuyNum.h"

#include <charconv>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_vip.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/NormalBuyInfo.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ToolShowVipBuyNum, engine::Behaviour, Field("nowVipLevel", &ToolShowVipBuyNum::nowVipLevel),
          Field("nextVipLevel", &ToolShowVipBuyNum::nextVipLevel), Field("Title", &ToolShowVipBuyNum::Title),
          Field("nowCanBuyNum", &ToolShowVipBuyNum::nowCanBuyNum), Field("nextCanBuyNum", &ToolShowVipBuyNum::nextCanBuyNum),
          Field("nowVipShow", &ToolShowVipBuyNum::nowVipShow), Field("nextVipShow", &ToolShowVipBuyNum::nextVipShow),
          Field("Arrow", &ToolShowVipBuyNum::Arrow), Field("BuyVipBtn", &ToolShowVipBuyNum::BuyVipBtn),
          Field("ConfirmBtn", &ToolShowVipBuyNum::ConfirmBtn), Field("VipShowGrid", &ToolShowVipBuyNum::VipShowGrid),
          Field("BtnGrid", &ToolShowVipBuyNum::BtnGrid), Field("Lanbase", &ToolShowVipBuyNum::Lanbase),
          Method("OnClickSureBtn", &ToolShowVipBuyNum::OnClickSureBtn),
          Method("OnClickCancelBtn", &ToolShowVipBuyNum::OnClickCancelBtn), Method("Close", &ToolShowVipBuyNum::Close));

namespace vipbuytip {

std::string Text(std::string_view key) { return common::GameTexts::Language("ToolShowVipBuyNum", key); }

void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// With no character the player counts as VIP 0, a level at which ShowPanel hides the confirm
// button.
int32_t VipLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->viplvl : 0;
}

// Rows are keyed by the level as text, so level 3 looks up "3". Null means no table or no such
// row, and callers have to test for it.
const T_base_vip_privilege* Privilege(int32_t level) {
    const auto* table = LoadConfigManager::VipPrivilegeContainer;
    return table ? table->dict.Get(std::to_string(level)) : nullptr;
}

// The top VIP level: the last row of the VIP table.
int32_t TopLevel() {
    // This is the top level only while the rows run in ascending order. A missing or empty table
    // gives 0, which leaves the upward scan in GetNextCanBuyNumVipLevel with no level to try.
    const auto* table = LoadConfigManager::VipContainer;
    return table && !table->list.empty() ? table->list.back().VIP_LEVEL : 0;
}

void HideTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

// An index outside the list reads as 0. Callers pass level - 1, so VIP 0 becomes index -1 and
// yields no allowance.
int32_t At(const std::vector<int32_t>& list, int32_t i) { return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : 0; }

}  // namespace vipbuytip

void ToolShowVipBuyNum::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__Awake_Void__Delegate", this);
    InitLanbase();
}

void ToolShowVipBuyNum::InitLanbase() {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__InitLanbase_Void__Delegate", this);
    // A label's position in Lanbase is its text key: the first label gets text "0", the second
    // "1". Reordering the list therefore moves the texts.
    for (size_t k = 0; k < Lanbase.size(); ++k) vipbuytip::SetText(Lanbase[k], vipbuytip::Text(std::to_string(k)));
}

void ToolShowVipBuyNum::Show(bool isShow, const ShowVipBuyData* data, bool showlot) {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__Show_Boolean_ShowVipBuyData_Boolean_Void__Delegate", this, isShow,
                     data, showlot);
    gameObject()->SetActive(isShow);
    _showlot = showlot;
    // The copy is made before ShowPanel runs, because the used count and GetNextCanBuyNumVipLevel
    // read hasData and CacheData. A null request resets the copy and stops below, leaving the
    // callbacks as they were.
    hasData = data != nullptr;
    CacheData = data ? *data : ShowVipBuyData{};
    if (!data) return;
    NowInstanceId = data->instanceId;
    ShowPanel(data->Type, data->needMoney);
    // An action in the request replaces the whole list; without one, callbacks added earlier stay
    // in place and run on confirmation.
    if (data->ConfirmAc) OnClickSure = {common::Delegate<int>(data->ConfirmAc)};
    if (data->CancelAc) OnClickCancel = {common::Action(data->CancelAc)};
}

int32_t ToolShowVipBuyNum::Allowance(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolShowVipBuyNum__Allowance_Int32_Int32__Delegate", this, level);
    if (CacheData.Type == 0) {
        const T_base_vip_privilege* p = vipbuytip::Privilege(level);
        return p ? p->ARENA_NUM : 0;
    }
    return vipbuytip::At(CacheInstanceVipBuyNum, level - 1);
}

void ToolShowVipBuyNum::ShowPanel(int32_t type, int32_t needMoney) {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__ShowPanel_Int32_Int32_Void__Delegate", this, type, needMoney);
    // An earlier request may have hidden these buttons, so both start shown and the branches below
    // hide them where needed.
    vipbuytip::SetShown(BuyVipBtn, true);
    vipbuytip::SetShown(ConfirmBtn, true);
    vipbuytip::SetText(Title, common::StringFormat::Format(vipbuytip::Text("title"), needMoney));
    const int32_t v = vipbuytip::VipLevel();
    const T_base_vip_privilege* priv = vipbuytip::Privilege(v);
    const auto* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* instance = instances ? instances->dict.Get(std::to_string(NowInstanceId)) : nullptr;
    if (instance) {
        CacheInstanceVipBuyNum.clear();
        // Position in the list stands for the VIP level, so a piece that is not entirely a number
        // is stored as 0 instead of being skipped: "3,x,5" becomes 3, 0, 5 and VIP 3 still reads
        // 5. "12x" also becomes 0, since parsing stops before its end.
        for (const std::string& part : config::SplitKeep(instance->VIP_BUY_COUNT, ',')) {
            int32_t n = 0;
            const char* end = part.data() + part.size();
            if (std::from_chars(part.data(), end, n).ptr != end) n = 0;
            CacheInstanceVipBuyNum.push_back(n);
        }
    }
    // Entry 0 belongs to VIP 1: with the list 1,2,4 a VIP 2 player reads entry 1 and may buy 2.
    // VIP 0 has no entry.
    const bool inList = v != 0 && size_t(v - 1) < CacheInstanceVipBuyNum.size();
    int32_t nowBuyNum = 0;
    if (type == 0) nowBuyNum = priv && v != 0 ? priv->ARENA_NUM : 0;
    else nowBuyNum = inList ? CacheInstanceVipBuyNum[size_t(v - 1)] : 0;
    const TempReturnVipData next = GetNextCanBuyNumVipLevel(nowBuyNum, CacheInstanceVipBuyNum);
    // Type 1 has no counts to show without its instance row, so the tip closes. Type 0 carries on,
    // as its counts come from the privilege table.
    if (type == 1 && !instance) {
        engine::LogErrorF("ToolShowVipBuyNum 数据错误！vipLevel -> {} NowInstanceId -> {}", v, NowInstanceId);
        vipbuytip::HideTips();
        return;
    }
    const auto line = [&](int32_t used, int32_t allowed) {
        vipbuytip::SetText(nowCanBuyNum, common::StringFormat::Format(vipbuytip::Text("buynow"), std::to_string(used) + "/" + std::to_string(allowed)));
        // At 3/3, for example, nothing is left to buy, so the confirm button goes.
        if (used == allowed) vipbuytip::SetShown(ConfirmBtn, false);
    };
    if (type == 0 && priv && v != 0) {
        line(CacheData.nowTimes, priv->ARENA_NUM);
    } else if (type == 0 && v == 0) {
        line(CacheData.nowTimes, 0);
        // The helper hides the button only when the used count equals the allowance of 0; this
        // line hides it for VIP 0 whatever the count is.
        vipbuytip::SetShown(ConfirmBtn, false);
    } else if (type == 1 && inList) {
        line(CacheData.nowTimes, CacheInstanceVipBuyNum[size_t(v - 1)]);
    } else if (type == 1 && v == 0) {
        vipbuytip::SetText(nowCanBuyNum, common::StringFormat::Format(vipbuytip::Text("buynow"), 0));
        vipbuytip::SetShown(ConfirmBtn, false);
    }
    SetVipLevel(true, std::to_string(v));
    vipbuytip::SetShown(Arrow, true);
    vipbuytip::SetShown(nextVipShow, true);
    // With no better level to offer, the arrow, the next-level block and the button for raising
    // the level are all hidden, leaving just the current allowance.
    if (next.CanUpBuyNum) {
        SetVipLevel(false, std::to_string(next.NextVipLevel));
        int32_t allowed = 0;
        if (type == 0) {
            const T_base_vip_privilege* np = vipbuytip::Privilege(next.NextVipLevel);
            if (!np) np = priv;
            allowed = np ? np->ARENA_NUM : 0;
        } else {
            allowed = vipbuytip::At(CacheInstanceVipBuyNum, next.NextVipLevel - 1);
        }
        vipbuytip::SetText(nextCanBuyNum, common::StringFormat::Format(vipbuytip::Text("buynext"), allowed));
    } else {
        vipbuytip::SetShown(Arrow, false);
        vipbuytip::SetShown(nextVipShow, false);
        vipbuytip::SetShown(BuyVipBtn, false);
    }
    // Now and again on the grids' next pass, once the shown and hidden blocks have settled.
    for (const engine::Ref<UIGrid>& g : {VipShowGrid, BtnGrid})
        if (g) {
            g->Reposition();
            g->SetRepositionNow(true);
        }
}

ToolShowVipBuyNum::TempReturnVipData ToolShowVipBuyNum::GetNextCanBuyNumVipLevel(int32_t nowBuyNum,
                                                                                const std::vector<int32_t>& list) const {
    CORV_HOTFIX_HOOK(ToolShowVipBuyNum::TempReturnVipData,
                     "__ToolShowVipBuyNum__GetNextCanBuyNumVipLevel_Int32_List_Object__Delegate", this, nowBuyNum,
                     list);
    TempReturnVipData out;
    // Without a request, or for a type other than 0 and 1, the defaults go back unchanged: level 1
    // and CanUpBuyNum true.
    if (!hasData || (CacheData.Type != 0 && CacheData.Type != 1)) return out;
    const int32_t v = vipbuytip::VipLevel(), top = vipbuytip::TopLevel();
    int32_t found = 0;
    // Finds the lowest higher level that really allows more, not simply the next one. With the
    // list 1,1,3, VIP 1 and nowBuyNum 1, level 2 is passed over because 1 is not above 1, and
    // level 3 is found with 3.
    for (int32_t level = v + 1; level <= top && found == 0; ++level) {
        if (CacheData.Type == 0) {
            const T_base_vip_privilege* p = vipbuytip::Privilege(level);
            if (p && p->ARENA_NUM > nowBuyNum) found = p->VIP_LEVEL;
            if (p && p->ARENA_NUM > nowBuyNum) break;
        } else if (vipbuytip::At(list, level - 1) > nowBuyNum) {
            found = level;
        }
    }
    if (found != 0) {
        out.NextVipLevel = found;
    } else if (v < top) {
        // Higher levels exist but none allows more, so the next level is named while CanUpBuyNum
        // tells ShowPanel not to advertise it.
        out.NextVipLevel = v + 1;
        out.CanUpBuyNum = false;
    } else {
        out.NextVipLevel = 0;
    }
    if (v == top) out.CanUpBuyNum = false;
    return out;
}

void ToolShowVipBuyNum::SetVipLevel(bool now, const std::string& number) {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__SetVipLevel_Boolean_String_Void__Delegate", this, now, number);
    const std::vector<engine::Ref<UISprite>>& digits = now ? nowVipLevel : nextVipLevel;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (!digits[k]) continue;
        // Sprites are hidden first and shown again only where a digit exists. For "12" with three
        // sprites, the first shows V_1, the second V_2 and the third stays hidden; digits beyond
        // the last sprite are not drawn.
        digits[k]->gameObject()->SetActive(false);
        if (k < number.size()) {
            digits[k]->gameObject()->SetActive(true);
            digits[k]->SetSpriteName(std::string("V_") + number[k]);
        }
    }
}

void ToolShowVipBuyNum::OnClickSureBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__OnClickSureBtn_Void__Delegate", this);
    // Without the bulk option a confirmation buys exactly one; otherwise the amount comes from the
    // bulk purchase tip, whose callback passes it to Sure.
    if (!_showlot) return Sure(1);
    const T_base_vip_privilege* priv = vipbuytip::Privilege(vipbuytip::VipLevel());
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!priv || !tips) return;
    NormalBuyInfo info;
    info.CionType = 14;
    info.OtherCionType = 15;
    info.AddCnt = 10;
    info.UintPrice = 10;
    info.DefaultTip = common::GameTexts::Language("textmsg", "text66");
    // The callback holds a Ref and tests it, so a purchase confirmed after this object is gone
    // does nothing.
    engine::Ref<ToolShowVipBuyNum> self(this);
    info.BuyAct = [self](int cnt) {
        if (self) self->Sure(cnt);
    };
    // What remains of the allowance: with ARENA_NUM 10 and 4 used the limit is 6, and the bottom
    // line ends in (6/10).
    info.LimitBuyCnt = priv->ARENA_NUM - CacheData.nowTimes;
    info.BottomTip = common::StringFormat::Format("{0}({1}/{2})", {UIConst::Font_C7, info.LimitBuyCnt, priv->ARENA_NUM});
    tips->ShowNormalBuyTip(true, &info);
}

void ToolShowVipBuyNum::Sure(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__Sure_Int32_Void__Delegate", this, num);
    vipbuytip::HideTips();
    // Moved out first: the callback may open the tip again.
    const std::vector<common::Delegate<int>> sure = std::move(OnClickSure);
    // The list is left empty, so a callback serves one confirmation and has to be registered again
    // for the next.
    OnClickSure.clear();
    for (const auto& d : sure)
        if (d) d(num);
}

void ToolShowVipBuyNum::OnClickCancelBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__OnClickCancelBtn_Void__Delegate", this);
    // Closing comes first: the tips are hidden and the cancel callbacks run before the VIP link
    // opens its screen. If Linkfun is unset, the button just closes the tip.
    Close();
    if (PadHost::Linkfun) PadHost::Linkfun(kVipLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void ToolShowVipBuyNum::Close() {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__Close_Void__Delegate", this);
    // Follows the same order as Sure: hide, take the callbacks out of the member, then run them,
    // so that one that adds a new cancel callback does not alter the list being walked.
    vipbuytip::HideTips();
    const std::vector<common::Action> cancel = std::move(OnClickCancel);
    OnClickCancel.clear();
    for (const auto& d : cancel)
        if (d) d();
}
