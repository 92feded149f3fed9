/*
 * Runs a welfare panel whose tabs are filled partly by scripts and partly by itself. A script call
 * goes through a static door to an Init or Update method, which grows a grid to the needed rows,
 * fills or hides them and then places the shared highlight. One tab index links the toggle table,
 * Toggles and Panels, and OnToggleValueChange turns a toggle's name into it. Update recounts the
 * online minutes at intervals and refreshes the red marks from the welfare data. Opening selects
 * the sign-in tab first, so another tab has to be chosen after the panel is shown.
 */
#include "features/welfare/panels/Pad_WelFare.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "common/Utf16.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_offline_exp.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/panels/UpgradePacksItem.h"
#include "features/welfare/panels/WelFareRows.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {
// The older welfare panel is the downloaded scripts' to open and fill: its fill operations are
// static-call doors that act on the panel while it exists (a hidden one included).
Pad_WelFare* ScriptPanel(const char* op) {
    // The panel is searched for at each call and not remembered, so a door cannot act on one that
    // was destroyed earlier. The name passed in serves just the log line.
    engine::Ref<Pad_WelFare> pad = engine::FindObjectOfType<Pad_WelFare>(true);
    if (!pad) engine::LogError(std::string("Pad_WelFare door: no panel for ") + op);
    return pad.get();
}
// When no panel is found the call ends after the log entry; the request is not kept for a panel
// created later.
void ScriptOpenPanel(bool isShow, int num) {
    if (Pad_WelFare* p = ScriptPanel("OpenPanel")) p->OpenPanel(isShow, num);
}
void ScriptInitDailySign(std::vector<int32_t> signInfoList) {
    if (Pad_WelFare* p = ScriptPanel("InitDailySign")) p->InitDailySign(signInfoList);
}
void ScriptInitUpgradePacks(std::vector<int32_t> receivedPackList) {
    if (Pad_WelFare* p = ScriptPanel("InitUpgradePacks")) p->InitUpgradePacks(receivedPackList);
}
void ScriptInitOnlineReward(std::vector<int32_t> receivedPackList) {
    if (Pad_WelFare* p = ScriptPanel("InitOnlineReward")) p->InitOnlineReward(receivedPackList);
}
void ScriptUpdateResBackPanel() {
    if (Pad_WelFare* p = ScriptPanel("UpdateResBackPanel")) p->UpdateResBackPanel();
}
}  // namespace

