#pragma once
// The state messages of instance and bandit NPCs reach the map's NPC manager (set at start-up;
// the feature layers' own tests link without it, their handlers then do nothing).
#include <functional>

namespace Com::Message {
class S_INSTANCE_NPC_STATE;
class S_JIAOFEI_NPC_STATE;
}  // namespace Com::Message

struct NpcStateLinks {
    inline static std::function<void(const Com::Message::S_INSTANCE_NPC_STATE&)> instanceNpcState;
    inline static std::function<void(const Com::Message::S_JIAOFEI_NPC_STATE&)> jiaoFeiNpcState;
};
