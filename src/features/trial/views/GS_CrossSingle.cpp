/*
 * Drives the guide page for one floor of the single match. Show stores the floor and redraws
 * everything from the config rows of that floor, the next one and the last one; UpdatePoint then
 * compares incoming points with the requirement and asks for the next floor once. Player and
 * ranking lists come from PvpData and fill pooled rows that are switched on or off. Update runs
 * the clock, the end notice and the timer that closes the reward tip. Floor, _isTransfer and
 * _tipTime are the state these methods share, so Floor must be set before any redraw.
 */
#include "features/trial/views/GS_CrossSingle.h"

#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_cross_single.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/PvpData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/cross.pb.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolCountDown.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(GS_CrossSingle, GS_CrossPage, Field("TipMask", &GS_CrossSingle::TipMask), Field("RankMask", &GS_CrossSingle::RankMask),
          Field("RankBtn", &GS_CrossSingle::RankBtn), Field("ShopBtn", &GS_CrossSingle::ShopBtn),
          Field("FloorTipLab", &GS_CrossSingle::FloorTipLab), Field("RwdGrid", &GS_CrossSingle::RwdGrid),
          Field("tempBagitem", &GS_CrossSingle::tempBagitem), Field("Condi", &GS_CrossSingle::Condi), Field("Rwd", &GS_CrossSingle::Rwd),
          Field("MaxTip", &GS_CrossSingle::MaxTip), Field("tempRank", &GS_CrossSingle::tempRank),
          Field("RankGrid", &GS_CrossSingle::RankGrid), Field("PlayerGrid", &GS_CrossSingle::PlayerGrid),
          Field("tempPlayer", &GS_CrossSingle::tempPlayer), Field("TipTitle", &GS_CrossSingle::TipTitle),
          Field("TipPanel", &GS_CrossSingle::TipPanel), Field("TipGrid", &GS_CrossSingle::TipGrid),
          Field("NextFloorRwdLab", &GS_CrossSingle::NextFloorRwdLab), Field("FloorTipLab3", &GS_CrossSingle::FloorTipLab3),
          Field("RankBtnLab", &GS_CrossSingle::RankBtnLab), Field("ShopBtnLab", &GS_CrossSingle::ShopBtnLab),
          Field("RankTitleLab", &GS_CrossSingle::RankTitleLab), Field("RankTipLab", &GS_CrossSingle::RankTipLab),
          Field("LeaveBtnLab", &GS_CrossSingle::LeaveBtnLab), Method("OnClickTipBtn", &GS_CrossSingle::OnClickTipBtn),
          Method("OnClickRankBtn", &GS_CrossSingle::OnClickRankBtn), Method("OnClickShopBtn", &GS_CrossSingle::OnClickShopBtn));

namespace {

// The main screen's auto-play, the NPC dialog's show request and its first function.
constexpr uint16_t kShowPadNpc = 39008, kOpenNPCFunOne = 39286;
constexpr auto kSingleAutoGame = MainGuiEvents::AutoGame;

std::string Single(const std::string& key) { return common::GameTexts::Language("crosssingle", key); }

// Finds a component on a named child. A missing object, child or component gives an empty Ref
// instead of a failure, so the row constructors can run on an incomplete template.
template <class T>
Ref<T> ChildOf(const Ref<engine::GameObject>& go, const char* name) {
    if (!go) return {};
    Ref<engine::Transform> t = go->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : Ref<T>();
}

// The reward table is keyed by text, which is why callers holding a numeric ENTER_REWARD convert
// it first. Null means that the table or the row is absent.
const T_base_common_reward* Reward(const std::string& id) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(id) : nullptr;
}

Ref<engine::GameObject> CellTemplate(const Ref<GuiBagItem>& item) { return item ? item->gameObject() : Ref<engine::GameObject>(); }

// The mask only catches the click; what closes is its parent. The parent is looked up once, at
// wiring time, and kept by the handler, so moving the mask to another parent later would not
// change which panel closes.
void HideParentOnClick(const Ref<engine::GameObject>& mask) {
    if (!mask || !mask->transform()->parent()) return;
    Ref<engine::GameObject> panel = mask->transform()->parent()->gameObject();
    UIEventListener::Get(mask)->onClick = [panel](Ref<engine::GameObject>) {
        if (panel) panel->SetActive(false);
    };
}

// The opening counterpart of HideParentOnClick: it switches the same parent object, so a mask must
// stay a direct child of its panel.
void ShowParent(const Ref<engine::GameObject>& mask, bool on) {
    if (mask && mask->transform()->parent()) mask->transform()->parent()->gameObject()->SetActive(on);
}

}  // namespace

