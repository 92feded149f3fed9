#pragma once
// One entry of the share reward panel: a finished shared task with its taker count and the
// experience, money and JiJing each taker earns the sharer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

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
    const TaskPtr& getData() const { return data; }
    int32_t RewardExp() const { return rewardExp; }
    int32_t RewardMoney() const { return rewardMoney; }
    int32_t RewardJiJing() const { return rewardJiJing; }
};