// The StaticMethod entries register the doors above under the names of the member methods, so a
// script calls them by type and name without holding a panel.
CORV_TYPE(Pad_WelFare, PadBase, Field("Panels", &Pad_WelFare::Panels), Field("SelectBg", &Pad_WelFare::SelectBg),
          Field("TitleBg", &Pad_WelFare::TitleBg), Field("AwardGrid", &Pad_WelFare::AwardGrid),
          Field("DailySignItem", &Pad_WelFare::DailySignItem), Field("SignedDay", &Pad_WelFare::SignedDay),
          Field("RemainSuppleTime", &Pad_WelFare::RemainSuppleTime), Field("CDKPanel", &Pad_WelFare::CDKPanel),
          Field("CDKInput", &Pad_WelFare::CDKInput), Field("UpgradePackGrid", &Pad_WelFare::UpgradePackGrid),
          Field("UpgradePacksItem", &Pad_WelFare::UpgradePacksItem), Field("ShengjiTip", &Pad_WelFare::ShengjiTip),
          Field("OnlineRewardGrid", &Pad_WelFare::OnlineRewardGrid),
          Field("OnlineRewardItem", &Pad_WelFare::OnlineRewardItem), Field("ZaixianTip", &Pad_WelFare::ZaixianTip),
          Field("ResBackGrid", &Pad_WelFare::ResBackGrid), Field("ResBackItem", &Pad_WelFare::ResBackItem),
          Field("CurDiamond", &Pad_WelFare::CurDiamond), Field("BackTips", &Pad_WelFare::BackTips),
          Field("OfflineTime", &Pad_WelFare::OfflineTime), Field("Des1", &Pad_WelFare::Des1),
          Field("Des2", &Pad_WelFare::Des2), Field("Lvl", &Pad_WelFare::Lvl), Field("Map", &Pad_WelFare::Map),
          Field("Exp", &Pad_WelFare::Exp), Field("PetDes", &Pad_WelFare::PetDes), Field("PetExp", &Pad_WelFare::PetExp),
          Field("PetPanel", &Pad_WelFare::PetPanel), Field("OfflineGrid", &Pad_WelFare::OfflineGrid),
          Field("TempBagItem", &Pad_WelFare::TempBagItem), Field("ContentPanel", &Pad_WelFare::ContentPanel),
          Field("Liquid", &Pad_WelFare::Liquid),
          Method("OnClickCloseBtn", &Pad_WelFare::OnClickCloseBtn),
          Method("OnToggleValueChange", &Pad_WelFare::OnToggleValueChange),
          Method("OnClickReplenish", &Pad_WelFare::OnClickReplenish),
          Method("OnClickGetReward", &Pad_WelFare::OnClickGetReward),
          Method("OnClickCloseCDKPanel", &Pad_WelFare::OnClickCloseCDKPanel),
          Method("OnClickFreeReceive", &Pad_WelFare::OnClickFreeReceive),
          Method("OnClickAddBtn", &Pad_WelFare::OnClickAddBtn),
          engine::StaticMethod("OpenPanel", &ScriptOpenPanel),
          engine::StaticMethod("InitDailySign", &ScriptInitDailySign),
          engine::StaticMethod("InitUpgradePacks", &ScriptInitUpgradePacks),
          engine::StaticMethod("InitOnlineReward", &ScriptInitOnlineReward),
          engine::StaticMethod("UpdateResBackPanel", &ScriptUpdateResBackPanel));

namespace {

// Tab toggles by name, with the welfare data's red flag of the tab (in the order the marks are
// set: sign-in, level packs, online, retrieval, offline).
struct TabSpec {
    // Compared with the name of the toggle's game object, so renaming the object in the layout
    // cuts the tab off from its panel.
    const char* toggleName;
    // Names which flag of the data to read, not its value; null means the tab never gets a mark
    // from SetTabRedMask.
    bool Pad_WelFareData::*red;
};
// The position in this table is the tab index. It also indexes Toggles and Panels and must agree
// with constants such as UpgradePacks, so a new entry in the middle shifts all of them.
constexpr TabSpec kTabs[] = {
    {"DailySign", &Pad_WelFareData::DailyAwardRed},  {"OtherWelFare", nullptr},
    {"UpgradePacks", &Pad_WelFareData::UpgradePackRed}, {"MonthRebate", nullptr},
    {"OnlineReward", &Pad_WelFareData::OnlineRewardRed}, {"ResBack", &Pad_WelFareData::ResBackRed},
    {"OfflineReward", &Pad_WelFareData::offlineExpRed},
};
// Gift codes are this many characters long (UTF-16 units).
constexpr size_t kCodeLengths[] = {8, 16, 32};

// Looked up at each use and possibly null; the methods here test the result before they read it.
Pad_WelFareData* OldPanelData() { return PadDataManager::Get<Pad_WelFareData>("WelfareData"); }
RoleInfo* OldPanelRole() { return PlayerManager::characterInfo; }

bool Contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Gregorian rule: February has 29 days in 2024 and 2000 but 28 in 2100. The month must be at least
// 1; the remainder merely folds 13 back to January.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

}  // namespace

// Gives an empty reference for a missing grid or an index past the last child, so callers test the
// result and need no range check of their own. The index must not be negative.
template <class Row>
engine::Ref<Row> Pad_WelFare::RowAt(UIGrid* grid, int i) {
    if (!grid || i >= grid->transform()->childCount()) return {};
    return grid->transform()->GetChild(i)->gameObject()->GetComponent<Row>();
}

