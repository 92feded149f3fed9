/*
 * Runs an award page with two tabs: the first lists the score awards beside the player's arena
 * points, the second shows the current and best rank, the award groups by rank, and the award
 * whose range holds the player's rank. ShowPage opens the first tab and a toggle change picks
 * between them; either way the chosen tab is filled again from PvpData. Rows and cells are kept
 * between openings, so a refill mostly changes their content and visibility. Score rows are added
 * when the list outgrows them, and the rank groups are bound by bndObj before SetAwdGroup fills
 * them.
 */
#include "features/pvp/panel/PvpScore.h"

#include <algorithm>
#include <string>

#include "common/DebugTrace.h"
#include "common/GameEvents.h"
#include "config/tables/T_base_arena_pt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpScoreLog.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpScore, PageBase, Field("TitleLab", &PvpScore::TitleLab), Field("Togs", &PvpScore::Togs),
          Field("ScoreObj", &PvpScore::ScoreObj), Field("RankObj", &PvpScore::RankObj),
          Field("CloseBtn", &PvpScore::CloseBtn), Field("GreyBtn", &PvpScore::GreyBtn),
          Field("ScoreLogParent", &PvpScore::ScoreLogParent), Field("HelpLab", &PvpScore::HelpLab),
          Field("SelfScore", &PvpScore::SelfScore), Field("CurRankLab", &PvpScore::CurRankLab),
          Field("CurRankValue", &PvpScore::CurRankValue), Field("HistoryLab", &PvpScore::HistoryLab),
          Field("HistoryValue", &PvpScore::HistoryValue), Field("CanGetAwd", &PvpScore::CanGetAwd),
          Field("RankTip", &PvpScore::RankTip), Field("AwdGroupShowTip", &PvpScore::AwdGroupShowTip),
          Field("SelfRangeGrid", &PvpScore::SelfRangeGrid), Field("SelfRangeBagItems", &PvpScore::SelfRangeBagItems),
          Field("SelfRangeBagItemsNumLab", &PvpScore::SelfRangeBagItemsNumLab),
          Field("LogPrefab", &PvpScore::LogPrefab), Field("AwdGrid", &PvpScore::AwdGrid),
          Field("AwdPrefab", &PvpScore::AwdPrefab),
          engine::Method("LeftTogValueChange", &PvpScore::LeftTogValueChange));

namespace {

// The rewards into cells with their "x" count labels; cells past the rewards hide.
void FillCells(const std::vector<BagItemPtr>& items, const std::vector<Ref<GuiBagItem>>& cells,
               const std::vector<Ref<UILabel>>& counts) {
    // Items and cells pair by position: with 2 items and 4 cells, cells 0 and 1 are filled and
    // cells 2 and 3 hide. A null item hides its cell as well. The counts list may be shorter than
    // the cells, in which case the extra cells are filled without a label.
    for (size_t j = 0; j < cells.size(); ++j) {
        if (!cells[j]) continue;
        const bool on = j < items.size() && items[j];
        cells[j]->gameObject()->SetActive(on);
        if (!on) continue;
        cells[j]->SetValue(GuiBagItem::Value(items[j]->ItemId), false);
        if (j < counts.size()) SetLabel(counts[j], "x" + UIUtility::GetSuitBagItemNum(items[j]->Num));
    }
}

}  // namespace

void PvpScore::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__Awake_Void__Delegate", this);
    PageBase::Awake();
    // InitPage runs once for the page, even if Awake is called again; the base Awake runs on each
    // call.
    if (_inited) return;
    _inited = true;
    InitPage();
}

