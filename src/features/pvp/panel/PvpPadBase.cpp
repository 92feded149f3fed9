/*
 * Holds what the pages of the PvP modes share: the top ranks, the player's stage, the open hours,
 * the reward boxes, buying entries and the checks before a sign-up. Type() picks the mode's part
 * of the configuration in Awake, and UpdateData redraws the page from PvpData. UpdateActivityTime
 * sets _actEndTime, and Update runs the countdown from it until the time is up. The ranking row,
 * buy dialog and box preview helpers find their widgets by child name; the page reaches the dialog
 * and the preview through Parent. Calls meant for single modes end in a log line here.
 */
#include "features/pvp/panel/PvpPadBase.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/login/HeadControl.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/PvpData.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpHelpTip.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpRankPanel.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "session/LoginSession.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

// Inside the namespace PvpPadBase names the page, not the data layer's enumeration.
namespace pvppanel {

// The strings are the names the fields are registered under and are separate from the member
// pointers, so renaming a member leaves its registered name as it was. State built at run time,
// such as BoxReward or _actEndTime, is not listed.
CORV_TYPE_NAMED(PvpPadBase, PageBase, "PvpPadBase", Field("Parent", &PvpPadBase::Parent),
                Field("CurType", &PvpPadBase::CurType), Field("RankList", &PvpPadBase::RankList),
                Field("PvpRankPanel", &PvpPadBase::PvpRankPanel), Field("StageIcon", &PvpPadBase::StageIcon),
                Field("StageName", &PvpPadBase::StageName), Field("StageProLab", &PvpPadBase::StageProLab),
                Field("StagePro", &PvpPadBase::StagePro), Field("TimeLab", &PvpPadBase::TimeLab),
                Field("Box", &PvpPadBase::Box), Field("BoxPro", &PvpPadBase::BoxPro),
                Field("BoxDes", &PvpPadBase::BoxDes), Field("CurBoxPro", &PvpPadBase::CurBoxPro),
                Field("LeftBoxNum", &PvpPadBase::LeftBoxNum), Field("BoxRed", &PvpPadBase::BoxRed),
                Field("RankRed", &PvpPadBase::RankRed), Field("PvpHelpTip", &PvpPadBase::PvpHelpTip),
                Field("RankBtn", &PvpPadBase::RankBtn), Field("BuyNumBtn", &PvpPadBase::BuyNumBtn),
                Field("HelpBtn", &PvpPadBase::HelpBtn), Field("TipBtn", &PvpPadBase::TipBtn));

namespace {

// Keys of common constants that hold one entry per mode, in mode order. The box constant separates
// modes with ";" and the reward ids within a mode with ","; the other three separate modes with
// ",".
constexpr int32_t kBoxesKey = 55, kFreeKey = 56, kMaxBuyKey = 57, kCostKey = 58;

std::string TwoDigits(int v) { return v >= 0 && v <= 9 ? "0" + std::to_string(v) : std::to_string(v); }

// A player's name with the name of a server other than the own one in front.
std::string ServerAndName(int32_t playerId, const std::string& name) {
    // The integer division reduces a player id to the server id it contains. An empty server name
    // leaves the player's name without a prefix and its dash.
    const std::string server = LoginSession::GetServerName(playerId / PvpData::CrossNum);
    return server.empty() ? name : server + "-" + name;
}

}  // namespace

// ---- TempRank ----

PvpPadBase::TempRank::TempRank(Ref<engine::GameObject> go) : Go(go) {
    Rank = FindChildOf<UILabel>(go, "rank");
    Stage = FindChildOf<UILabel>(go, "stage");
    Point = FindChildOf<UILabel>(go, "point");
    Name = FindChildOf<UILabel>(go, "name");
    Point2 = FindChildOf<UILabel>(go, "point2");
    Name2 = FindChildOf<UILabel>(go, "name2");
    Head = FindChildOf<HeadControl>(go, "head");
    RankSp = FindChildOf<UISprite>(go, "ranksp");
    HaveHead = FindChild(go, "havehead");
    NoHead = FindChild(go, "nohead");
}

// The two tests are exact opposites, so exactly one of the two blocks is asked to show: ranks 1 to
// 3 use the one with a head, rank 4 and below the one without. The sprite is named after the rank
// number itself.
void PvpPadBase::TempRank::ShowRank(int r) {
    SetLabel(Rank, std::to_string(r));
    if (RankSp) RankSp->SetSpriteName(std::to_string(r));
    SetVisible(HaveHead, r < 4);
    SetVisible(NoHead, r > 3);
}

void PvpPadBase::TempRank::SetInfo(const Com::Message::RankMsg& data, int type) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase_TempRank__SetInfo_RankMsg_Int32_Void__Delegate", this, &data, type);
    const auto& base = data.basemsg();
    const int32_t v = data.value();
    ShowRank(base.rank());
    // This mode looks up no stage. Its points, with their unit, take the place of the stage name,
    // and Point is blanked so that the number does not appear twice and a reused row does not keep
    // an old one.
    if (type == int(PvpType::PVP_3V3_Trans)) {
        const std::string pts = std::to_string(v) + Text("common", "Point");
        SetLabel(Stage, pts);
        SetLabel(Point2, pts);
        SetLabel(Point, "");
    } else {
        if (const T_base_rank_show* stage = PvpData::Instance().GetStageData(type, v))
            SetLabel(Stage, Text("PvpStage", std::to_string(stage->ID)));
        else
            engine::LogDebug(fmt::format("PvP ranking row: {} points of mode {} fall in no stage", v, type));
        SetLabel(Point, std::to_string(v));
        SetLabel(Point2, std::to_string(v));
    }
    const std::string name = ServerAndName(base.playerid(), base.playername());
    // Both name labels are filled whatever the rank, just as both point labels are, so the row
    // reads the same in either layout that ShowRank picks.
    SetLabel(Name, name);
    SetLabel(Name2, name);
    if (Head)
        Head->SetIcon(&base);
}