// Adds rows and never removes any, so a grid that already has 5 rows stays at 5 when 3 are asked
// for. Hiding rows that are not needed is the caller's work.
void Pad_WelFare::Grow(UIGrid* grid, const engine::Ref<engine::GameObject>& row, size_t n, bool active) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__Grow_Object_GameObject_Int32_Boolean_Void__Delegate", nullptr, grid, row, n,
                     active);
    if (!grid || !row) return;
    // The count is read again on each pass, because the copy becomes a child of the grid; that is
    // what ends the loop.
    while (size_t(grid->transform()->childCount()) < n) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(row, grid->transform());
        copy->SetActive(active);
    }
}

void Pad_WelFare::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__Start_Void__Delegate", this);
    PadBase::Start();
    // Gives the online minutes a starting value from the server's seconds, before Update makes its
    // first recount.
    if (const RoleInfo* role = OldPanelRole()) CurrentTotalDailyOnlineTime = float(role->setOnlineTime() / 60);
}

void Pad_WelFare::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    const RoleInfo* role = OldPanelRole();
    if (CurDiamond) CurDiamond->SetText(std::to_string(role ? role->yb : 0));
    CServicesWelfareHall::SendGetReceiveFcLevel();
    // Each opening starts on the sign-in tab, whatever tab was left open before.
    SetCurrentToggle(DailySign);
    InitOfflineReward();
    // The offline tab needs a level strictly above kOfflineLevel; at that very level, or without a
    // role, its toggle is hidden.
    if (size_t(OfflineReward) < Toggles.size() && Toggles[OfflineReward])
        Toggles[OfflineReward]->gameObject()->SetActive(role && role->level_() > kOfflineLevel);
}

void Pad_WelFare::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__Update_Void__Delegate", this);
    PadBase::Update();
    const float now = engine::Time().time();
    // Limits the recount and the red marks to once per TimeUpdateCD; in the frames between, just
    // the base update runs.
    if (now - tt <= TimeUpdateCD) return;
    const RoleInfo* role = OldPanelRole();
    // Adds the seconds run locally to the server's seconds, then converts to minutes: 1500 and 300
    // give 30. Rows already drawn do not follow this value; InitOnlineReward has to run again to
    // compare them with it.
    CurrentTotalDailyOnlineTime =
        (float(role ? role->setOnlineTime() : 0) + TimerManager::Main().DailyGameRunTime) / 60.f;
    tt = now;
    SetRedMask();
}

void Pad_WelFare::OpenPanel(bool isShow, int num) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OpenPanel_Boolean_Int32_Void__Delegate", this, isShow, num);
    (void)isShow;  // the panel opens whatever it says
    // Showing comes before choosing the tab, because OnEnable selects the sign-in tab and would
    // override a choice made earlier.
    ShowPad(true);
    SetCurrentToggle(num);
}

void Pad_WelFare::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickCloseBtn_Void__Delegate", this);
    ShowPad(false);
}

void Pad_WelFare::OnToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnToggleValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // The toggle that goes off reports a change too; the value test ignores it, and the group test
    // ignores toggles from elsewhere.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    const std::string& name = tog->gameObject()->name();
    // A name that is not in the table leaves the index unchanged, so the panel of the previous tab
    // is shown again.
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        if (name == kTabs[i].toggleName) CurrentToggleIndex = i;
    SetPanelsVisible();
    InitSelectBg();
}

void Pad_WelFare::SetPanelsVisible() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetPanelsVisible_Void__Delegate", this);
    // Every panel is switched off first, so at most one is left on; an index outside Panels leaves
    // them all hidden.
    for (const engine::Ref<engine::GameObject>& p : Panels)
        if (p) p->SetActive(false);
    if (CurrentToggleIndex >= 0 && size_t(CurrentToggleIndex) < Panels.size() && Panels[size_t(CurrentToggleIndex)])
        Panels[size_t(CurrentToggleIndex)]->SetActive(true);
}

