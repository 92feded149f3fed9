#pragma once
// The team feature's data: the player's team (members leader first, leader, target and level
// range), the leader's applicants, the teams of the map, the matching and follow states, hired
// robots, the pending invitation and the mates' appearance. Queries send nothing; the server
// operations apply the team messages and post the panel's and the main screen's messages.
// The world it reads (players in view, the main player's controller, marriage, friends) is
// reached through the hooks below, set by their owners' installers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/team_match.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"
#include "world/entity/ModelEntityManager.h"

struct T_base_team_src;
struct T_base_team_employee;

namespace Com::Message {
class S_SELECT_PLAYER_FACADE;
class TeamLeaderMsg;
}

class Pad_TeamData : public PadData_base {
public:
    using StyleMap = std::map<eModelPositionType, int32_t>;
    static constexpr int32_t kFromTeamModels = 90, kFromPlayerView = 100;
    static constexpr int32_t kDefaultSrc = 1001;
    static constexpr uint16_t kRefrehModel = 39562, kUpdateChatShow = 39345;
    static constexpr auto kSetMainTeamInfo = MainGuiEvents::SetMainTeamInfo;
    static constexpr auto kUpdateTeamHp = MainGuiEvents::UpDataTeamPlayerHp;
    static constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
    static constexpr auto kUpdateMatchingState = MainGuiEvents::UpdateMatchingState;

    Pad_TeamData(std::string padName, std::string padMemu);
    // The current "_teamData" of the data registry.
    static Pad_TeamData& Instance();

    // ---- fields, in declared order ----
    std::shared_ptr<common::OrderedMap<int32_t, std::vector<const T_base_team_src*>>> teamConfig;
    uint32_t _team_leader = 0;
    std::vector<team_teammate> _listTeamMate;
    bool _flag = false;
    std::vector<team_teammate> _listApplyTeamMate;
    std::vector<team_info> _listMapAllTeamData;
    bool _isCheckVibrate = true;
    std::vector<int32_t> _applyTeamLaderPlayerID;
    int32_t _EmployeeOffIndex = 50000;
    int32_t _autoAgreeApply = 0;
    std::string _leaderFighterId;
    int32_t TeamId = 0;
    int32_t TeamMuBiaoId = kDefaultSrc;
    int32_t TeamMuBiaoMinLv = 0, TeamMuBiaoMaxLv = 0;
    int32_t _MateState = 0, _TeamMateState = 0, _FollowTeamLeaderState = 0, _FollowState = 0;
    int32_t PlayerAtouMuBiaoId = kDefaultSrc;
    bool _leaderQuiltFollow = false;
    std::shared_ptr<Com::Message::S_SOME_BODY_INVITE_JOIN> ResInviteJoin;
    std::shared_ptr<Com::Message::S_GET_APPLY_LIST> ResApplyList;
    std::shared_ptr<std::map<int32_t, int32_t>> TeamNumDic;
    std::vector<int32_t> tempPlayerList;
    std::vector<team_teammate> _tempMate;
    std::function<void()> AutoMateAc;
    std::map<int32_t, StyleMap> MateFacadContainer;
    std::vector<eModelPositionType> AllKey;
    bool _checkBoxInvStatus = true;
    bool _checkBoxApplyStatus = false;
    bool ApplyTeamLaderState = false;

