/*
 * Fills the couple instance tab from config tables and the marriage data, and turns its buttons
 * into requests. ShowPage asks for a fresh mate record, lets InitPage fill the rewards and entry
 * level on the first show, then has SetInfo refresh the count and red dot on every show. The click
 * handlers run their checks in order, stop at the first that fails with a tip or dialog, and send
 * a request when they get through. The reward cells gathered by InitGameObject are what SetAwdItem
 * and CellOf work on, so it has to run before the first show.
 */
#include "features/marry/pages/MarryCopyMap.h"

#include <functional>
#include <string>
#include <utility>

#include "common/DebugTrace.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryConst.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
// The working state (_costItem, nextCallTm, _first) is left out of this list because the page's
// own code sets it.
CORV_TYPE(MarryCopyMap, PageBase, Field("LeftCnt", &MarryCopyMap::LeftCnt), Field("BuyRed", &MarryCopyMap::BuyRed),
          Field("BuyCntBtn", &MarryCopyMap::BuyCntBtn), Field("EnterBtn", &MarryCopyMap::EnterBtn),
          Field("InviteMateBtn", &MarryCopyMap::InviteMateBtn),
          Field("InviteOtherPlayerBtn", &MarryCopyMap::InviteOtherPlayerBtn),
          Field("AskMateBuyBtn", &MarryCopyMap::AskMateBuyBtn), Field("Item", &MarryCopyMap::Item),
          Field("BagitemGrid", &MarryCopyMap::BagitemGrid), Field("TitleLab", &MarryCopyMap::TitleLab),
          Field("LimitLab", &MarryCopyMap::LimitLab), Field("HelpTitleLab", &MarryCopyMap::HelpTitleLab),
          Field("DescLabs", &MarryCopyMap::DescLabs), Field("BottomTipLab", &MarryCopyMap::BottomTipLab),
          Field("AskMateLab", &MarryCopyMap::AskMateLab), Field("AwdLab", &MarryCopyMap::AwdLab),
          Field("InviteOtherLab", &MarryCopyMap::InviteOtherLab), Field("InviteMateLab", &MarryCopyMap::InviteMateLab),
          Field("EnterLab", &MarryCopyMap::EnterLab));

using namespace marrypage;

namespace {

constexpr int32_t kInviteFriendLinkTab = 1;  // the social panel's friend tab

int32_t Constant(const char* key) { return LoadConfigManager::GetCommonConstant(std::string_view(key)); }

// The couple's purchased entries, 0 without a record.
int32_t CoupleBought() {
    // The manager can exist while MyMarryInfo is still null, so both are tested before the count
    // is read.
    const MarryData* marry = Marry();
    return marry && marry->MyMarryInfo ? marry->MyMarryInfo->marryinsbuycnt() : 0;
}

// A true result also proves that Marry() is not null. ShowPage and OnClickInviteMate rely on this
// and dereference Marry() without a test of their own.
bool IsMarried() {
    const MarryData* marry = Marry();
    return marry && marry->IsMarried();
}

// Without the mate's base record the mate counts as offline.
bool MateOnline() {
    const MarryData* marry = Marry();
    return marry && marry->MateBasePlayerMsg && marry->MateBasePlayerMsg->online() >= 1;
}

// The request travels inside sure, so it goes out when the player confirms. Without a tooltip
// manager no dialog appears and sure is dropped, so nothing is sent.
void Dialog(const std::string& text, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowMarryDialogTip(text, "", "", "", std::move(sure), {}, false, kAlignCenter);
}

// The rewards of a text ("entry;entry", each entry comma separated) as (id, number), in order.
std::vector<std::pair<int32_t, int32_t>> Rewards(const std::string& text) {
    // Empty pieces, such as the one after a trailing ';', and entries that yield no item are
    // skipped, so the result can hold fewer pairs than the text has pieces.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& entry : config::SplitKeep(text, ';')) {
        if (entry.empty()) continue;
        BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(entry, ','), false);
        if (!item) continue;
        // The id and number are copied out before Release, because the item must not be read once
        // it has been given back.
        out.emplace_back(item->ItemId, item->Num);
        BagItemEntity::Release(item);
    }
    return out;
}

}  // namespace

