/*
 * Runs a monthly sign-in page: an upper grid with one cell per day and a lower grid with rewards
 * for total days signed. Opening it asks AwardData for the sign info; the two list setters then
 * mark which rewards are open or taken. Showing it fills the fixed cell contents once and the
 * month picture each time. Clicks send requests only, and the pictures change when new lists are
 * set. The cells' object names carry the numbers that the clicks send, and the widget lists found
 * in InitGameObject are parallel to the cell lists, so both must stay in step.
 */
#include "features/welfare/panels/WellfareRegister.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

// InitUiEvents binds the sign button through the text "OnClickRegister", so the method name
// registered here and the text used there have to stay the same.
CORV_TYPE(WellfareRegister, PageBase, Field("MonthSp", &WellfareRegister::MonthSp),
          Field("MonthSp2", &WellfareRegister::MonthSp2), Field("MonthTexture", &WellfareRegister::MonthTexture),
          Field("CharacterTexture", &WellfareRegister::CharacterTexture), Field("Tex", &WellfareRegister::Tex),
          Field("Tex2", &WellfareRegister::Tex2), Field("TitleLab", &WellfareRegister::TitleLab),
          Field("RegisterBtn", &WellfareRegister::RegisterBtn), Field("RegisterRed", &WellfareRegister::RegisterRed),
          Field("GreyRegisterBtn", &WellfareRegister::GreyRegisterBtn),
          Field("GreyRegisterBtnLab", &WellfareRegister::GreyRegisterBtnLab),
          Field("UpScrollView", &WellfareRegister::UpScrollView), Field("UpAwdGrid", &WellfareRegister::UpAwdGrid),
          Field("DownScrollView", &WellfareRegister::DownScrollView),
          Field("DownAwdGrid", &WellfareRegister::DownAwdGrid), Field("RightArrowBtn", &WellfareRegister::RightArrowBtn),
          Field("LeftArrowBtn", &WellfareRegister::LeftArrowBtn),
          Method("OnClickRegister", &WellfareRegister::OnClickRegister),
          Method("OnClickLeftArrow", &WellfareRegister::OnClickLeftArrow),
          Method("OnClickRightArrow", &WellfareRegister::OnClickRightArrow));

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

using welfarepage::WText;

