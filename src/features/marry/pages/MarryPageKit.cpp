/*
 * Gives the marriage pages null-tolerant access to shared data, widgets and requests. The
 * accessors look their object up again on every call, so a page stores nothing that could outlive
 * a login. Click bindings pass through the event listener of the object, and the looks for the
 * figures are put together from the world character, the role record and the mate's details.
 */
#include "features/marry/pages/MarryPageKit.h"

#include <charconv>

#include "common/GameTexts.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace marrypage {

MarryData* Marry() { return PadDataManager::Get<MarryData>("Pad_MarryData"); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

const std::vector<team_teammate>& Team() { return Pad_TeamData::Instance().ListTeamdata(); }

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetLabel(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void TipText(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Tip(std::string_view key) { TipText(MarryText(key)); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetClick(const engine::Ref<engine::GameObject>& go, std::function<void(engine::Ref<engine::GameObject>)> f) {
    if (!go) return;
    // Assignment drops the handler set before, so binding twice does not fire twice. The sound
    // plays before f, which may close the page or hide the button.
    UIEventListener::Get(go)->onClick = [f = std::move(f)](engine::Ref<engine::GameObject> g) {
        ClickSound();
        f(g);
    };
}

void SetTap(const engine::Ref<engine::GameObject>& go, std::function<void(engine::Ref<engine::GameObject>)> f) {
    if (go) UIEventListener::Get(go)->onClick = std::move(f);
}

// Reads the whole name or nothing: "12" gives 12, while "12a", an empty name and a number too
// large for int32_t give -1. A minus sign is accepted, so "-5" gives -5, and callers that need an
// id should refuse every negative value.
int32_t NameNumber(const engine::Ref<engine::GameObject>& go) {
    if (!go) return -1;
    const std::string& n = go->name();
    int32_t v = -1;
    auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    return ec == std::errc() && p == n.data() + n.size() ? v : -1;
}

}  // namespace marrypage

#include "net/CServicesPlayer.h"
#include "protocol/proto/player.pb.h"

namespace marrypage {
void RefreshMate(int32_t mateId) {
    CServicesPlayer::SendSelectBasePlayer(mateId, 106);
    CServicesPlayer::SendShowPlayerInfo(mateId, 1, 5, [](const Com::Message::S_SHOW_PLAYER_INFO& msg) {
        // The data object is looked up when the reply arrives, not when the request goes out,
        // since it may be gone or replaced by then.
        if (MarryData* m = Marry()) m->SetPlayerInfo(msg);
    });
}
}  // namespace marrypage

#include "features/marry/CServicesMarry.h"
#include "features/marry/CoupleInstanceHandlers.h"

namespace marrypage {
void SendProposal(int32_t mateId, int32_t giftType) { CServicesMarry::SendGetRequest(mateId, 1, giftType); }
void SendBooking(int32_t scheduleId) { CServicesMarry::SendDoMarrySchedule(scheduleId, 0); }
}  // namespace marrypage

namespace marrypage {
void FailCoupleGift() { NetSocket::Handler::SMarrySelectAwdHandler::FailAciton(); }
}  // namespace marrypage

#include "ui/UIUtility.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"

namespace marrypage {
// The order matters: the model style fills the whole struct first, then the role's job and sex
// overwrite its values, and the weapon is cleared last so that nothing puts it back.
ModelEquipInfo OwnLook() {
    ModelEquipInfo info;
    BaseController* me = BaseController::MainCharacter;
    if (me && me->components && me->components->equipModelMgr) info = me->components->equipModelMgr->GetRightModelStyle();
    if (const RoleInfo* role = Role()) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    // While PlotForbid is set, the figure is shown with weapon style 0, whatever the character has
    // equipped.
    if (me && me->components && me->components->buffmgr && me->components->buffmgr->PlotForbid) info.RightWeaponStyle = 0;
    return info;
}

const Com::Message::S_SHOW_PLAYER_INFO* MateDetails() {
    const MarryData* marry = Marry();
    // A borrowed pointer: the marriage data keeps ownership, so use it at once and do not store it
    // across a refresh.
    return marry ? marry->MateDetialInfo.get() : nullptr;
}

ModelEquipInfo MateLook(const Com::Message::S_SHOW_PLAYER_INFO& mate) { return UIUtility::GetModelEquipInfo(mate); }

bool OwnIsMale() {
    const RoleInfo* role = Role();
    // Without a role the answer is false, the same as for a non-zero sex.
    return role && role->sex == 0;
}
}  // namespace marrypage
