// The war bands: the own band, all bands, applications and invitations, the red dot.
#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Each dialog id is used twice, to ask whether the dialog may show and to show it; both uses must
// name the same one.
constexpr int32_t kApplyDialog = 3, kInviteDialog = 1, kDialogSeconds = 15;

// Without the tooltip manager the text is dropped and the caller carries on.
void ShowTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Tip(const std::string& key) { ShowTip(common::GameTexts::Language("PvpWarband", key)); }

// A tip naming a player: the name fills its place even when it is empty, so no "{0}" shows.
void Tip(const std::string& key, const std::string& name) {
    ShowTip(common::StringFormat::Format(common::GameTexts::Language("PvpWarband", key), name));
}

// The fallback is -1 and not 0 because an unset id field in a message reads as 0, and a missing
// role must not match it in the callers' equality tests.
int32_t OwnPlayerId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->playerid : -1;
}

// Removes the first match only. An id not in the list changes nothing; the test is needed because
// erasing end() is undefined.
void EraseId(std::vector<int32_t>& list, int32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// 0 stands for having no band.
int32_t PvpData::LeaderPlayeId() const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__get_LeaderPlayeId_Int32__Delegate", this);
    return _myWarBanInfo ? _myWarBanInfo->playerid() : 0;
}

bool PvpData::isWarBandLeader() const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__isWarBandLeader_Boolean__Delegate", this);
    // The band is tested first, so without one the answer is false whatever OwnPlayerId returns.
    return _myWarBanInfo && OwnPlayerId() == _myWarBanInfo->playerid();
}

bool PvpData::CheckWarBanRed() const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__CheckWarBanRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The dot needs a band id above 0, the band's data and a main player; ClearWarBanInfo takes
    // the first two away together.
    if (_myWarBandId <= 0 || !_myWarBanInfo || !role) return false;
    const int32_t leader = _myWarBanInfo->playerid();
    // cid is compared as unsigned, so a negative leader id is ruled out first: -1 would turn into
    // 4294967295 and could equal a real cid.
    return leader >= 0 && uint32_t(leader) == role->cid && !_applyWarBandList.empty();
}

// Returns a pointer into the stored map, or null for a type with no data. The caller must not keep
// it across a change to that entry.
const std::vector<Com::Message::WarBandRankMsg>* PvpData::GetPvpWarBanRankData(int32_t type) const {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::WarBandRankMsg>*,
                     "__PvpData__GetPvpWarBanRankData_Int32_List__Delegate", this, type);
    auto it = _pvpWarBandData.find(type);
    return it == _pvpWarBandData.end() ? nullptr : &it->second;
}

void PvpData::UpdateWarBandList(const Com::Message::S_GET_ALL_WAR_BAND_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateWarBandList_S_GET_ALL_WAR_BAND_LIST_Void__Delegate", this, &msg);
    _allWarBand.assign(msg.warbandlist().begin(), msg.warbandlist().end());
    // Fewer members first; among equal counts the stronger band first.
    std::sort(_allWarBand.begin(), _allWarBand.end(), [](const auto& a, const auto& b) {
        // Bands given as members/combat of 3/900, 2/100 and 2/500 end up as 2/500, 2/100, 3/900.
        if (a.warbandplayermsg_size() != b.warbandplayermsg_size())
            return a.warbandplayermsg_size() < b.warbandplayermsg_size();
        // The comparison has to be strict: two bands equal in both values must compare false
        // either way round, or std::sort has undefined behaviour.
        return a.combat() > b.combat();
    });
    // The server's list replaces the local one, including ids that UpdateJoinWarBand added. Both
    // lists are in place before either event goes out.
    _applyIngWarBandList.assign(msg.applywarbandid().begin(), msg.applywarbandid().end());
    PostUi(PadPvpEvents::UpdateWarBandList);
    PostUi(PadPvpEvents::UpdateApplyingData);
}

// Common to fetching and creating a band. The band and its id are set together, and the player's
// own pending applications are dropped, since they no longer matter once he has a band.
void PvpData::StoreOwnWarBand(const Com::Message::WarBandMsg& band) {
    CORV_HOTFIX_HOOK(void, "__PvpData__StoreOwnWarBand_Object_Void__Delegate", this, &band);
    _myWarBanInfo = band;
    _myWarBandId = band.warbandid();
    _applyIngWarBandList.clear();
    // Point slot 2 holds the war band's total; ClearWarBanInfo sets the same slot to 0.
    UpdatePvpPoint(2, band.totalpoint(), true);
}