// The war band counterpart of the overload above. Rank, name and player id sit directly in this
// message instead of in a nested base message, and the value shown is the band's total points.
void PvpPadBase::TempRank::SetInfo(const Com::Message::WarBandRankMsg& data, int type) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase_TempRank__SetInfo_WarBandRankMsg_Int32_Void__Delegate", this, &data, type);
    const int32_t v = data.totalpoint();
    ShowRank(data.rank());
    if (const T_base_rank_show* stage = PvpData::Instance().GetStageData(type, v))
        SetLabel(Stage, Text("PvpStage", std::to_string(stage->ID)));
    SetLabel(Point, std::to_string(v));
    SetLabel(Point2, std::to_string(v));
    const std::string name = ServerAndName(data.playerid(), data.name());
    SetLabel(Name, name);
    SetLabel(Name2, name);
    if (Head)
        Head->SetIcon(&data);
}

// ---- BuyPvpNum ----

PvpPadBase::BuyPvpNum::BuyPvpNum(Ref<engine::GameObject> go) : Go(go) {
    Title = FindChildOf<UILabel>(go, "title");
    Des = FindChildOf<UILabel>(go, "des");
    Buy = FindChildOf<UILabel>(go, "buy");
    Input = FindChildOf<UILabel>(go, "input");
    Total = FindChildOf<UILabel>(go, "total");
    Minus = FindChild(go, "minus");
    Plus = FindChild(go, "plus");
    Confirm = FindChild(go, "confirm");
    Cancel = FindChild(go, "cancel");
    Close = FindChild(go, "close");
    // This has to come last, because it writes texts to the widgets found above and attaches the
    // taps to them.
    InitData();
}

// The taps capture this as a plain pointer, so the dialog must stay at one address once it is
// built; a copy or a move would leave them calling the old object. Build it in place and keep it
// there.
void PvpPadBase::BuyPvpNum::InitData() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase_BuyPvpNum__InitData_Void__Delegate", this);
    SetLabel(Title, Text("pvp_base", "buytitle"));
    SetLabel(Buy, Text("pvp_base", "buylab"));
    if (Cancel) SetLabel(Cancel->GetComponentInChildren<UILabel>(true), Text("pvp_base", "usebtn"));
    if (Confirm) SetLabel(Confirm->GetComponentInChildren<UILabel>(true), Text("pvp_base", "buybtn"));
    // The dialog lives as long as the panel that owns it, and the panel owns the listeners' object.
    OnTap(Minus, [this] { OnClickMinus(); });
    OnTap(Plus, [this] { OnClickPlus(); });
    OnTap(Confirm, [this] { OnClickConfirm(); });
    OnTap(Cancel, [this] { OnClickCancel(); });
    OnTap(Close, [this] { OnClickClose(); });
    if (Input) OnTap(Input->gameObject(), [this] { OnClickInput(); });
    engine::LogDebug("SendBuyPvpNum  InitData: OnClickConfirm");
}

void PvpPadBase::BuyPvpNum::Show(bool isshow, int type, int maxbuy, int cost) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase_BuyPvpNum__Show_Boolean_Int32_Int32_Int32_Void__Delegate", this, isshow, type, maxbuy, cost);
    // Hiding uses only isshow. The type, limit and cost of the last opening stay as they were,
    // which is why the closing calls can pass Show(false, 1, 0, 0) with filler values.
    SetVisible(Go, isshow);
    if (isshow) {
        _type = type;
        _maxbuy = maxbuy;
        _cost = cost;
        // What can still be bought is the limit minus what was bought already. With a limit of 5
        // and 2 bought, 3 are left, so the range is 1 to 3 and the count starts at 1. With none
        // left the range collapses to 0, and OnClickConfirm then refuses the purchase.
        const int left = _maxbuy - PvpData::Instance().GetPvpBuyNum(_type);
        if (left < 1) {
            _min = _max = 0;
            SetLabel(Input, "0");
        } else {
            _min = 1;
            _max = left;
            SetLabel(Input, "1");
        }
        SetLabel(Des, common::StringFormat::Format(Text("pvp_base", "leftbuy"), left));
        // The range and the start value must be set before this call, which clamps the one by the
        // other and works out the total cost.
        OnChangeInput();
    }
    // The event carries the opposite of isshow: the model effect is switched off while the dialog
    // is open and back on when it closes.
    PostUi(PadPvpEvents::ShowPvpModelEffect, !isshow);
    engine::LogDebug(fmt::format("BuyPvpNumPanel Show: {} +++ {}", _type, isshow ? "True" : "False"));
    if (isshow) engine::LogDebug(fmt::format("BuyPvpNumPanel Show2: {}", type));
}

