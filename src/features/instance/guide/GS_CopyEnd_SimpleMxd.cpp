/*
 * Shows the rewards of a finished run in two groups, the normal ones and the bonus on top, then
 * counts down to leaving. Show stores the result, looks up the instance's config row and hands
 * over to ShowAward, which fills both groups. The bonus is worked out on the client from the
 * percentages in the instance's effect message, where only the part above 100 counts. Update ticks
 * remainTime about once a second and ends in ExitMap, while the button leaves through OnClickExit.
 */
#include "features/instance/guide/GS_CopyEnd_SimpleMxd.h"

#include "features/instance/guide/GuideUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "ui/UIUtility.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using namespace endpage;
using namespace guideui;

CORV_TYPE(GS_CopyEnd_SimpleMxd, PageBase, Field("Bg", &GS_CopyEnd_SimpleMxd::Bg),
          Field("WinTitle", &GS_CopyEnd_SimpleMxd::WinTitle), Field("WinBg", &GS_CopyEnd_SimpleMxd::WinBg),
          Field("TweenPos", &GS_CopyEnd_SimpleMxd::TweenPos), Field("expValue", &GS_CopyEnd_SimpleMxd::expValue),
          Field("goldValue", &GS_CopyEnd_SimpleMxd::goldValue), Field("time", &GS_CopyEnd_SimpleMxd::time),
          Field("doubleExpValue", &GS_CopyEnd_SimpleMxd::doubleExpValue),
          Field("doubleGoldValue", &GS_CopyEnd_SimpleMxd::doubleGoldValue), Field("gift", &GS_CopyEnd_SimpleMxd::gift),
          Field("giftParent", &GS_CopyEnd_SimpleMxd::giftParent),
          Field("doubleGiftParent", &GS_CopyEnd_SimpleMxd::doubleGiftParent),
          Field("buffInfoLab", &GS_CopyEnd_SimpleMxd::buffInfoLab), Field("LableDes", &GS_CopyEnd_SimpleMxd::LableDes),
          Method("OnClickExit", &GS_CopyEnd_SimpleMxd::OnClickExit));

namespace {
std::string CopyEnd(std::string_view k) { return common::GameTexts::Language("copyend", k); }
}  // namespace

// These captions do not depend on a result, so they are set here and not in Show. The label's
// index is part of its text key: mxdtitle0, mxdtitle1 and so on.
void GS_CopyEnd_SimpleMxd::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__Start_Void__Delegate", this);
    for (size_t i = 0; i < LableDes.size(); ++i) Text(LableDes[i], CopyEnd("mxdtitle" + std::to_string(i)));
}

// The win flag is not read: each result gets the same finished look. instanceInfo has to be set
// before ShowAward, which returns at once without it.
void GS_CopyEnd_SimpleMxd::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result,
                     panel);
    copyEndPanle = panel;
    remainTime = float(_holdTime);
    cacheTime = engine::Time().realtimeSinceStartup();
    isCounting = true;
    gameObject()->SetActive(true);
    _data = result;
    const auto* entry = CopyMapData::Instance().getInstance();
    const auto* table = LoadConfigManager::InstanceContainer;
    // Stays null when there is no current instance, no table or no matching row. The page then
    // still opens and counts down, but its reward values are not refreshed.
    instanceInfo = entry && table ? table->dict.Get(std::to_string(entry->instanceid())) : nullptr;
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", false, {});
    if (WinBg) WinBg->SetSpriteName("胜利底");
    if (WinTitle) LoadTextureUi(WinTitle, "copyend_over", false, {});
    if (TweenPos) {
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
    ShowAward(result);
}