void PvpScore::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, Text("Pvp", "ScoreAwd"));
    SetLabel(HelpLab, Text("Pvp", "ScoreHelpTip"));
    static constexpr const char* kTabs[] = {"ScoreAwd2", "RankAwd2"};
    for (size_t i = 0; i < Togs.size() && i < std::size(kTabs); ++i) {
        if (!Togs[i]) continue;
        Ref<engine::Transform> t = Togs[i]->transform();
        // The caption is written to the first child of each of the toggle's first two children, so
        // both carry the same text.
        for (int look = 0; look < 2 && look < t->childCount(); ++look)
            if (t->GetChild(look)->childCount() > 0)
                SetLabel(t->GetChild(look)->GetChild(0)->gameObject()->GetComponent<UILabel>(), Text("Pvp", kTabs[i]));
    }
    SetLabel(CurRankLab, Text("Pvp", "CurPvpRank"));
    SetLabel(HistoryLab, Text("Pvp", "HistoryMaxRank"));
    SetLabel(CanGetAwd, Text("Pvp", "CanGetAwd"));
    SetLabel(RankTip, Text("Pvp", "CanGetTip"));
    SetLabel(AwdGroupShowTip, Text("Pvp", "TenAwd"));
}

void PvpScore::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__InitUiEvents_Void__Delegate", this);
    Ref<engine::Behaviour> self(this);
    // The toggles share one handler, bound by the name registered in CORV_TYPE, so the two strings
    // must stay the same. The handler reads the toggles itself to learn which tab is on.
    for (const Ref<UIToggle>& tog : Togs)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self, "LeftTogValueChange"));
    // Both buttons close the page. The Ref is tested at the click, when the page may no longer
    // exist.
    Ref<PvpScore> page(this);
    for (const Ref<UIButton>& btn : {GreyBtn, CloseBtn})
        if (btn)
            btn->onClick.push_back(EventDelegate(
                [page] {
                    if (page) page->OnClickClose();
                },
                this));
}

void PvpScore::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__LoadResource_Action_Void__Delegate", this, act);
    // The page loads nothing: the first call only shows and takes down the loading mark.
    if (!IsDone) {
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, true);
        IsDone = true;
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, false);
    }
    // The action runs on each call, not just the first, and before LoadResource returns.
    if (act) act();
}

void PvpScore::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding is left to the base class; the steps below belong to opening only.
    if (!isShow) return;
    gameObject()->SetActive(true);
    SetVisible(ScoreObj, true);
    SetVisible(RankObj, false);
    // Each opening starts on the first tab, whichever one was on when the page closed.
    if (Togs.size() > 0 && Togs[0]) Togs[0]->Set(true, true);
    if (Togs.size() > 1 && Togs[1]) Togs[1]->Set(false, true);
    // Filled by a direct call, so the content does not depend on a toggle raising its change
    // event.
    OpenScoreObj();
}

void PvpScore::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__LeftTogValueChange_Void__Delegate", this);
    // The first toggle is tested first and wins if both are on. If neither is on, the panels stay
    // as they are and only the click is played.
    if (Togs.size() > 0 && Togs[0] && Togs[0]->value()) {
        SetVisible(ScoreObj, true);
        SetVisible(RankObj, false);
        OpenScoreObj();
    } else if (Togs.size() > 1 && Togs[1] && Togs[1]->value()) {
        SetVisible(ScoreObj, false);
        SetVisible(RankObj, true);
        OpenRankObj();
    }
    PlayClick();
}

void PvpScore::OpenScoreObj() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__OpenScoreObj_Void__Delegate", this);
    SetLabel(TitleLab, Text("Pvp", "ScoreAwd"));
    PvpData& pvp = PvpData::Instance();
    // Without award data the rows are left alone, but the points label below is still written,
    // showing 0 when there is no arena record.
    if (pvp.PvpScorePtAwdData) SetScroeAwd(pvp.GetSortPvpScorePtAwdData());
    const PlayerArenaInfo* info = ArenaRecord();
    SetLabel(SelfScore, fmt::format("{}:{}", Text("Pvp", "CurPvpPt"), info ? std::to_string(info->ArenaPt) : "0"));
}

