/*
 * Fills the ranking window of one PvP mode at a time: season targets, merit rewards, the ranking
 * and a pop-up with a war band's members. Show stores the mode and runs UpdateData, whose steps
 * read it. The lists share one path: gather the data, Grow the row pool from a template, call
 * SetInfo on the rows, then Finish to hide the surplus and lay out the grid. A tap on a war band
 * row requests its members, and OpenWarBanInfo shows those passed to it.
 */
#include "features/pvp/panel/PvpRankPanel.h"

#include <cstdlib>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_rank_reward.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "hotfix/Hook.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "session/LoginSession.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// The row pools, _tempTargetList and _curType are not listed, since the code fills them while the
// panel runs.
CORV_TYPE(PvpRankPanel, engine::Behaviour, Field("Title", &PvpRankPanel::Title), Field("Togs", &PvpRankPanel::Togs),
          Field("Child", &PvpRankPanel::Child), Field("tempReward", &PvpRankPanel::tempReward),
          Field("RewardGrid", &PvpRankPanel::RewardGrid), Field("RewardDes", &PvpRankPanel::RewardDes),
          Field("RewardRed", &PvpRankPanel::RewardRed), Field("TargetGrid", &PvpRankPanel::TargetGrid),
          Field("TargetTip", &PvpRankPanel::TargetTip), Field("TargetEnd", &PvpRankPanel::TargetEnd),
          Field("tempTarget", &PvpRankPanel::tempTarget), Field("RankTex1", &PvpRankPanel::RankTex1),
          Field("RankTex2", &PvpRankPanel::RankTex2), Field("MyRankLab", &PvpRankPanel::MyRankLab),
          Field("MyRankValue", &PvpRankPanel::MyRankValue), Field("MyRankPoint", &PvpRankPanel::MyRankPoint),
          Field("SeasonNum1", &PvpRankPanel::SeasonNum1), Field("SeasonNum2", &PvpRankPanel::SeasonNum2),
          Field("RankSmallTitle", &PvpRankPanel::RankSmallTitle), Field("RankGrid", &PvpRankPanel::RankGrid),
          Field("RankDes", &PvpRankPanel::RankDes), Field("tempRank", &PvpRankPanel::tempRank),
          Field("DesTip", &PvpRankPanel::DesTip), Field("WarBanInfo", &PvpRankPanel::WarBanInfo),
          Field("WarBanInfoMask", &PvpRankPanel::WarBanInfoMask),
          Field("TempWarBanPlayer", &PvpRankPanel::TempWarBanPlayer),
          Field("WarBanPlayerGrid", &PvpRankPanel::WarBanPlayerGrid),
          Field("WarBanInfoTitle", &PvpRankPanel::WarBanInfoTitle), Field("CloseBtn", &PvpRankPanel::CloseBtn));

namespace {

// Indexed by mode minus 1, so mode 1 reads the reward ids under key 59 and mode 3 those under key
// 61.
constexpr int32_t kMeritRewardKey[3] = {59, 60, 61};
constexpr int32_t kBattlesKey = 62;

// Callers pass an index that starts at 1, so the first row gets the odd sprite.
const char* Stripe(int index, const char* odd, const char* even) { return index % 2 == 1 ? odd : even; }

// Grows a row pool from its template under the grid until it has n rows; rows are never destroyed.
template <class Pool>
void Grow(Pool& pool, const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid, size_t n,
          bool nameByIndex) {
    // A pool that is already long enough is left alone. When the template or grid is missing the
    // pool stays shorter than n, which is why the callers bound their fill loops by both the data
    // size and the pool size.
    while (pool.size() < n) {
        if (!temp || !grid) {
            engine::LogError("PvP rank panel: a row template or its grid is missing; rows cut");
            return;
        }
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp);
        // The name is the row's position in the pool, taken before the row is added, so the first
        // one is "0". SortFunc turns it back into a pool index.
        if (nameByIndex) go->SetName(std::to_string(pool.size()));
        pool.emplace_back(go);
    }
}

