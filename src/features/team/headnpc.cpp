/*
 * Fills a member's view from one record, skipping widgets that are not set.
 */
#include "features/team/headnpc.h"

#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(headnpc, engine::Behaviour, Field("nameLable", &headnpc::nameLable), Field("head", &headnpc::head),
          Field("icon", &headnpc::icon), Field("leader", &headnpc::leader));

void headnpc::UpdateData(const team_teammate& data) {
    CORV_HOTFIX_HOOK(void, "__headnpc__UpdateData_team_teammate_Void__Delegate", this, &data);
    if (nameLable) nameLable->SetText(data.name);
    // Career 3 with sex 0 gives "head_3_1_b", because sex is raised by one.
    if (head) head->SetSpriteName(common::StringFormat::Format("{0}{1}{2}{3}{4}", "head_", data.carr, "_", data.sex + 1, "_b"));
    // Compares fighter ids, not player ids, to decide the mark.
    if (leader) leader->gameObject()->SetActive(data.FighterId == Pad_TeamData::Instance().LeaderFighterId());
}
