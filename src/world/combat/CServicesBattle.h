#pragma once
// Requests of CServicesBattle: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

namespace Com::Message {
class C_FETCH_KILL_MONS_REWARD;
}  // namespace Com::Message

class CServicesBattle {
public:
    static void SendGetItemBuff();
    // Every field but Direction; the target list only when it has entries. No patch slot.
    static void SendReleaseSkill(const std::string& attackID, const std::string& extData, int32_t posType, int32_t posX,
                                 int32_t posY, int32_t skillID, const std::vector<std::string>& targetIDs, bool noDmg,
                                 bool moveSkill, int32_t movePosX, int32_t movePosY, int32_t comboId, int32_t comboMultiple);
    static void SendRemoveBuff(const std::string& TargetID, int32_t BuffID);
    static void SendTargetDead(const std::string& FighterID);
    static void SendBattleState(int32_t State);
    static void SendGatherBuff(const std::string& FighterID);
    static void SendPlayerRevival(int32_t RevivalType, int32_t Flag);
    static void SendGetLuckBoss();
    static void SendGetKillBossPlayer(int32_t BossID);
    // Runs after each release request: clears the main role's treasure-map auto-use flag.
    static inline void (*OnReleaseSkillSent)() = nullptr;
    static void SendGetMonsterDeadTime();
    static void SendFetchKillMonsReward(const Com::Message::C_FETCH_KILL_MONS_REWARD& msg);
};