// The cells directly under a grid, in child order.
std::vector<Ref<GuiBagItem>> Cells(const Ref<UIGrid>& grid) {
    std::vector<Ref<GuiBagItem>> out;
    if (!grid) return out;
    const Ref<Transform> t = grid->transform();
    // Children without a GuiBagItem are skipped, so a position in the result can differ from the
    // child's index under the grid.
    for (int i = 0; i < t->childCount(); ++i)
        if (Ref<GuiBagItem> c = t->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) out.push_back(c);
    return out;
}
// The child of t that many from the end (1: the last), or none.
Ref<Transform> FromEnd(const Ref<Transform>& t, int k) {
    // k must be at least 1. With 6 children, k = 4 gives index 2; with 3 children it gives an
    // empty reference instead of a negative index.
    return t && t->childCount() >= k ? t->GetChild(t->childCount() - k) : Ref<Transform>{};
}
template <class C>
Ref<C> On(const Ref<Transform>& t) {
    return t ? t->gameObject()->GetComponent<C>() : Ref<C>{};
}
Ref<GameObject> Go(const Ref<Transform>& t) { return t ? t->gameObject() : Ref<GameObject>{}; }
Ref<Transform> FirstChild(const Ref<Transform>& t) { return t && t->childCount() > 0 ? t->GetChild(0) : Ref<Transform>{}; }
void Show(const Ref<GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
// Reads a number back out of an object name: "12" gives 12, while a name that does not start with
// a number, or one too large for int, gives 0 because stoi throws.
int NameNumber(const std::string& name) {
    try {
        return std::stoi(name);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::vector<WellfarePage::PageTexture> WellfareRegister::PageTextures() {
    CORV_HOTFIX_HOOK(std::vector<WellfarePage::PageTexture>, "__WellfareRegister__PageTextures_List__Delegate", this);
    // The load waits for one answer per entry, not per name, so the texture listed twice counts
    // twice and the target is 4.
    return {{MonthTexture, "registerart", true}, {CharacterTexture, "qiandao", true}, {Tex, "welfarehuawen", false},
            {Tex2, "welfarehuawen", false}};
}

void WellfareRegister::OpenStep() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OpenStep_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->GetHallSignInfo();
}

// Finds the cells' inner widgets by their place counted from the last child, so the child order in
// the template matters. The lists are appended to and never cleared here, which means this must
// run once, before InitLanguage and InitUiEvents use them.
void WellfareRegister::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__InitGameObject_Void__Delegate", this);
    if (RegisterBtn && RegisterBtn->transform()->childCount() > 0)
        ResgistrtLab = On<UILabel>(RegisterBtn->transform()->GetChild(0));
    _awdBagitems = Cells(UpAwdGrid);
    for (const Ref<GuiBagItem>& cell : _awdBagitems) {
        const Ref<Transform> title = FromEnd(cell->transform(), 1);
        // Something is pushed for each cell even when the widget is missing. An empty reference
        // keeps index i the same in all the lists, and later code tests it before use.
        _awdTitleObj.push_back(Go(title));
        _awdGreyObj.push_back(Go(FromEnd(cell->transform(), 2)));
        _awdTitleLab.push_back(On<UILabel>(FirstChild(title)));
    }
    _downAwdBagitems = Cells(DownAwdGrid);
    for (const Ref<GuiBagItem>& cell : _downAwdBagitems) {
        const Ref<Transform> t = cell->transform();
        // Counted from the end, the last four children are the received picture (4), the receive
        // button (3), the day text (2) and the doubling badge (1).
        _downGetStateTextures.push_back(On<UITexture>(FromEnd(t, 4)));
        const Ref<UIButton> btn = On<UIButton>(FromEnd(t, 3));
        _downGetBtns.push_back(btn);
        _downCanGetLabs.push_back(On<UILabel>(FromEnd(t, 2)));
        const Ref<Transform> dbl = FromEnd(t, 1);
        _downDoubleObjs.push_back(Go(dbl));
        _downGetBtnLabs.push_back(On<UILabel>(FirstChild(btn ? btn->transform() : Ref<Transform>{})));
        _downDoublelabs.push_back(On<UILabel>(FirstChild(dbl)));
    }
}

void WellfareRegister::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__InitLanguage_Void__Delegate", this);
    if (GreyRegisterBtnLab) GreyRegisterBtnLab->SetText(WText("Reg"));
    if (ResgistrtLab) ResgistrtLab->SetText(WText("Reg"));
    for (const Ref<UILabel>& lab : _downGetBtnLabs)
        if (lab) lab->SetText(WText("GetBtn"));
}

void WellfareRegister::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__InitUiEvents_Void__Delegate", this);
    const Ref<WellfareRegister> self(this);
    if (RegisterBtn) EventDelegate::Set(RegisterBtn->onClick, EventDelegate(Ref<engine::Behaviour>(this), "OnClickRegister"));
    for (const Ref<UIButton>& btn : _downGetBtns) {
        if (!btn) continue;
        // The callback holds a Ref and checks it on each click, so a click that arrives after the
        // page is destroyed does nothing.
        UIEventListener::Get(btn->gameObject())->onClick = [self](Ref<GameObject> go) {
            if (WellfareRegister* p = self.get()) p->OnClickGetTotalAwd(go);
        };
    }
}

void WellfareRegister::OnClickLeftArrow() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OnClickLeftArrow_Void__Delegate", this);
}

void WellfareRegister::OnClickRightArrow() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OnClickRightArrow_Void__Delegate", this);
}