void PvpData::UpdateWarBandList(const Com::Message::S_GET_WAR_BAND& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateWarBandList_S_GET_WAR_BAND_Void__Delegate", this, &msg);
    // A reply without a band leaves the stored one untouched, but the event still goes out.
    if (msg.has_warbandmsg()) {
        _checkBoxInvStatus = msg.warbandmsg().autoagree() == 1;
        StoreOwnWarBand(msg.warbandmsg());
    }
    PostUi(PadPvpEvents::UpdateMyWarBand);
}

void PvpData::UpdateCreaterWarBand(const Com::Message::S_CREATE_WAR_BAND& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateCreaterWarBand_S_CREATE_WAR_BAND_Void__Delegate", this, &msg);
    if (msg.has_warbandmsg()) {
        // A new band starts with automatic agreement on, without reading the field from the
        // message, so applications bring up no dialog until the setting changes.
        _checkBoxInvStatus = true;
        StoreOwnWarBand(msg.warbandmsg());
        Tip("CreateSuccTip");
    }
    // Asked for whether or not the reply held a band, so that the overall list catches up either
    // way.
    CservicesDailyActivity::SendGetAllWarBandList();
    PostUi(PadPvpEvents::UpdateMyWarBand);
}

void PvpData::UpdateChangeName(const Com::Message::S_UPDATE_WAR_BAND_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateChangeName_S_UPDATE_WAR_BAND_INFO_Void__Delegate", this, &msg);
    // Only the logo and the name change in place; members, leader and points keep their stored
    // values. Without a band there is no tip, but the list is still asked for.
    if (_myWarBanInfo) {
        _myWarBanInfo->set_logo(msg.logo());
        _myWarBanInfo->set_name(msg.name());
        UpdatePvpPoint(2, _myWarBanInfo->totalpoint(), true);
        Tip("ChangeSuccTip");
    }
    CservicesDailyActivity::SendGetAllWarBandList();
    PostUi(PadPvpEvents::UpdateMyWarBand);
}

void PvpData::UpdateJoinWarBand(const Com::Message::S_WAR_BAND_JOIN& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateJoinWarBand_S_WAR_BAND_JOIN_Void__Delegate", this, &msg);
    // On any result but 0 nothing is changed locally. The client's picture may be stale, so both
    // the list of bands and the own band are fetched anew.
    if (msg.rlt() != 0) {
        CservicesDailyActivity::SendGetAllWarBandList();
        CservicesDailyActivity::SendGetWarBand();
        return;
    }
    _applyIngWarBandList.push_back(msg.warbandid());
    PostUi(PadPvpEvents::UpdateApplyingData);
    Tip("SendJoinTip");
}

void PvpData::UpdateClearWarApplyList(const Com::Message::S_CLEAR_APPLY_WAR_BAND_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateClearWarApplyList_S_CLEAR_APPLY_WAR_BAND_LIST_Void__Delegate", this, &msg);
    // The reply's list replaces the old one outright, so an empty reply empties it. CheckWarBanRed
    // reads this list.
    _applyWarBandList.assign(msg.appinvmsglist().begin(), msg.appinvmsglist().end());
    PostUi(PadPvpEvents::UpdateApplyListData);
}

void PvpData::UpdateGetWarBandAppList(const Com::Message::S_GET_WAR_BAND_APP_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateGetWarBandAppList_S_GET_WAR_BAND_APP_LIST_Void__Delegate", this, &msg);
    // Also a full replacement, never a merge, so an applicant the server has dropped disappears
    // here too.
    _applyWarBandList.assign(msg.appinvmsglist().begin(), msg.appinvmsglist().end());
    PostUi(PadPvpEvents::UpdateApplyListData);
}

