/*
 * Fills one guild member row from a shared player record and turns a tap on it into a request for
 * that player's details. SetData keeps the record and runs UpdateData, which writes the labels and
 * the career sprite from it; SetIndex touches only the background and may come before or after.
 * The record stays in _data because the tap handler, bound in Awake, needs the player id long
 * after the labels were written.
 */
#include "features/guild/panels/clan_home_right_line.h"

#include "common/ExtensionMethods.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanHomeTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using namespace clanhome;

CORV_TYPE(clan_home_right_line, engine::Behaviour, Field("icon", &clan_home_right_line::icon),
          Field("NameLab", &clan_home_right_line::NameLab), Field("level", &clan_home_right_line::level),
          Field("job", &clan_home_right_line::job), Field("position", &clan_home_right_line::position),
          Field("dedication", &clan_home_right_line::dedication), Field("addtime", &clan_home_right_line::addtime),
          Field("online", &clan_home_right_line::online), Field("bg", &clan_home_right_line::bg),
          Method("OnToggleLine", &clan_home_right_line::OnToggleLine));

namespace {
// The requester code of the member menu's record request.
constexpr int kFromGuildMember = 103;
}  // namespace

void clan_home_right_line::Awake() {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line__Awake_Void__Delegate", this);
    Bind(gameObject(), engine::Ref<clan_home_right_line>(this), &clan_home_right_line::OnToggleLine);
}

void clan_home_right_line::SetData(std::shared_ptr<Com::Message::GuildPlayerMsg> data) {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line__SetData_GuildPlayerMsg_Void__Delegate", this, data);
    _data = std::move(data);
    UpdateData();
}

void clan_home_right_line::SetIndex(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line__SetIndex_Int32_Void__Delegate", this, index);
    SetRowBg(bg, index);
}

void clan_home_right_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line__UpdateData_Void__Delegate", this);
    // A null record also replaces the kept one in SetData: the old texts then stay on screen, but
    // a tap sends no request.
    if (!_data) return;
    const Com::Message::GuildPlayerMsg& d = *_data;
    SetText(NameLab, d.playername());
    SetText(level, std::to_string(d.playerlevel()));
    if (job) job->SetSpriteName("Carr_" + std::to_string(d.career()));
    SetText(position, ExtensionMethods::GetClanJob(d.position()));
    SetText(dedication, std::to_string(d.totalcontribution()));
    // The member record carries no join time.
    SetText(addtime, "消息时间");
    // Zero or less means the member is online now. A positive value is divided by 1000 before it
    // is narrowed to 32 bits, so 90000 reaches the formatter as 90.
    if (d.onlinetime() <= 0)
        _setAFKtime(UtilityTools::GetColorByCode("A10") + Lang("guildUI", "online"));
    else
        _setAFKtime(UtilityTools::GetColorByCode("A4") + ExtensionMethods::TimeGoOverFormat(int32_t(d.onlinetime() / 1000)));
}

void clan_home_right_line::_setAFKtime(const std::string& time) {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line___setAFKtime_String_Void__Delegate", this, time);
    SetText(online, time);
}

void clan_home_right_line::OnToggleLine() {
    CORV_HOTFIX_HOOK(void, "__clan_home_right_line__OnToggleLine_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The player's own row sends nothing. While no own role is loaded there is nothing to compare
    // with, so the request goes out for whichever member the row holds.
    if (_data && (!role || int64_t(_data->playerid()) != int64_t(role->cid)))
        CServicesPlayer::SendSelectBasePlayer(_data->playerid(), kFromGuildMember);
    // Runs for the own row and for an empty one too, since it stands outside the condition.
    Click();
}
