/*
 * Shows one guild of the guild list and lets the player apply to join it. Start runs Init, which
 * sets the button text, loads the applied mark and attaches the tap, while SetData keeps the guild
 * record and has UpdateData write the labels, logo and leader's sex. Whether the button or the
 * mark is visible depends on the applyedList in the shared guild data: UpdateApply reads it, and
 * OnClickApply adds to it after sending a request.
 */
#include "features/guild/panels/create_clan_line.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanHomeTools.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using namespace clanhome;

CORV_TYPE(create_clan_line, engine::Behaviour, Field("bg", &create_clan_line::bg), Field("icon", &create_clan_line::icon),
          Field("clanname", &create_clan_line::clanname), Field("sex", &create_clan_line::sex),
          Field("playername", &create_clan_line::playername), Field("clanlevel", &create_clan_line::clanlevel),
          Field("num", &create_clan_line::num), Field("btn_apply_text", &create_clan_line::btn_apply_text),
          Field("btn_apply", &create_clan_line::btn_apply), Field("applyed", &create_clan_line::applyed),
          Method("OnClickApply", &create_clan_line::OnClickApply));

namespace {
// One key for both the load in Init and the unload in OnDestroy, which must name the same picture.
constexpr const char* kAppliedTexture = "isapplied";

bool Applied(const ClanData& clan, int32_t guildId) {
    return std::find(clan.applyedList.begin(), clan.applyedList.end(), guildId) != clan.applyedList.end();
}
}  // namespace

void create_clan_line::Start() {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__Start_Void__Delegate", this);
    Init();
}

void create_clan_line::Init() {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__Init_Void__Delegate", this);
    // Makes repeated calls harmless: a second pass would load the picture again, though OnDestroy
    // unloads it once, and would bind the tap again.
    if (_started) return;
    _started = true;
    SetText(btn_apply_text, Lang("guildUI", "applicaton"));
    if (applyed) {
        DynamicUIManager::LoadTexture(kAppliedTexture, applyed, {}, false, {});
        // Remembers that a load was requested, so OnDestroy unloads nothing for a row that never
        // ran Init or has no mark.
        _textureLoaded = true;
    }
    Bind(btn_apply, engine::Ref<create_clan_line>(this), &create_clan_line::OnClickApply);
}

void create_clan_line::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__OnDestroy_Void__Delegate", this);
    if (_textureLoaded) DynamicUIManager::UnLoadDynamicUI(kAppliedTexture, eUnLoadSource::ReleaseResource);
}

void create_clan_line::SetData(std::shared_ptr<Com::Message::GuildMsg> data, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__SetData_GuildMsg_Int32_Void__Delegate", this, data, index);
    _data = std::move(data);
    UpdateData(index);
}

void create_clan_line::UpdateData(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__UpdateData_Int32_Void__Delegate", this, index);
    // A null record leaves the earlier texts, background and button state as they were.
    if (!_data) return;
    const Com::Message::GuildMsg& d = *_data;
    SetText(clanlevel, std::to_string(d.level()));
    SetText(clanname, d.guildname());
    SetText(playername, d.chairmanname());
    // Members over capacity, such as 23/50.
    SetText(num, std::to_string(d.populationnum()) + "/" + std::to_string(d.populationmax()));
    SetLogo(icon, d.guildlogo());
    SetRowBg(bg, index);
    if (sex) {
        sex->SetSpriteName(d.sex() != 0 ? "女" : "男");
        // Comes after the sprite name, because the size is taken from the sprite now chosen.
        sex->MakePixelPerfect();
    }
    UpdateApply();
}

void create_clan_line::UpdateApply() {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__UpdateApply_Void__Delegate", this);
    const ClanData* clan = Clan();
    // Without guild data or a record the guild counts as not applied to, so the button is shown
    // and the mark hidden.
    const bool applied = clan && _data && Applied(*clan, _data->guildid());
    Show(btn_apply, !applied);
    if (applyed) Show(applyed->gameObject(), applied);
}

void create_clan_line::OnClickApply() {
    CORV_HOTFIX_HOOK(void, "__create_clan_line__OnClickApply_Void__Delegate", this);
    ClanData* clan = Clan();
    // An id already in the list stops here, so repeated taps send one application.
    if (!_data || !clan || Applied(*clan, _data->guildid())) return;
    CServicesGuild::SendGuildJoin(_data->guildid());
    // Noted at once, without waiting for an answer, which is what makes the test above catch a
    // second tap. UpdateApply turns the entry into the visible mark.
    clan->applyedList.push_back(_data->guildid());
}
