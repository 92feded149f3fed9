/*
 * Runs the new-server panel: a ranking, a popular and an adventure page, each with one toggle per
 * activity type. BuildToggles makes the toggles once from the data's three maps, and CheckTog then
 * decides which show and which are selected. Selecting a toggle, by click or by code, runs the
 * change handlers, which remember the type in CurType, CurPopType or CurAdvType and draw it; later
 * events redraw from these. Update counts down two stored times once a second. Red flags live in
 * the shared data, while _reds maps each type's name to its marker object.
 */
#include "features/newserver/panels/Pad_NewServer.h"

#include <algorithm>
#include <functional>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/newserver/panels/CollectWordActivity.h"
#include "features/newserver/panels/OpenActivity.h"
#include "features/rank/CServicesRank.h"
#include "features/rank/RankType.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "features/welfare/panels/ChargeRankPanel.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/rank.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(Pad_NewServer, PadBase, Field("LeftTogRed", &Pad_NewServer::LeftTogRed),
          Field("LeftTogLabs", &Pad_NewServer::LeftTogLabs), Field("LeftTogGrid", &Pad_NewServer::LeftTogGrid),
          Field("Activitys", &Pad_NewServer::Activitys), Field("ActivityChildren", &Pad_NewServer::ActivityChildren),
          Field("tempTog", &Pad_NewServer::tempTog), Field("TogGrid", &Pad_NewServer::TogGrid),
          Field("Tex", &Pad_NewServer::Tex), Field("LeftTime", &Pad_NewServer::LeftTime),
          Field("TimeAnim", &Pad_NewServer::TimeAnim), Field("ActivityGrid", &Pad_NewServer::ActivityGrid),
          Field("tempActivity", &Pad_NewServer::tempActivity), Field("FirstName", &Pad_NewServer::FirstName),
          Field("FirstLvl", &Pad_NewServer::FirstLvl), Field("FirstModel", &Pad_NewServer::FirstModel),
          Field("MyRank", &Pad_NewServer::MyRank), Field("TipPanel", &Pad_NewServer::TipPanel),
          Field("TipMask", &Pad_NewServer::TipMask), Field("TipBtn", &Pad_NewServer::TipBtn),
          Field("JumpBtn", &Pad_NewServer::JumpBtn), Field("closeBtn", &Pad_NewServer::closeBtn), Field("PopularTogGrid", &Pad_NewServer::PopularTogGrid),
          Field("Title0", &Pad_NewServer::Title0), Field("Title1", &Pad_NewServer::Title1),
          Field("Title2", &Pad_NewServer::Title2), Field("Title3", &Pad_NewServer::Title3),
          Field("TitleGrid", &Pad_NewServer::TitleGrid), Field("LeftActivityTime", &Pad_NewServer::LeftActivityTime),
          Field("AdvantureTogGrid", &Pad_NewServer::AdvantureTogGrid), Field("BangLab", &Pad_NewServer::BangLab),
          Field("MyRankLab", &Pad_NewServer::MyRankLab), Field("TipLab", &Pad_NewServer::TipLab),
          Field("ChargePank", &Pad_NewServer::ChargePank));

namespace newserverpanel {

using Group = Pad_NewServerData::Group;

// The toggle handlers accept a range from kRankGroup to kAdventureGroup, so these three must stay
// consecutive and no other toggle group may fall between them.
constexpr int kPageGroup = 70, kRankGroup = 60, kPopularGroup = 61, kAdventureGroup = 62;
constexpr int32_t kPlaceType = 18;
// Activity types whose jump asks for the recharge ranking instead of opening the ranking panel.
constexpr int32_t kChargeRankTypes[] = {130, 170, 180, 210, 220, 240, 250};
// Activity type to the ranking panel's rank type.
struct RankJump {
    int32_t type, rank;
};
// Several types may share a rank, as 120 and 260 both give 3, but a type may stand here only once.
// A type that is not listed opens the ranking panel without asking for a kind.
constexpr RankJump kRankJumps[] = {{100, 2}, {110, 1}, {120, 3}, {260, 3}, {140, 6}, {233, 6}, {301, 6}, {160, 7},
                                   {190, 15}, {290, 15}, {200, 4}, {291, 4}, {270, 24}, {280, 5}};
// OnClickJumpToRank posts the first to open the ranking panel and hands it a callback that posts
// the second.
constexpr uint16_t kShowPadRank = 39019, kShowRankType = 39414;
// Key of the menu-authority row whose level limits guard the jump to the ranking panel.
constexpr int kRankMenu = 23;
constexpr int kMaxShownRank = 20;

Pad_NewServerData& PanelData() { return Pad_NewServerData::Instance(); }
std::string PanelText(std::string_view key) { return common::GameTexts::Language("newserver", key); }
void PanelSetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Does nothing when the object already has the wanted state. It compares the object's own flag, so
// a child under a hidden parent is still set correctly for when the parent shows.
void PanelSetActive(const Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void PanelPopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
void PanelClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
int64_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int64_t(role->level) : 0;
}
// The pointer is borrowed from the group's shared_ptr, so do not keep it across a reload of the
// data.
const Pad_NewServerData::NewServerActivity* FirstOf(const Group* g) { return g && !g->empty() ? g->front().get() : nullptr; }
// The countdown label: "end" with no window, "notopen" before it, else the time left.
bool WriteCountdown(std::optional<TimeData>& left, const Ref<UILabel>& label, const char* end, const char* notOpen,
                    const char* leftKey) {
    if (!left) {
        PanelSetText(label, PanelText(end));
        return false;
    }
    // Zero or less is read as a window still to open. The value is left uncounted, so the label
    // keeps this text until the caller stores a new time.
    if (left->ToSeconds() <= 0) {
        PanelSetText(label, PanelText(notOpen));
        return false;
    }
    // This changes the caller's stored time, so the countdown advances by calls and not by a
    // clock. Calling more often than once a second makes it run fast.
    left->MinusSec();
    PanelSetText(label, common::StringFormat::Format(PanelText(leftKey), left->ToFormatString(4, true, false)));
    return true;
}

}  // namespace newserverpanel

