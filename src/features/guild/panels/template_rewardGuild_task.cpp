/*
 * Shows what sharing one guild task has brought: the task's name, how often it was shared, the
 * reward amounts and the stars. SetData does this in a single pass, reading the amounts from the
 * reward table into fields and then drawing from them, while Start only writes the fixed title.
 */
#include "features/guild/panels/template_rewardGuild_task.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_guild_task_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/GuildTaskRows.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(template_rewardGuild_task, engine::Behaviour, Field("tasktitle", &template_rewardGuild_task::tasktitle),
          Field("taskname", &template_rewardGuild_task::taskname),
          Field("starsParent", &template_rewardGuild_task::starsParent),
          Field("awardExp", &template_rewardGuild_task::awardExp),
          Field("awardMoney", &template_rewardGuild_task::awardMoney),
          Field("awardJiJing", &template_rewardGuild_task::awardJiJing),
          Field("ShareNumLab", &template_rewardGuild_task::ShareNumLab),
          Field("RewardObj", &template_rewardGuild_task::RewardObj));

void template_rewardGuild_task::Start() {
    CORV_HOTFIX_HOOK(void, "__template_rewardGuild_task__Start_Void__Delegate", this);
    if (tasktitle) tasktitle->SetText(guildtaskrows::Text("missionReward"));
}

void template_rewardGuild_task::SetData(TaskPtr task) {
    CORV_HOTFIX_HOOK(void, "__template_rewardGuild_task__SetData_GuildTaskMsg_Void__Delegate", this, task);
    data = std::move(task);
    // Reset before the early returns, so a missing task or table row can't leave the previous
    // task's amounts in the fields.
    rewardExp = rewardMoney = rewardJiJing = 0;
    if (!data) return;
    const T_base_guild_task* row = guildtaskrows::TaskRow(data->guildtaskid());
    if (!row) return;
    if (taskname)
        taskname->SetText(common::GameTexts::Language("guildtask", "taskname" + std::to_string(row->TASK_ID)));
    if (ShareNumLab) ShareNumLab->SetText("x" + std::to_string(data->sharetasknum()));
    if (const T_base_guild_task_reward* reward = guildtaskrows::RewardRow(data->rewardid())) {
        // The share reward is a column of its own, with its parts in the order experience, money
        // and JiJing.
        const auto parts = guildtaskrows::Parts(reward->SHARE_REWARD);
        rewardExp = guildtaskrows::Amount(parts, 0);
        rewardMoney = guildtaskrows::Amount(parts, 1);
        rewardJiJing = guildtaskrows::Amount(parts, 2);
    }
    // Amounts, labels and RewardObj are paired by index, so the objects in RewardObj must follow
    // the same order.
    const int32_t amounts[] = {rewardExp, rewardMoney, rewardJiJing};
    const engine::Ref<UILabel> labels[] = {awardExp, awardMoney, awardJiJing};
    for (size_t i = 0; i < 3; ++i) {
        // Amounts of 500, 0 and 20 show the first and third objects and hide the second, whose
        // label is not rewritten. RewardObj may hold fewer than three entries.
        if (i < RewardObj.size() && RewardObj[i]) RewardObj[i]->SetActive(amounts[i] > 0);
        if (amounts[i] > 0 && labels[i]) labels[i]->SetText(UIUtility::GetSuitBagItemNum(amounts[i]));
    }
    if (!starsParent) return;
    // The number of children sets how many stars can appear: 3 stars among 5 children light 0 to 2
    // and switch 3 and 4 off. Writing both cases clears stars left from an earlier task. A child
    // without a sprite is skipped but still takes up a position.
    for (int i = 0; i < starsParent->childCount(); ++i) {
        auto child = starsParent->GetChild(i);
        if (auto sprite = child ? child->gameObject()->GetComponent<UISprite>() : engine::Ref<UISprite>())
            sprite->SetSpriteName(i < data->star() ? guildtaskrows::kStarOn : guildtaskrows::kStarOff);
    }
}
