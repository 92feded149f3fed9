/*
 * Fills a ranking page from the operator lottery's state, reached through OperatorAppCalls. The
 * first showing generates the rows; each showing then rewrites them, pads the ranks nobody holds
 * with placeholders, writes the player's own rank and scrolls back to the start. LotteryRankInfo
 * draws one row from a rank message and an optional reward band. Without the operator lottery
 * object the page has no ranked players to list and shows the no-rank text.
 */
#include "features/lottery/panels/LotteryRankPanel.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(LotteryRankInfo, engine::Behaviour, Field("RankLabObj", &LotteryRankInfo::RankLabObj),
          Field("RankLab", &LotteryRankInfo::RankLab), Field("RankSp", &LotteryRankInfo::RankSp),
          Field("PlayerName", &LotteryRankInfo::PlayerName), Field("PlayerArea", &LotteryRankInfo::PlayerArea),
          Field("Items", &LotteryRankInfo::Items), Field("Grid", &LotteryRankInfo::Grid));
CORV_TYPE(LotteryRankPanel, PageBase, Field("Father", &LotteryRankPanel::Father), Field("Labs", &LotteryRankPanel::Labs),
          Field("Grid", &LotteryRankPanel::Grid), Field("ScrollView", &LotteryRankPanel::ScrollView),
          Field("CloseBtn", &LotteryRankPanel::CloseBtn), Field("MyRankLab", &LotteryRankPanel::MyRankLab),
          Field("Temp", &LotteryRankPanel::Temp));

namespace {
std::string RankTip(std::string_view key) { return common::GameTexts::Language("LotteryTip", key); }
}  // namespace

// The rank shown is the message's own idx, not the row's position. A null band becomes an empty
// reward string, so SetItem still runs when a row is reused for a rank without rewards.
void LotteryRankInfo::SetInfo(const Com::Message::AppRankMsg& info, const Com::Message::AppRankAwdMsg* data) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankInfo__SetInfo_AppRankMsg_AppRankAwdMsg_Void__Delegate", this, &info, data);
    SetRank(info.idx());
    SetPlayerName(info.name());
    SetPlayerArea(info.servername());
    SetItem(data ? data->reward() : std::string());
}

void LotteryRankInfo::SetRank(int32_t idx) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankInfo__SetRank_Int32_Void__Delegate", this, idx);
    // Ranks up to 3 use a sprite and the rest a number: rank 3 shows the sprite named "3", rank 4
    // the label text "4". Both objects are toggled on each call because a row can be refilled with
    // another rank.
    if (RankLabObj) RankLabObj->SetActive(idx > 3);
    if (RankSp) RankSp->gameObject()->SetActive(idx < 4);
    if (idx <= 3) {
        if (RankSp) {
            RankSp->SetSpriteName(std::to_string(idx));
            // The size is taken from the current sprite, so this has to follow the name change.
            RankSp->MakePixelPerfect();
        }
    } else if (RankLab) {
        RankLab->SetText(std::to_string(idx));
    }
}

void LotteryRankInfo::SetPlayerName(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankInfo__SetPlayerName_String_Void__Delegate", this, name);
    if (PlayerName) PlayerName->SetText(name);
}

void LotteryRankInfo::SetPlayerArea(const std::string& area) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankInfo__SetPlayerArea_String_Void__Delegate", this, area);
    if (PlayerArea) PlayerArea->SetText(area);
}

void LotteryRankInfo::SetItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankInfo__SetItem_String_Void__Delegate", this, reward);
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    UIUtility::SetItem(&items, Items, Grid.get(), nullptr, true, false);
}

void LotteryRankPanel::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
}

void LotteryRankPanel::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &LotteryRankPanel::OnClickClose);
}

void LotteryRankPanel::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // A label's index picks its text key, so Labs[0] takes RankTip0 and Labs[2] takes RankTip2;
    // reordering the labels in the template moves the texts.
    for (size_t i = 0; i < Labs.size(); ++i)
        if (Labs[i]) Labs[i]->SetText(RankTip("RankTip" + std::to_string(i)));
}

void LotteryRankPanel::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // The order matters: Init creates the rows that SetItem fills, the grid is laid out once those
    // rows are active, and the scroll reset comes last so that it works on the final layout.
    Init();
    SetItem();
    SetMyRank();
    if (Grid) Grid->Reposition();
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void LotteryRankPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__Init_Void__Delegate", this);
    // Rows are generated once, so their number follows the shown-rank count at the first opening;
    // later showings only rewrite them.
    if (!first) return;
    first = false;
    InitPage();
    OperatorLotteryCalls* app = OperatorAppCalls::Lottery();
    if (!Grid) return;
    UIUtility::GeneratePrefab(app ? app->GetShowRankCnt() : 0, Temp, Grid->transform(), Grid.get(), true);
    // Passing true also collects inactive rows, which SetItem activates when it fills them.
    Childs = Grid->gameObject()->GetComponentsInChildren<LotteryRankInfo>(true);
}

void LotteryRankPanel::SetItem() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__SetItem_Void__Delegate", this);
    OperatorLotteryCalls* app = OperatorAppCalls::Lottery();
    static const std::vector<Com::Message::AppRankMsg> kNone;
    const std::vector<Com::Message::AppRankMsg>& ranked = app ? app->LotteryAwdPlayerInfo() : kNone;
    // Limits the real entries to both the shown-rank count and the list: a count of 50 with 12
    // ranked players gives 12. A negative count is raised to 0 before the cast, since size_t would
    // turn it into a huge number.
    const size_t n = std::min(size_t(std::max(app ? app->GetShowRankCnt() : 0, 0)), ranked.size());
    const std::string nobody = common::GameTexts::Language("PvpWarband", "noPlayer");
    for (size_t i = 0; i < Childs.size(); ++i) {
        if (!Childs[i]) continue;
        Childs[i]->gameObject()->SetActive(true);
        if (i < n) {
            // app can't be null here: without it the list is empty, n is 0 and this branch isn't
            // reached.
            Childs[i]->SetInfo(ranked[i], app->GetPlayerAwd(ranked[i].idx()));
            continue;
        }
        Com::Message::AppRankMsg empty;
        // Row indexes start at 0 and ranks at 1, so with 12 ranked players row 12 becomes the
        // placeholder for rank 13, and the reward band of that rank is still looked up.
        empty.set_idx(int32_t(i) + 1);
        empty.set_name(nobody);
        empty.set_servername(nobody);
        Childs[i]->SetInfo(empty, app ? app->GetPlayerAwd(int32_t(i) + 1) : nullptr);
    }
}

void LotteryRankPanel::SetMyRank() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__SetMyRank_Void__Delegate", this);
    if (!MyRankLab) return;
    const OperatorLotteryCalls* app = OperatorAppCalls::Lottery();
    const int32_t rank = app ? app->GetMyRank() : -1;
    // Ranks start at 1, so both 0 and the -1 used without the lottery object give the no-rank
    // text.
    MyRankLab->SetText(RankTip("MyRankTip") + " " + (rank < 1 ? RankTip("NoRank") : std::to_string(rank)));
}

void LotteryRankPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LotteryRankPanel__OnClickClose_Void__Delegate", this);
    // Hiding comes first so that the base class's hide step runs before Father is switched off.
    ShowPage(false);
    if (Father) Father->SetActive(false);
}