// Moves the one shared highlight into the first visible row that can be received. The online and
// level pack tabs are searched; on the others it stays hidden. The row's CanReceive must be up to
// date, so the fill methods call this last.
void Pad_WelFare::InitSelectBg() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitSelectBg_Void__Delegate", this);
    if (!SelectBg) return;
    // Hidden before the search, so that finding no row leaves no highlight behind on an old one.
    SelectBg->SetActive(false);
    engine::Ref<engine::Transform> target;
    // The two grids hold different row components; the empty type_identity argument carries just
    // the row type into the lambda.
    auto firstReceivable = [&target](UIGrid* grid, auto rowType) {
        using Row = typename decltype(rowType)::type;
        if (!grid) return;
        for (int i = 0; i < grid->transform()->childCount() && !target; ++i) {
            engine::Ref<engine::Transform> child = grid->transform()->GetChild(i);
            engine::Ref<Row> row = child->gameObject()->template GetComponent<Row>();
            // Received rows are hidden and not removed, and may still carry CanReceive from an
            // earlier fill, so the active state has to be tested as well.
            if (row && child->gameObject()->activeSelf() && row->CanReceive) target = child;
        }
    };
    // The leading :: is needed because the panel has members with the same names as the row
    // classes, and inside a method those would be found first.
    if (CurrentToggleIndex == OnlineReward) firstReceivable(OnlineRewardGrid.get(), std::type_identity<::OnlineRewardItem>{});
    else if (CurrentToggleIndex == UpgradePacks) firstReceivable(UpgradePackGrid.get(), std::type_identity<::UpgradePacksItem>{});
    if (!target) return;
    SelectBg->SetActive(true);
    // The highlight takes the row as its parent without keeping its world position; the zero local
    // position then puts it at the row's origin.
    SelectBg->transform()->SetParent(target, false);
    SelectBg->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
}

// Each marked tab has a method with a hook name of its own, so one tab's mark can be hooked
// separately; the shared work is in SetTabRedMask.
void Pad_WelFare::SetRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetRedMask_Void__Delegate", this);
    SetDailySignRedMask();
    SetUpgradePacksRedMask();
    SetOnlineRewardRedMask();
    SetResBackRedMask();
    SetOffLineExpRedMask();
}

void Pad_WelFare::SetDailySignRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetDailySignRedMask_Void__Delegate", this);
    SetTabRedMask(DailySign);
}

void Pad_WelFare::SetUpgradePacksRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetUpgradePacksRedMask_Void__Delegate", this);
    SetTabRedMask(UpgradePacks);
}

void Pad_WelFare::SetOnlineRewardRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetOnlineRewardRedMask_Void__Delegate", this);
    SetTabRedMask(OnlineReward);
}

void Pad_WelFare::SetResBackRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetResBackRedMask_Void__Delegate", this);
    SetTabRedMask(ResBack);
}

void Pad_WelFare::SetOffLineExpRedMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetOffLineExpRedMask_Void__Delegate", this);
    SetTabRedMask(OfflineReward);
}

// The tab's toggle carries a red mark exactly while its flag of the welfare data is set.
void Pad_WelFare::SetTabRedMask(int tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__SetTabRedMask_Int32_Void__Delegate", this, tab);
    const Pad_WelFareData* data = OldPanelData();
    // Without welfare data the marks stay as they were, and a tab without a flag is left alone.
    if (!data || tab < 0 || size_t(tab) >= std::size(kTabs) || !kTabs[tab].red) return;
    if (size_t(tab) >= Toggles.size() || !Toggles[size_t(tab)]) return;
    const engine::Ref<engine::Transform> tm = Toggles[size_t(tab)]->transform();
    // Reads the flag that the table names for this tab, such as ResBackRed for the ResBack tab.
    const bool red = data->*kTabs[tab].red;
    // Update comes here again and again, so a mark is added just when none is there; otherwise
    // marks would pile up on the toggle.
    const bool has = HaveRedMask(tm);
    if (red && !has) AddRedMask(tm, true, 1);
    else if (!red && has) RemoveRedMask(tm);
}

void Pad_WelFare::UpdateReplenishTimes(int times) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__UpdateReplenishTimes_Int32_Void__Delegate", this, times);
    if (RemainSuppleTime) RemainSuppleTime->SetText("剩余补签次数：" + std::to_string(times) + "次");
}