// Row i is shown while below n; then the grid lays out and its scroll view returns to the start.
template <class Pool>
void Finish(Pool& pool, const Ref<UIGrid>& grid, size_t n) {
    // Rows left over from a longer list are hidden, not removed: a pool of 10 with 7 entries hides
    // rows 7 to 9.
    for (size_t i = 0; i < pool.size(); ++i) SetVisible(pool[i].Go, i < n);
    if (!grid) return;
    // The layout has to follow the fill, because the reward grid's custom sort reads the State and
    // Index that SetInfo has just set.
    grid->Reposition();
    if (Ref<engine::Transform> up = grid->transform()->parent())
        if (Ref<UIScrollView> sv = up->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
}

}  // namespace

// ---- rows ----

PvpRankPanel::TempReward::TempReward(Ref<engine::GameObject> go) : Go(go) {
    // A null object is tolerated here and in the FindChild calls, which then leave the parts null;
    // the setters skip null parts.
    Bg = go ? go->GetComponent<UISprite>() : Ref<UISprite>();
    Title = FindChildOf<UILabel>(go, "title");
    Value = FindChildOf<UILabel>(go, "value");
    Grid = FindChildOf<UIGrid>(go, "grid");
    tempBagitem = FindChild(go, "item");
    Yilingqu = FindChild(go, "yilingqu");
    Weidacheng = FindChild(go, "weidacheng");
    Funbtn = FindChild(go, "funbtn");
    if (Funbtn) {
        SetLabel(Funbtn->GetComponentInChildren<UILabel>(true), Text("common", "receive"));
        // The row is the pool's and lives as long as the panel; the click reads its current id.
        UIEventListener::Get(Funbtn)->onClick = [this](Ref<engine::GameObject>) { OnClickFunBtn(); };
    }
}

// Fills one merit reward row and works out its State, the main sort key: 2 can be received, 1 is
// not reached yet, 0 is already received.
void PvpRankPanel::TempReward::SetInfo(int rwdid, int index, PvpType type) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_TempReward__SetInfo_Int32_Int32_PvpType_Void__Delegate", this, rwdid, index, type);
    Index = index;
    _type = type;
    _rewardid = rwdid;
    // Keeps the object's name equal to the row's pool position, as the index starts at 1 and the
    // pool at 0.
    if (Go) Go->SetName(std::to_string(index - 1));
    SetLabel(Title, Text("pvp_rank", "rewardtitle" + std::to_string(int(type))));
    const T_base_common_reward* r = CommonReward(rwdid);
    if (!r) {
        engine::LogError(fmt::format("PvP merit reward {} has no reward row", rwdid));
        // Without a config row the entry ranks with the unreached ones, so the sort still has a
        // valid State to compare.
        State = 1;
        return;
    }
    SetLabel(Value, std::to_string(r->REQUIREMENT));
    if (Bg) Bg->SetSpriteName(Stripe(index, "信息条-浅", "信息条-深"));
    UtilityTools::AddRewardToGrid(tempBagitem, r->REWARD, Grid, true, true, "", false);
    const int32_t a = Progress(type);
    const bool received = PvpData::Instance().HaveReceiveGongxunReward(rwdid);
    const bool reached = a >= r->REQUIREMENT;
    // Exactly one of the three marks is on. For a requirement of 100, progress 80 shows
    // Weidacheng, progress 120 shows Funbtn, and once received it shows Yilingqu. Being short of
    // the requirement outweighs a received mark, both here and in State.
    SetVisible(Weidacheng, !reached);
    SetVisible(Yilingqu, received && reached);
    SetVisible(Funbtn, !received && reached);
    State = !reached ? 1 : received ? 0 : 2;
}

void PvpRankPanel::TempReward::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_TempReward__OnClickFunBtn_Void__Delegate", this);
    // Sends the id and type of the latest SetInfo. The row does not change here; its marks are
    // worked out again at the next fill.
    CservicesDailyActivity::SendReceiveGongxunReward(_rewardid, int(_type));
}

PvpRankPanel::TempTarget::TempTarget(Ref<engine::GameObject> go) : Go(go) {
    Title = FindChildOf<UILabel>(go, "title");
    Bg = go ? go->GetComponent<UISprite>() : Ref<UISprite>();
    TitleBg = FindChildOf<UISprite>(go, "titlebg");
    Rank = FindChildOf<UISprite>(go, "rank");
    Grid = FindChildOf<UIGrid>(go, "grid");
    tempBagitem = FindChild(go, "item");
    ScrollView = FindChildOf<UIScrollView>(go, "ScrollView");
}