// The label's text is the only store of the chosen count, so each handler reads it back from
// there. Without the label the count is 0, which OnClickConfirm rejects.
int PvpPadBase::BuyPvpNum::InputValue() const { return Input ? ExtensionMethods::ToInt(Input->text()) : 0; }

void PvpPadBase::BuyPvpNum::OnChangeInput() {
    // The upper bound is raised to at least _min because std::clamp is undefined when the bounds
    // are crossed. With a range of 1 to 3 and a cost of 50, a text of 9 becomes 3 and the total
    // 150.
    const int n = std::clamp(InputValue(), _min, std::max(_min, _max));
    SetLabel(Input, std::to_string(n));
    SetLabel(Total, common::StringFormat::Format(Text("pvp_base", "totalcost"), _cost * n));
}

void PvpPadBase::BuyPvpNum::OnClickMinus() {
    const int n = InputValue();
    // At the lower limit the count stays, but OnChangeInput still runs and rewrites the count and
    // the total, so the labels agree after each tap.
    if (n > _min) SetLabel(Input, std::to_string(n - 1));
    OnChangeInput();
}

void PvpPadBase::BuyPvpNum::OnClickPlus() {
    const int n = InputValue();
    if (n < _max) SetLabel(Input, std::to_string(n + 1));
    OnChangeInput();
}

void PvpPadBase::BuyPvpNum::OnClickInput() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolNumKeyBoard) {
        engine::LogError("BuyPvpNum: no number keyboard to type the count");
        return;
    }
    // The keyboard gets the label and the same range as the plus and minus buttons. Its callback
    // goes through OnChangeInput, so a typed count is clamped and priced like a tapped one.
    tips->ToolNumKeyBoard->Show(Input, _min, _max, [this] { OnChangeInput(); }, 0, 0);
}

void PvpPadBase::BuyPvpNum::OnClickConfirm() {
    const int n = InputValue();
    engine::LogDebug(fmt::format("SendBuyPvpNum  OnClickConfirm: num {}", n));
    // A count of 0 is what Show writes when nothing is left to buy, so this is where an exhausted
    // limit is reported to the player.
    if (n < 1) {
        Float(Text("common", "notimes"));
        return;
    }
    CservicesDailyActivity::SendBuyPvpNum(_type, n);
    // The dialog closes as soon as the request has been sent and does not wait for an answer.
    Show(false, 1, 0, 0);
}

// InitData labels this button with the "usebtn" text, so a tap does more than close: it looks in
// the bag for the mode's challenge item, whose id is kChallengeItemBase plus the mode, and opens
// that item's tip. Without the item a message appears and the dialog stays open.
void PvpPadBase::BuyPvpNum::OnClickCancel() {
    BagItemPtr item = BagPacks::Instance().GetBagItemByItemId(kChallengeItemBase + _type);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!item || !tips) {
        Float(Text("pvp_base", "noitem"));
        return;
    }
    tips->ShowTip(item, true);
    Show(false, 1, 0, 0);
}

void PvpPadBase::BuyPvpNum::OnClickClose() {
    Show(false, 1, 0, 0);
}

// ---- BoxRewardPanel ----

PvpPadBase::BoxRewardPanel::BoxRewardPanel(Ref<engine::GameObject> go) : Go(go) {
    item = FindChild(go, "item");
    grid = FindChildOf<UIGrid>(go, "grid");
    bg = FindChildOf<UISprite>(go, "bg");
    mask = FindChild(go, "mask");
    // A tap on the mask closes the preview. The handler captures this, so the preview too must
    // stay at the address it was built at.
    OnTap(mask, [this] { Show(false, 0, {}); });
}

