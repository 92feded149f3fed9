#pragma once
// One entry of the share reward panel: a finished shared task with its taker count and the
// experience, money and JiJing each taker earns the sharer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;
namespace Com::Message {
class GuildTaskMsg;
}
namespace engine {
class GameObject;
class Transform;
}

class template_rewardGuild_task : public engine::Behaviour {
public:
    using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;

    engine::Ref<UILabel> tasktitle, taskname;
    engine::Ref<engine::Transform> starsParent;
    engine::Ref<UILabel> awardExp, awardMoney, awardJiJing, ShareNumLab;
    std::vector<engine::Ref<engine::GameObject>> RewardObj;  // experience, money, JiJing

    TaskPtr data;
    int32_t rewardExp = 0, rewardMoney = 0, rewardJiJing = 0;

    void Start() override;
    void SetData(TaskPtr task);
    const TaskPtr& getData() const {
        CORV_HOTFIX_HOOK(const TaskPtr&, "__template_rewardGuild_task__getData_GuildTaskMsg__Delegate", this);
        return data;
    }
    int32_t RewardExp() const {
        CORV_HOTFIX_HOOK(int32_t, "__template_rewardGuild_task__RewardExp_Int32__Delegate", this);
        return rewardExp;
    }
    int32_t RewardMoney() const {
        CORV_HOTFIX_HOOK(int32_t, "__template_rewardGuild_task__RewardMoney_Int32__Delegate", this);
        return rewardMoney;
    }
    int32_t RewardJiJing() const {
        CORV_HOTFIX_HOOK(int32_t, "__template_rewardGuild_task__RewardJiJing_Int32__Delegate", this);
        return rewardJiJing;
    }
};