void Pad_WelFare::UpdateTotalSignDays(int days) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__UpdateTotalSignDays_Int32_Void__Delegate", this, days);
    if (SignedDay) SignedDay->SetText("本月累计签到" + std::to_string(days) + "天");
}

// Takes one entry per day, day 1 at index 0, where 1 means signed and 0 not signed. The list and
// the values worked out from it are kept in the panel, because the make-up dialog reads them
// later.
void Pad_WelFare::InitDailySign(const std::vector<int32_t>& SignInfoList) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitDailySign_List_Void__Delegate", this, &SignInfoList);
    signinfolist = SignInfoList;
    const int count = int(std::count(SignInfoList.begin(), SignInfoList.end(), 1));
    // Signs fill the days in order: the next cell to sign is the count's.
    const int next = Contains(SignInfoList, 0) ? count : -1;
    const TimerManager& timer = TimerManager::Main();
    CurServerTime = timer.GetServerTime();
    const common::DateTime opened = common::DateTime::LocalFromUtcMillis(timer.ServerOpenTime);
    // The days before the server opened, which cannot have been signed: opened on the 5th of the
    // current month gives 4, opened in another month gives 0.
    OpenServerOffset = opened.Year() == CurServerTime.Year() && opened.Month() == CurServerTime.Month() ? opened.Day() - 1 : 0;
    CurDay = CurServerTime.Day();
    // Days count from 1 and the list from 0. A list too short to reach today counts as not signed
    // today.
    const int today = CurDay - 1 < int(SignInfoList.size()) ? SignInfoList[size_t(CurDay - 1)] : 0;
    CurMonthDays = DaysInMonth(CurServerTime.Year(), CurServerTime.Month());
    TotalSignDays = count;
    // Days that were missed and can be made up. On the 15th, with offset 4, 8 signs and today
    // still open, it is 15 - (8 + 1 + 4) = 2. Today's open sign is taken off because it can still
    // be signed normally.
    ReplenishTimes = CurDay - (count + (today != 1 ? 1 : 0) + OpenServerOffset);
    UpdateReplenishTimes(ReplenishTimes);
    UpdateTotalSignDays(TotalSignDays);
    // Cells from a longer month remain in the grid; the check on CurMonthDays in the loop hides
    // them.
    Grow(AwardGrid.get(), DailySignItem, size_t(CurMonthDays), true);
    const Pad_WelFareData* data = OldPanelData();
    for (int i = 0; AwardGrid && i < AwardGrid->transform()->childCount(); ++i) {
        engine::Ref<engine::GameObject> cell = AwardGrid->transform()->GetChild(i)->gameObject();
        // A day without an award row is hidden as well, and without welfare data so are all cells.
        const bool shown = i < CurMonthDays && data && size_t(i) < data->DailyAward.size() && data->DailyAward[size_t(i)];
        cell->SetActive(shown);
        if (!shown) continue;
        // The first count cells are drawn as signed, not the cells of the actual dates. With 8
        // signs and today open, cells 0 to 7 are signed and cell 8 is the one to sign.
        if (engine::Ref<::DailySignItem> item = cell->GetComponent<::DailySignItem>())
            item->SetInfo(*data->DailyAward[size_t(i)], i < int(SignInfoList.size()) && i < count, today != 1 && i == next);
    }
    // Done after the loop, when it is settled which cells are shown.
    if (AwardGrid) AwardGrid->Reposition();
    InitSelectBg();
}

