/*
 * Installs a callback through which the marriage data can redraw the main player's head title
 * without depending on the display classes itself.
 */
#include "features/marry/pages/MarryPageLinks.h"

#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"

void InstallMarryPageLinks() {
    // The main player's head title from the role, with the mate's name while married.
    MarryData::UpdateHeadMarry = [](const MarryHeadMate* mate) {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        const RoleInfo* role = PlayerManager::characterInfo;
        // A call before the display, the player or the role exists is dropped, not queued; the
        // title changes only on a later call.
        if (!heads || !me || !role) return;
        HeadTitleInfo info;
        info.Playername = role->name;
        info.ForceId = role->camp;
        info.Vip = role->vipEndTime > 0;
        info.Vipkind = -1;
        info.School = role->clanName;
        info.Titleids = role->achs;
        info.hasTitleids = true;
        info.ClanId = role->clanid;
        // With a null mate, the mate fields keep their defaults and the title is sent without a
        // partner.
        if (mate) {
            info.MateName = mate->MateName;
            info.MateGender = mate->MateGender;
            info.MateFlag = mate->MateFlag;
        }
        // info is a local, so its address is valid only during this call.
        heads->UpdateHeadMarry(me, &info);
    };
}
