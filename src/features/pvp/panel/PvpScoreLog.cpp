/*
 * Fills one point-award row and sends its claim. SetScoreLog is the way in: it runs Init, checks
 * the award against the player's arena points, keeps a copy in _awd and hands the parts to the
 * small setters. A later press of the claim button works from that copy alone, so it judges the
 * award as the row last showed it.
 */
#include "features/pvp/panel/PvpScoreLog.h"

#include <string>

#include "config/tables/T_base_arena_pt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/PvpScorePtAwd.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpScore.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpScoreLog, engine::Behaviour, Field("Father", &PvpScoreLog::Father), Field("Bg", &PvpScoreLog::Bg),
          Field("ScoreLab", &PvpScoreLog::ScoreLab), Field("ScoreTexture", &PvpScoreLog::ScoreTexture),
          Field("Gird", &PvpScoreLog::Gird), Field("GetBtn", &PvpScoreLog::GetBtn),
          Field("GetState", &PvpScoreLog::GetState));

void PvpScoreLog::Init() {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__Init_Void__Delegate", this);
    // Init runs on each SetScoreLog, but the handler below is appended to onClick. Without this
    // guard a row filled twice would send two claims for one press.
    if (!_first) return;
    _first = false;
    _items.clear();
    // Cells are collected in child order, and SetItem pairs them with the rewards by index, so the
    // order of the children decides which cell shows which reward.
    if (Gird)
        for (int i = 0; i < Gird->transform()->childCount(); ++i)
            if (Ref<GuiBagItem> cell = Gird->transform()->GetChild(i)->gameObject()->GetComponent<GuiBagItem>())
                _items.push_back(cell);
    if (!GetBtn) return;
    Ref<PvpScoreLog> self(this);
    GetBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickGetAwd();
        },
        this));
    SetButtonLabel(GetBtn, Text("Pvp", "GetBtn"));
}

void PvpScoreLog::SetScoreLog(PvpScorePtAwd& ptAwd, int index) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetScoreLog_PvpScorePtAwd_Int32_Void__Delegate", this, &ptAwd, index);
    Init();
    // Check works on the caller's award, not on the copy, and runs before the copy is taken, so
    // the caller's entry, _awd and the setters below agree. Without an arena record the award
    // keeps the state it came with.
    const PvpData& pvp = PvpData::Instance();
    if (pvp.PlayerAllPvpData && pvp.PlayerAllPvpData->PlayerArenaInfo)
        ptAwd.Check(pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaPt,
                    pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaPtAwdFlagList);
    // Copied before the test for table data, so a row without data replaces the previous award too
    // and a press on it cannot claim the old one.
    _awd = ptAwd;
    SetBg(index);
    if (!ptAwd.PtAwdData) return;
    SetScore(ptAwd.PtAwdData->NEED_ARENA_PT);
    SetScoreTexture(ptAwd.GetState, ptAwd.ReachState);
    SetItem(UIUtility::GetRechargeInfo(ptAwd.PtAwdData->REWARD_INFO));
    SetAwdState(ptAwd.GetState);
    // A claimed award hides the button even though its points are reached; only unclaimed and
    // reached gives true.
    SetBtnState(ptAwd.GetState ? false : ptAwd.ReachState);
}

void PvpScoreLog::SetBg(int index) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetBg_Int32_Void__Delegate", this, index);
    // Backgrounds alternate by row: indexes 0 and 2 get LOSE_BG, 1 and 3 get WIN_BG. No win or
    // loss is involved.
    if (Bg) Bg->SetSpriteName(index % 2 == 0 ? PvpConst::LOSE_BG : PvpConst::WIN_BG);
}

void PvpScoreLog::SetScore(int score) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetScore_Int32_Void__Delegate", this, score);
    SetLabel(ScoreLab, std::to_string(score));
}

void PvpScoreLog::SetScoreTexture(bool isGet, bool reach) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetScoreTexture_Boolean_Boolean_Void__Delegate", this, isGet, reach);
    // Claimed is tested first, so reach only decides the picture of an unclaimed award.
    if (Father && ScoreTexture)
        Father->LoadTextureUi(ScoreTexture,
                              isGet   ? PvpConst::SCORE2
                              : reach ? PvpConst::SCORE1
                                      : PvpConst::SCORE4,
                              false, {});
}

void PvpScoreLog::SetItem(const std::vector<BagItemPtr>& itemInfos) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetItem_List_Void__Delegate", this, &itemInfos);
    // A reward text without entries leaves the cells as they were.
    if (!itemInfos.empty())
        for (size_t j = 0; j < _items.size(); ++j) {
            // With two rewards and four cells, cells 0 and 1 are filled and 2 and 3 are hidden. A
            // null entry hides its own cell, and rewards beyond the last cell are not shown.
            const bool on = j < itemInfos.size() && itemInfos[j];
            _items[j]->gameObject()->SetActive(on);
            if (!on) continue;
            const BagItem& item = *itemInfos[j];
            _items[j]->SetValue(GuiBagItem::Value(item.ItemId), false);
            _items[j]->SetBnd(item.IsBinding == 1, false);
            _items[j]->SetSpecialNum(UIUtility::GetSuitBagItemNum(item.Num), false, false, false);
        }
    if (Gird) Gird->Reposition();
}

void PvpScoreLog::SetAwdState(bool isGet) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetAwdState_Boolean_Void__Delegate", this, isGet);
    // A claimable row gets the NOTACIVE picture here as well, but SetBtnState then hides it behind
    // the button.
    if (Father && GetState) Father->LoadTextureUi(GetState, isGet ? PvpConst::IS_GET : PvpConst::NOTACIVE, false, {});
}

void PvpScoreLog::SetBtnState(bool can) {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__SetBtnState_Boolean_Void__Delegate", this, can);
    SetVisible(GetBtn, can);
    SetVisible(GetState, !can);
}

void PvpScoreLog::OnClickGetAwd() {
    CORV_HOTFIX_HOOK(void, "__PvpScoreLog__OnClickGetAwd_Void__Delegate", this);
    // The same condition that shows the button is tested again, with the missing award and missing
    // table data added, because the send below reads PtAwdData.
    if (!_awd || !_awd->PtAwdData || _awd->GetState || !_awd->ReachState)
        Float(Text("Pvp", "CantGetAwd"));
    else
        CServicesPvp::SendPvpPtAwd(_awd->PtAwdData->TYPE, _awd->PtAwdData->PT_ID);
    PlayClick();
}