GS_CrossSingle::TempRank::TempRank(Ref<engine::GameObject> go)
    : Go(go), Rank(ChildOf<UILabel>(go, "rank")), Des(ChildOf<UILabel>(go, "des")), Grid(ChildOf<UIGrid>(go, "grid")),
      Item(ChildOf<GuiBagItem>(go, "item")) {}

void GS_CrossSingle::TempRank::SetInfo(const std::string& rwd) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle_TempRank__SetInfo_String_Void__Delegate", this, rwd);
    // An entry is "rank,reward id": "3,1203" sets RankIndex to 3 and puts the rewards of row
    // "1203" into the grid.
    const std::vector<std::string> parts = config::SplitKeep(rwd, ',');
    if (parts.size() >= 2) {
        RankIndex = ExtensionMethods::ToInt(parts[0]);
        if (const T_base_common_reward* row = Reward(parts[1]))
            UtilityTools::AddRewardToGrid(CellTemplate(Item), row->REWARD, Grid, true, false, "", false);
    }
    const auto& ranks = PvpData::Instance().GetCrossSingleRankList();
    // Ranks count from 1 and the list from 0, so rank 3 reads ranks[2], and with only two players
    // listed it gets the "norank" text. The test for less than 1 keeps a rank of 0 from reaching
    // index -1.
    if (RankIndex < 1 || size_t(RankIndex) > ranks.size()) {
        trialviews::SetText(Des, Single("norank"));
    } else {
        const Com::Message::CrossSinglePlayerInfoMsg& p = ranks[size_t(RankIndex - 1)];
        trialviews::SetText(Des, common::StringFormat::Format(Single("haverank"), p.name(), ServerNameOf(p.playerid())));
    }
    trialviews::SetText(Rank, common::StringFormat::Format(Single("rankindex"), RankIndex));
}

GS_CrossSingle::TempPlayer::TempPlayer(Ref<engine::GameObject> go)
    : Go(go), Name(ChildOf<UILabel>(go, "name")), Server(ChildOf<UILabel>(go, "server")) {}

void GS_CrossSingle::TempPlayer::SetInfo(const Com::Message::CrossSinglePlayerInfoMsg& data) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle_TempPlayer__SetInfo_CrossSinglePlayerInfoMsg_Void__Delegate", this, &data);
    trialviews::SetText(Name, std::string(UIConst::Font_C14) + "LV." + std::to_string(data.level()) + " " + data.name());
    trialviews::SetText(Server, ServerNameOf(data.playerid()));
}

std::string GS_CrossSingle::ServerNameOf(int64_t playerId) {
    CORV_HOTFIX_HOOK(std::string, "__GS_CrossSingle__ServerNameOf_Int64_String__Delegate", nullptr, playerId);
    // A cross-server player id carries its home server in the quotient by CrossNum; the remainder
    // plays no part in the lookup.
    return LoginSession::GetServerName(int32_t(playerId / PvpData::CrossNum));
}

const T_base_cross_single* GS_CrossSingle::FloorRow(int32_t floor) {
    CORV_HOTFIX_HOOK(const T_base_cross_single*, "__GS_CrossSingle__FloorRow_Int32_Object__Delegate", nullptr, floor);
    const auto* table = LoadConfigManager::CrossSingleContainer;
    return table ? table->dic.Get(floor) : nullptr;
}

const T_base_cross_single* GS_CrossSingle::TopRow() {
    CORV_HOTFIX_HOOK(const T_base_cross_single*, "__GS_CrossSingle__TopRow_Object__Delegate", nullptr);
    const auto* table = LoadConfigManager::CrossSingleContainer;
    // The last row counts as the top floor, so the table's list has to end with the highest floor.
    // The pointer refers into the config table, which keeps ownership.
    return table && !table->list.empty() ? &table->list.back() : nullptr;
}

void GS_CrossSingle::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__Awake_Void__Delegate", this);
    // The base goes first because it sets startTime, which the end-of-day calculation subtracts.
    // The two row templates are then hidden; their clones are shown one by one when the lists are
    // filled.
    GS_CrossPage::Awake();
    trialviews::Show(tempRank, false);
    trialviews::Show(tempPlayer, false);
    InitLanguage();
    HideParentOnClick(TipMask);
    HideParentOnClick(RankMask);
}

void GS_CrossSingle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__InitLanguage_Void__Delegate", this);
    trialviews::SetText(TogLab2, Single("gstog2"));
    trialviews::SetText(NextFloorRwdLab, Single("NextFloorRwdLab"));
    trialviews::SetText(FloorTipLab3, Single("FloorTipLab3"));
    trialviews::SetText(RankBtnLab, Single("RankBtnLab"));
    trialviews::SetText(ShopBtnLab, Single("ShopBtnLab"));
    trialviews::SetText(RankTitleLab, Single("RankTitleLab"));
    trialviews::SetText(RankTipLab, Single("RankTipLab"));
    trialviews::SetText(LeaveBtnLab, Single("LeaveBtnLab"));
}