void PvpPadBase::BoxRewardPanel::Show(bool isshow, int rwdid, Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase_BoxRewardPanel__Show_Boolean_Int32_Transform_Void__Delegate", this, isshow, rwdid, parent);
    SetVisible(Go, isshow);
    if (!isshow || !Go) return;
    const T_base_common_reward* row = CommonReward(rwdid);
    if (!row) {
        engine::LogError(fmt::format("box reward preview: reward {} has no row", rwdid));
        return;
    }
    UtilityTools::AddRewardToGrid(item, row->REWARD, grid, true, true, "", false);
    const size_t entries = ExtensionMethods::StringSplit(row->REWARD, ";").size();
    // The background grows with the number of rewards, counted from the ";" separated entries: 3
    // entries in cells 80 wide give 3 * 80 + 40 = 280.
    if (bg && grid) bg->SetWidth(int(grid->cellWidth * float(entries)) + 40);
    // The parent changes before the position is set, because the position is local and has to be
    // measured from the clicked box.
    if (parent) Go->transform()->SetParent(parent, false);
    Go->transform()->SetLocalPosition({-50, 95, -1000});
}

// ---- the page ----

PvpPadBase::PvpPadBase() { RankDataList.reserve(10); }

std::vector<std::string> PvpPadBase::ConstEntries(int32_t key, const char* sep) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__PvpPadBase__ConstEntries_Int32_String_List__Delegate", nullptr, key,
                     sep);
    // Only the first character of sep is used as the separator, so a longer string does not split
    // on the whole of it. It must not be null.
    return config::SplitKeep(config::GeneralValues::GetCommonConstantExt(key), sep[0]);
}

void PvpPadBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__Awake_Void__Delegate", this);
    PageBase::Awake();
    // Modes count from 1 and list entries from 0, hence the t - 1 below. A negative type turns
    // into a huge size_t and fails the size checks, so it reads no entry.
    const size_t t = size_t(Type());
    BoxReward.clear();
    // With "11,12;21,22;31,32" mode 2 takes the group "21,22" and BoxReward becomes 21 and 22. A
    // constant with too few groups leaves BoxReward empty.
    if (const std::vector<std::string> groups = ConstEntries(kBoxesKey, ";"); t >= 1 && groups.size() >= t)
        for (const std::string& id : config::SplitKeep(groups[t - 1], ',')) BoxReward.push_back(ExtensionMethods::ToInt(id));
    // Picks this mode's number from a comma list: "10,15,20" gives 20 for mode 3. A list that is
    // too short gives 0 instead of reading past its end.
    auto entry = [t](int32_t key) {
        const std::vector<std::string> e = ConstEntries(key, ",");
        return t >= 1 && e.size() >= t ? ExtensionMethods::ToInt(e[t - 1]) : 0;
    };
    MaxEnterNum = entry(kFreeKey);
    MaxBuyNum = entry(kMaxBuyKey);
    BuyCost = entry(kCostKey);
    // Boxes and rewards are paired by index, so they are wired only when the counts agree.
    // UpdateBox makes the same check before it draws them.
    if (BoxReward.size() == Box.size()) {
        Ref<PvpPadBase> self(this);
        for (size_t i = 0; i < Box.size(); ++i) {
            if (!Box[i]) continue;
            Ref<engine::GameObject> go = Box[i]->gameObject();
            // The reward id is stored as the object's name, and OnClickBox reads it back from
            // there. Renaming a box object later would make its click ask for another reward.
            go->SetName(std::to_string(BoxReward[i]));
            UIEventListener::Get(go)->onClick = [self](Ref<engine::GameObject> clicked) {
                if (self) self->OnClickBox(clicked);
            };
        }
    } else {
        engine::LogError(fmt::format("PvP mode {}: {} box rewards for {} boxes; the boxes stay unwired", Type(),
                                     BoxReward.size(), Box.size()));
    }
    SetActiveId();
}

void PvpPadBase::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    BindClick<PvpPadBase>(RankBtn, &PvpPadBase::OnClickRankBtn);
    BindClick<PvpPadBase>(BuyNumBtn, &PvpPadBase::OnClickBuyNum);
    BindClick<PvpPadBase>(HelpBtn, &PvpPadBase::OnClickPvpHelp);
    BindClick<PvpPadBase>(TipBtn, &PvpPadBase::OnClickTip);
}

void PvpPadBase::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnEnable_Void__Delegate", this);
    // The ranking is requested each time the page is enabled, not just once, so reopening the page
    // asks for fresh data.
    CServicesCross::SendGetPvpRank(Type());
}

void PvpPadBase::SetActiveId() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__SetActiveId_Void__Delegate", this);
    // Modes 1 to 3 map to consecutive activity ids starting at kFirstActivityId, so mode 3 gets
    // the first id plus 2. Another type leaves ActiveId as it was.
    if (Type() >= 1 && Type() <= 3) ActiveId = kFirstActivityId + Type() - 1;
}

// Redraws the whole page from what PvpData holds at the moment; it requests nothing itself, so the
// data must have arrived before the call.
void PvpPadBase::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateData_Void__Delegate", this);
    UpdateRankData();
    UpdateStageInfo(PvpData::Instance().GetSelfStageData(Type()));
    UpdateActivityTime();
    UpdateBox();
    UpdateRed();
}

void PvpPadBase::ShowModelEffect(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__ShowModelEffect_Boolean_Void__Delegate", this, arg0);
}