void PvpData::UpdateSomeBodyApplyJoinWar(const Com::Message::S_SOME_BODY_APPLY_JOIN_WAR_BAND& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateSomeBodyApplyJoinWar_S_SOME_BODY_APPLY_JOIN_WAR_BAND_Void__Delegate",
                     this, &msg);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // The dialog shows only if automatic agreement is off, the tooltip manager exists and it
    // allows this dialog id.
    if (!_checkBoxInvStatus && tips && tips->isRepeatDialogShowTips(kApplyDialog)) {
        const std::string title =
            common::StringFormat::Format(common::GameTexts::Language("teaminfo", "someBodyApplyWar"), msg.playername());
        // Copied out because the buttons are pressed after this handler has returned, when msg may
        // be gone.
        const int32_t applicant = msg.applyplayerid();
        tips->ShowRepeatDialogTip(
            kApplyDialog, title, [applicant] { CservicesDailyActivity::SendWarBandDealApp(1, applicant); },
            [applicant] { CservicesDailyActivity::SendWarBandDealApp(2, applicant); }, kDialogSeconds, true, 6);
    }
    // Raised even when no dialog was shown. The applicant is not added to _applyWarBandList here;
    // that list changes when the server sends it.
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, 2);
}

void PvpData::UpdateWarBandDealApp(const Com::Message::S_WAR_BAND_DEAL_APP& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateWarBandDealApp_S_WAR_BAND_DEAL_APP_Void__Delegate", this, &msg);
    // The applicant leaves the list whatever the outcome, since the application has been dealt
    // with.
    auto it = std::find_if(_applyWarBandList.begin(), _applyWarBandList.end(),
                           [&msg](const auto& a) { return a.playerid() == msg.playerid(); });
    if (it != _applyWarBandList.end()) _applyWarBandList.erase(it);
    const int32_t own = OwnPlayerId();
    const bool leader = own == msg.leaderplayerid();
    // The order of the branches matters, as only the first match runs. A leader who gets rlt 1
    // with flag 1 sees the playerApplyJoin tip alone; another member with the same message takes
    // the flag branch and reloads the band.
    if (msg.rlt() == 1 && leader) {
        Tip("playerApplyJoin", msg.playername());
    } else if (msg.rlt() == 3 && leader) {
        // EraseId copes with a missing id; the test is there so that the event goes out only when
        // the list really changes.
        if (std::find(_applyIngWarBandList.begin(), _applyIngWarBandList.end(), msg.warbandid()) !=
            _applyIngWarBandList.end()) {
            EraseId(_applyIngWarBandList, msg.warbandid());
            PostUi(PadPvpEvents::UpdateApplyingData);
        }
        Tip("teamPlayerMax");
    } else if (msg.flag() == 1) {
        CservicesDailyActivity::SendGetWarBand();
        CservicesDailyActivity::SendGetAllWarBandList();
        Tip("playerApplyJoinSucc", msg.playername());
    } else if (msg.flag() == 2 && own == msg.playerid() &&
               std::find(_applyIngWarBandList.begin(), _applyIngWarBandList.end(), msg.warbandid()) !=
                   _applyIngWarBandList.end()) {
        EraseId(_applyIngWarBandList, msg.warbandid());
        PostUi(PadPvpEvents::UpdateApplyingData);
        Tip("playerApplyJoinJuJue");
    }
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, 2);
    PostUi(PadPvpEvents::UpdateApplyListData);
}

void PvpData::UpdateWarbandAutoAgree(const Com::Message::S_WAR_BAND_AUTO_AGREE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateWarbandAutoAgree_S_WAR_BAND_AUTO_AGREE_Void__Delegate", this, &msg);
    // Any result other than 1 switches automatic agreement off.
    _checkBoxInvStatus = msg.result() == 1;
}

void PvpData::UpdateInviteJoinWar(const Com::Message::S_SOME_BODY_INVITE_JOIN_WAR_BAND& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateInviteJoinWar_S_SOME_BODY_INVITE_JOIN_WAR_BAND_Void__Delegate", this,
                     &msg);
    // Stored before ShowInviteTip, which takes the invitation from this field and not from a
    // parameter.
    ResInviteJoin = msg;
    ShowInviteTip();
    // The sound plays even when the dialog was not allowed to show.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

