/*
 * Shows one guild applicant and sends the player's answer to the application. SetData stores the
 * shared message and redraws from it at once, while Awake binds the two taps and Start writes the
 * captions that don't depend on the applicant. Both click handlers take the player id from the
 * stored message at tap time, so a row given another applicant answers for that one. Until a
 * message is set, drawing and tapping do nothing.
 */
#include "features/guild/panels/template_clan_apply_line.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/login/HeadControl.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using Line = template_clan_apply_line;

CORV_TYPE(template_clan_apply_line, engine::Behaviour, Field("headicon", &Line::headicon), Field("name", &Line::name),
          Field("level", &Line::level), Field("career", &Line::career), Field("online", &Line::online),
          Field("btn_pass_text", &Line::btn_pass_text), Field("btn_ok_text", &Line::btn_ok_text),
          Field("btn_ok", &Line::btn_ok), Field("btn_pass", &Line::btn_pass), Method("OnClickOk", &Line::OnClickOk),
          Method("OnClickPass", &Line::OnClickPass));

namespace {
constexpr int32_t kAccept = 1, kRefuse = 2;
}  // namespace

void template_clan_apply_line::Awake() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__Awake_Void__Delegate", this);
    // The handlers hold a Ref instead of a bare this and test it on each tap before calling the
    // row.
    engine::Ref<Line> self(this);
    if (btn_ok)
        UIEventListener::Get(btn_ok)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickOk();
        };
    if (btn_pass)
        UIEventListener::Get(btn_pass)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickPass();
        };
}

void template_clan_apply_line::Start() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__Start_Void__Delegate", this);
    Init();
}

void template_clan_apply_line::Init() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__Init_Void__Delegate", this);
    clanpage::Lang(btn_pass_text, "guild", "applyRefuse");
    clanpage::Lang(btn_ok_text, "guild", "applyConfirm");
}

void template_clan_apply_line::SetData(App data) {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__SetData_GuildPlayerAppInvMsg_Void__Delegate", this, data);
    // The parameter is empty after the move, so the hook has to see it first and everything later
    // reads _data.
    _data = std::move(data);
    UpdateData();
}

void template_clan_apply_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__UpdateData_Void__Delegate", this);
    if (!_data) return;
    clanpage::Text(name, _data->playername());
    clanpage::Text(level, "Lv " + std::to_string(_data->playerlevel()));
    // The sprite name is built from the career number: career 2 selects "Carr_2".
    if (career) career->SetSpriteName("Carr_" + std::to_string(_data->career()));
    // Any state other than 0 is shown as online.
    clanpage::Lang(online, "guildUI", _data->state() != 0 ? "online" : "offline");
    if (headicon) headicon->SetIcon(_data.get());
}

void template_clan_apply_line::OnClickOk() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__OnClickOk_Void__Delegate", this);
    if (_data) CServicesGuild::SendGuildDealAppList(_data->playerid(), kAccept);
}

void template_clan_apply_line::OnClickPass() {
    CORV_HOTFIX_HOOK(void, "__template_clan_apply_line__OnClickPass_Void__Delegate", this);
    if (_data) CServicesGuild::SendGuildDealAppList(_data->playerid(), kRefuse);
}