void PvpPadBase::UpdateRankData() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateRankData_Void__Delegate", this);
    // The row helpers are built once, on the first update, and reused afterwards. Objects added to
    // RankList after that get no helper.
    if (RankDataList.empty())
        for (const Ref<engine::GameObject>& go : RankList) RankDataList.emplace_back(go);
    const PvpData& pvp = PvpData::Instance();
    // The lambda is generic because the two lists hold different message types, and SetInfo has an
    // overload for each. A null list leaves the rows alone, while a short one hides the surplus: 4
    // entries for 10 rows hide rows 4 to 9.
    auto fill = [this](const auto* list) {
        if (!list) return;
        for (size_t i = 0; i < RankDataList.size(); ++i) {
            TempRank& row = RankDataList[i];
            SetVisible(row.Go, i < list->size());
            if (i < list->size()) row.SetInfo((*list)[i], Type());
        }
    };
    // In this mode bands are ranked instead of players, so the rows are filled from the war band
    // list and its SetInfo overload.
    if (CurType == PvpType::PVP_3V3)
        fill(pvp.GetPvpWarBanRankData(2));
    else
        fill(pvp.GetPvpRankData(Type()));
}

void PvpPadBase::UpdateStageInfo(const T_base_rank_show* data) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateStageInfo_T_base_rank_show_Void__Delegate", this, data);
    if (!data) return;
    if (StageIcon)
        if (Ref<engine::Transform> num = StageIcon->transform()->FindDeep("num")) {
            StageNum = num->gameObject()->GetComponent<UISprite>();
            // The sprite may sit on "num" itself or somewhere below it; the search below runs only
            // if the object has none of its own.
            if (!StageNum) StageNum = num->gameObject()->GetComponentInChildren<UISprite>(true);
        }
    // TEXTURE holds one or two sprite names: the first goes to the icon, the second, if there is
    // one, to the number on it. MakePixelPerfect follows each SetSpriteName because it takes the
    // size from the sprite that is set.
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(data->TEXTURE, ",");
    if (StageIcon && !parts.empty()) {
        StageIcon->gameObject()->SetActive(true);
        StageIcon->SetSpriteName(parts[0]);
        StageIcon->MakePixelPerfect();
    }
    if (StageNum && parts.size() > 1) {
        StageNum->transform()->SetLocalPosition({2, -12, 0});
        StageNum->SetSpriteName(parts[1]);
        StageNum->MakePixelPerfect();
    }
    if (CurType != PvpType::PVP_3V3_Trans) SetLabel(StageName, Text("PvpStage", std::to_string(data->ID)));
    const PvpData& pvp = PvpData::Instance();
    const int32_t p = pvp.GetPvpPoint(data->TYPE);
    const T_base_rank_show* next = pvp.GetNextStageData(data->ID);
    // Progress is measured against the minimum of the next stage: 150 points with the next stage
    // at 200 show "150/200" and fill the bar to 0.75. In the top stage there is no next one, so
    // its own minimum is used. The test for t above 0 avoids a division by zero.
    const int32_t t = next ? next->MIN_POINT : data->MIN_POINT;
    SetLabel(StageProLab, std::to_string(p) + "/" + std::to_string(t));
    if (StagePro) StagePro->SetValue(t > 0 ? float(p) / float(t) : 0.f);
}

std::string PvpPadBase::CountdownText() const {
    CORV_HOTFIX_HOOK(std::string, "__PvpPadBase__CountdownText_String__Delegate", this);
    return common::StringFormat::Format(Text("pvp_1v1", "time2"), _leftTime.ToFormatString(3, false, true));
}

void PvpPadBase::ShowTimeLeft(int64_t left) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__ShowTimeLeft_Int64_Void__Delegate", this, left);
    // _leftTime has to be set before the label, because CountdownText formats it. Update also
    // compares against it to see whether the shown second is out of date.
    _leftTime.SetTime(int32_t(left));
    SetLabel(TimeLab, CountdownText());
}

void PvpPadBase::UpdateActivityTime() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateActivityTime_Void__Delegate", this);
    // Cleared first, so that each way out except an open window leaves 0 here, and Update does
    // nothing while it is 0.
    _actEndTime = 0;
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(ActiveId) : nullptr;
    if (!row) {
        engine::LogError(fmt::format("PvP mode {}: daily activity {} has no row; no open window", Type(), ActiveId));
        return;
    }
    TimerManager& timer = TimerManager::Main();
    const common::DateTime now = timer.GetServerTime();
    // The row's DATE counts days one above DayOfWeek(), the numbering that ScheduleText turns back
    // into day names.
    const std::string today = std::to_string(now.DayOfWeek() + 1);
    bool openToday = false;
    for (const std::string& d : ExtensionMethods::StringSplit(row->DATE, ",")) openToday = openToday || d == today;
    if (openToday) {
        const common::DateTime day = now.Date();
        // True epoch seconds, as the server's are: local-clock seconds would run the countdown
        // and the buying the zone offset past (or short of) the window.
        auto secs = [](common::DateTime t) { return t.LocalToUtcMillis() / 1000; };
        const int64_t start = secs(day.AddSeconds(row->START_HOUR * 3600.0 + row->START_MIN * 60.0));
        const int64_t end = secs(day.AddSeconds(row->END_HOUR * 3600.0 + row->END_MIN * 60.0));
        const int64_t n = secs(now);
        // Start, end and now all pass through the same conversion, so they can be compared
        // directly, and both ends count as open.
        if (start <= n && n <= end) {
            _actEndTime = end;
            // The remaining time is taken from GetServerSeconds, the clock Update uses, so the
            // first text and the later ones follow one count. An end 90 seconds away shows 90.
            ShowTimeLeft(end - timer.GetServerSeconds());
            return;
        }
    }
    // Reached on a day that is not listed as well as outside the hours of a listed day; the label
    // then shows the schedule in place of a countdown.
    ResetTime();
}

