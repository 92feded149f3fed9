/*
 * Fills and runs the result page shown when a goddess defence ends. Show stores the battle result,
 * writes the wave, kill and rank texts, starts the countdown, and has SetWinLoss and ShowAward
 * fill the rest before the page is activated. ShowAward narrows the guard reward table to the
 * player's level, and RankRow then picks from that list by damage rank. The exit button and the
 * countdown in Update both end in ExitMap, which closes the page and asks the server to leave the
 * map.
 */
#include "features/trial/views/GS_GoddessEnd.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_guild_shouwei_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/role/RoleInfo.h"
#include "features/trial/views/TrialEndPageSteps.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Members are registered under these strings, which are separate from the C++ identifiers.
// Renaming a member does not change its registered name, and changing a string affects whatever
// looks the member up by it.
CORV_TYPE(GS_GoddessEnd, PageBase, Field("Bg", &GS_GoddessEnd::Bg), Field("WinBg", &GS_GoddessEnd::WinBg),
          Field("WinTitle", &GS_GoddessEnd::WinTitle), Field("TweenPos", &GS_GoddessEnd::TweenPos), Field("time", &GS_GoddessEnd::time),
          Field("RewardLab", &GS_GoddessEnd::RewardLab), Field("FirstLab", &GS_GoddessEnd::FirstLab),
          Field("KillNumLab", &GS_GoddessEnd::KillNumLab), Field("RankLab", &GS_GoddessEnd::RankLab),
          Field("StepLab", &GS_GoddessEnd::StepLab), Field("ButtonLab", &GS_GoddessEnd::ButtonLab),
          Field("RewardItems", &GS_GoddessEnd::RewardItems), Method("OnClickExit", &GS_GoddessEnd::OnClickExit));

namespace {
std::string GoddessEndText(std::string_view key) { return common::GameTexts::Language("copyend", key); }

// An empty reference is skipped here, so callers can pass a cell that the template may lack.
void FillCell(const Ref<GuiBagItem>& cell, int32_t itemId, int64_t num) {
    if (!cell) return;
    cell->SetValue(GuiBagItem::Value(itemId), false);
    cell->SetHaveNum(UIUtility::GetSuitBagItemNum(num), true);
}
}  // namespace

void GS_GoddessEnd::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__Start_Void__Delegate", this);
    PageBase::Start();
    trialviews::SetText(RewardLab, GoddessEndText("rewardlab"));
    trialviews::SetText(ButtonLab, GoddessEndText("exitbutton"));
    trialviews::SetText(StepLab, GoddessEndText("goddessstepdes"));
}

void GS_GoddessEnd::Show(const Com::Message::BattleResultMsg& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &msg, copyEndObj);
    // Stored before the steps below because ShowAward takes no argument and reads the experience,
    // rank and drops from _data.
    _data = msg;
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", true, {});
    trialviews::SetText(FirstLab, common::StringFormat::Format(GoddessEndText("goddessstep"), msg.killmonsseq()));
    trialviews::SetText(KillNumLab, common::StringFormat::Format(GoddessEndText("goddesskillnum"), msg.killnum()));
    trialviews::SetText(RankLab, common::StringFormat::Format(GoddessEndText("goddessranknum"), msg.dmgrank()));
    copyEndPanle = copyEndObj;
    remainTime = float(_holdTime);
    // The last tick's time is kept, so the first tick may come at once and read 19.
    isCounting = true;
    SetWinLoss();
    ShowAward();
    gameObject()->SetActive(true);
}

void GS_GoddessEnd::SetWinLoss() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__SetWinLoss_Void__Delegate", this);
    // The defence always ends on the victory banner.
    trialviews::ShowVictoryBanner(*this, WinBg, WinTitle, TweenPos);
}

// Expects RewardList to be already filtered by level. Both ends of a range count, and the first
// match in table order wins. A rank outside every range gets the last row: with ranges 1-1, 2-3
// and 4-10, rank 3 takes the second row, while 25 or 0 takes the third. Null comes back only for
// an empty list.
const T_base_guild_shouwei_reward* GS_GoddessEnd::RankRow(int32_t rank) const {
    CORV_HOTFIX_HOOK(const T_base_guild_shouwei_reward*, "__GS_GoddessEnd__RankRow_Int32_Object__Delegate", this, rank);
    for (const T_base_guild_shouwei_reward* row : RewardList)
        if (row->RANK_MIN <= rank && rank <= row->RANK_MAX) return row;
    return RewardList.empty() ? nullptr : RewardList.back();
}

void GS_GoddessEnd::ShowAward() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__ShowAward_Void__Delegate", this);
    // Show may run again, and rows left from an earlier level would still be matched by RankRow.
    // The list holds pointers into the config table, not copies, so it relies on that table
    // staying loaded.
    RewardList.clear();
    // Without character info the level counts as 0, so only rows whose MIN_LEVEL is 0 or less can
    // match.
    const int64_t level = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0;
    if (const auto* table = LoadConfigManager::GuildShowWeiPayRewardContainer)
        for (const T_base_guild_shouwei_reward& row : table->list)
            if (row.MIN_LEVEL <= level && level <= row.MAX_LEVEL) RewardList.push_back(&row);
    // An index past the end yields an empty reference that FillCell ignores, so a template with
    // fewer than three cells just shows fewer rewards.
    auto cell = [&](size_t i) { return i < RewardItems.size() ? RewardItems[i] : Ref<GuiBagItem>(); };
    FillCell(cell(0), ExtensionMethods::GetSpecialId("2"), _data.getexp());
    if (const T_base_guild_shouwei_reward* row = RankRow(_data.dmgrank())) {
        // The second part is the kind and the third the amount; the first is not used here.
        // "1,2,500" would show 500 of the item that GetSpecialId gives for "2".
        const std::vector<std::string> parts = config::SplitKeep(row->REWARD_INFO, ',');
        if (parts.size() >= 3)
            FillCell(cell(1), ExtensionMethods::GetSpecialId(parts[1]), ExtensionMethods::ToInt(parts[2]));
        else
            engine::LogWarning(fmt::format("GS_GoddessEnd: reward row {} REWARD_INFO \"{}\" has no kind and amount; cell kept", row->ID,
                                           row->REWARD_INFO));
    } else {
        // Reached only when no row fits the level, since RankRow falls back to the last row for an
        // unmatched rank.
        engine::LogWarning(fmt::format("GS_GoddessEnd: no guard reward row for level {}; the rank cell is kept", level));
    }
    // The server sends one drop at least; without one the cell shows none of it.
    const int32_t drop = _data.insdroplist_size() > 0 ? _data.insdroplist(0).num() : 0;
    // Only the amount of the first drop is used; the item shown is fixed by the key "22", whatever
    // the drop list names.
    FillCell(cell(2), ExtensionMethods::GetSpecialId("22"), drop);
}

void GS_GoddessEnd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__OnClickExit_Void__Delegate", this);
    ExitMap();
}

void GS_GoddessEnd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__ExitMap_Void__Delegate", this);
    // Counting stops too, so the countdown cannot send a second quit after the button.
    remainTime = 0;
    // Cleared together with remainTime before the quit is sent.
    isCounting = false;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    CServicesMap::SendQuitMap();
}

void GS_GoddessEnd::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_GoddessEnd__Update_Void__Delegate", this);
    // The tick is evaluated first, so the countdown runs even without an end panel. The automatic
    // exit needs that panel, whereas the button leaves without it.
    if (trialviews::TickEndCountdown(remainTime, cacheTime, isCounting, time) && copyEndPanle) ExitMap();
}