using namespace newserverpanel;

namespace {

// A reload of the data (after a reconnection) replaces its rows: each toggle, built once, is
// pointed at the row its type now holds, so it shows the current windows.
void PointTogglesAtCurrentRows(const std::vector<std::shared_ptr<Pad_NewServer::ActivityTog>>& togs) {
    const Pad_NewServerData& data = PanelData();
    for (const auto& t : togs) {
        if (!t || !t->Config || !t->Config->Config) continue;
        const int32_t type = t->Config->Config->TYPE;
        // Category names the map the toggle was built from: 0 ranking, 1 popular, 2 adventure.
        const Group* group = t->Category == 0   ? data.GetActivityData(type)
                             : t->Category == 1 ? data.GetPopularData(type)
                                                : data.GetAdvantureData(type);
        // A type that is gone after the reload keeps its former row, which the toggle's shared_ptr
        // holds alive, so Config never becomes null here.
        if (group && !group->empty()) t->Config = group->front();
    }
}

}  // namespace

// ---- ActivityTog ----

Ref<engine::GameObject> Pad_NewServer::ActivityTog::Red() const {
    // The marker is found by position, as the third child of the toggle object, so reordering the
    // template's children breaks it. With fewer children the result is empty, which PanelSetActive
    // ignores.
    if (!Go || Go->transform()->childCount() < 3) return {};
    return Go->transform()->GetChild(2)->gameObject();
}

void Pad_NewServer::ActivityTog::SetInfo(const std::shared_ptr<const Activity>& shared, int32_t category) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer_ActivityTog__SetInfo_Activity_Int32_Void__Delegate", this, shared.get(), category);
    if (!shared) return;
    const Activity& row = *shared;
    Config = shared;
    Category = category;
    // Other code depends on this name being the bare type number: BuildToggles uses it as the key
    // in _reds, and OnChangeToggleValue turns it back into the type.
    Go->SetName(std::to_string(row.Config->TYPE));
    PanelSetText(TogLab, PanelText("togname" + std::to_string(row.Config->TYPE)));
    // Toggles sharing a group exclude each other, so one group per category lets each page keep
    // its own selection.
    if (Tog) Tog->group = category == 0 ? kRankGroup : category == 1 ? kPopularGroup : kAdventureGroup;
    if (category == 0 && Mask) {
        const int32_t openDay = row.Config->OPEN_DAY;
        // The day is captured by value, so the listener does not depend on a row that a reload may
        // replace.
        UIEventListener::Get(Mask)->onClick = [openDay](Ref<engine::GameObject>) {
            PanelPopTip(common::StringFormat::Format(PanelText("notopentip"), openDay));
        };
    }
}

// Sets the toggle's visibility from its row. A ranking toggle is also masked while its time left
// is zero or less, the same state WriteCountdown labels as not open, and a click on the mask then
// gives the open-day tip.
void Pad_NewServer::ActivityTog::UpdateActive(Pad_NewServer& pad) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer_ActivityTog__UpdateActive_Pad_NewServer_Void__Delegate", this, &pad);
    bool shown;
    if (Category == 0) {
        const std::optional<TimeData> left = Config->GetLeftTime(Pad_NewServerData::kOwnValue, Pad_NewServerData::kOwnValue);
        PanelSetActive(Mask, left && left->ToSeconds() <= 0);
        shown = Config->IsShow(1);
    } else {
        PanelSetActive(Mask, false);
        shown = Config->IsShow(0);
    }
    PanelSetActive(Go, shown);
    // A hidden toggle cannot be visited to clear its marker, so its red flag is dropped here.
    if (!shown) pad.SetRedFalse(Config->Config->TYPE);
}

// ---- ActivityItem ----