void Pad_WelFare::OnClickReplenish() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickReplenish_Void__Delegate", this);
    // The count itself decides, not the label's text: a negative count has nothing to make up.
    if (ReplenishTimes < 1) {
        welfarepage::MidTip("补签次数不足");
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("Pad_WelFare: no tip manager to confirm the make-up sign with");
        return;
    }
    std::string title = "是否花费{0}钻石补签？";
    // Replaces the 3 characters of the placeholder with the price from the common constant. The
    // search result is used unchecked, so the text must keep its {0}.
    title.replace(title.find("{0}"), 3, std::to_string(LoadConfigManager::GetCommonConstant("11")));
    // The dialog may still be open when the panel is gone, so the callback holds a Ref and tests
    // it instead of using a bare pointer.
    const engine::Ref<Pad_WelFare> self(this);
    tips->ShowDialogTip(title, [self] {
        Pad_WelFare* pad = self.get();
        if (!pad) return;
        // Finds the earliest unsigned day since the server opened, up to and including today, from
        // the panel's values at the moment of confirming. With offset 4, a 1 at index 4 and a 0 at
        // index 5, day 6 is sent. If no such day exists, nothing is sent.
        for (int a = std::max(0, pad->OpenServerOffset); a < int(pad->signinfolist.size()); ++a) {
            if (a < pad->CurDay && pad->signinfolist[size_t(a)] == 0) {
                CServicesWelfareHall::SendWelfareHallSignReplenish(a + 1);
                return;
            }
        }
    }, [] {});
}

// Row i of the grid belongs to pack i of the welfare data. Received packs keep their row but hide
// it, so the positions stay matched from one fill to the next.
void Pad_WelFare::InitUpgradePacks(const std::vector<int32_t>& ReceivedPackList) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitUpgradePacks_List_Void__Delegate", this, &ReceivedPackList);
    const Pad_WelFareData* data = OldPanelData();
    const size_t n = data ? data->UpgradePackList.size() : 0;
    Grow(UpgradePackGrid.get(), UpgradePacksItem, n, true);
    const RoleInfo* role = OldPanelRole();
    const int64_t level = role ? int64_t(role->level_()) : 0;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const T_base_common_reward* row = data->UpgradePackList[i];
        engine::Ref<::UpgradePacksItem> item = RowAt<::UpgradePacksItem>(UpgradePackGrid.get(), int(i));
        if (!row || !item) continue;
        const bool shown = !Contains(ReceivedPackList, row->REWARD_ID);
        item->gameObject()->SetActive(shown);
        // A negative requirement is met at any level. Otherwise a pack for level 30 is still shown
        // at level 29, but is marked as not yet reached.
        if (shown) item->SetInfo(*row, row->REQUIREMENT < 0 || level >= row->REQUIREMENT);
        any = any || shown;
    }
    // The tip takes the place of the list: it appears when no pack is left to show, which includes
    // having no welfare data.
    if (ShengjiTip) ShengjiTip->gameObject()->SetActive(!any);
    if (UpgradePackGrid) UpgradePackGrid->SetRepositionNow(true);
    // Has to follow the loop, since it reads the visibility and the CanReceive state of the rows
    // just filled.
    InitSelectBg();
}

void Pad_WelFare::InitOnlineReward(const std::vector<int32_t>& ReceivedPackList) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitOnlineReward_List_Void__Delegate", this, &ReceivedPackList);
    const Pad_WelFareData* data = OldPanelData();
    const size_t n = data ? data->OnlineRewardList.size() : 0;
    Grow(OnlineRewardGrid.get(), OnlineRewardItem, n, true);
    // Starts at the value for "none" and is lowered in the loop by std::min, so kNoNextTime must
    // be larger than any real requirement.
    NextTimeReq = kNoNextTime;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        const T_base_common_reward* row = data->OnlineRewardList[i];
        engine::Ref<::OnlineRewardItem> item = RowAt<::OnlineRewardItem>(OnlineRewardGrid.get(), int(i));
        if (!row || !item) continue;
        const bool shown = !Contains(ReceivedPackList, row->REWARD_ID);
        item->gameObject()->SetActive(shown);
        any = any || shown;
        if (!shown) continue;
        // Both sides are minutes. At 25 minutes online, with rows for 10, 30 and 60, the first can
        // be received and NextTimeReq ends at 30. Received rows are skipped before this and do not
        // count.
        const bool can = CurrentTotalDailyOnlineTime >= float(row->REQUIREMENT);
        item->SetInfo(*row, can);
        if (!can) NextTimeReq = std::min(NextTimeReq, row->REQUIREMENT);
    }
    if (ZaixianTip) ZaixianTip->gameObject()->SetActive(!any);
    if (OnlineRewardGrid) OnlineRewardGrid->SetRepositionNow(true);
    InitSelectBg();
}