std::string PvpPadBase::ScheduleText(const std::string& date, int startHour, int startMin, int endHour, int endMin) {
    CORV_HOTFIX_HOOK(std::string, "__PvpPadBase__ScheduleText_String_Int32_Int32_Int32_Int32_String__Delegate", nullptr,
                     date, startHour, startMin, endHour, endMin);
    const std::vector<std::string> days = ExtensionMethods::StringSplit(date, ",");
    std::string dayPart;
    // Seven listed days read as "all days". Otherwise the names are joined: "2,4" takes the texts
    // Number1 and Number3, while "1" has a text of its own, since subtracting one would ask for
    // Number0.
    if (days.size() > 6) {
        dayPart = Text("common", "AllDay");
    } else {
        std::string names;
        for (const std::string& d : days) {
            if (!names.empty()) names += "、";
            names += d == "1" ? Text("common", "Day2")
                              : Text("common", "Number" + std::to_string(ExtensionMethods::ToInt(d) - 1));
        }
        dayPart = Text("common", "Week") + names;
    }
    return common::StringFormat::Format(Text("pvp_1v1", "time1"), dayPart + " " + TwoDigits(startHour) + ":" + TwoDigits(startMin) +
                                                                       "-" + TwoDigits(endHour) + ":" + TwoDigits(endMin));
}

void PvpPadBase::ResetTime() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__ResetTime_Void__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(ActiveId) : nullptr;
    // Without a row the label keeps its text; UpdateActivityTime has already logged the missing
    // row.
    if (!row) return;
    SetLabel(TimeLab, ScheduleText(row->DATE, row->START_HOUR, row->START_MIN, row->END_HOUR, row->END_MIN));
}

void PvpPadBase::Update() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__Update_Void__Delegate", this);
    if (_actEndTime <= 0) return;
    const int64_t left = _actEndTime - TimerManager::Main().GetServerSeconds();
    // Clearing _actEndTime ends the countdown, so the schedule is written once and the following
    // frames leave at the first test.
    if (left < 1) {
        _actEndTime = 0;
        ResetTime();
        return;
    }
    // Update runs each frame, but the label is rewritten only when the number of seconds has
    // changed.
    if (left != _leftTime.ToSeconds()) ShowTimeLeft(left);
}

void PvpPadBase::UpdateBox() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateBox_Void__Delegate", this);
    // The test for an empty list is needed too: two empty lists have equal sizes, and
    // BoxReward.back() below is undefined on an empty vector.
    if (BoxReward.size() != Box.size() || Box.empty()) return;
    const PvpData& pvp = PvpData::Instance();
    const int e = pvp.GetPvpEnterNum(Type());
    const int b = pvp.GetPvpBuyNum(Type());
    const int x = pvp.GetPvpExtNum(Type());
    const T_base_common_reward* last = CommonReward(BoxReward.back());
    // The last box's requirement serves as the full length of the bar, which relies on the boxes
    // being listed with the highest requirement last.
    const int R = last ? last->REQUIREMENT : 0;
    SetLabel(BoxDes, common::StringFormat::Format(Text("pvp_3v3", "boxdes"), R));
    SetLabel(CurBoxPro, common::StringFormat::Format(Text("pvp_3v3", "boxpro"), e, R));
    // Entries left are the bought, extra and free ones minus those used: 2 bought, 1 extra, 10
    // free and 4 used leave 9.
    SetLabel(LeftBoxNum, common::StringFormat::Format(Text("pvp_base", "boxleft" + std::to_string(Type())),
                                                      b + x + MaxEnterNum - e));
    if (BoxPro) BoxPro->SetValue(R > 0 ? float(e) / float(R) : 0.f);
    for (size_t i = 0; i < Box.size(); ++i) {
        const Ref<UISprite>& box = Box[i];
        if (!box) continue;
        const int32_t id = BoxReward[i];
        const bool received = pvp.HaveReceivePvpReward(id);
        const T_base_common_reward* row = CommonReward(id);
        const int req = row ? row->REQUIREMENT : 0;
        SetVisible(FindChild(box->gameObject(), "gou"), received);
        // The sprite name also carries state: OnClickBox looks for "box_off" in it to tell whether
        // the reward is still to be taken. A change to these names has to be made there as well.
        box->SetSpriteName((received ? "box_on_" : "box_off_") + std::to_string(i));
        // Grey marks a box that is neither received nor reached yet. With a requirement of 5 it is
        // grey after 3 entries and in colour from the fifth on.
        ExtensionMethods::SetGray(Ref<UIWidget>(box), !received && e < req);
        box->MakePixelPerfect();
        SetLabel(box->gameObject()->GetComponentInChildren<UILabel>(true),
                 common::StringFormat::Format(Text("pvp_3v3", "boxtip"), req));
    }
}