Pad_NewServer::ActivityItem::ActivityItem(Ref<engine::GameObject> go) : Go(go) {
    // Two children differ only in the case of their names: "rank" holds the place label and "Rank"
    // the badge sprite behind it.
    if (Ref<engine::GameObject> r = Extensions::FindChildByName(go, "rank")) Rank = r->GetComponent<UILabel>();
    if (Ref<engine::GameObject> r = Extensions::FindChildByName(go, "Rank")) RankSp = r->GetComponent<UISprite>();
    if (Ref<engine::GameObject> r = Extensions::FindChildByName(go, "require")) Require = r->GetComponent<UILabel>();
    Grid = go->GetComponentInChildren<UIGrid>(true);
    if (Ref<engine::GameObject> t = Extensions::FindChildByName(go, "tempitem")) tempBagItem = t->GetComponent<GuiBagItem>();
    // The template icon serves as the first cell, so a row with three rewards needs only two
    // copies.
    if (tempBagItem) Rewards.push_back(tempBagItem);
}

void Pad_NewServer::ActivityItem::SetInfo(const std::shared_ptr<const Activity>& shared) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer_ActivityItem__SetInfo_Activity_Void__Delegate", this, shared.get());
    if (!shared) return;
    const Activity& row = *shared;
    Config = shared;
    if (tempBagItem && Grid) {
        // Cells are added but not removed. After a row with five rewards, one with three hides the
        // last two cells and keeps them for reuse.
        while (Rewards.size() < row.Rewards.size()) {
            Ref<GuiBagItem> cell = UIUtility::GenerateOneActivePrefab<GuiBagItem>(tempBagItem->gameObject(), Grid->transform());
            // Without this a failed copy would repeat forever. Rewards beyond the cells that exist
            // are then not drawn.
            if (!cell) break;
            Rewards.push_back(cell);
        }
        for (size_t i = 0; i < Rewards.size(); ++i) {
            const bool used = i < row.Rewards.size();
            Rewards[i]->gameObject()->SetActive(used);
            if (!used) continue;
            Rewards[i]->SetValue(row.Rewards[i], false);
            if (const BagItemPtr& item = Rewards[i]->bagItem()) item->posType = PositionType(kPlaceType);
        }
        Grid->Reposition();
    }
    // The place text comes from Value1 and Value2: -1 is the joining reward, 1 and 1 a single
    // place, 4 and 10 the range "4-10". Only a single place switches to the other badge.
    std::string badge = "排名底2";
    if (row.Value1 == -1) {
        PanelSetText(Rank, PanelText("joinreward"));
    } else if (row.Value1 == row.Value2) {
        PanelSetText(Rank, common::StringFormat::Format(PanelText("rank"), row.Value1));
        badge = "排名底1";
    } else {
        PanelSetText(Rank, common::StringFormat::Format(PanelText("rank"), std::to_string(row.Value1) + "-" + std::to_string(row.Value2)));
    }
    // The test for -1 is repeated because Value1 and Value2 may both be -1, and the joining reward
    // must not get the single-place offset.
    if (Rank) Rank->transform()->SetLocalPosition(row.Value1 != -1 && row.Value1 == row.Value2 ? engine::Vector3(0, -3, 0)
                                                                                               : engine::Vector3(-4, 0, 0));
    if (RankSp) {
        RankSp->SetSpriteName(badge);
        // Must follow the name change, since the size is taken from the sprite now set.
        RankSp->MakePixelPerfect();
    }
    PanelSetText(Require, common::StringFormat::Format(PanelText("require" + std::to_string(row.Config->TYPE)), row.ReqValue));
}

// ---- Pad_NewServer ----

Pad_NewServer::Pad_NewServer() : ZeroQua(0, 0, 0, 0) {
    // Only capacity is reserved; both lists may still grow past these numbers.
    TogList.reserve(100);
    ActivityList.reserve(10);
}

void Pad_NewServer::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__Awake_Void__Delegate", this);
    PadBase::Awake();
    BuildToggles();
    needCallBackUrl = "openui_newserver";
    // The listeners capture this reference and test it before use, so a call that comes after the
    // panel is gone does nothing.
    Ref<Pad_NewServer> self(this);
    for (const Ref<UIToggle>& t : Toggles)
        if (t) t->onChange.push_back(EventDelegate([self] {
            if (self) self->OnChangeLeftToggleValue();
        }));
    if (TipBtn) UIEventListener::Get(TipBtn)->onClick = [self](Ref<engine::GameObject>) {
        if (self) self->OnClickTip();
    };
    // The mask closes the tip that OnClickTip opens.
    if (TipMask) UIEventListener::Get(TipMask)->onClick = [self](Ref<engine::GameObject>) {
        if (self) PanelSetActive(self->TipPanel, false);
    };
    if (JumpBtn) UIEventListener::Get(JumpBtn)->onClick = [self](Ref<engine::GameObject>) {
        if (self) self->OnClickJumpToRank();
    };
    if (closeBtn) UIEventListener::Get(closeBtn)->onClick = [self](Ref<engine::GameObject>) {
        if (self) self->OnClickClose();
    };
}