// Fills one season target row. The index picks the rank sprite and the stripe, while the title
// comes from the rank bounds in the config row.
void PvpRankPanel::TempTarget::SetInfo(const T_base_rank_reward& data, int index, int type) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_TempTarget__SetInfo_T_base_rank_reward_Int32_Int32_Void__Delegate", this, &data, index, type);
    _type = type;
    if (Rank) {
        // The first three rows have sprites of their own and all later ones share "4".
        Rank->SetSpriteName(index <= 3 ? std::to_string(index) : "4");
        // The sprites can differ in size, so the widget is fitted to the one just chosen.
        Rank->MakePixelPerfect();
    }
    if (Bg) Bg->SetSpriteName(Stripe(index, "信息条-浅", "信息条-深"));
    std::string title;
    // Three title forms: a bound below 1 means the row stands for a stage and shows its name;
    // equal bounds such as 1 and 1 show the prefix and "1"; bounds 4 and 10 show the prefix and
    // "4-10".
    if (data.RANK_MIN < 1 || data.RANK_MAX < 1)
        title = Text("PvpStage", std::to_string(data.STAGE));
    else if (data.RANK_MIN == data.RANK_MAX)
        title = Text("pvp_rank", "crossrank" + std::to_string(type)) + std::to_string(data.RANK_MIN);
    else
        title = Text("pvp_rank", "crossrank" + std::to_string(type)) + std::to_string(data.RANK_MIN) + "-" +
                std::to_string(data.RANK_MAX);
    SetLabel(Title, title);
    if (Title) UIUtility::ChangeFontStyle(*Title, data.FONT_COLOR);
    if (TitleBg) TitleBg->SetSpriteName(data.TITLE_BG);
    if (const T_base_common_reward* r = CommonReward(data.REWARD))
        UtilityTools::AddRewardToGrid(tempBagitem, r->REWARD, Grid, true, true, "", false);
    else
        engine::LogError(fmt::format("PvP season target {}: reward {} has no row", data.ID, data.REWARD));
    // Rows are reused, so a reward strip scrolled earlier has to return to its start for the new
    // content.
    if (ScrollView) ScrollView->ResetPosition();
}

PvpRankPanel::TempRank::TempRank(Ref<engine::GameObject> go) : Go(go) {
    Bg = go ? go->GetComponent<UISprite>() : Ref<UISprite>();
    Rank = FindChildOf<UISprite>(go, "rank");
    RankIndex = FindChildOf<UILabel>(go, "rankindex");
    // The texts are addressed by their order under "des", so reordering those children in the
    // layout would swap the columns.
    if (Ref<engine::GameObject> des = FindChild(go, "des")) Des = des->GetComponentsInChildren<UILabel>(true);
    if (Des.size() < 5) engine::LogError("PvP rank panel: a ranking row has fewer than five texts");
}

// The rank decides between sprite and number, while the index only sets the stripe. Rank 3 shows a
// sprite and rank 4 the number; the other element is hidden because a reused row may still show
// it.
void PvpRankPanel::TempRank::ShowRank(int rank, int index) {
    if (Bg) Bg->SetSpriteName(Stripe(index, "底条浅（细）", "底条深（细）"));
    const bool top = rank < 4;
    SetVisible(Rank, top);
    SetVisible(RankIndex, !top);
    if (top && Rank) {
        Rank->SetSpriteName(std::to_string(rank));
        Rank->MakePixelPerfect();
    }
    if (!top) SetLabel(RankIndex, std::to_string(rank));
}

// Writes one column, with the colour prefix in front of the text. The same pooled rows serve war
// bands and single players, whose columns lie at different x, so with move on the label is placed
// again on each fill. A column the row does not have is skipped.
void PvpRankPanel::TempRank::SetDes(size_t i, float x, const char* colour, const std::string& text, bool move) {
    if (i >= Des.size() || !Des[i]) return;
    if (move) Des[i]->transform()->SetLocalPosition({x, 0, 0});
    Des[i]->SetText(colour + text);
}