void WellfareRegister::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__ShowPage_Boolean_Void__Delegate", this, isShow);
    if (isShow) {
        // Contents are set and both lists moved back to their start before the base class shows
        // the page. Hiding skips all of this.
        SetData();
        if (UpScrollView) UpScrollView->SetDragAmount(0, 0, false);
        if (DownScrollView) DownScrollView->SetDragAmount(0, 0, false);
    }
    PageBase::ShowPage(isShow);
}

void WellfareRegister::SetData() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetData_Void__Delegate", this);
    // The flag lets the two config fills run on the first show only. The month is outside the test
    // because it can change while the page object lives on.
    if (_firstSetDayAwd) {
        _firstSetDayAwd = false;
        SetRegiterConfig();
        SetRegiterTotalConfig();
    }
    SetMonth();
}

void WellfareRegister::SetRegiterConfig() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetRegiterConfig_Void__Delegate", this);
    AwardData* award = AwardData::Get();
    if (!award) {
        // Without award data the cells stay as they are, but the sign button must still be put in
        // its disabled state.
        CheckRegister();
        return;
    }
    const std::vector<SignAwardConfig>& configs = award->SignAwardConfig();
    for (size_t i = 0; i < _awdBagitems.size(); ++i) {
        const bool shown = i < configs.size();
        _awdBagitems[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        const SignAwardConfig& config = configs[i];
        // The name is the day number, from 1: the cell at index 0 is "1". OnClcikGetDayAwd reads
        // it back to know which day to ask for.
        _awdBagitems[i]->gameObject()->SetName(std::to_string(i + 1));
        if (!config.items.empty()) _awdBagitems[i]->SetValue(GuiBagItem::Value(config.items[0]), false);
        const bool vip = config.Viplevel > 0;
        Show(_awdTitleObj[i], vip);
        // Text is cleared for days without a VIP level, so no template text is left in the hidden
        // title.
        if (_awdTitleLab[i]) _awdTitleLab[i]->SetText(vip ? WText("VipDouble") + std::to_string(config.Viplevel) : "");
    }
    CheckRegister();
}

void WellfareRegister::SetRegiterTotalConfig() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetRegiterTotalConfig_Void__Delegate", this);
    AwardData* award = AwardData::Get();
    if (!award) return;
    const std::vector<SignAwardConfig>& rows = award->SignTotalAwdConfig();
    for (size_t i = 0; i < _downAwdBagitems.size(); ++i) {
        const bool shown = i < rows.size();
        _downAwdBagitems[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        const SignAwardConfig& row = rows[i];
        // Here the name is the required number of days, not the position; OnClickGetTotalAwd sends
        // it as the reward's key.
        _downAwdBagitems[i]->gameObject()->SetName(std::to_string(row.SignNum));
        if (!row.items.empty()) _downAwdBagitems[i]->SetValue(GuiBagItem::Value(row.items[0]), false);
        // Hidden first, so a row with neither doubling ends without a badge.
        Show(_downDoubleObjs[i], false);
        // The bonus text wins when both doublings are set.
        const char* doubleKey = row.HongLi > 0 ? "BonusDouble" : row.MonthCard > 0 ? "MonthCardDouble" : nullptr;
        if (doubleKey) {
            Show(_downDoubleObjs[i], true);
            if (_downDoublelabs[i]) _downDoublelabs[i]->SetText(WText(doubleKey));
        }
        if (_downCanGetLabs[i]) _downCanGetLabs[i]->SetText(DebugTrace::Printf(WText("TotalDay"), std::to_string(row.SignNum)));
    }
}

void WellfareRegister::SetMonth() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetMonth_Void__Delegate", this);
    // The server's month is used, not the device's. July hides MonthSp and shows "7" on MonthSp2
    // at the single-digit place; December shows "1" and "2", from 12 / 10 and 12 % 10, with
    // MonthSp2 moved to the two-digit place.
    const int m = TimerManager::Main().GetServerTime().Month();
    if (m < 10) {
        if (MonthSp) MonthSp->gameObject()->SetActive(false);
        if (MonthSp2) {
            MonthSp2->transform()->SetLocalPosition(WellfareConst::SIMPLE_MONTH_POS);
            MonthSp2->SetSpriteName(std::to_string(m));
        }
        return;
    }
    if (MonthSp) {
        MonthSp->gameObject()->SetActive(true);
        MonthSp->SetSpriteName(std::to_string(m / 10));
    }
    if (MonthSp2) {
        MonthSp2->transform()->SetLocalPosition(WellfareConst::DOUBLE_MONTH_POS);
        MonthSp2->SetSpriteName(std::to_string(m % 10));
    }
}

