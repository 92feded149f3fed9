/*
 * Shows the result of a stay and takes the player out of the land. Show ends a running tool
 * countdown, then ShowResult sets the banner, the reward cells and the remaining time before it
 * makes the page visible. Update counts that time down, and both its end and the exit button lead
 * to ExitMap. Reward cells are kept between showings and only added to.
 */
#include "features/trial/views/GS_FuyinJindiEnd.h"

#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/trial/views/TrialEndPageSteps.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolCountDown.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "world/combat/CServicesBattle.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The template finds fields and the exit handler by these strings, so they must match what it has
// bound.
CORV_TYPE(GS_FuyinJindiEnd, PageBase, Field("Bg", &GS_FuyinJindiEnd::Bg), Field("WinBg", &GS_FuyinJindiEnd::WinBg),
          Field("WinTitle", &GS_FuyinJindiEnd::WinTitle), Field("TweenPos", &GS_FuyinJindiEnd::TweenPos),
          Field("time", &GS_FuyinJindiEnd::time), Field("gift", &GS_FuyinJindiEnd::gift),
          Field("giftParent", &GS_FuyinJindiEnd::giftParent), Field("RewardLab", &GS_FuyinJindiEnd::RewardLab),
          Field("ButtonLab", &GS_FuyinJindiEnd::ButtonLab), Method("OnClickExit", &GS_FuyinJindiEnd::OnClickExit));

namespace {
std::string CopyEndText(const char* key) { return common::GameTexts::Language("copyend", key); }
}  // namespace

void GS_FuyinJindiEnd::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__Start_Void__Delegate", this);
    PageBase::Start();
    trialviews::SetText(RewardLab, CopyEndText("rewardlab"));
    trialviews::SetText(ButtonLab, CopyEndText("exitbutton"));
}

void GS_FuyinJindiEnd::Show(const Com::Message::BattleResultMsg& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &msg, copyEndObj);
    // The shared countdown is ended first, so it does not run on beside this page's own.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (tips->ToolCountDown) tips->ToolCountDown->EndNow();
    ShowResult(msg, copyEndObj);
}

void GS_FuyinJindiEnd::ShowResult(const Com::Message::BattleResultMsg& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__ShowResult_BattleResultMsg_Object_Void__Delegate", this, &msg,
                     copyEndObj);
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", true, {});
    // The panel is kept because ExitMap has to close it and Update leaves by itself only when it
    // is there.
    copyEndPanle = copyEndObj;
    remainTime = float(_holdTime);
    // The last tick's time is kept, so the first tick may come at once and read 19.
    isCounting = true;
    SetWinLoss(msg.iswin() == 1);
    ShowAward(msg);
    // Activation comes last, so the page appears with its banner and rewards already filled.
    gameObject()->SetActive(true);
}

void GS_FuyinJindiEnd::SetWinLoss(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__SetWinLoss_Boolean_Void__Delegate", this, arg0);
    // The land always ends on the victory banner.
    trialviews::ShowVictoryBanner(*this, WinBg, WinTitle, TweenPos);
}

// The result lists its items in a message type of its own. They are copied into InsDropMsg, id and
// count only, so the shared end-page code can merge them into its sorted entries.
std::vector<std::string> GS_FuyinJindiEnd::Awards(const Com::Message::BattleResultMsg& msg) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__GS_FuyinJindiEnd__Awards_BattleResultMsg_List__Delegate", nullptr,
                     &msg);
    google::protobuf::RepeatedPtrField<Com::Message::InsDropMsg> drops;
    for (const auto& d : msg.detaillist()) {
        Com::Message::InsDropMsg* drop = drops.Add();
        drop->set_itemid(d.id());
        drop->set_num(d.num());
    }
    endpage::Rewards rewards;
    rewards.AddDrops(drops);
    return rewards.Sorted();
}

void GS_FuyinJindiEnd::ShowAward(const Com::Message::BattleResultMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__ShowAward_BattleResultMsg_Void__Delegate", this, &msg);
    tempCacheInfo = Awards(msg);
    // Only the shortfall is created: with 3 cells from before and 5 awards, 2 are added. With
    // fewer awards than cells nothing is created, and FillCells gets the whole pool along with the
    // entries.
    if (tempCacheInfo.size() > gifts.size()) CreatGift(int(tempCacheInfo.size() - gifts.size()));
    endpage::FillCells(gifts, gift, giftParent, 1.0f, tempCacheInfo);
}

// Without a template or a parent no cell is made. The first failed copy ends the loop, and the
// cells made so far stay in the pool.
void GS_FuyinJindiEnd::CreatGift(int count) {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__CreatGift_Int32_Void__Delegate", this, count);
    if (!gift || !giftParent) return;
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(gift->gameObject(), giftParent);
        if (!go) {
            engine::LogError("result page: a reward cell could not be copied; the rewards show without the rest");
            return;
        }
        // Scale and position are set after the copy has its parent, since both are relative to
        // that parent.
        go->transformRef().SetLocalScale(engine::Vector3(1, 1, 1));
        go->transformRef().SetLocalPosition(engine::Vector3::zero());
        gifts.push_back(go->GetComponent<GS_CopyEnd_Gift>());
    }
}

void GS_FuyinJindiEnd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__OnClickExit_Void__Delegate", this);
    ExitMap();
}

// Reached from the button and from the countdown. The time is zeroed and the page hidden before
// the request is sent. A valid player quits the map; otherwise a revival request goes out in place
// of the quit.
void GS_FuyinJindiEnd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    const PlayController* player = PlayController::Instance();
    if (player && player->IsValid())
        CServicesMap::SendQuitMap();
    else
        CServicesBattle::SendPlayerRevival(2, 1);
}

void GS_FuyinJindiEnd::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_FuyinJindiEnd__Update_Void__Delegate", this);
    // The tick stands first in the condition, so the label counts down even without a panel; in
    // that case the page stays until the exit button is used.
    if (trialviews::TickEndCountdown(remainTime, cacheTime, isCounting, time) && copyEndPanle) ExitMap();
}