void PvpScore::SetScroeAwd(std::vector<PvpScorePtAwd>& ptAwds) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__SetScroeAwd_List_Void__Delegate", this, &ptAwds);
    // Rows are only ever added here. Counting starts from the children already under the parent:
    // with 3 children and 8 awards, i runs from 3 to 7 and creates 5 rows.
    if (ScoreLogParent && LogPrefab && _logs.size() < ptAwds.size()) {
        Ref<engine::Transform> parent = ScoreLogParent->transform();
        for (size_t i = size_t(parent->childCount()); i < ptAwds.size(); ++i)
            UIUtility::InstantiateShown(LogPrefab->gameObject(), parent);
        // Rebuilt from all the children in their order, so rows that were there beforehand are
        // included and a repeated pass adds no duplicates. A child without a PvpScoreLog is left
        // out.
        _logs.clear();
        for (int i = 0; i < parent->childCount(); ++i)
            if (Ref<PvpScoreLog> row = parent->GetChild(i)->gameObject()->GetComponent<PvpScoreLog>())
                _logs.push_back(row);
    }
    for (size_t i = 0; i < _logs.size(); ++i) {
        // Surplus rows are hidden instead of destroyed, which lets a longer list use them again.
        _logs[i]->gameObject()->SetActive(i < ptAwds.size());
        if (i < ptAwds.size()) _logs[i]->SetScoreLog(ptAwds[i], int(i));
    }
    // The layout runs last, once each row's active state is settled.
    if (ScoreLogParent) ScoreLogParent->Reposition();
}

// Updates the row of one award in place, without sorting or filling the list again. When the page
// or its score tab is hidden nothing needs doing, because OpenScoreObj fills the rows at the next
// opening.
void PvpScore::RefreshAwd(int id) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__RefreshAwd_Int32_Void__Delegate", this, id);
    if (!IsShow() || !ScoreObj || !ScoreObj->activeSelf()) return;
    for (const Ref<PvpScoreLog>& row : _logs) {
        const PvpScorePtAwd* awd = row->Awd();
        if (!awd || !awd->PtAwdData || awd->PtAwdData->PT_ID != id) continue;
        row->SetAwdState(true);
        row->SetBtnState(false);
        row->SetScoreTexture(true, true);
    }
}

void PvpScore::OpenRankObj() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__OpenRankObj_Void__Delegate", this);
    SetLabel(TitleLab, Text("Pvp", "RankAwd"));
    const PvpData& pvp = PvpData::Instance();
    const PlayerArenaInfo* info = ArenaRecord();
    // With no arena record only the title changes.
    if (!info) return;
    SetRank(pvp.PlayerAllPvpData->SelfIdx, info->ArenaMaxIdx);
    static const std::vector<PvpScorePtAwd> kNone;
    // A missing award list is passed on as an empty one, so SetAwdGroup hides the groups and does
    // not leave earlier awards on show.
    SetAwdGroup(pvp.PvpScoreRankAwdData ? *pvp.PvpScoreRankAwdData : kNone, pvp.PlayerAllPvpData->SelfIdx);
}

void PvpScore::SetRank(int cur, int history) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__SetRank_Int32_Int32_Void__Delegate", this, cur, history);
    SetLabel(CurRankValue, std::to_string(cur));
    // A smaller number is the better rank, so the best is the lower of the two: history 12 with a
    // current rank of 9 shows 9, even if the stored record has not caught up.
    SetLabel(HistoryValue, std::to_string(std::min(history, cur)));
}

void PvpScore::bndObj(int count) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__bndObj_Int32_Void__Delegate", this, count);
    // A cache that already has count entries is kept. Otherwise everything is bound anew, so the
    // grid's children must exist before this call.
    if (_bagitems.size() == size_t(count) || !AwdGrid) return;
    Ref<engine::Transform> grid = AwdGrid->transform();
    const size_t n = size_t(grid->childCount());
    // The vectors are sized together by the grid's real child count, not by count, so that index a
    // means the same group in each of them.
    _childObj.assign(n, {});
    _bagitemsGrid.assign(n, {});
    _bagitems.assign(n, {});
    _indexLab.assign(n, {});
    _cnt.assign(n, {});
    for (size_t a = 0; a < n; ++a) {
        Ref<engine::Transform> group = grid->GetChild(int(a));
        _childObj[a] = group->gameObject();
        // A group holds its cells under child 0 and its index label at child 1. With fewer
        // children only its _childObj entry is set.
        if (group->childCount() < 2) continue;
        Ref<engine::Transform> cells = group->GetChild(0);
        _bagitemsGrid[a] = cells->gameObject()->GetComponent<UIGrid>();
        _indexLab[a] = group->GetChild(1)->gameObject()->GetComponent<UILabel>();
        for (int j = 0; j < cells->childCount(); ++j) {
            Ref<engine::Transform> cell = cells->GetChild(j);
            _bagitems[a].push_back(cell->gameObject()->GetComponent<GuiBagItem>());
            // A group binds four count labels, one on each cell's first child.
            if (j < 4 && cell->childCount() > 0)
                _cnt[a].push_back(cell->GetChild(0)->gameObject()->GetComponent<UILabel>());
        }
    }
}

