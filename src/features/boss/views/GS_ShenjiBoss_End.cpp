/*
 * Shows the failure page that closes a stay and takes the player out after a countdown or a click.
 * Show resets the countdown and fills picture and text, then Update feeds Step with unscaled frame
 * time. Step and OnClickExit both end in ExitMap, and both do nothing while the connection is
 * down, so the count resumes where it stood once the link is back.
 */
#include "features/boss/views/GS_ShenjiBoss_End.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/views/BossViewKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadBase.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/combat/CServicesBattle.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

CORV_TYPE(GS_ShenjiBoss_End, PageBase, Field("Title", &GS_ShenjiBoss_End::Title), Field("Tex", &GS_ShenjiBoss_End::Tex),
          Field("DesLabel", &GS_ShenjiBoss_End::DesLabel), Field("FunBtnLab", &GS_ShenjiBoss_End::FunBtnLab),
          Method("OnClickExit", &GS_ShenjiBoss_End::OnClickExit));

namespace {

bool Connected() { return NetSocket::NetworkManager::ClientHandle().IsConnected(); }

}  // namespace

void GS_ShenjiBoss_End::Show(engine::Ref<PadBase> obj) {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__Show_CopyEndPanel_Void__Delegate", this, obj);
    gameObject()->SetActive(true);
    _copyEndPanle = obj;
    // Just under 10, because the label adds 1 and truncates: a first step of 0 seconds shows 10,
    // where an exact 10 would show 11.
    remainTime = 9.999f;
    SetWinLoss();
    SetOther();
}

void GS_ShenjiBoss_End::SetWinLoss() {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__SetWinLoss_Void__Delegate", this);
    if (Title) Title->SetGray(true);
    // A stay always ends by running out: the failure picture.
    if (Tex) LoadTextureUi(Tex, "shibai", true, {});
}

void GS_ShenjiBoss_End::SetOther() {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__SetOther_Void__Delegate", this);
    bossview::SetText(DesLabel, bossview::Text("copyend", "ShenjiDesLabel"));
}

void GS_ShenjiBoss_End::Step(float seconds) {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__Step_Single_Void__Delegate", this, seconds);
    if (!Connected()) return;
    if (remainTime > 0) {
        remainTime -= seconds;
        // Adding 1 before truncating rounds the display up: 4.2 seconds left shows 5 and 0.3 shows
        // 1. The step that overshoots, say to -0.01, shows 0 and goes on to ExitMap.
        bossview::SetText(FunBtnLab, bossview::Text("common", "confirm") + "(" + std::to_string(int32_t(remainTime + 1)) + ")");
        if (remainTime > 0) return;
    }
    ExitMap();
}

void GS_ShenjiBoss_End::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__Update_Void__Delegate", this);
    Step(engine::Time().unscaledDeltaTime());
}

void GS_ShenjiBoss_End::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__OnClickExit_Void__Delegate", this);
    if (Connected()) ExitMap();
}

void GS_ShenjiBoss_End::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_ShenjiBoss_End__ExitMap_Void__Delegate", this);
    remainTime = 0;
    PlayController* player = PlayController::Instance();
    if (player) player->SetAutoGameOnDead(false);
    // A missing or invalid player cannot take the normal way out, so a revival request is sent in
    // place of the quit.
    if (player && player->IsValid())
        CServicesMap::SendQuitMap();
    else
        CServicesBattle::SendPlayerRevival(2, 1);
    // Closes the whole end panel that Show was given, not just this page.
    if (_copyEndPanle) _copyEndPanle->ShowPad(false);
}

// Comparison for sorting by quality, highest first: qualities 5 and 3 give -1, which puts a in
// front. An item that is null or has no config compares as equal.
int GS_ShenjiBoss_End::SortItemData(const BagItem* a, const BagItem* b) {
    CORV_HOTFIX_HOOK(int, "__GS_ShenjiBoss_End__SortItemData_BagItem_BagItem_Int32__Delegate", nullptr, a, b);
    if (!a || !b || !a->ItemConfig || !b->ItemConfig) return 0;
    const int32_t qa = a->ItemConfig->QUALITY, qb = b->ItemConfig->QUALITY;
    return qb < qa ? -1 : qb > qa ? 1 : 0;
}
