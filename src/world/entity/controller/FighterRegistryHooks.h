#pragma once
// What the fighter registry's services need of the team, PvP, main-screen, head-display,
// main-player and remote-player subsystems; set at start-up. Unset, each gives the neutral
// answer (no team mate, not on a cross server) or does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BaseController;
namespace Com::Message {
class S_PLAYER_DEAD;
}

struct FighterRegistryHooks {
    static inline std::function<bool(const std::string& fighterId)> IsTeamMate;
    static inline std::function<bool()> IsInCrossServer;
    static inline std::function<int64_t()> ServerId;
    // The titles a remote player wears (its record in the remote-player manager).
    static inline std::function<std::vector<int32_t>(const std::string& fighterId)> RemoteTitles;
    // Whether the remote-player manager holds the player as one in view (its record and its
    // controller); a figure on a bed is not.
    static inline std::function<bool(const std::string& fighterId)> IsRemotePlayerInView;
    // The buff ids shown over a remote player's head (its record in the remote-player manager).
    static inline std::function<std::vector<int32_t>(const std::string& fighterId)> RemoteShowBuffs;
    // The head display over an object: the alliance refresh and its guild line, titles, emoticons.
    static inline std::function<void(BaseController&, int64_t serverNo)> UpdateHeadDisplay;
    // The same, with the buffs shown over the head (a remote player's shown buffs).
    static inline std::function<void(BaseController&, int64_t serverNo, const std::vector<int32_t>& buffs)>
        UpdateHeadBuffs;
    static inline std::function<void(BaseController&, const std::string& guildLine, uint32_t clanId, int32_t opt)>
        UpdateSchool;
    static inline std::function<void(BaseController&, const std::vector<int32_t>& titles)> UpdateTitles;
    static inline std::function<void(BaseController&, int32_t emoticonId, bool add)> UpdateEmoticon;
    // A remote player died (the remote-player manager), the main player died (the main player).
    static inline std::function<void(const Com::Message::S_PLAYER_DEAD& msg)> RemotePlayerDie;
    static inline std::function<void(const std::string& killerName)> MajorDead;
    // The minimap: a moving or attacking object's place.
    static inline std::function<void(BaseController&)> MiniMapUpdatePos;
    // Shows or removes a registered object's magic weapon.
    static inline std::function<void(BaseController&, bool on, int avatarId)> MagicWeapon;
};