void PvpRankPanel::TempRank::SetInfo(const Com::Message::WarBandRankMsg& data, int index) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_TempRank__SetInfo_WarBandRankMsg_Int32_Void__Delegate", this, &data, index);
    _type = 2;
    _warBandId = data.warbandid();
    ShowRank(data.rank(), index);
    // The stage is derived from the band's total points and may be missing, in which case the last
    // column stays empty.
    const T_base_rank_show* stage = PvpData::Instance().GetStageData(2, data.totalpoint());
    SetDes(0, -198, kFontC2, data.name());
    SetDes(1, -68, kFontC2, data.playername());
    SetDes(2, 66, kFontC2, std::to_string(data.totalcombat()));
    SetDes(3, 204, kFontC8, std::to_string(data.totalpoint()));
    SetDes(4, 308, kFontC2, stage ? Text("PvpStage", std::to_string(stage->ID)) : std::string());
    if (Bg) {
        // The handler holds the band id by value and is assigned, not appended, so refilling the
        // row replaces the old target.
        const int32_t band = _warBandId;
        UIEventListener::Get(Bg->gameObject())->onClick = [band](Ref<engine::GameObject>) {
            CServicesTeam::SendGetWarBanRankPlayer(band);
        };
    }
}

void PvpRankPanel::TempRank::SetInfo(const Com::Message::RankMsg& data, int index, PvpType type) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_TempRank__SetInfo_RankMsg_Int32_PvpType_Void__Delegate", this, &data, index, type);
    _type = int(type);
    _warBandId = 0;
    const auto& base = data.basemsg();
    ShowRank(base.rank(), index);
    // The player id divided by CrossNum gives the server number. An id below CrossNum gives 0,
    // which is read as the player's own server.
    const int32_t server = base.playerid() / PvpData::CrossNum;
    SetDes(0, -190, kFontC2, base.playername());
    SetDes(1, -42, kFontC2, Text("common", "carrer" + std::to_string(base.career())));
    SetDes(2, 112, kFontC2, LoginSession::GetServerName(server == 0 ? LoginSession::sid : server));
    SetDes(3, 280, kFontC8, std::to_string(data.value()));
    // A row that last showed a war band still has its stage text here, so it is cleared.
    if (Des.size() > 4 && Des[4]) Des[4]->SetText("");
    // A reused war band row no longer asks for members.
    if (Bg) UIEventListener::Get(Bg->gameObject())->onClick = [](Ref<engine::GameObject>) {};
}

PvpRankPanel::WarBanPlayer::WarBanPlayer(Ref<engine::GameObject> go) : Go(go) {
    Head = FindChildOf<HeadControl>(go, "Head");
    Name = FindChildOf<UILabel>(go, "Name");
    Lvl = FindChildOf<UILabel>(go, "Lvl");
    Fight = FindChildOf<UILabel>(go, "Fight");
    VipNum1 = FindChildOf<UISprite>(go, "VipNum1");
    VipNum2 = FindChildOf<UISprite>(go, "VipNum2");
}

void PvpRankPanel::WarBanPlayer::SetInfo(const Com::Message::WarBandPlayerMsg& data) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_WarBanPlayer__SetInfo_WarBandPlayerMsg_Void__Delegate", this, &data);
    if (Head)
        Head->SetIcon(&data);
    SetLabel(Name, data.playername());
    SetLabel(Lvl, "Lv." + std::to_string(data.level()));
    // The combat value is inserted into the language text, which therefore has to hold the
    // placeholder.
    SetLabel(Fight, common::StringFormat::Format(Text("pvp_1v1", "fight"), data.warbandplayercombat()));
    SetVip(data.viplevel());
}

void PvpRankPanel::WarBanPlayer::SetVip(int vip) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel_WarBanPlayer__SetVip_Int32_Void__Delegate", this, vip);
    // Two digits need both sprites: 12 gives "v1" and "v2", and 10 gives "v1" and "v0". A single
    // digit such as 7 uses the first sprite alone and hides the second, which an earlier member
    // may have left on.
    if (vip >= 10) {
        if (VipNum1) VipNum1->SetSpriteName("v" + std::to_string(vip / 10));
        SetVisible(VipNum2, true);
        if (VipNum2) VipNum2->SetSpriteName("v" + std::to_string(vip % 10));
    } else {
        SetVisible(VipNum2, false);
        if (VipNum1) VipNum1->SetSpriteName("v" + std::to_string(vip));
    }
}

// ---- the panel ----

void PvpRankPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__Awake_Void__Delegate", this);
    Ref<PvpRankPanel> self(this);
    for (const Ref<UIToggle>& tog : Togs)
        if (tog)
            EventDelegate::Add(tog->onChange, EventDelegate(
                                                  [self] {
                                                      if (self) self->OnChangeToggle();
                                                  },
                                                  this));
    if (RewardGrid) {
        // The grid has to be set to custom sorting for the comparison function below to be used.
        RewardGrid->sorting = UIGrid::Sorting::Custom;
        RewardGrid->onCustomSort = [self](engine::Transform* a, engine::Transform* b) {
            return self ? self->SortFunc(a, b) : 0;
        };
    }
    // The templates only serve as models for Grow, so they are hidden themselves. Finish switches
    // the copies on.
    for (const Ref<engine::GameObject>& temp : {tempReward, tempTarget, tempRank, TempWarBanPlayer})
        if (temp) temp->SetActive(false);
    if (WarBanInfoMask)
        UIEventListener::Get(WarBanInfoMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self) SetVisible(self->WarBanInfo, false);
        };
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->Show(false, self->_curType);
        };
}

void PvpRankPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__OnEnable_Void__Delegate", this);
    // The model effect is turned off while this panel is enabled, and OnDisable turns it on again.
    // The two posts have to stay a pair, or the effect remains in the wrong state after closing.
    PostUi(PadPvpEvents::ShowPvpModelEffect, false);
}

void PvpRankPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__OnDisable_Void__Delegate", this);
    PostUi(PadPvpEvents::ShowPvpModelEffect, true);
}

void PvpRankPanel::Show(bool isshow, PvpType curtype) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__Show_Boolean_PvpType_Void__Delegate", this, isshow, curtype);
    gameObject()->SetActive(isshow);
    // Hiding ignores the given type, so _curType keeps the mode last shown.
    if (!isshow) return;
    // The mode is stored before UpdateData because every step there reads it.
    _curType = curtype;
    UpdateData();
}

void PvpRankPanel::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__UpdateData_Void__Delegate", this);
    InitData();
    InitTarget();
    InitReward();
    InitRank();
}

void PvpRankPanel::InitData() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__InitData_Void__Delegate", this);
    const std::string mode = std::to_string(int(_curType));
    SetLabel(Title, Text("pvp_rank", "title" + mode));
    SetLabel(WarBanInfoTitle, Text("pvp_rank", "WarBanInfoTitle"));
    for (size_t i = 0; i < Togs.size(); ++i)
        if (Togs[i])
            SetLabel(Togs[i]->gameObject()->GetComponentInChildren<UILabel>(true),
                     Text("pvp_rank", "tog" + mode + "_" + std::to_string(i)));
}

void PvpRankPanel::OnChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__OnChangeToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A change also reaches the toggle that is being switched off, and one of another group could
    // arrive too. Only the toggle now on in this panel's group may choose the page.
    if (!tog || !tog->value() || tog->group != kTogGroup) return;
    // The toggle's object name is the index of the page to show, so "1" shows Child[1] and hides
    // the others. A name that is no number reads as 0.
    const size_t n = size_t(std::atoi(tog->gameObject()->name().c_str()));
    for (size_t i = 0; i < Child.size(); ++i) SetVisible(Child[i], i == n);
}

int PvpRankPanel::RequiredBattles(int mode) {
    CORV_HOTFIX_HOOK(int, "__PvpRankPanel__RequiredBattles_Int32_Int32__Delegate", nullptr, mode);
    const std::vector<std::string> e =
        config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kBattlesKey), ',');
    // The setting is a comma list with one entry per mode. If it were "5,8", mode 2 would need 8
    // battles and mode 3 would fall back to kDefaultBattles.
    return mode >= 1 && int(e.size()) >= mode ? ExtensionMethods::ToInt(e[size_t(mode - 1)]) : kDefaultBattles;
}

// Gives the value that reward requirements are measured against: merit for 1v1, or 0 without a
// role record, and the mode's points for the other two.
int32_t PvpRankPanel::Progress(PvpType type) {
    CORV_HOTFIX_HOOK(int32_t, "__PvpRankPanel__Progress_Object_Int32__Delegate", nullptr, type);
    const PvpData& pvp = PvpData::Instance();
    switch (type) {
        case PvpType::PVP_1V1:
            return Role() ? Role()->Merit : 0;
        case PvpType::PVP_3V3:
            return pvp.GetPvp3v3SelfPoint();
        case PvpType::PVP_3V3_Trans:
            return pvp.GetPvpPoint(3);
    }
    return 0;
}