void MarryCopyMap::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__InitGameObject_Void__Delegate", this);
    // Without the grid or the template _costItem stays empty, and SetAwdItem then logs its rewards
    // instead of showing them.
    if (!BagitemGrid || !Item) return;
    const int32_t have = int32_t(BagitemGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true).size());
    // Creates just the missing cells: with 3 already under the grid, 5 more are made to reach 8.
    // With 8 or more present nothing is added, so running this again does not pile up cells.
    if (have < kCells) UIUtility::GeneratePrefabs(kCells - have, Item, BagitemGrid->transform(), false, have);
    // Gathered again after the generation so that the new cells are included. The argument true
    // also returns inactive cells, which matters because SetAwdItem hides cells it does not need.
    _costItem = BagitemGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void MarryCopyMap::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, MarryText("Copymap"));
    // This is the fallback text. SetLevel writes the same label once a level is known, so running
    // InitLanguage after it would wipe the level out again.
    SetLabel(LimitLab, std::string(kFontC24) + MarryText("CopymapLimitLab"));
    SetLabel(HelpTitleLab, std::string(kFontC24) + MarryText("CopymapHelpTip"));
    // Stops at the shorter of the label list and the three texts CopymapDesc0 to CopymapDesc2. A
    // fourth label would keep the text it came with.
    for (size_t i = 0; i < DescLabs.size() && i < 3; ++i)
        SetLabel(DescLabs[i], std::string(kFontC24) + MarryText("CopymapDesc" + std::to_string(i)));
    SetLabel(BottomTipLab, MarryText("CopymapEnterTip"));
    SetLabel(AskMateLab, MarryText("AskMateToBuyCnt"));
    SetLabel(AwdLab, MarryText("CopymapAwd"));
    SetLabel(InviteOtherLab, MarryText("InviteOppositeSexFriend"));
    SetLabel(InviteMateLab, MarryText("InviteOppositeSexFriend2"));
    SetLabel(EnterLab, MarryText("EnterMapLab"));
}

void MarryCopyMap::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__InitUiEvents_Void__Delegate", this);
    // The page is passed along as a Ref and comes back to the handlers as p, so the lambdas
    // capture nothing.
    engine::Ref<MarryCopyMap> self(this);
    OnClick(BuyCntBtn, self, [](MarryCopyMap& p, auto) { p.OnClickBuyCnt(); });
    OnClick(EnterBtn, self, [](MarryCopyMap& p, auto) { p.OnClickEnter(); });
    OnClick(InviteMateBtn, self, [](MarryCopyMap& p, auto) { p.OnClickInviteMate(); });
    OnClick(InviteOtherPlayerBtn, self, [](MarryCopyMap& p, auto) { p.OnClickInviteOtherPlayer(); });
    OnClick(AskMateBuyBtn, self, [](MarryCopyMap& p, auto) { p.OnClickAskMateBuy(); });
}

void MarryCopyMap::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    const bool married = IsMarried();
    // The mate's online state and details are read by the ask and invite buttons.
    if (married) RefreshMate(Marry()->GetMateId());
    InitPage();
    // Unlike the rewards and the level, the count and the red dot change during play, so they are
    // refreshed outside the one-time InitPage.
    SetInfo(married);
    // The layout comes last because SetAwdItem, run by InitPage on the first show, has switched
    // cells on and off.
    if (BagitemGrid) BagitemGrid->Reposition();
}

void MarryCopyMap::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__InitPage_Void__Delegate", this);
    // Rewards and level come from config tables, so the first show fills them and later shows keep
    // the result.
    if (!_first) return;
    PageBase::InitPage();
    SetAwdItem();
    SetLevel();
    _first = false;
}

namespace {
// Constant 1717 when it names a level, else the lowest MIN_LEVEL of the couple instances; 0 when
// neither does.
int32_t EnterLevel() {
    // A constant of 0 or below names no level: the instance rows tell instead.
    const int32_t constant = LoadConfigManager::GetCommonConstant(MarryConst::KEY_MARRY_INTANCE_ENTER_LEVEL);
    if (constant > 0) return constant;
    const auto* instances = LoadConfigManager::InstanceContainer;
    // Zero stands for "no row taken yet", so the first row is accepted whatever its level. Rows
    // with minimum levels 40, 35 and 50 give 40, then 35, and 35 stays.
    int32_t lowest = 0;
    if (instances)
        for (const T_base_instance* row : instances->GetMarryList(MarryConst::MAP_INSTANCE_TYPE_ID))
            if (row && (lowest == 0 || row->MIN_LEVEL < lowest)) lowest = row->MIN_LEVEL;
    if (lowest <= 0) engine::LogWarning("MarryCopyMap: no entry level, neither constant 1717 nor a couple instance row");
    return lowest;
}
}  // namespace

void MarryCopyMap::SetLevel() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__SetLevel_Void__Delegate", this);
    const int32_t level = EnterLevel();
    // Without a level to name the label keeps its fixed text.
    if (level <= 0) return;
    SetLabel(LimitLab, std::string(kFontC24) + DebugTrace::Printf(MarryText("CopymapLevelLimit"), std::to_string(level)));
}