int Pad_WelFare::GetNextTimeReq() {
    CORV_HOTFIX_HOOK(int, "__Pad_WelFare__GetNextTimeReq_Int32__Delegate", this);
    NextTimeReq = kNoNextTime;
    return NextTimeReq;
}

void Pad_WelFare::UpdateResBackPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__UpdateResBackPanel_Void__Delegate", this);
    // Collects the entries not yet taken back as pointers into the shared award data, and uses
    // them before the method returns; they must not be stored for later.
    std::vector<const OffLineResConfig*> list;
    if (OlAwardData* ol = OlAwardData::Get())
        for (const auto& [type, res] : ol->ResConfig())
            if (!ol->HaseGetRes().count(type)) list.push_back(&res);
    if (BackTips) {
        BackTips->gameObject()->SetActive(list.empty());
        if (list.empty()) BackTips->SetText(welfarepage::Text("fuli", "zhuihuitip"));
    }
    // Rows are filled by position in the list, not tied to a type: after an entry is taken back,
    // the later ones move up. With 5 rows in the grid and 3 entries left, rows 3 and 4 are hidden.
    Grow(ResBackGrid.get(), ResBackItem, list.size(), true);
    for (int i = 0; ResBackGrid && i < ResBackGrid->transform()->childCount(); ++i) {
        engine::Ref<engine::GameObject> row = ResBackGrid->transform()->GetChild(i)->gameObject();
        const bool shown = i < int(list.size());
        row->SetActive(shown);
        if (shown)
            if (engine::Ref<::ResBackItem> item = row->GetComponent<::ResBackItem>()) item->SetInfo(*list[size_t(i)]);
    }
    if (ResBackGrid) ResBackGrid->SetRepositionNow(true);
    InitSelectBg();
}

// This tab and the month rebate have no rows to fill here; the highlight is just worked out again
// for the tab currently selected.
void Pad_WelFare::InitOtherWelFare() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitOtherWelFare_Void__Delegate", this);
    InitSelectBg();
}
void Pad_WelFare::InitMonthRebate() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitMonthRebate_Void__Delegate", this);
    InitSelectBg();
}

void Pad_WelFare::OnClickGetReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickGetReward_Void__Delegate", this);
    if (!CDKInput) return;
    const std::string code = CDKInput->value();
    // Characters as the game counts them: UTF-16 units.
    const size_t length = common::Utf16::Length(code);
    // Just the length is checked here: a code of 12 units gets the tip and no request is sent, and
    // the text stays in the input so it can be corrected.
    if (std::find(std::begin(kCodeLengths), std::end(kCodeLengths), length) == std::end(kCodeLengths)) {
        welfarepage::MidTip("输入的兑换码位数错误");
        return;
    }
    CServicesWelfareHall::SendActCodeUse(code);
    // Cleared once the code is sent, so a second click finds an empty input and gets the length
    // tip instead of sending the same code twice.
    CDKInput->SetValue("");
}

void Pad_WelFare::OnClickCloseCDKPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickCloseCDKPanel_Void__Delegate", this);
    if (CDKPanel) CDKPanel->SetActive(false);
}

