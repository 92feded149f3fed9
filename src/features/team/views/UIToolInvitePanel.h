#pragma once
// The invite panel of the tip layer: online friends, online guild members or players in view who
// may join the own team, one row each, with an invite button per row and one for all.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "features/team/TeamRecords.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToggle;
class UILabel;
class inviteItem;
namespace engine {
class Transform;
}
namespace Com::Message {
class GuildPlayerMsg;
}

class UIToolInvitePanel : public engine::Behaviour, public TipShowCalls {
public:
    // The toggle group of the four tabs.
    static constexpr int kTabGroup = 23;

    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<UIToggle> togCamp, togFriend, togNearby, togFather;
    engine::Ref<engine::Transform> listPos;
    engine::Ref<engine::GameObject> listItem;
    engine::Ref<UILabel> btnLab, TitleName;
    engine::Ref<engine::GameObject> nolable;
    bool _isFirst = true;
    int ToggleIndex = 0;
    std::vector<msg_buddy> list;
    std::vector<std::shared_ptr<Com::Message::GuildPlayerMsg>> tempclan;
    // The rows made so far, shown or hidden.
    std::vector<engine::Ref<inviteItem>> items;

    void Awake() override;

    void Show(bool isShow) override;
    bool IsShow() const;
    void UpdateData();
    void ChangeToggleIndex();
    void SetFriendList();
    void SetClanPlayerList();
    void _getNearbyData();
    void _getSelfClanMemberData();
    void RefreshNearbyPlayerData(const std::vector<team_join_reqs>* data);
    void InviteJoinTeam();
    void OnClickClose();
    engine::Ref<inviteItem> CreatInviteItem();
    void HideListPos();
};