void PvpPadBase::OnClickBox(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickBox_GameObject_Void__Delegate", this, go);
    if (!go) return;
    const int id = ExtensionMethods::ToInt(go->name());
    Ref<UISprite> sp = go->GetComponent<UISprite>();
    const bool grey = sp && ExtensionMethods::IsGray(Ref<UIWidget>(sp));
    // A box without a sprite counts as received, so a click on it leads to the preview and sends
    // no claim.
    const bool received = !sp || sp->spriteName().find("box_off") == std::string::npos;
    // Only a box that is reached and not yet taken sends a claim; the others show what they hold.
    // The decision rests on how UpdateBox last drew the box, so the box must have been drawn
    // before it can be judged.
    if (grey || received) {
        ShowBoxReward(id, go->transform());
        return;
    }
    CservicesDailyActivity::SendReceivePvpReward(id, Type());
}

void PvpPadBase::ShowBoxReward(int id, Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__ShowBoxReward_Int32_Transform_Void__Delegate", this, id, parent);
    if (!Parent || !Parent->BoxRewardIns) {
        engine::LogError("PvP mode page: the panel has no box-reward preview");
        return;
    }
    Parent->BoxRewardIns->Show(true, id, parent);
}

void PvpPadBase::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateRed_Void__Delegate", this);
    PvpData& pvp = PvpData::Instance();
    const std::vector<bool> flags = pvp.GetPvpBoxRed(Type());
    // The dots are paired with the flags by index; if the counts differ they keep their last
    // state, which avoids reading past the shorter list.
    if (flags.size() == BoxRed.size())
        for (size_t i = 0; i < flags.size(); ++i) SetVisible(BoxRed[i], flags[i]);
    const bool rank = pvp.PvpRankRed(Type());
    SetVisible(RankRed, rank);
    if (PvpRankPanel) SetVisible(PvpRankPanel->RewardRed, rank);
    // The panel checks its own marks last, after this page's dots have been brought up to date.
    if (Parent) Parent->CheckAllRed();
}

void PvpPadBase::OnClickRankBtn() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickRankBtn_Void__Delegate", this);
    if (PvpRankPanel) PvpRankPanel->Show(true, CurType);
    PlayClick();
}

void PvpPadBase::OnClickBuyNum() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickBuyNum_Void__Delegate", this);
    // Entries can be bought only while the mode is open; outside the window the player gets a
    // message and the dialog stays closed.
    if (IsActivityEnd()) {
        Float(Text("pvp_base", "notimebuy"));
        return;
    }
    if (!Parent || !Parent->BuyPvpNumPanel) {
        engine::LogError("PvP mode page: the panel has no buy dialog");
        return;
    }
    Parent->BuyPvpNumPanel->Show(true, Type(), MaxBuyNum, BuyCost);
}

void PvpPadBase::OnClickPvpHelp() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickPvpHelp_Void__Delegate", this);
    if (PvpHelpTip) PvpHelpTip->Show(true, CurType, 0);
}

void PvpPadBase::OnClickTip() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickTip_Void__Delegate", this);
    const T_base_rank_show* stage = PvpData::Instance().GetSelfStageData(Type());
    if (!stage) {
        engine::LogWarning(fmt::format("PvP mode {}: the player's points fall in no stage; no stage tip", Type()));
        return;
    }
    // The same tip window serves OnClickPvpHelp, which passes 0 where this call passes the
    // player's stage.
    if (PvpHelpTip) PvpHelpTip->Show(true, CurType, stage->STAGE);
}