void PvpRankPanel::InitTarget() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__InitTarget_Void__Delegate", this);
    const int mode = int(_curType);
    // The list holds pointers to rows of the config table and is rebuilt at each call, in table
    // order. That order also decides which rows get the first three rank sprites.
    _tempTargetList.clear();
    if (const auto* table = LoadConfigManager::RankRewardContainer)
        for (const T_base_rank_reward& row : table->list)
            if (row.TYPE == mode) _tempTargetList.push_back(&row);
    Grow(_targetList, tempTarget, TargetGrid, _tempTargetList.size(), false);
    for (size_t i = 0; i < _tempTargetList.size() && i < _targetList.size(); ++i)
        _targetList[i].SetInfo(*_tempTargetList[i], int(i) + 1, mode);
    Finish(_targetList, TargetGrid, _tempTargetList.size());
    const PvpData& pvp = PvpData::Instance();
    SetLabel(TargetTip,
             common::StringFormat::Format(Text("pvp_rank", "targettip"), pvp.GetPvpTotalEnter(mode), RequiredBattles(mode)));
    // The season end is multiplied by 1000 because the conversion takes milliseconds. The result
    // is local time, so players in different time zones read different hours.
    const common::DateTime end = common::DateTime::LocalFromUtcMillis(pvp.GetSeasonEndTime(mode) * 1000);
    SetLabel(TargetEnd, common::StringFormat::Format(Text("pvp_rank", "targetend"), end.Month(), end.Day(), end.Hour()));
}

void PvpRankPanel::InitReward() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__InitReward_Void__Delegate", this);
    const int mode = int(_curType);
    std::string ids;
    // A mode outside 1 to 3 has no key. The ids then stay empty, and Finish hides all reward rows
    // left from another mode.
    if (mode >= 1 && mode <= 3) ids = config::GeneralValues::GetCommonConstantExt(kMeritRewardKey[mode - 1]);
    static constexpr const char* kDesKey[3] = {"mymerit", "mypoint2", "mypoint3"};
    if (mode >= 1 && mode <= 3)
        SetLabel(RewardDes, common::StringFormat::Format(Text("pvp_rank", kDesKey[mode - 1]), Progress(_curType)));
    std::vector<std::string> list = config::SplitKeep(ids, ',');
    // An empty setting must give no rows, whatever pieces the split returns for it.
    if (ids.empty()) list.clear();
    Grow(_rewardList, tempReward, RewardGrid, list.size(), true);
    for (size_t i = 0; i < list.size() && i < _rewardList.size(); ++i)
        _rewardList[i].SetInfo(ExtensionMethods::ToInt(list[i]), int(i) + 1, _curType);
    Finish(_rewardList, RewardGrid, list.size());
}

// Orders receivable rewards first, then unreached ones, then received ones, and equal states by
// their place in the setting. A missing transform or a name outside the pool compares as equal
// instead of being used as an index.
int PvpRankPanel::SortFunc(engine::Transform* t1, engine::Transform* t2) const {
    CORV_HOTFIX_HOOK(int, "__PvpRankPanel__SortFunc_Object_Object_Int32__Delegate", this, t1, t2);
    if (!t1 || !t2) return 0;
    const int p1 = std::atoi(t1->gameObject()->name().c_str());
    const int p2 = std::atoi(t2->gameObject()->name().c_str());
    const int n = int(_rewardList.size());
    if (p1 < 0 || p2 < 0 || p1 >= n || p2 >= n) return 0;
    const TempReward& a = _rewardList[size_t(p1)];
    const TempReward& b = _rewardList[size_t(p2)];
    auto cmp = [](int x, int y) { return x < y ? -1 : x > y ? 1 : 0; };
    // The states are compared in swapped order to put the higher one first: for states 2 and 1,
    // cmp(1, 2) gives -1 and the first row leads.
    return a.State != b.State ? cmp(b.State, a.State) : cmp(a.Index, b.Index);
}