// Builds one toggle for each non-empty type of the three maps. It runs once: later calls return at
// once, and a reload of the data is met by pointing the existing toggles at the new rows. If
// tempTog is missing, built_ stays false so that another call can still build.
void Pad_NewServer::BuildToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__BuildToggles_Void__Delegate", this);
    if (built_ || !tempTog) return;
    built_ = true;
    const Pad_NewServerData& data = PanelData();
    // Maps and grids run in the same order, and that index is also stored as the toggle's
    // Category, so all three must be changed together.
    const Pad_NewServerData::GroupMap* maps[] = {&data.GetActivityData(), &data.GetPopularData(), &data.GetAdvantureData()};
    const Ref<UIGrid> grids[] = {TogGrid, PopularTogGrid, AdvantureTogGrid};
    Ref<Pad_NewServer> self(this);
    for (int32_t page = 0; page < 3; ++page) {
        if (!grids[page]) continue;
        bool first = true;
        for (const auto& [type, group] : *maps[page]) {
            if (group.empty()) continue;
            auto tog = std::make_shared<ActivityTog>();
            tog->Go = UIUtility::InstantiateShown(tempTog, grids[page]->transform());
            if (!tog->Go) continue;
            tog->Tog = tog->Go->GetComponent<UIToggle>();
            tog->TogLab = tog->Go->GetComponentInChildren<UILabel>(true);
            tog->Mask = Extensions::FindChildByName(tog->Go, "Mask");
            tog->SetInfo(group.front(), page);
            if (tog->Tog) {
                // The selection is handled first, which reports the click to the data through
                // ClickType. Only then does OnClickSetRed ask whether the type still counts as
                // red.
                tog->Tog->onChange.push_back(EventDelegate([self] {
                    if (!self) return;
                    self->OnChangeToggleValue();
                    self->OnClickSetRed();
                }));
            }
            // Listed before the first one is switched on, so its change restyles and clears it too.
            _reds[tog->Go->name()] = tog->Red();
            TogList.push_back(tog);
            if (first && tog->Tog) tog->Tog->Set(true, true);
            first = false;
            // Finds the last day on which a ranking activity runs, counting the opening day as day
            // 1. Opening on day 3 for 5 days gives 3 + 5 - 1 = 7. ServerAllOver uses the result.
            if (page == 0) _maxday = std::max(_maxday, group.front()->Config->OPEN_DAY + group.front()->Config->DAYS - 1);
        }
    }
    // Hidden once the copies are made, so the template does not stand in the list as an entry.
    PanelSetActive(tempTog, false);
}

void Pad_NewServer::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadNewServerEvents>();
    CheckThisRedPoint();
    // Has to come before CheckTog, which reads each toggle's row and would otherwise judge by
    // windows from before a reload.
    PointTogglesAtCurrentRows(TogList);
    CheckTog();
    // The panel has been drawn from the data at hand by now; the requests ask the server for fresh
    // activity and ranking data.
    CServicesOpenActivity::SendGetOpenActData();
    CServicesOpenActivity::SendGetOpenActRankData();
}

void Pad_NewServer::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    // Flags cleared through SetRedFalse while the panel was open are written out here, when it is
    // disabled.
    PanelData().WriteRedFlags();
}

void Pad_NewServer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    PanelSetText(BangLab, PanelText("BangLab"));
    PanelSetText(MyRankLab, PanelText("MyRankLab"));
    PanelSetText(TipLab, PanelText("TipLab"));
    // The position in LeftTogLabs is the page index and also the end of the text key, so label 1
    // reads "LeftTogLabs1".
    for (size_t i = 0; i < LeftTogLabs.size(); ++i) PanelSetText(LeftTogLabs[i], PanelText("LeftTogLabs" + std::to_string(i)));
}

void Pad_NewServer::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
}

void Pad_NewServer::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    // This gate sets the pace of both countdowns, because each call below takes one step off its
    // stored time. They run whichever page is open, so the time of a page out of view keeps up.
    if (now - _time < 1.0f) return;
    _time = now;
    UpdateRankTime();
    UpdateActivityTime();
}

void Pad_NewServer::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadNewServerEvents(msg.msgId)) {
        case PadNewServerEvents::SetCurTog:
            // A message whose parameter has another type fails the cast and is ignored; the same
            // holds for the other events that carry a value.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        case PadNewServerEvents::SetCurSubTog:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentSubToggle(m->Data());
            break;
        case PadNewServerEvents::ChoseZeroBuy: ChoseZeroBuy(); break;
        case PadNewServerEvents::UpdateData: UpdateData(); break;
        case PadNewServerEvents::ShowChargeRank:
            if (auto* m = dynamic_cast<MsgOneParam<const Com::Message::S_GET_RANK*>*>(&msg); m && m->Data())
                ShowChargeRank(*m->Data());
            break;
        case PadNewServerEvents::UpdateCollectItemNum:
            // Index 4 is the page that ShowGroupPage opens for SHOW_TYPE 5. The cast makes sure
            // the template really has the word-collection page in that slot.
            if (auto* words = ActivityChildren.size() > 4 ? dynamic_cast<CollectWordActivity*>(ActivityChildren[4].get()) : nullptr)
                words->UpdateItemNum();
            else engine::LogWarning("Pad_NewServer: no word-collection page to count items");
            break;
        case PadNewServerEvents::UpdateRankInfo: UpdateRankInfo(); break;
        default: break;
    }
}