bool PvpPadBase::MapPresent() const {
    CORV_HOTFIX_HOOK(bool, "__PvpPadBase__MapPresent_Boolean__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(kFirstActivityId + Type() - 1) : nullptr;
    // The mode's activity row names its map, and the map's resources must be present on the
    // device. A missing row counts as a missing map.
    return row && SectionUpdateManager::isContainsMapRes(row->MAP_ID);
}

// The checks run in the order open time, entries left, map, and the first that fails shows its
// message and ends the test, so the player sees one reason at a time. Passing sends nothing; the
// caller goes on with the sign-up.
bool PvpPadBase::SignUpAllowed() {
    CORV_HOTFIX_HOOK(bool, "__PvpPadBase__SignUpAllowed_Boolean__Delegate", this);
    if (IsActivityEnd()) {
        Float(Text("textmsg", "text55"));
        return false;
    }
    if (PvpData::Instance().GetPvpLeftNum(Type()) < 1) {
        Float(Text("textmsg", "text56"));
        return false;
    }
    if (!MapPresent()) {
        Float(Text("textmsg", "text50"));
        return false;
    }
    return true;
}

void PvpPadBase::UpdateRankPanel() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateRankPanel_Void__Delegate", this);
    // A hidden ranking panel is left alone, so its rows are not rebuilt while nobody can see them.
    if (PvpRankPanel && Shown(PvpRankPanel)) PvpRankPanel->UpdateData();
}

void PvpPadBase::OpenWarBanInfo(const std::vector<Com::Message::WarBandPlayerMsg>& members) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OpenWarBanInfo_List_Void__Delegate", this, members);
    if (PvpRankPanel) PvpRankPanel->OpenWarBanInfo(members);
}

namespace {
// The bodies below end here with a debug line and change no state, so such a call reaching a page
// of the wrong mode has no effect on it.
void NotThisMode(const char* what, int type) {
    engine::LogDebug(fmt::format("PvP mode page {}: {} is not a call of this mode, dropped", type, what));
}
}  // namespace

void PvpPadBase::OnClickSignUp() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__OnClickSignUp_Void__Delegate", this);
    NotThisMode("the single sign-up", Type());
}
void PvpPadBase::AddNotice(int arg0, const PvpData::PVPLog& arg1) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__AddNotice_Int32_Object_Void__Delegate", this, arg0, &arg1);
    NotThisMode("a fight-log notice", Type());
}
void PvpPadBase::UpdateTransformModel() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateTransformModel_Void__Delegate", this);
    NotThisMode("the line-up models", Type());
}
void PvpPadBase::UpdateWarBan() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateWarBan_Void__Delegate", this);
    NotThisMode("the war band", Type());
}
void PvpPadBase::UpdateWarBandList() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateWarBandList_Void__Delegate", this);
    NotThisMode("the war band list", Type());
}
void PvpPadBase::UpdateMyWarBand() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateMyWarBand_Void__Delegate", this);
    NotThisMode("the own war band", Type());
}
void PvpPadBase::UpdateApplyListData() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateApplyListData_Void__Delegate", this);
    NotThisMode("the war band applications", Type());
}
void PvpPadBase::UpdateApplyingData() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__UpdateApplyingData_Void__Delegate", this);
    NotThisMode("the war band applyings", Type());
}

void PvpPadBase::SetStars(const std::vector<Ref<UISprite>>& stars, int star) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__SetStars_List_Int32_Void__Delegate", nullptr, stars, star);
    // The first star sprites are lit and the rest greyed: 3 of 5 lights indexes 0 to 2, and 0 or
    // less greys them all. The two strings are sprite names, not texts to translate.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSpriteName(int(i) < star ? "星星" : "灰化五角星");
}

// True means the player is in a team, so the sign-up should not go on for now. It is returned even
// when no dialog could be shown, because the team is still there; false means there is no team to
// leave.
bool PvpPadBase::AskLeaveTeam(const char* group) {
    CORV_HOTFIX_HOOK(bool, "__PvpPadBase__AskLeaveTeam_String_Boolean__Delegate", this, group);
    if (!Pad_TeamData::Instance().SelfHasTeam()) return false;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("PvP sign-up: no dialog to leave the team");
        return true;
    }
    // The type is copied, so the dialog's callback does not touch the page, which may be gone by
    // the time the player answers. The request to leave is sent only on confirming.
    const int flag = Type();
    tips->ShowDialogTip(Text(group, "haveteam"), [flag] { CServicesTeam::SendLeaveTeam(flag); }, [] {});
    return true;
}

void PvpPadBase::StartMatch() {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__StartMatch_Void__Delegate", this);
    PvpData::Instance().UpdatePvpMatch(Type(), ToolPvpMateTypes::MatchType::Mathing, nullptr, true);
}

void PvpPadBase::RunLink(int id) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__RunLink_Int32_Void__Delegate", nullptr, id);
    // Linkfun is tested before it is called because it can be unset. An unset function and a link
    // that reports failure end in the same error line.
    if (!PadHost::Linkfun || !PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT))
        engine::LogError(fmt::format("PvP sign-up: link {} did not run", id));
}

void PvpPadBase::SetFieldTexts(const char* group,
                               std::initializer_list<std::pair<const char*, engine::Ref<UILabel>>> labels) {
    CORV_HOTFIX_HOOK(void, "__PvpPadBase__SetFieldTexts_String_List_Void__Delegate", nullptr, group, labels);
    // Each pair joins a text key with its label, all from one text group, so a page can list its
    // captions in a single call.
    for (const auto& [key, lab] : labels) SetLabel(lab, Text(group, key));
}

}  // namespace pvppanel