void GS_CrossSingle::ReadActivity() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__ReadActivity_Void__Delegate", this);
    // Without a row _endTime keeps its last value, initially 0, which TickClock shows as 00:00.
    if (const T_base_daily_activity* act = Activity(kActivity)) _endTime = EndOfToday(act->END_HOUR, act->END_MIN);
}

// Hiding returns early and leaves the floor, the points text and the transfer flag as they were.
// Showing clears _isTransfer first, so that the new floor can ask for its own transfer, and sets
// Floor before UpdateData and ShowTipPanel, which both read it.
void GS_CrossSingle::Show(bool isshow, int32_t floor) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__Show_Boolean_Int32_Void__Delegate", this, isshow, floor);
    if (!isshow) {
        gameObject()->SetActive(false);
        return;
    }
    _isTransfer = false;
    Floor = floor;
    gameObject()->SetActive(true);
    UpdateData();
    ShowTipPanel(true);
    // Posted on each show, as UpdatePoint stops the main player's AI when a floor's requirement is
    // reached.
    PostUi(kSingleAutoGame);
}

void GS_CrossSingle::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__UpdateData_Void__Delegate", this);
    trialviews::SetText(TogLab1, common::StringFormat::Format(Single("gstog1"), Floor));
    const T_base_cross_single* top = TopRow();
    // Both outcomes are written out in full below, position and visibility alike, because the same
    // page is reused from floor to floor and must undo the top floor's layout.
    const bool isTop = top && top->FLOOR == Floor;
    trialviews::SetText(FloorTipLab, Single(isTop ? "FloorTipLab2" : "FloorTipLab1"));
    if (RankBtn) RankBtn->transform()->SetLocalPosition(isTop ? engine::Vector3{64, -28, 0} : engine::Vector3{0, -36, 0});
    trialviews::Show(ShopBtn, isTop);
    // The reward on display belongs to the floor above. If the rows end at 9, floor 8 shows the
    // entry reward of 9, while floor 9 finds no row 10 and shows the "MaxTip" text instead.
    if (const T_base_cross_single* next = FloorRow(Floor + 1)) {
        trialviews::Show(Rwd, true);
        trialviews::SetText(MaxTip, "");
        if (const T_base_common_reward* rwd = Reward(std::to_string(next->ENTER_REWARD)))
            UtilityTools::AddRewardToGrid(CellTemplate(tempBagitem), rwd->REWARD, RwdGrid, true, false, "", false);
    } else {
        trialviews::Show(Rwd, false);
        trialviews::SetText(MaxTip, Single("MaxTip"));
    }
    // Draws the condition line with zero points; later UpdatePoint calls replace it.
    UpdatePoint(0);
}

void GS_CrossSingle::ShowTipPanel(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__ShowTipPanel_Boolean_Void__Delegate", this, isshow);
    if (!isshow) {
        // Closing is left to Update: this tiny remainder runs out there and the panel is hidden in
        // the same step.
        _tipTime = 0.001f;
        return;
    }
    const T_base_cross_single* row = FloorRow(Floor);
    const T_base_common_reward* rwd = row ? Reward(std::to_string(row->ENTER_REWARD)) : nullptr;
    // With nothing to show, a tip that is already open keeps its content and its timer.
    if (!rwd || rwd->REWARD.empty()) return;
    UtilityTools::AddRewardToGrid(CellTemplate(tempBagitem), rwd->REWARD, TipGrid, true, false, "", false);
    trialviews::SetText(TipTitle, common::StringFormat::Format(Single("TipTitle"), Floor));
    // The timer has to be set along with showing the panel, since Update hides an active panel
    // whose _tipTime is not above 0.
    _tipTime = kTipSeconds;
    trialviews::Show(TipPanel, true);
}

void GS_CrossSingle::UpdatePoint(int32_t point) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__UpdatePoint_Int32_Void__Delegate", this, point);
    // The requirement comes from the next floor's row, or from the floor's own row when there is
    // no next one.
    int32_t requirement = 0;
    if (const T_base_cross_single* next = FloorRow(Floor + 1))
        requirement = next->REQUIREMENT;
    else if (const T_base_cross_single* own = FloorRow(Floor))
        requirement = own->REQUIREMENT;
    trialviews::SetText(Condi, common::StringFormat::Format(Single("pointcond"), point, requirement));
    // With a requirement of 500, a call with 480 only refreshes the text, while one with 500
    // passes. Further calls stop here because _isTransfer is set, so points that keep arriving
    // during the countdown cannot start another one. Show clears the flag.
    if (point < requirement || _isTransfer) return;
    _isTransfer = true;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolCountDown) {
        // Without the overlay the floor still moves on.
        engine::LogWarning("cross single page: no countdown overlay; asking for the next floor at once");
        CServicesCross::SendCrossSingleNext();
        return;
    }
    // The request is sent from the countdown's callback, which captures nothing and so does not
    // depend on this page still being there.
    tips->ToolCountDown->Show(kTransferSeconds, Single("countdown"), [] { CServicesCross::SendCrossSingleNext(); });
}

