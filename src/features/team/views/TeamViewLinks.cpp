#include "features/team/views/TeamViewLinks.h"

#include <functional>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "features/login/HeadControl.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/social/SocialData.h"
#include "features/team/TeamLinks.h"
#include "features/team/TeamRecords.h"
#include "features/team/views/UIToolInvitePanel.h"
#include "features/team/UIToolJiaoFeiTip.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/Pad_Team.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/objects/NpcManager.h"
#include "ui/PadConst.h"

namespace {

// The social panel's messages.
constexpr uint16_t kShowPadSocial = 39013, kSelectFriendByID = 39309, kUpdateFriendPanel = 39311,
                   kNeedHoldChat = 39312, kSetCurrentToggle = 39313;

// Once the social panel is open: the member among the recent contacts, the friend list redrawn
// with the chat held, the member selected on the chat page.
void ShowChatWith(msg_buddy buddy) {
    if (SocialData* social = PadDataManager::Get<SocialData>("_socialData"))
        social->UpdateCurrentList(uint32_t(buddy.fcid), false, std::make_shared<msg_buddy>(buddy));
    PostUi(kUpdateFriendPanel, 0);
    PostUi(kNeedHoldChat, true);
    PostUi(kSelectFriendByID, 0, int(buddy.fcid));
    PostUi(kSetCurrentToggle, 1);
}

void OpenPrivateChat(const team_teammate& data) {
    msg_buddy buddy;
    buddy.fcid = uint32_t(data.cid);
    buddy.name = data.name;
    buddy.lvl = uint32_t(data.level);
    buddy.carr = uint32_t(data.carr);
    buddy.sex = uint32_t(data.sex);
    PostUi(kShowPadSocial, true, false, std::function<void()>([buddy] { ShowChatWith(buddy); }),
           PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

}  // namespace

void InstallTeamViewLinks() {
    TeamLinks::SetMemberHead = [](engine::Ref<engine::Behaviour> head, const team_teammate* data) {
        if (engine::Ref<HeadControl> control = head.as<HeadControl>()) control->SetIcon(data);
    };
    TeamLinks::LookPlayerInfo = [](int32_t cid) { Pad_lookInfoData::Instance().GetPlayerInfoByCid(cid, false); };
    TeamLinks::OpenPrivateChat = OpenPrivateChat;
    // A new relation list rebuilds the invitation panel's friend tab while it shows.
    SocialData::RefreshInviteFriends = [] {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (auto* invite = tips ? dynamic_cast<UIToolInvitePanel*>(tips->ToolInvitePanelTip.get()) : nullptr;
            invite && invite->IsShow())
            invite->SetFriendList();
    };
    Pad_TeamData::CurrentSelectSrcId = &Pad_Team::CurrentSelectSrcId;
    // The bandit tip recounts on each bandit state message while it is shown.
    NpcManager::JiaoFeiTipUpdate = [] {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (auto* tip = tips ? dynamic_cast<UIToolJiaoFeiTip*>(tips->ToolJiaoFeiTip.get()) : nullptr; tip && tip->isShow())
            tip->UpdateNpcNum();
    };
}