void Pad_WelFare::InitOfflineReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__InitOfflineReward_Void__Delegate", this);
    // Held by the click handler below, which can outlive the panel. That handler is assigned and
    // not appended, so running this at every opening does not stack handlers.
    const engine::Ref<Pad_WelFare> self(this);
    if (PetPanel)
        UIEventListener::Get(PetPanel)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (Pad_WelFare* pad = self.get()) pad->OnClickPet(go);
        };
    const RoleInfo* role = OldPanelRole();
    const int level = role ? int(role->level_()) : 0;
    if (Lvl) Lvl->SetText(std::to_string(level));
    const int32_t minutes = role ? role->SumExitTime : 0;
    const TimeData span(minutes * 60);
    // The gauge is full at 36000 seconds, or 10 hours. 300 minutes are 18000 seconds and fill half
    // of kGaugeHeight; longer times are held at the full height.
    const float fill = std::min(float(minutes * 60) / 36000.f, 1.f) * kGaugeHeight;
    // This height and the one for Liquid below are exact opposites, at half fill minus and plus
    // half the gauge. Change them together, or they no longer cancel out.
    if (ContentPanel) ContentPanel->transform()->SetLocalPosition(engine::Vector3(6.f, fill - kGaugeHeight, 0.f));
    if (Liquid) Liquid->transform()->SetLocalPosition(engine::Vector3(2.f, kGaugeHeight - fill, 0.f));
    // The note about the limit appears from hour 10, the same time at which the gauge is full.
    if (OfflineTime) OfflineTime->SetText(span.ToFormatString(3, false, true) + (span.Hour > 9 ? "(已达上限)" : ""));
    if (Des1) Des1->SetText(welfarepage::Text("welfare", "offlinedes1"));
    if (Des2) Des2->SetText(welfarepage::Text("welfare", "offlinedes2"));
    const Pad_WelFareData* data = OldPanelData();
    const T_base_offline_exp* info = data ? data->GetOfflineExpInfo(level) : nullptr;
    // Without a row for this level, the map, the experience, the pet texts and the items keep what
    // they showed before; the time and the gauge are already updated.
    if (!info) return;
    const int exp = CalExpByTime(minutes, info);
    if (Map)
        if (const auto* maps = LoadConfigManager::MapContainer)
            if (const T_base_map* map = maps->dict.Get(info->MAP)) Map->SetText(map->NAME);
    if (Exp) Exp->SetText(std::to_string(exp));
    if (PetDes) PetDes->SetText(welfarepage::Text("welfare", "offlinedes3"));
    // A tenth of the player's experience, with the fraction cut off: 1234 gives 123.
    if (PetExp) PetExp->SetText(std::to_string(int(double(exp) * 0.1)));
    if (OfflineGrid)
        UtilityTools::AddRewardToGrid(TempBagItem ? TempBagItem->gameObject() : engine::Ref<engine::GameObject>{},
                                      info->SHOW_ITEM, OfflineGrid, false, false, "", false);
}

// Takes minutes and gives minutes times rate times the row's EXP. The rate grows with combat
// points and level, falls with monster health and stops at 40. With combat points ten times MONHP
// at level 50 the formula gives 120, held to 40, so 60 minutes at EXP 10 yield 24000. Without a
// role both factors are 0, and so is the result.
int Pad_WelFare::CalExpByTime(int offtime, const T_base_offline_exp* info) {
    CORV_HOTFIX_HOOK(int, "__Pad_WelFare__CalExpByTime_Int32_T_base_offline_exp_Int32__Delegate", nullptr, offtime,
                     info);
    if (!info) return 0;
    const RoleInfo* role = OldPanelRole();
    const double combpt = role ? double(role->combpt) : 0.0;
    const double level = role ? double(role->level_()) : 0.0;
    // A row without monster health gives no rate rather than a division by zero.
    const double rate = info->MONHP > 0 ? std::min(combpt / double(info->MONHP) * 0.24 * level, 40.0) : 0.0;
    // Rounds toward zero, so a partial point is never credited.
    return int(std::trunc(double(offtime) * rate * double(info->EXP)));
}

void Pad_WelFare::OnClickPet(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickPet_GameObject_Void__Delegate", this, go);
    (void)go;
    if (PetPanel) PetPanel->SetActive(!PetPanel->activeSelf());
}

void Pad_WelFare::OnClickFreeReceive() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickFreeReceive_Void__Delegate", this);
    // Just sends the request; the time and experience on the panel stay until InitOfflineReward
    // runs again at the next opening.
    CServicesWelfareHall::SendReceiveOfflineReward();
}

void Pad_WelFare::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFare__OnClickAddBtn_Void__Delegate", this);
    // Linkfun is tested because it may not be set; the click then does nothing.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_charge", {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