void Pad_NewServer::CheckTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__CheckTog_Void__Delegate", this);
    // Everything is switched off first so that switching one on below is a real change and runs
    // its handlers, even for a toggle that was already selected. The handlers ignore the switching
    // off because value() is then false.
    for (const auto& t : TogList)
        if (t->Tog) t->Tog->Set(false, true);
    // Records for each category whether a toggle has been selected; the first that qualifies in
    // TogList order wins.
    bool content[3] = {false, false, false};
    for (const auto& t : TogList) {
        t->UpdateActive(*this);
        // UpdateActive has to run first, since the popular and adventure toggles are judged by the
        // visibility it has just set. A ranking toggle must pass both IsShow tests, so one can be
        // visible and still not be selected by itself.
        const bool counts = t->Category == 0 ? t->Config->IsShow(0) && t->Config->IsShow(1) : t->Go->activeSelf();
        if (!counts || content[t->Category]) continue;
        content[t->Category] = true;
        if (t->Tog) t->Tog->Set(true, true);
    }
    // Pages with nothing to select lose their left toggle, so the search below lands on a page
    // with content.
    for (size_t i = 0; i < Toggles.size() && i < 3; ++i)
        if (Toggles[i]) PanelSetActive(Toggles[i]->gameObject(), content[i]);
    for (const Ref<UIToggle>& t : Toggles)
        if (t) t->Set(false, true);
    // The page is chosen after the activity toggles, because the page's handler calls UpdateData,
    // which draws the type those toggles have just remembered.
    for (const Ref<UIToggle>& t : Toggles)
        if (t && t->gameObject()->activeSelf()) {
            t->Set(true, true);
            break;
        }
    // Laid out last, when the visibility of every toggle is settled.
    for (const Ref<UIGrid>& g : {LeftTogGrid, TogGrid, PopularTogGrid, AdvantureTogGrid})
        if (g) g->Reposition();
}

void Pad_NewServer::OnChangeLeftToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnChangeLeftToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // UIToggle::current is the toggle whose change is being reported. The handler also runs for
    // the one switched off, which this test drops so that a page is drawn once.
    if (!tog || !tog->value() || tog->group != kPageGroup) return;
    const std::string& name = tog->gameObject()->name();
    // The page is found by the toggle object's name; an unknown name keeps the current page.
    int index = CurrentToggleIndex;
    if (name == "Rank") index = 0;
    else if (name == "Popular") index = 1;
    else if (name == "Advanture") index = 2;
    CurrentToggleIndex = index;
    for (size_t i = 0; i < LeftTogLabs.size(); ++i)
        if (LeftTogLabs[i]) UIUtility::ChangeFontStyle(*LeftTogLabs[i], int(i) == index ? "m28" : "m27");
    SetChildPanel(index);
    // The popular and adventure pages share this container, and the ranking page hides it.
    PanelSetActive(Activitys, index != 0);
    UpdateData();
}

// Redraws only the open page from its remembered type; the other pages are redrawn when they are
// selected. On the popular and adventure pages the type's marker is cleared once CheckActivityRed
// reports nothing red.
void Pad_NewServer::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateData_Void__Delegate", this);
    Pad_NewServerData& data = PanelData();
    if (CurrentToggleIndex == 2) {
        UpdateAdvantureInfo(CurAdvType);
        if (!data.CheckActivityRed(CurAdvType)) SetRedFalse(CurAdvType);
    } else if (CurrentToggleIndex == 1) {
        UpdatePopularInfo(CurPopType);
        if (!data.CheckActivityRed(CurPopType)) SetRedFalse(CurPopType);
    } else {
        UpdateActivityInfo(CurType);
    }
    // Comes after the clearing above, because the left page markers are worked out from the flags
    // of all types.
    CheckThisRedPoint();
}

void Pad_NewServer::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group < kRankGroup || tog->group > kAdventureGroup) return;
    // Restyles the toggles of all three pages, not just the changed one, so the toggle that lost
    // the selection gets its plain look back.
    for (const auto& t : TogList) {
        if (!t->TogLab || !t->Tog) continue;
        if (t->Tog->value()) {
            t->TogLab->SetColor(engine::Color::FromBytes(255, 255, 255, 255));
            t->TogLab->SetEffectStyle(UILabel::Effect::Outline);
            t->TogLab->SetEffectColor(engine::Color::FromBytes(169, 87, 0, 255));
        } else {
            t->TogLab->SetColor(engine::Color::FromBytes(37, 81, 134, 255));
            t->TogLab->SetEffectStyle(UILabel::Effect::None);
            t->TogLab->SetApplyGradient(false);
        }
    }
    const int32_t type = ExtensionMethods::ToInt(tog->gameObject()->name());
    if (tog->group == kRankGroup) UpdateActivityInfo(type);
    else if (tog->group == kPopularGroup) UpdatePopularInfo(type);
    else UpdateAdvantureInfo(type);
    PanelData().ClickType(type);
    // TypeIsRed looks at the marker on screen, not at the flag. A marker still lit after the click
    // was reported is brought back in line with the data.
    if (TypeIsRed(type)) CheckThisRedPoint();
    PanelClickSound();
}

// ---- the ranking page ----