GuiBagItem* MarryCopyMap::CellOf(int32_t itemId, int used) {
    CORV_HOTFIX_HOOK(GuiBagItem*, "__MarryCopyMap__CellOf_Int32_Int32_GuiBagItem__Delegate", this, itemId, used);
    // The search covers just the cells handed out so far in this pass. Those beyond used are
    // hidden and may hold no item or an old one, which must not be matched.
    for (int i = 0; i < used && i < int(_costItem.size()); ++i) {
        GuiBagItem* cell = _costItem[size_t(i)].get();
        if (cell && cell->bagItem() && cell->bagItem()->ItemId == itemId) return cell;
    }
    return nullptr;
}

// Builds the cells in two passes: the rewards of the first couple instance row take cells in
// order, then the common reward is merged in. If the row gives item A x2 and B x1 and the common
// reward gives A x3 and C x1, the cells show A 5, B 1 and C 1.
void MarryCopyMap::SetAwdItem() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__SetAwdItem_Void__Delegate", this);
    // All cells are hidden first, and show() switches on the ones it fills, so unused cells stay
    // out of the grid.
    for (const auto& cell : _costItem)
        if (cell) cell->gameObject()->SetActive(false);
    int next = 0;
    // The counter next is both the index of the next free cell and the number of cells handed out.
    // The merge below passes it to CellOf as its search limit.
    auto show = [this, &next](int32_t id, int32_t num) {
        if (next >= int(_costItem.size())) {
            engine::LogWarning("MarryCopyMap: no reward cell left for item " + std::to_string(id));
            return;
        }
        GuiBagItem* cell = _costItem[size_t(next++)].get();
        if (!cell) return;
        cell->gameObject()->SetActive(true);
        cell->SetValue(id, BagItemType::Generic, num, false);
        cell->SetNumText(std::to_string(num));
    };
    const auto* instances = LoadConfigManager::InstanceContainer;
    const auto* list = instances ? &instances->GetMarryList(MarryConst::MAP_INSTANCE_TYPE_ID) : nullptr;
    // The rewards are taken from the first row whatever the player's level, while entering picks
    // its row by the team's average level.
    if (list && !list->empty() && !list->front()->ITEM_REWARD_INFO.empty())
        for (const auto& [id, num] : Rewards(list->front()->ITEM_REWARD_INFO)) show(id, num);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* extra = rewards ? rewards->GetReward(MarryConst::MARRY_INSTANCE_SP_AWD_DOUBLE) : nullptr;
    if (!extra || extra->REWARD.empty()) return;
    for (const auto& [id, num] : Rewards(extra->REWARD)) {
        // The same item as an instance reward adds to that cell's shown number; the cell's own
        // item keeps its number.
        if (GuiBagItem* cell = CellOf(id, next)) {
            // The sum is made in 64 bits, so two large int32 counts cannot overflow before they
            // are turned into text.
            cell->SetNumText(std::to_string(int64_t(cell->bagItem()->Num) + num));
            continue;
        }
        show(id, num);
    }
}

// Entries left are the base allowance plus the couple's purchases minus the runs already made.
// With an allowance of 1, 1 bought and 1 used, 1 is left. Purchases count just for a married
// player, and without copy data the used count is 0.
int32_t MarryCopyMap::GetLeftCnt(bool isMarry) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryCopyMap__GetLeftCnt_Boolean_Int32__Delegate", nullptr, isMarry);
    const CopyMapData* copies = CopyMapData::Get();
    const int32_t used = copies ? copies->GetTimesToType(MarryConst::MAP_INSTANCE_TYPE_ID) : 0;
    return (isMarry ? CoupleBought() : 0) + Constant(MarryConst::KEY_MARRY_INTANCE_CNT) - used;
}

void MarryCopyMap::SetInfo(bool isMarry) {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__SetInfo_Boolean_Void__Delegate", this, isMarry);
    const int32_t left = GetLeftCnt(isMarry);
    SetLabel(LeftCnt, DebugTrace::Printf(MarryText("MapLeftCount"), left < 1 ? std::string("0") : std::to_string(left)));
    const MarryData* marry = Marry();
    // The dot mirrors a flag kept in MarryData, which OnClickBuyCnt clears on the first press.
    Show(BuyRed, marry && marry->MarryRed.DailyCopyMapRed);
}

const T_base_instance* MarryCopyMap::GetInstanceByLevel(int32_t averageLevel) {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__MarryCopyMap__GetInstanceByLevel_Int32_T_base_instance__Delegate",
                     nullptr, averageLevel);
    const auto* instances = LoadConfigManager::InstanceContainer;
    if (!instances) return nullptr;
    // The lower bound is included and the upper one is not, so adjoining bands do not overlap:
    // with rows 40 to 60 and 60 to 80, an average of 60 takes the second.
    for (const T_base_instance* row : instances->GetMarryList(MarryConst::MAP_INSTANCE_TYPE_ID))
        if (row->MIN_LEVEL <= averageLevel && averageLevel < row->MAX_LEVEL) return row;
    return nullptr;
}