void PvpRankPanel::InitRank() {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__InitRank_Void__Delegate", this);
    const int mode = int(_curType);
    const std::string m = std::to_string(mode);
    const bool one = _curType == PvpType::PVP_1V1;
    SetVisible(RankTex1, one);
    SetVisible(RankTex2, !one);
    SetVisible(DesTip, !one);
    SetLabel(RankDes, one ? common::StringFormat::Format(Text("pvp_rank", "mymerit"), Role() ? Role()->Merit : 0)
                          : Text("pvp_rank", "RankDes" + m));
    SetLabel(MyRankLab, Text("pvp_rank", "myrank" + m));
    const PvpData& pvp = PvpData::Instance();
    const Com::Message::RankMsg* own = pvp.GetSelfPvpData(mode);
    // An absent own record, or one without its base message, counts as rank 0, which is below the
    // shown range and gives the "norank" text.
    const int rank = own && own->has_basemsg() ? own->basemsg().rank() : 0;
    SetLabel(MyRankValue, rank >= 1 && rank <= kTopRankShown ? std::to_string(rank) : Text("pvp_rank", "norank"));
    SetLabel(MyRankPoint,
             common::StringFormat::Format(Text("pvp_rank", "myrankpoint" + m), own ? own->value() : 0));
    SetLabel(RankSmallTitle, Text("pvp_rank", "smalltitle" + m));
    SetSeason(pvp.GetCurPvpSeason(mode));
    // The 3v3 mode ranks war bands and the other modes rank single players. Both fill the same
    // _rankList, and the SetInfo overload resets what the other kind of row may have left.
    if (_curType == PvpType::PVP_3V3) {
        const auto* list = pvp.GetPvpWarBanRankData(2);
        if (!list) return;
        Grow(_rankList, tempRank, RankGrid, list->size(), false);
        for (size_t i = 0; i < list->size() && i < _rankList.size(); ++i) _rankList[i].SetInfo((*list)[i], int(i) + 1);
        Finish(_rankList, RankGrid, list->size());
    } else {
        const auto* list = pvp.GetPvpRankData(mode);
        if (!list) return;
        Grow(_rankList, tempRank, RankGrid, list->size(), false);
        for (size_t i = 0; i < list->size() && i < _rankList.size(); ++i)
            _rankList[i].SetInfo((*list)[i], int(i) + 1, _curType);
        Finish(_rankList, RankGrid, list->size());
    }
}

void PvpRankPanel::SetSeason(int season) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__SetSeason_Int32_Void__Delegate", this, season);
    // Two digits sit side by side, so the first sprite moves left to -12; a single digit is
    // centred at 0. Season 12 shows "1" and "2", and season 7 shows only "7". Only the last two
    // digits are used, so 123 would show "2" and "3".
    if (season >= 10) {
        if (SeasonNum1) {
            SeasonNum1->transform()->SetLocalPosition({-12, -8, 0});
            SeasonNum1->SetSpriteName(std::to_string(season / 10 % 10));
        }
        SetVisible(SeasonNum2, true);
        if (SeasonNum2) SeasonNum2->SetSpriteName(std::to_string(season % 10));
    } else {
        if (SeasonNum1) {
            SeasonNum1->transform()->SetLocalPosition({0, -8, 0});
            SeasonNum1->SetSpriteName(std::to_string(season));
        }
        SetVisible(SeasonNum2, false);
    }
}

void PvpRankPanel::OpenWarBanInfo(const std::vector<Com::Message::WarBandPlayerMsg>& data) {
    CORV_HOTFIX_HOOK(void, "__PvpRankPanel__OpenWarBanInfo_List_Void__Delegate", this, &data);
    // The member data answers an earlier request, and by then the panel may be closed or another
    // tab chosen. The pop-up therefore opens only while the panel is visible and its first page is
    // active.
    if (!gameObject()->activeInHierarchy() || Child.empty() || !Child[0] || !Child[0]->activeSelf()) return;
    SetVisible(WarBanInfo, true);
    Grow(_warbanPlayers, TempWarBanPlayer, WarBanPlayerGrid, data.size(), false);
    for (size_t i = 0; i < data.size() && i < _warbanPlayers.size(); ++i) _warbanPlayers[i].SetInfo(data[i]);
    Finish(_warbanPlayers, WarBanPlayerGrid, data.size());
}