void WellfareRegister::SetSetRegiterData(const IntList* getAwdList, const IntList* registerList) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetSetRegiterData_List_List_Void__Delegate", this, getAwdList, registerList);
    if (!getAwdList) {
        CheckRegister();
        return;
    }
    // Only the length of registerList matters: it is the number of days signed, and a null list
    // counts as 0.
    const size_t signed_ = registerList ? registerList->size() : 0;
    SetRegDays(int(signed_));
    const Ref<WellfareRegister> self(this);
    // Stops at the shorter of the two, so neither a long list nor spare cells are read out of
    // range. Cells past the list keep their state.
    for (size_t i = 0; i < getAwdList->size() && i < _awdBagitems.size(); ++i) {
        const bool taken = (*getAwdList)[i] == 1;
        Show(_awdGreyObj[i], taken);
        if (_awdGreyObj[i]) Show(Go(FirstChild(_awdGreyObj[i]->transform())), taken);
        GuiBagItem& cell = *_awdBagitems[i];
        // A day can be claimed when it is signed and its entry is 0. With 3 days signed and the
        // list 1, 0, 1, 0, only index 1 gets the effect and the click; index 3 is also 0 but is
        // not signed yet.
        if (i < signed_ && (*getAwdList)[i] == 0) {
            cell.SetEffect("0000", "", 0);
            cell.SetOnClickAction(
                [self](GuiBagItem& item) {
                    if (WellfareRegister* p = self.get()) p->OnClcikGetDayAwd(item);
                },
                true);
        } else {
            // Clearing is needed as well as setting, because a cell that could be claimed at the
            // last update may be taken now and would keep its effect and click.
            cell.SetEffect("", "", 0);
            cell.SetOnClickAction({}, true);
        }
    }
    CheckRegister();
}

void WellfareRegister::CheckRegister() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__CheckRegister_Void__Delegate", this);
    const AwardData* award = AwardData::Get();
    // Missing award data counts as not able to sign. The active button and the grey one take
    // opposite values, so one of them shows at a time.
    const bool can = award && award->CanSign;
    if (RegisterBtn) RegisterBtn->gameObject()->SetActive(can);
    Show(RegisterRed, can);
    Show(GreyRegisterBtn, !can);
}

int WellfareRegister::GetGetCnt(const IntList* list) {
    CORV_HOTFIX_HOOK(int, "__WellfareRegister__GetGetCnt_List_Int32__Delegate", nullptr, list);
    if (!list) return 0;
    int n = 0;
    // Only entries equal to 1 count as received: 1, 0, 1 gives 2.
    for (int32_t v : *list) n += v == 1 ? 1 : 0;
    return n;
}

void WellfareRegister::SetRegDays(int cnt) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetRegDays_Int32_Void__Delegate", this, cnt);
    if (TitleLab) TitleLab->SetText(DebugTrace::Printf(WText("MonthRegDay"), std::to_string(cnt)));
}