void MarryCopyMap::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__OnClickEnter_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    const auto& team = Team();
    // The size check has to precede the sex check, which reads team[0] and team[1] directly.
    if (team.size() != 2) {
        Tip("Only2PeopleCanEnter");
        return;
    }
    if (team[0].sex == team[1].sex) {
        Tip("OnlyOtherSexCanEnter");
        return;
    }
    // A member who is not the leader cannot open the instance from here. Confirming the dialog
    // sends SendCallLead, and the handler ends without trying to enter.
    if (!Pad_TeamData::Instance().IsLeader()) {
        Dialog(MarryText("CallLeaderToEnter"), [] { CServicesTeam::SendCallLead(1, 0); });
        return;
    }
    // Added in 64 bits to rule out overflow, then halved with the fraction dropped: levels 61 and
    // 64 give 62.
    const int32_t average = int32_t((int64_t(team[0].level) + int64_t(team[1].level)) / 2);
    // No row for the band: the server would refuse anyway, and the page says nothing.
    if (const T_base_instance* row = GetInstanceByLevel(average)) CServicesTeam::SendOpenInstance(row->INSTANCE_ID);
}

void MarryCopyMap::OnClickBuyCnt() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__OnClickBuyCnt_Void__Delegate", this);
    MarryData* marry = Marry();
    // The reminder is cleared before any check, so a press that ends in a refusal also counts as
    // seen. The flag is reset ahead of SetDailyRed so that the call works with the new value.
    if (marry && marry->MarryRed.DailyCopyMapRed) {
        marry->MarryRed.DailyCopyMapRed = false;
        marry->SetDailyRed();
        Show(BuyRed, false);
    }
    // Two limits apply, both with the same tip: the player's own purchase count here, which stops
    // at 1, and the couple's total below, held against a configured constant.
    const RoleInfo* role = Role();
    if (role && role->MarryCopyBuyCnt >= 1) {
        Tip("MapBuyIslimit");
        return;
    }
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    const int32_t limit = Constant(MarryConst::KEY_MARRY_INTANCE_BUY_CNT), bought = CoupleBought();
    if (bought >= limit) {
        Tip("MapBuyIslimit");
        return;
    }
    // The second number is what the couple can still buy: a limit of 2 with 1 bought shows 1. It
    // is at least 1 here, since the check above has returned otherwise.
    const std::string text = DebugTrace::Printf(MarryText("BuyCopyCntTip"),
                                                std::to_string(Constant(MarryConst::KEY_MARRY_BUY_INTANCE_CNT)),
                                                std::to_string(limit - bought));
    Dialog(text, [] { CServicesMarry::SendBuyCntMsg(1, 1); });
}

void MarryCopyMap::OnClickAskMateBuy() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__OnClickAskMateBuy_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    if (!MateOnline()) {
        Tip("NoMateOnline");
        return;
    }
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The cooldown runs on server seconds and starts at 0, so the first ask passes. An ask at 1000
    // sets nextCallTm to 1010; a press at 1010 is still refused because the comparison is strict,
    // and 1011 goes through.
    if (nextCallTm < now) {
        CServicesMarry::SendBuyCntMsg(2, 0);
        nextCallTm = now + kAskMateCd;
        Tip("BuyCopyCntTip2");
    } else {
        Tip("CallCd");
    }
}

void MarryCopyMap::OnClickInviteMate() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__OnClickInviteMate_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    // Not null after the IsMarried check, but MateBasePlayerMsg may still be, so the refresh below
    // falls back to GetMateId for the id.
    const MarryData* marry = Marry();
    if (!MateOnline()) {
        // Maybe the record is stale: ask again so a later press sees the mate come online.
        RefreshMate(marry->MateBasePlayerMsg ? marry->MateBasePlayerMsg->playerid() : marry->GetMateId());
        Tip("NoMateOnline");
        return;
    }
    CServicesTeam::SendInviteJoinTeam(marry->GetMateId());
    // In spite of its key this tip belongs to the successful path and follows the invitation just
    // sent.
    Tip("NoMateOnline2");
}

void MarryCopyMap::OnClickInviteOtherPlayer() {
    CORV_HOTFIX_HOOK(void, "__MarryCopyMap__OnClickInviteOtherPlayer_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    // Opens the panel through a link text, here "openui_social_1". Linkfun is a replaceable
    // function, and while it is unset the press does nothing.
    if (PadHost::Linkfun)
        PadHost::Linkfun("openui_social_" + std::to_string(kInviteFriendLinkTab), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