// Can be called again for the invitation already held. Neither answer clears ResInviteJoin, so it
// stays until another message replaces it.
void PvpData::ShowInviteTip() {
    CORV_HOTFIX_HOOK(void, "__PvpData__ShowInviteTip_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!ResInviteJoin || !tips || !tips->isRepeatDialogShowTips(kInviteDialog)) return;
    const std::string title = common::StringFormat::Format(common::GameTexts::Language("PvpWarband", "inviteTip"),
                                                           ResInviteJoin->playername(), ResInviteJoin->warbandname());
    // The answer goes to the invitation held when it is given (a later one replaces it).
    auto inviter = [] {
        const auto& inv = PvpData::Instance().ResInviteJoin;
        // With no invitation held the answer is sent with an inviter id of 0.
        return inv ? inv->inviteplayerid() : 0;
    };
    tips->ShowRepeatDialogTip(
        kInviteDialog, title, [inviter] { CservicesDailyActivity::SendAgreeInviteWar(inviter()); },
        [inviter] { CservicesDailyActivity::SendRefuseInviteWar(inviter()); }, kDialogSeconds, true, 4);
}

// If the own player leaves, all band state goes; if another member leaves, only his entry is taken
// out of the stored band.
void PvpData::UpdateWarBandQuit(const Com::Message::S_WAR_BAND_QUIT& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateWarBandQuit_S_WAR_BAND_QUIT_Void__Delegate", this, &msg);
    if (msg.playerid() == OwnPlayerId()) {
        ClearWarBanInfo();
    } else if (_myWarBanInfo) {
        auto* members = _myWarBanInfo->mutable_warbandplayermsg();
        for (int i = 0; i < members->size(); ++i)
            if (members->Get(i).playerid() == msg.playerid()) {
                members->DeleteSubrange(i, 1);
                // The loop must stop here: the deletion shifts the later members down, and going
                // on would skip one.
                break;
            }
    }
    // Asked for in both cases, because the member counts, by which the list is sorted, have
    // changed.
    CservicesDailyActivity::SendGetAllWarBandList();
    PostUi(PadPvpEvents::UpdateMyWarBand);
}

void PvpData::UpdateDeleteWarBandPlayer(const Com::Message::S_DELETE_WAR_BAND_PLAYER& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateDeleteWarBandPlayer_S_DELETE_WAR_BAND_PLAYER_Void__Delegate", this, &msg);
    // A removed player is treated like one who quit, by building the matching message. If it is
    // the own player, the whole band state is cleared.
    Com::Message::S_WAR_BAND_QUIT quit;
    quit.set_playerid(msg.playerid());
    UpdateWarBandQuit(quit);
}

void PvpData::UpdateDeleteWarBand(const Com::Message::S_DELETE_WAR_BAND& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateDeleteWarBand_S_DELETE_WAR_BAND_Void__Delegate", this, &msg);
    // Cleared before the events, so that listeners who ask CheckWarBanRed or LeaderPlayeId already
    // see no band.
    ClearWarBanInfo();
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, 2);
    Tip("DeleteWar");
    PostUi(PadPvpEvents::UpdateMyWarBand);
    CservicesDailyActivity::SendGetAllWarBandList();
}

void PvpData::HandleGetWarBanRankPlayer(const Com::Message::S_GET_WAR_BAND_RANK_PLAYER& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleGetWarBanRankPlayer_S_GET_WAR_BAND_RANK_PLAYER_Void__Delegate", this,
                     &msg);
    using Members = std::vector<Com::Message::WarBandPlayerMsg>;
    // Nothing is stored; the members are copied into a vector that travels with the event.
    PostUi<Members>(PadPvpEvents::ShowWarBanInfo, Members(msg.warbandplayermsg().begin(), msg.warbandplayermsg().end()));
}

// Resets the id, the band, both application lists and the band's points together, so that no
// reader finds half a band. It posts no war-band event itself, which is left to the callers. The
// automatic-agreement flag and the held invitation stay as they are.
void PvpData::ClearWarBanInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpData__ClearWarBanInfo_Void__Delegate", this);
    _myWarBandId = 0;
    _myWarBanInfo.reset();
    _applyWarBandList.clear();
    _applyIngWarBandList.clear();
    UpdatePvpPoint(2, 0, true);
}