void WellfareRegister::SetSetAllRegiterData(const IntList* configCnts, int32_t finshCnt, const IntList* getList) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__SetSetAllRegiterData_List_Int32_List_Void__Delegate", this, configCnts,
                     finshCnt, getList);
    const int got = GetGetCnt(getList);
    if (!configCnts || configCnts->empty()) return;
    const AwardData* award = AwardData::Get();
    const int count = award ? award->SignRegistCount() : 0;
    for (size_t i = 0; i < configCnts->size() && i < _downAwdBagitems.size(); ++i) {
        // The first half is the same for all rows, the second is per row. Take 7 days signed,
        // needs of 3, 7 and 10, finshCnt 2 and the list 1, 0, 0: got is 1, so rows 0 and 1 are
        // reached and row 2 is not. Row 0 then shows as received and row 1 offers its button.
        const bool reached = got <= finshCnt && count >= (*configCnts)[i];
        if (_downCanGetLabs[i]) _downCanGetLabs[i]->gameObject()->SetActive(!reached);
        GuiBagItem& cell = *_downAwdBagitems[i];
        const Ref<UITexture>& mark = _downGetStateTextures[i];
        if (!reached) {
            // An unreached row is reset in full, since an earlier update may have left a button,
            // mask or picture on it.
            if (_downGetBtns[i]) _downGetBtns[i]->gameObject()->SetActive(false);
            cell.SetMask(false);
            cell.SetOnClickAction({}, true);
            if (mark) mark->gameObject()->SetActive(false);
            continue;
        }
        // A null or short list means not received, so a reached row then offers its button.
        const bool received = getList && i < getList->size() && (*getList)[i] == 1;
        if (_downGetBtns[i]) _downGetBtns[i]->gameObject()->SetActive(!received);
        cell.SetMask(received);
        cell.SetOnClickAction({}, false);
        if (!mark) continue;
        // The picture is requested only when it will be shown. The callback is empty because
        // nothing waits for this load.
        if (received) LoadTextureUi(mark, "got", false, {});
        mark->gameObject()->SetActive(received);
    }
}

void WellfareRegister::GetDayAwd(int32_t day) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__GetDayAwd_Int32_Void__Delegate", this, day);
    // The request has two numbers, a day and a total-days key; the one not meant is sent as 0.
    // OnClickGetTotalAwd fills them the other way round.
    CServicesWelfareHall::SendWelfareHallSignReceive(day, 0);
}

void WellfareRegister::OnClickRegister() {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OnClickRegister_Void__Delegate", this);
    AwardData* award = AwardData::Get();
    if (!award || !award->CanSign || !award->CanGetSignDay(award->Day)) {
        welfarepage::MidTip(WText("IsReg"));
        welfarepage::ClickSound();
        return;
    }
    // Never a day beyond the month; the last day itself can be signed once every earlier one is.
    const int day = award->Day + 1;
    // With Day 30 and Dt 31, day 31 is sent; with Day already 31, the next would be 32 and only
    // the click sound plays.
    if (day > award->Dt) {
        welfarepage::ClickSound();
        return;
    }
    // At least one free bag place is required before signing. A full bag gives the tip and, if
    // AutoSell is on, a sell check; the sign request is not sent afterwards, so the player has to
    // click again.
    if (BagPacks::Instance().GetEmptyGrids() < 1) {
        welfarepage::MidTip(WText("NoBagitemCount"));
        Pad_SystemSetData& settings = Pad_SystemSetData::Instance();
        if (settings.AutoSell) settings.CheckSell();
        return;
    }
    CServicesWelfareHall::SendWelfareHallSign(day);
    // Keeps the requested day on the shared award data, as Day itself is not advanced here.
    award->SendDay = day;
    welfarepage::ClickSound();
}

void WellfareRegister::OnClcikGetDayAwd(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OnClcikGetDayAwd_GuiBagItem_Void__Delegate", this, &item);
    CServicesWelfareHall::SendWelfareHallSignReceive(NameNumber(item.gameObject()->name()), 0);
}

void WellfareRegister::OnClickGetTotalAwd(Ref<GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__WellfareRegister__OnClickGetTotalAwd_GameObject_Void__Delegate", this, go);
    // The button is a direct child of its cell, so the parent is the cell whose name
    // SetRegiterTotalConfig set. A button on a cell named "7" sends 0 and 7.
    if (!go || !go->transform()->parent()) return;
    CServicesWelfareHall::SendWelfareHallSignReceive(0, NameNumber(go->transform()->parent()->gameObject()->name()));
}