void Pad_NewServer::UpdateActivityInfo(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateActivityInfo_Int32_Void__Delegate", this, type);
    const Group* group = PanelData().GetActivityData(type);
    // An unknown or empty type returns before CurType changes, so the page keeps what it showed.
    if (!group || group->empty()) return;
    CurType = group->front()->Config->TYPE;
    // The first row's window stands for the whole group. The copy is counted down by
    // UpdateRankTime, called right below so the label does not wait for the next tick.
    _curShowTime = group->front()->GetLeftTime(Pad_NewServerData::kOwnValue, Pad_NewServerData::kOwnValue);
    UpdateRankTime();
    // Row objects are reused between types: going from four rows to six makes two more, and going
    // back hides them.
    while (tempActivity && ActivityGrid && ActivityList.size() < group->size()) {
        Ref<engine::GameObject> go = UIUtility::InstantiateShown(tempActivity, ActivityGrid->transform());
        if (!go) break;
        ActivityList.push_back(std::make_unique<ActivityItem>(go));
    }
    for (size_t i = 0; i < ActivityList.size(); ++i) {
        const bool used = i < group->size();
        PanelSetActive(ActivityList[i]->Go, used);
        if (used) ActivityList[i]->SetInfo((*group)[i]);
    }
    PanelSetActive(tempActivity, false);
    if (ActivityGrid) ActivityGrid->Reposition();
    // Comes after CurType is set, since the ranking shown is looked up by it.
    UpdateRankInfo();
}

// Shows the first-placed player and the role's own place for CurType. Without ranking data for the
// type the name and level are blank and the own place reads 0.
void Pad_NewServer::UpdateRankInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateRankInfo_Void__Delegate", this);
    const Pad_NewServerData& data = PanelData();
    const auto* f = FirstOf(data.GetActivityData(CurType));
    if (!f) return;
    const Com::Message::OpenActRankDataMsg* r = data.GetRankData(f->Config->TYPE);
    if (r && r->has_firstmsg()) {
        PanelSetText(FirstLvl, "Lv." + std::to_string(r->firstmsg().level()));
        PanelSetText(FirstName, r->firstmsg().name());
        if (FirstModel) FirstModel->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(*r), 200, nullptr, 0, 0);
    } else {
        PanelSetText(FirstLvl, "");
        PanelSetText(FirstName, "");
        // Removes the former model, so the first player of another type does not stay beside an
        // empty name.
        if (FirstModel) FirstModel->DestroyOld();
    }
    // Past the shown places the own place reads "norank" only beside a first-placed player;
    // without one it reads as it comes.
    const int32_t place = r ? r->myrank() : 0;
    const bool hasFirst = r && r->has_firstmsg();
    // With a first player, place 20 reads as 20 and place 21 as "norank"; without one, 21 reads as
    // 21.
    PanelSetText(MyRank, hasFirst && place > kMaxShownRank ? PanelText("norank") : std::to_string(place));
}

void Pad_NewServer::UpdateRankTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateRankTime_Void__Delegate", this);
    const bool running = WriteCountdown(_curShowTime, LeftTime, "end2", "notopen2", "lefttime2");
    if (!TimeAnim) return;
    if (running) {
        // Started only when it is not already running, so the call each second does not disturb
        // it.
        if (!TimeAnim->enabled()) TimeAnim->PlayForward();
        return;
    }
    TimeAnim->SetEnabled(false);
    // Puts the turned object back to its resting rotation instead of leaving it at the angle where
    // the animation stopped.
    TimeAnim->transform()->SetLocalRotation(ZeroQua);
}

