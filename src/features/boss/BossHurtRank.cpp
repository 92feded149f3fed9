#include "features/boss/BossHurtRank.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/world_boss.pb.h"

CORV_TYPE(BossHurtRank, engine::Behaviour);

void BossHurtRank::UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__BossHurtRank__UpdateBangRankList_S_REFRESH_BOSS_DMG_RANK_Void__Delegate", this, &msg);
    rows.clear();
    for (const auto& r : msg.rankmsg()) rows.push_back(Row{r.rank(), r.dmg(), r.playername()});
    myRank = msg.myrank();
    myDmg = msg.mydmg();
}
