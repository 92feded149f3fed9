/*
 * Closes a boss-room visit. Show and CreatGift forward to the base page's result and gift
 * handling, and both ways out hide the page and its panel before LeaveCrossBoss sends the quit
 * request and then the guild query.
 */
#include "features/trial/views/GS_CrossBossEnd.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/scene/CServicesMap.h"

using engine::Method;
using engine::Ref;

CORV_TYPE(GS_CrossBossEnd, GS_FuyinJindiEnd, Method("OnClickExit", &GS_CrossBossEnd::OnClickExit));

namespace {
void LeaveCrossBoss() {
    CServicesMap::SendQuitMap();
    CServicesGuild::SendGuildGetInfo();
}
}  // namespace

void GS_CrossBossEnd::Show(const Com::Message::BattleResultMsg& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBossEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &msg, copyEndObj);
    ShowResult(msg, copyEndObj);
}

void GS_CrossBossEnd::CreatGift(int count) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBossEnd__CreatGift_Int32_Void__Delegate", this, count);
    GS_FuyinJindiEnd::CreatGift(count);
}

void GS_CrossBossEnd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBossEnd__OnClickExit_Void__Delegate", this);
    gameObject()->SetActive(false);
    // The panel reference may be empty; leaving goes ahead without it.
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    LeaveCrossBoss();
}

void GS_CrossBossEnd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBossEnd__ExitMap_Void__Delegate", this);
    // Zeroed here but not in OnClickExit, so no leftover seconds stay on a page that was left this
    // way.
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    LeaveCrossBoss();
}