    // ---- queries ----
    bool IsLeader() const;
    bool SelfHasTeam() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_SelfHasTeam_Boolean__Delegate", this);
        return !_listTeamMate.empty();
    }
    bool hasTwoMate() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_hasTwoMate_Boolean__Delegate", this);
        return _listTeamMate.size() > 1;
    }
    int32_t TeamPlayNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__TeamPlayNum_Int32__Delegate", this);
        return int32_t(_listTeamMate.size());
    }
    int32_t TeamApplyPlayNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__TeamApplyPlayNum_Int32__Delegate", this);
        return int32_t(_listApplyTeamMate.size());
    }
    bool IsTeamMate(int32_t cid) const;
    bool IsTeamMate(const std::string& fighterID) const;
    bool IsTeamWithMate() const;
    bool isEnterMap() const;
    bool IsFollowerDistance() const;
    int32_t GetTeamNum(int32_t srcId);
    int32_t GetInstanceidBySrc(int32_t srcid) const;
    int32_t GetTeamSrcByInstanceid(int32_t instanceid) const;
    // The hireable robots of an instance, in file order; null when it has none.
    const std::vector<const T_base_team_employee*>* RandomRobotByInstanceidList(int32_t instanceid) const;
    std::string GetApplyTeamLaderName(int32_t id) const;
    bool CheckLeaderIsFriend() const;

    const std::vector<team_teammate>& ListTeamdata() const {
        CORV_HOTFIX_HOOK(const std::vector<team_teammate>&, "__Pad_TeamData__get_ListTeamdata_List__Delegate", this);
        return _listTeamMate;
    }
    const std::vector<team_teammate>& ListApplyTeamdata() const {
        CORV_HOTFIX_HOOK(const std::vector<team_teammate>&, "__Pad_TeamData__get_ListApplyTeamdata_List__Delegate",
                         this);
        return _listApplyTeamMate;
    }
    const std::vector<team_info>& ListMapAllTeamdata() const {
        CORV_HOTFIX_HOOK(const std::vector<team_info>&, "__Pad_TeamData__ListMapAllTeamdata_List__Delegate", this);
        return _listMapAllTeamData;
    }
    const std::string& LeaderFighterId() const {
        CORV_HOTFIX_HOOK(const std::string&, "__Pad_TeamData__get_LeaderFighterId_String__Delegate", this);
        return _leaderFighterId;
    }
    int32_t EmployeeOffIndex() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__get_EmployeeOffIndex_Int32__Delegate", this);
        return _EmployeeOffIndex;
    }
    const std::vector<int32_t>& ApplyTeamLaderPlayerID() const {
        CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_TeamData__ApplyTeamLaderPlayerID_List__Delegate", this);
        return _applyTeamLaderPlayerID;
    }

    bool isFollowTeamLeaderState() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_isFollowTeamLeaderState_Boolean__Delegate", this);
        return _FollowTeamLeaderState != 0;
    }
    bool isFollowState() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_isFollowState_Boolean__Delegate", this);
        return _FollowState != 0;
    }
    bool isTeamMateState() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_isTeamMateState_Boolean__Delegate", this);
        return _TeamMateState != 0;
    }
    bool isMateState() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_isMateState_Boolean__Delegate", this);
        return _MateState != 0;
    }
    int32_t FollowTeamLeaderState() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__FollowTeamLeaderState_Int32__Delegate", this);
        return _FollowTeamLeaderState;
    }
    int32_t FollowState() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__get_FollowState_Int32__Delegate", this);
        return _FollowState;
    }
    int32_t TeamMateState() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__get_TeamMateState_Int32__Delegate", this);
        return _TeamMateState;
    }
    int32_t MateState() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__get_MateState_Int32__Delegate", this);
        return _MateState;
    }
    // Each setter stores and posts its messages, also when the value did not change.
    void SetFollowTeamLeaderState(int32_t value);
    void SetFollowState(int32_t value);
    void SetTeamMateState(int32_t value);
    void SetMateState(int32_t value);

    // Plain flags: setting posts nothing.
    bool isCheckVibrate() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_isCheckVibrate_Boolean__Delegate", this);
        return _isCheckVibrate;
    }
    void SetisCheckVibrate(bool v) {
        CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetisCheckVibrate_Boolean_Void__Delegate", this, v);
        _isCheckVibrate = v;
    }
    bool CheckBoxInvStatus() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__CheckBoxInvStatus_Boolean__Delegate", this);
        return _checkBoxInvStatus;
    }
    void SetCheckBoxInvStatus(bool v) {
        CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetCheckBoxInvStatus_Boolean_Void__Delegate", this, v);
        _checkBoxInvStatus = v;
    }
    bool CheckBoxApplyStatus() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__CheckBoxApplyStatus_Boolean__Delegate", this);
        return _checkBoxApplyStatus;
    }
    void SetCheckBoxApplyStatus(bool v) {
        CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetCheckBoxApplyStatus_Boolean_Void__Delegate", this, v);
        _checkBoxApplyStatus = v;
    }
    bool leaderQuiltFollow() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__leaderQuiltFollow_Boolean__Delegate", this);
        return _leaderQuiltFollow;
    }
    void SetleaderQuiltFollow(bool v) {
        CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetleaderQuiltFollow_Boolean_Void__Delegate", this, v);
        _leaderQuiltFollow = v;
    }

    // ---- commands ----
    // Asks the server for the widest level range of a target; nothing for a target missing
    // from the table or a level area of fewer than four levels (logged).
    void AtouSrcLeve(int32_t srcid);
    void AddLeaderFriend();
    void GetTeamData();

    // ---- server operations ----
    void ResTeamData(const Com::Message::S_REQ_TEAM_DATA& msg);
    void ResMuBiao(int32_t srcid, int32_t minlv, int32_t maxlv);
    void ResCreatTeam(const Com::Message::S_CREATE_TEAM& msg);
    void ResSomeBodyJoinTeam(const Com::Message::S_SOME_BODY_JOIN_TEAM& msg);
    void ResSomeBodyJoinMyTeam(const Com::Message::TeamPlayerMsg& tpm);
    void ResTeamLeaderChange(const Com::Message::S_TEAM_LEADER_CHANGE& msg);
    void ResSomeBodyLeaveTeam(const Com::Message::S_SOME_BODY_LEAVE_TEAM& msg);
    void ResSomeBodyLeaveMyTeam(const Com::Message::S_SOME_BODY_LEAVE_MY_TEAM& msg);
    void LeaveTeam(int32_t type);
    void ResGetAllTeam(const Com::Message::S_GET_ALL_TEAM& msg);
    void ResApplyTeamData(const Com::Message::S_GET_APPLY_LIST& msg);
    void ClearApplyTeam(const Com::Message::S_CLEAR_APPLYLIST& msg);
    void AgreeApplyTeam(const Com::Message::S_AGREE_APPLY_TEAM& msg);
    void RefuseApplyTeam(const Com::Message::S_REFUSE_APPLY_TEAM& msg);
    void UpdateSomeBodyApplyJoin(const Com::Message::S_SOME_BODY_APPLY_JOIN& msg);
    // An invitation: dropped during a one-versus-one or three-versus-three arena battle,
    // otherwise kept, shown and announced by its sound.
    void UpdateResInviteJoin(const Com::Message::S_SOME_BODY_INVITE_JOIN& msg);
    // Shows the kept invitation again: accepted at once with automatic acceptance on, else in the
    // main screen's team tip for 15 s (refusal on time-out); nothing while that tip is switched off.
    void ShowInviteTip();
    void ResApplyTeamLader(const Com::Message::S_APPLY_TEAMLEADER& msg);
    void OnSynMateCreateTeam(const Com::Message::S_SYN_MATE_CREATE_TEAM& msg);
    void UpDataEmployRobot(const Com::Message::S_EMPLOY_ROBOT& msg);
    void RemoveEmploy(const Com::Message::S_EMPLOY_REMOVE& msg);
    void UpdataRobotFoTeam(const Com::Message::S_GET_ROBOT_FOR_TEAM& msg);
    // Stores a member's hp and, unless -1, its max hp, and tells the main screen.
    void UpDataTeamPlayerHp(const std::string& FighterID, int32_t hp, int32_t maxhp);
    void UpdateAskStarTip(const Com::Message::S_REQ_START_INSTANCE& msg);
    void OnClickEnterMap();
    void OnEnterCopyMap(int32_t instanceid);

    // ---- appearance ----
    void GetTeamModelShow();
    // Entry i of the look list belongs to entry i of the id list; the unpaired rest is skipped (logged).
    void SetMateFacade(const Com::Message::S_SELECT_PLAYER_FACADE& msg);
    StyleMap& GetPlayerDefaultStyle(StyleMap* modelData);
    void InitPlayerStyle(const Com::Message::PlayerFacadeMsg& playerInfo, StyleMap& modelData);
    // The style map of a player whose look has arrived; null before.
    const StyleMap* FindMateFacade(int32_t playerId) const;

    // A member built from a team record, and a robot member for a table id (none without a row).
    static team_teammate MemberFrom(const Com::Message::TeamPlayerMsg& tpm);
    std::optional<team_teammate> RobotMember(int32_t employeeId) const;

    // ---- hooks, set by their owners' installers ----
    // The world's players in view (text links).
    static inline std::function<bool(const std::string& fighterId)> FighterInView;
    // The main player's fighter id (text links).
    static inline std::function<std::string()> OwnFighterId;
    // The main player's player id (role).
    static inline std::function<int32_t()> OwnPlayerId;
    // The main player's battle type (main screen); unset, no battle drops an invitation.
    static inline std::function<int32_t()> PlayerBattleType;
    // A look for the player view has arrived: Pad_lookInfoData.PlayerId takes the id (role).
    static inline std::function<void(int32_t)> SetLookPlayerId;
    // World positions of a spawned remote player and of the main player; none when not spawned.
    static inline std::function<std::optional<engine::Vector3>(const std::string& fighterId)> RemotePlayerPosition;
    static inline std::function<std::optional<engine::Vector3>()> MainPlayerPosition;
    // Stores a player's team id and leader record (null: none) in the remote players' records.
    static inline std::function<void(const std::string& fighterId, int32_t teamId,
                                     const Com::Message::TeamLeaderMsg* leader)>
        SetRemoteTeam;
    // Stops the main player's auto-play (by the main screen's message in auto-play mode) or AI
    // and puts it into "idle"; with onlyWhileAiRuns nothing happens unless the AI runs (player control).
    static inline std::function<void(bool onlyWhileAiRuns)> StopMainPlayerForTeam;
    // The main player's locomotion: path-find to a world point; stop without the reach action
    // (player control).
    static inline std::function<void(const engine::Vector3& target)> MoveMainPlayerTo;
    static inline std::function<void()> StopMainPlayerMove;
    // The current map's id and a transfer to another map (scene).
    static inline std::function<int32_t()> CurrentMapId;
    static inline std::function<void(int32_t mapId)> TransferToMap;
    // The main player's count of hired robots (role).
    static inline std::function<void(int32_t count)> SetEmployCount;
    // Shows the hp bars of the mates in view (head texts).
    static inline std::function<void()> SetTeamListHpShow;
    // Marriage: married, and the spouse's player id.
    static inline std::function<bool()> IsMarried;
    static inline std::function<int32_t()> GetMarryMateId;
    // Friends: on the friend list; a friend request by name.
    static inline std::function<bool(int32_t playerId)> CheckIsFriend;
    static inline std::function<void(const std::string& name)> SendRelationAddFriend;
    // Clears the team channel's chat messages (chat).
    static inline std::function<void()> ClearTeamChat;
    // A daily activity is open (activity).
    static inline std::function<bool(int32_t activeId)> ActiveIsOpen;
    // The matching requests of the daily arenas: 1 chaos, 2 and 3 the two three-versus-three arenas.
    static inline std::function<void(int32_t type)> SendDailyMate;
    // The target selected in the team panel (team views).
    static inline std::function<int32_t()> CurrentSelectSrcId;
    // Models of the wing, tail and glove features.
    static inline std::function<int32_t(int32_t wingId)> GetWingModel;
    static inline std::function<int32_t(int32_t tailLevel)> GetTailModel;
    static inline std::function<int32_t(int32_t gloveId, int32_t gloveLevel)> GetEquipRightModelID;

private:
    void RebuildLeaderFirst();
    void PostMatesChanged();
    bool RemoveByFighter(std::vector<team_teammate>& list, const std::string& fighterId);
};