// Leads from the current type to its ranking. Recharge types only send a request; the others open
// the ranking panel if the menu row's two level limits are met. If the table or the row is
// missing, no limit applies.
void Pad_NewServer::OnClickJumpToRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnClickJumpToRank_Void__Delegate", this);
    PanelClickSound();
    if (std::find(std::begin(kChargeRankTypes), std::end(kChargeRankTypes), CurType) != std::end(kChargeRankTypes)) {
        OnClickOpenChargeRank(CurType);
        return;
    }
    if (CurType == 0) return;
    const auto* menus = LoadConfigManager::MenuAuthorityContainer;
    const T_base_menu_authority* row = menus ? menus->dict.Get(std::to_string(kRankMenu)) : nullptr;
    // A negative SHOW_LEVEL means no limit. With 60, level 59 gets the tip and level 60 goes on; a
    // missing role counts as level 0.
    if (row && row->SHOW_LEVEL >= 0 && RoleLevel() < row->SHOW_LEVEL) {
        PanelPopTip(common::StringFormat::Format(common::GameTexts::Language("textmsg", "text37"), row->SHOW_LEVEL));
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    if (row && (role ? role->ZzLevel : 0) < row->ZZ_LEVEL) {
        PanelPopTip(common::StringFormat::Format(common::GameTexts::Language("textmsg", "text37"), row->ZZ_LEVEL));
        return;
    }
    PadBase::HasCallBack = true;
    // Stays -1 for a type without an entry. Type 140 gives 6, for example.
    int32_t rankType = -1;
    for (const RankJump& j : kRankJumps)
        if (j.type == CurType) rankType = j.rank;
    // Travels with the open message and holds only the rank number, so it needs nothing from this
    // panel when it runs.
    std::function<void()> act = [rankType] {
        // The rank panel reads the kind as a RankType; another type would not reach it.
        if (rankType >= 0) PostUi<int32_t, RankType>(kShowRankType, 0, static_cast<RankType>(rankType));
    };
    PostUi<bool, bool, std::function<void()>, PadConst::OpenUiType>(kShowPadRank, true, true, std::move(act),
                                                                     PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_NewServer::OnClickOpenChargeRank(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnClickOpenChargeRank_Int32_Void__Delegate", this, type);
    // Only asks for the ranking. The pop-up opens when the ShowChargeRank event brings an
    // S_GET_RANK message to ProcessEvent.
    CServicesRank::SendGetPayRank(type);
}

void Pad_NewServer::ShowChargeRank(const Com::Message::S_GET_RANK& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__ShowChargeRank_S_GET_RANK_Void__Delegate", this, data);
    if (!ChargePank) {
        engine::LogError("Pad_NewServer: no recharge-rank pop-up to show the ranking of type " + std::to_string(data.type()));
        return;
    }
    ChargePank->Show(data);
}

// ---- the popular and adventure pages ----

void Pad_NewServer::ShowGroupPage(const Group& group) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__ShowGroupPage_List_Void__Delegate", this, group);
    // The group must not be empty, which both callers check. SHOW_TYPE counts from 1, so 5 shows
    // ActivityChildren[4]; a value outside the list leaves the pages as they are.
    const int32_t s = group.front()->Config->SHOW_TYPE;
    if (s - 1 < 0 || size_t(s - 1) >= ActivityChildren.size()) return;
    for (size_t i = 0; i < ActivityChildren.size(); ++i) {
        if (!ActivityChildren[i]) continue;
        if (int32_t(i) + 1 == s) ActivityChildren[i]->Show(group);
        else ActivityChildren[i]->Hide();
    }
}

void Pad_NewServer::UpdatePopularInfo(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdatePopularInfo_Int32_Void__Delegate", this, type);
    const Group* group = PanelData().GetPopularData(type);
    // Returning here keeps CurPopType at the last type that had rows, so UpdateData does not try
    // to redraw an unusable one.
    if (!group || group->empty()) return;
    UpdateTitle(*group->front());
    if (Title0) Title0->SetEffectColor(engine::Color::FromBytes(31, 116, 217, 255));
    CurPopType = type;
    ShowGroupPage(*group);
}

// Takes the same steps as UpdatePopularInfo with the adventure map. Both share the title labels,
// the child pages and _curActivityShowTime, so whichever ran last owns them. That is why changing
// the left page has to redraw through UpdateData.
void Pad_NewServer::UpdateAdvantureInfo(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateAdvantureInfo_Int32_Void__Delegate", this, type);
    const Group* group = PanelData().GetAdvantureData(type);
    if (!group || group->empty()) return;
    UpdateTitle(*group->front());
    if (Title0) Title0->SetEffectColor(engine::Color::FromBytes(194, 96, 43, 255));
    CurAdvType = type;
    ShowGroupPage(*group);
}

void Pad_NewServer::UpdateTitle(const Activity& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateTitle_NewServerActivity_Void__Delegate", this, &row);
    _curActivityShowTime = row.GetLeftTime(Pad_NewServerData::kOwnValue, Pad_NewServerData::kOwnValue);
    const std::string type = std::to_string(row.Config->TYPE);
    PanelSetText(Title0, PanelText("title_0_" + type));
    PanelSetText(Title1, PanelText("title_1_" + type));
    PanelSetText(Title2, PanelText("title_2_" + type));
    // A row without a title texture skips the load.
    if (Title3 && !row.Config->TITLE_TEX.empty()) {
        Ref<Pad_NewServer> self(this);
        DynamicUIManager::LoadTexture(row.Config->TITLE_TEX, Title3, [self] {
            // The titles are laid out again once the picture has loaded, since its size affects
            // the row. The panel may be gone by then, hence the test.
            if (self && self->TitleGrid) self->TitleGrid->Reposition();
        }, true, nullptr);
    }
    // Writes the new time at once instead of leaving the former activity's text until the next
    // tick.
    UpdateActivityTime();
}

void Pad_NewServer::UpdateActivityTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__UpdateActivityTime_Void__Delegate", this);
    WriteCountdown(_curActivityShowTime, LeftActivityTime, "end", "notopen", "lefttime");
}

// ---- red markers ----

int32_t Pad_NewServer::GetPageByType(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServer__GetPageByType_Int32_Int32__Delegate", this, type);
    const Pad_NewServerData& data = PanelData();
    // The maps are asked in page order, so a type present in two counts for the earlier page. An
    // unknown type falls back to page 0.
    if (data.GetActivityData(type)) return 0;
    if (data.GetPopularData(type)) return 1;
    if (data.GetAdvantureData(type)) return 2;
    return 0;
}

