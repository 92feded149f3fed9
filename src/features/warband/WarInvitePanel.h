#pragma once
// The leader's invitation panel: online friends, online guild members and nearby players who are
// free to join, each row with an invite button and its own cool-down; invite-all.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"

class HeadControl;
class UILabel;
class UISprite;
class UITweener;
namespace Com::Message {
class GuildPlayerMsg;
}

class warInviteItem : public engine::Behaviour {
public:
    static constexpr float kInviteCd = 5.0f;  // seconds between invitations of one player
    static constexpr float kTick = 1.0f;      // the cool-down counts in whole seconds of real time

    engine::Ref<UISprite> itembg, lableCarr;
    engine::Ref<HeadControl> headIcon;
    engine::Ref<UILabel> teamName, playerLevel, comptLab;
    engine::Ref<UITweener> CheckBoxTween;
    engine::Ref<engine::GameObject> needLevel, CheckBoxGo, Button;
    engine::Ref<UILabel> ButtonLab;
    team_join_reqs _data;
    uint32_t cid = 0;
    bool isCheck = false;
    float cacheTime = 0;
    bool isCounting = false;
    float _cd = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void SetData(const team_join_reqs* record, int index);
    void InviteJoinTeam();
    void CheckInviteJoinTeam();
};

class WarInvitePanel : public engine::Behaviour {
public:
    static constexpr int kTabGroup = 23;

    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Transform> listPos;
    engine::Ref<engine::GameObject> listItem, nolable;
    std::vector<engine::Ref<UILabel>> TextDes;
    int ToggleIndex = 0;  // 0 friends, 2 guild members, 3 nearby players
    std::vector<msg_buddy> list;
    std::vector<std::shared_ptr<Com::Message::GuildPlayerMsg>> tempclan;

    void Awake() override;
    void OnEnable() override;
    void Show(bool isShow);
    bool IsShow() const;
    void UpdateData();
    void ChangeToggleIndex();
    void SetFriendList();
    void SetClanPlayerList();
    void _getNearbyData();
    void RefreshNearbyPlayerData(const std::vector<team_join_reqs>* records);
    void InviteJoinTeam();
    void OnClickClose();

    const std::vector<engine::Ref<warInviteItem>>& Rows() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<warInviteItem>>&, "__WarInvitePanel__Rows_List__Delegate", this);
        return rows_;
    }

private:
    std::vector<engine::Ref<warInviteItem>> rows_;
};
