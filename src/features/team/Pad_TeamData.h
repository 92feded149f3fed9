#pragma once
// The team feature's data. Partial: the appearance (model style) of players by player id as
// the facade replies give it, and the player whose look the player-view panel shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "protocol/proto/player_records.pb.h"

namespace Com::Message {
class S_SELECT_PLAYER_FACADE;
class S_SOME_BODY_INVITE_JOIN;
}

class Pad_TeamData {
public:
    static constexpr int32_t kFromTeamModels = 90, kFromPlayerView = 100;

    static Pad_TeamData& Instance();
    // The player's team id, 0 in no team.
    int32_t TeamId = 0;

    // Model style by player id: reset to the default and filled from the last facade.
    common::OrderedMap<int32_t, Com::Message::PlayerFacadeMsg> playerStyles;
    // The player shown by the player-view panel (From 100).
    int32_t lookPlayerId = 0;
    // Bumped for each reply that asks the team panel to rebuild its models (From 90).
    int32_t teamModelRefreshes = 0;
    // The player's team has more than one member.
    bool hasTwoMate = false;

    // The members of the player's team by fighter id, with their hit points.
    struct TeamMemberHp {
        std::string fighterId;
        int32_t hp = 0, maxHp = 0;
    };
    std::vector<TeamMemberHp> teamMembers;
    static constexpr uint16_t kUpdateTeamHp = 39132;  // panel event: fighter id, hp, max hp
    bool SelfHasTeam() const { return !teamMembers.empty(); }
    // The player leads the team; team matching runs; the leader's phone vibrates when asked.
    bool isLeader = false, isTeamMateState = false, isCheckVibrate = false;
    // The player follows its team leader.
    bool isFollowState = false;
    bool IsLeader() const { return isLeader; }
    bool IsTeamMate(const std::string& fighterID) const;
    // Every teammate other than the player is among the remote players in view (true
    // without a team). The world's view is read through FighterInView, set by the text links.
    bool isEnterMap() const;
    static inline std::function<bool(const std::string& fighterId)> FighterInView;
    static inline std::function<std::string()> OwnFighterId;
    // Stores a member's hp and, unless -1, its max hp, and tells the team panel.
    void UpDataTeamPlayerHp(const std::string& FighterID, int32_t hp, int32_t maxhp);

    // Entry i of the facade list belongs to entry i of the id list; ids without a facade
    // get none.
    void OnSelectPlayerFacade(const Com::Message::S_SELECT_PLAYER_FACADE& msg);

    // The last team invitation that was not dropped; none before the first.
    std::shared_ptr<Com::Message::S_SOME_BODY_INVITE_JOIN> ResInviteJoin;
    // An invitation: dropped during a one-versus-one or three-versus-three arena battle,
    // otherwise kept, shown and announced by its sound.
    void UpdateResInviteJoin(const Com::Message::S_SOME_BODY_INVITE_JOIN& msg);
    // Shows the kept invitation again: accepted at once with automatic acceptance on, else in the
    // main screen's team tip for 15 s (refusal on time-out); nothing while that tip is switched off.
    void ShowInviteTip();
    // A look for the player view has arrived (From 100): Pad_lookInfoData.PlayerId takes the id.
    static inline std::function<void(int32_t)> SetLookPlayerId;
    static constexpr uint16_t kRefrehModel = 39562;  // player view event: player id
    // The main player's battle type (set at start-up); unset, no battle drops an invitation.
    static inline std::function<int32_t()> PlayerBattleType;
};