void Pad_NewServer::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__CheckThisRedPoint_Void__Delegate", this);
    Pad_NewServerData& data = PanelData();
    // The flags are prepared before the loop reads them. Markers are then set from the flags, and
    // a type without a flag keeps its marker as it is.
    data.InitRedFlags();
    bool pages[3] = {false, false, false};
    for (const auto& [name, red] : _reds) {
        const int32_t type = ExtensionMethods::ToInt(name);
        auto flag = data.Reds.find(type);
        if (flag == data.Reds.end()) continue;
        PanelSetActive(red, flag->second);
        // One lit type is enough to light its page: with two popular types and one of them red,
        // the second left marker shows.
        if (flag->second) pages[GetPageByType(type)] = true;
    }
    for (size_t i = 0; i < LeftTogRed.size() && i < 3; ++i) PanelSetActive(LeftTogRed[i], pages[i]);
}

// Clears both the flag in the data and the marker on the toggle. The left page's marker is not
// touched and follows at the next CheckThisRedPoint.
void Pad_NewServer::SetRedFalse(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__SetRedFalse_Int32_Void__Delegate", this, type);
    PanelData().ClearRedFlag(type);
    if (auto it = _reds.find(std::to_string(type)); it != _reds.end()) PanelSetActive(it->second, false);
}

bool Pad_NewServer::TypeIsRed(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServer__TypeIsRed_Int32_Boolean__Delegate", this, type);
    auto it = _reds.find(std::to_string(type));
    return it != _reds.end() && it->second && it->second->activeSelf();
}

void Pad_NewServer::OnClickSetRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnClickSetRed_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group < kRankGroup || tog->group > kAdventureGroup) return;
    Pad_NewServerData& data = PanelData();
    // Checks the selected toggle of every page, not just the one clicked. A marker goes only when
    // CheckActivityRed no longer finds a reason for it, so merely selecting a type does not always
    // clear it.
    for (const auto& t : TogList)
        if (t->Tog && t->Tog->value() && !data.CheckActivityRed(t->Config->Config->TYPE)) SetRedFalse(t->Config->Config->TYPE);
}

// Selects the toggle of a type within its own category and does not switch the left page. A type
// without a toggle deselects the ranking toggles instead.
void Pad_NewServer::SetCurrentSubToggle(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__SetCurrentSubToggle_Int32_Void__Delegate", this, type);
    auto found = std::find_if(TogList.begin(), TogList.end(), [type](const auto& t) { return t->Config->Config->TYPE == type; });
    if (found == TogList.end()) {
        for (const auto& t : TogList)
            if (t->Category == 0 && t->Tog) t->Tog->Set(false, true);
        return;
    }
    // Tested before any toggle is changed, so a request for an activity that is not shown leaves
    // the selection alone.
    if (!(*found)->Config->IsShow(0)) return;
    const int32_t category = (*found)->Category;
    for (const auto& t : TogList)
        if (t->Category == category && t->Tog) t->Tog->Set(t->Config->Config->TYPE == type, true);
}

// Selects a zero-buy activity on the popular page: the first shown one whose state is not 2, or
// the last shown one if all are at 2. With states 2, 1, 1 the second is chosen; with 2, 2, 2 the
// third.
void Pad_NewServer::ChoseZeroBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__ChoseZeroBuy_Void__Delegate", this);
    Pad_NewServerData& data = PanelData();
    const std::vector<int32_t>& zero = data.ZeroBuyList();
    std::shared_ptr<ActivityTog> chosen, lastBought;
    for (const auto& t : TogList) {
        if (t->Category != 1) continue;
        if (t->Tog) t->Tog->Set(false, true);
        const int32_t type = t->Config->Config->TYPE;
        // Types 380 and 390 count as zero-buy even when the data's list does not hold them.
        const bool zeroType = std::find(zero.begin(), zero.end(), type) != zero.end() || type == 380 || type == 390;
        if (!zeroType || !t->Config->IsShow(0)) continue;
        if (data.GetActivityState(t->Config->Config->OPEN_ACTIVITY_ID) != 2) {
            chosen = t;
            // Toggles after this one have not been switched off by the loop; selecting the chosen
            // one does that, since they share a group.
            break;
        }
        lastBought = t;
    }
    if (!chosen) chosen = lastBought;
    if (chosen && chosen->Tog) chosen->Tog->Set(true, true);
}

// Tells whether every ranking activity has ended, and is more than a query: once they have, it
// also clears the red flags of all ranking types.
bool Pad_NewServer::ServerAllOver() {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServer__ServerAllOver_Boolean__Delegate", this);
    const Pad_NewServerData& data = PanelData();
    // The end is midnight after the last day. With _maxday 7 and an opening on the 1st at 10:00,
    // adding 7 days and dropping the time of day gives 00:00 on the 8th, so the whole seventh day
    // still counts as running.
    if (data.EpochMillis(data.opentime.AddDays(_maxday).Date()) > TimerManager::Main().GetServerMilliseconds()) return false;
    for (const auto& [type, group] : data.GetActivityData()) SetRedFalse(type);
    return true;
}

void Pad_NewServer::OnClickTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnClickTip_Void__Delegate", this);
    PanelSetActive(TipPanel, true);
}

void Pad_NewServer::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServer__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