void GS_CopyEnd_SimpleMxd::ShowAward(const Com::Message::BattleResultMsg& data) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__ShowAward_BattleResultMsg_Void__Delegate", this, &data);
    if (!instanceInfo) return;
    Text(expValue, UIUtility::FormatNum(int64_t(data.getexp()), 2));
    Text(goldValue, UIUtility::FormatNum(int64_t(data.getmoney()), 2));
    Rewards rewards;
    // Added without a condition, so the configured rewards are listed for each result, followed by
    // the drops.
    rewards.AddConfigured(instanceInfo->ITEM_REWARD_INFO);
    rewards.AddDrops(data.insdroplist());
    FillCells(gifts, gift, giftParent, 1.0f, rewards.Sorted());
    // The page is reused for every result: no bonus of an earlier one stays on it.
    Text(doubleExpValue, "");
    Text(doubleGoldValue, "");
    const Pad_CopyBattleData* battle = Pad_CopyBattleData::Get();
    // Without the island's effect message there is no bonus to show.
    if (!battle || !battle->HasMaoXianDaoData()) {
        FillCells(doubleGifts, gift, doubleGiftParent, 1.0f, {});
        return;
    }
    const Com::Message::S_SYN_INSTANCE_EFFECT& effect = battle->MaoXianDaoData();
    // 1500 means 150 percent.
    doubleAward = {int32_t(effect.expadd() * 0.1), int32_t(effect.moneyadd() * 0.1), int32_t(effect.itemadd() * 0.1)};
    const char* keys[] = {"mxdbuffexp", "mxdbuffgod", "mxdbuffitem"};
    // The label slots have fixed meanings: 0 to 2 take the experience, gold and item percentages,
    // 3 the time and 4 the kills. A shorter list simply leaves out the later lines.
    for (size_t i = 0; i < 3 && i < buffInfoLab.size(); ++i)
        Text(buffInfoLab[i], common::StringFormat::Format(CopyEnd(keys[i]), doubleAward[i]));
    if (buffInfoLab.size() > 3)
        Text(buffInfoLab[3],
             common::StringFormat::Format(CopyEnd("mxdtime"), UtilityTools::ConvertIntToTimeFormat(data.costtime(), 1)));
    if (buffInfoLab.size() > 4) Text(buffInfoLab[4], common::StringFormat::Format(CopyEnd("mxdkillnum"), data.killnum()));
    // Only the share above 100 percent is bonus. At 150 percent with 2000 experience, 50 * 2000 /
    // 100 gives 1000. At 100 or below the label keeps the empty text set earlier. The cast widens
    // the product to 64 bits before the division.
    if (doubleAward[0] - 100 >= 1)
        Text(doubleExpValue, UIUtility::FormatNum(int64_t(doubleAward[0] - 100) * data.getexp() / 100, 2));
    if (doubleAward[1] - 100 >= 1)
        Text(doubleGoldValue, UIUtility::FormatNum(int64_t(doubleAward[1] - 100) * data.getmoney() / 100, 2));
    std::vector<std::string> extra;
    // The item bonus covers the configured rewards only, so drops are not multiplied. With no item
    // bonus the list stays empty.
    if (doubleAward[2] - 100 >= 1 && !instanceInfo->ITEM_REWARD_INFO.empty())
        extra = config::SplitKeep(instanceInfo->ITEM_REWARD_INFO, ';');
    FillCells(doubleGifts, gift, doubleGiftParent, 1.0f, extra);
    // The cells are first filled with the configured counts, then each count is overwritten with
    // the bonus share, so this loop must follow FillCells. Entries and cells are paired by index.
    for (size_t i = 0; i < extra.size() && i < doubleGifts.size(); ++i) {
        const std::vector<std::string> f = config::SplitKeep(extra[i], ',');
        // The count is the third comma-separated field; an entry with fewer fields counts as 0.
        const int64_t count = f.size() > 2 ? ExtensionMethods::ToInt(f[2]) : 0;
        // Whole-number division drops the fraction: a count of 5 at 150 percent gives 5 * 50 / 100
        // = 2.
        if (doubleGifts[i]) doubleGifts[i]->SetCount(std::to_string(count * (doubleAward[2] - 100) / 100));
    }
}

void GS_CopyEnd_SimpleMxd::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Real time is compared, and nothing happens until more than a second has passed since the
    // last tick.
    if (!isCounting || now - cacheTime <= 1.0f) return;
    remainTime -= 1;
    if (remainTime > 0) {
        Text(time, CountdownText(int32_t(remainTime)));
    } else {
        // Cleared before leaving, so the time-out is handled once, with or without a panel.
        isCounting = false;
        if (copyEndPanle) ExitMap();
    }
    // Set to now rather than moved on by one second, so a long stall costs a single tick and is
    // not caught up afterwards.
    cacheTime = now;
}

// Runs when the time is up: the page and panel are hidden before the quit message goes out.
void GS_CopyEnd_SimpleMxd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    SwitchTeamGoal();
    CServicesMap::SendQuitMap();
}

// The button does the same work in the other order, sending the quit message first and hiding the
// page last.
void GS_CopyEnd_SimpleMxd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_SimpleMxd__OnClickExit_Void__Delegate", this);
    SwitchTeamGoal();
    CServicesMap::SendQuitMap();
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    gameObject()->SetActive(false);
}