// OnClickRankBtn only sends the request; the panel opens here, when the guide calls with the
// ranking.
void GS_CrossSingle::UpdateRank() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__UpdateRank_Void__Delegate", this);
    ShowParent(RankMask, true);
    const T_base_cross_single* top = TopRow();
    // The ranking rewards are kept in the top floor's row as one string: "1,501;2,502" gives two
    // entries, one for each row's SetInfo. Without a top row the list is empty and the pooled rows
    // are all hidden.
    const std::vector<std::string> entries = top ? config::SplitKeep(top->RANK_REWARD, ';') : std::vector<std::string>{};
    GrowPool(_rankList, entries.size(), tempRank, RankGrid ? RankGrid->transform() : Ref<engine::Transform>(),
             [](Ref<engine::GameObject> go) { return TempRank(go); });
    // Runs over the pool rather than the entries: surplus rows get hidden, and if cloning stopped
    // early no missing row is touched.
    for (size_t i = 0; i < _rankList.size(); ++i) {
        TempRank& row = _rankList[i];
        trialviews::Show(row.Go, i < entries.size());
        if (i < entries.size()) row.SetInfo(entries[i]);
    }
    // Laid out last, once the visibility of the rows is settled.
    if (RankGrid) RankGrid->Reposition();
}

void GS_CrossSingle::UpdatePlayerList() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__UpdatePlayerList_Void__Delegate", this);
    const auto& players = PvpData::Instance().GetCrossSinglePlayerList();
    GrowPool(_playerList, players.size(), tempPlayer, PlayerGrid ? PlayerGrid->transform() : Ref<engine::Transform>(),
             [](Ref<engine::GameObject> go) { return TempPlayer(go); });
    // After a call with five players and then one with three, the pool still holds five rows; rows
    // 0 to 2 are refilled and rows 3 and 4 are hidden.
    for (size_t i = 0; i < _playerList.size(); ++i) {
        TempPlayer& row = _playerList[i];
        trialviews::Show(row.Go, i < players.size());
        if (i < players.size()) row.SetInfo(players[i]);
    }
    if (PlayerGrid) PlayerGrid->Reposition();
}

void GS_CrossSingle::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__Update_Void__Delegate", this);
    // Must come first: the notice below relies on the _timeOffset computed here.
    TickClock();
    // The notice covers offsets 1 to 30 inclusive; at 31 it is still hidden, and at 0 it is gone
    // again.
    if (_timeOffset < 1 || _timeOffset > kEndNoticeSeconds)
        ShowHorn(false, "");
    else
        ShowHorn(true, common::StringFormat::Format(Single("activeendtip"), _timeOffset));
    // Unscaled time keeps the tip's duration the same when the game's time scale changes.
    if (_tipTime > 0) _tipTime -= engine::Time().unscaledDeltaTime();
    if (_tipTime <= 0 && TipPanel && TipPanel->activeSelf()) TipPanel->SetActive(false);
}

void GS_CrossSingle::OnClickTipBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__OnClickTipBtn_Void__Delegate", this);
    ShowParent(TipMask, true);
}

void GS_CrossSingle::OnClickRankBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__OnClickRankBtn_Void__Delegate", this);
    CServicesCross::SendCrossSingleGetRank();
}

void GS_CrossSingle::OnClickShopBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__OnClickShopBtn_Void__Delegate", this);
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* npc = npcs ? npcs->dict.Get(kShopNpc) : nullptr;
    // Both lookups come before the AI is touched, so a failed click leaves the player's current
    // action running.
    if (!npc) {
        engine::LogWarning("cross single page: the shop keeper's NPC row is missing");
        return;
    }
    AImgr* ai = AImgr::MajorAI();
    if (!ai) {
        engine::LogWarning("cross single page: no main player to walk to the shop keeper");
        return;
    }
    // The number is copied out so that the arrival callback holds a plain value and no pointer to
    // the config row.
    const int32_t npcId = npc->NPC_ID;
    ai->stop();
    // The walk crosses maps to the keeper's position. The dialog is requested first and its
    // function second, both from the callback handed to the move and not at the click.
    ai->doAct(std::make_unique<AIActCrossMapMove>(0, npc->MAP_ID, npc->POS_X, npc->POS_Y, 0, 0, std::string(), [npcId] {
        PostUi<bool>(kShowPadNpc, true);
        PostUi<int32_t>(kOpenNPCFunOne, npcId);
    }));
}