void PvpScore::SetAwdGroup(const std::vector<PvpScorePtAwd>& infos, int selfIndex) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__SetAwdGroup_List_Int32_Void__Delegate", this, &infos, selfIndex);
    // The groups have to be generated before bndObj, which binds whatever children the grid holds
    // at that moment.
    if (AwdGrid) UIUtility::GeneratePrefab(kGroups, AwdPrefab, AwdGrid->transform(), AwdGrid.get(), false);
    bndObj(kGroups);
    for (size_t a = 0; a < _childObj.size(); ++a) {
        // Fewer than ten rank awards: the groups past them hide.
        const bool on = a < size_t(kGroups) && a < infos.size() && infos[a].PtAwdData;
        SetVisible(_childObj[a], on);
        SetVisible(_indexLab[a], on);
        if (!on) continue;
        // Groups count from 0 but the places shown count from 1, so group 0 is labelled with 1.
        SetLabel(_indexLab[a], DebugTrace::Printf(Text("Pvp", "IndexName"), std::to_string(a + 1)));
        const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(infos[a].PtAwdData->REWARD_INFO);
        if (!items.empty()) FillCells(items, _bagitems[a], _cnt[a]);
        if (_bagitemsGrid[a]) _bagitemsGrid[a]->Reposition();
    }
    // This goes through all the awards, not just the groups shown, since the player's range may
    // lie past them. Should two ranges hold the rank, the later one stays on show.
    for (const PvpScorePtAwd& info : infos) GetSelfRangeAwd(info, selfIndex);
}

bool PvpScore::IsSelfRankRage(const PvpScorePtAwd& ptAwd, int selfIndex) {
    CORV_HOTFIX_HOOK(bool, "__PvpScore__IsSelfRankRage_PvpScorePtAwd_Int32_Boolean__Delegate", nullptr, &ptAwd,
                     selfIndex);
    // Both ends belong to the range: 11 to 20 accepts 11 and 20 but not 21. An award without
    // PtAwdData matches no rank.
    return ptAwd.PtAwdData && ptAwd.PtAwdData->NEED_ARENA_IDX_MIN <= selfIndex &&
           selfIndex <= ptAwd.PtAwdData->NEED_ARENA_IDX_MAX;
}

void PvpScore::GetSelfRangeAwd(const PvpScorePtAwd& info, int selfIndex) {
    CORV_HOTFIX_HOOK(void, "__PvpScore__GetSelfRangeAwd_PvpScorePtAwd_Int32_Void__Delegate", this, &info, selfIndex);
    // Awards outside the player's range must not touch the shared cells. Passing this test also
    // means PtAwdData is set, which the next line relies on.
    if (!IsSelfRankRage(info, selfIndex)) return;
    FillCells(UIUtility::GetRechargeInfo(info.PtAwdData->REWARD_INFO), SelfRangeBagItems, SelfRangeBagItemsNumLab);
    if (SelfRangeGrid) SelfRangeGrid->Reposition();
}

void PvpScore::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__PvpScore__OnClickClose_Void__Delegate", this);
    // Closing switches the object off directly and does not go through ShowPage; ShowPage(true)
    // switches it on again.
    gameObject()->SetActive(false);
    PlayClick();
}
