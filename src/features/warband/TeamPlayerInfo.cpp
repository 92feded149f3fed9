/*
 * SetData switches the slot between a member and the empty look and remembers the member's id and
 * name for the owner to read. Awake routes a click on PlayerInviteObj through OnClickIcon to the
 * owner's OnClick callback.
 */
#include "features/warband/TeamPlayerInfo.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "hotfix/Hook.h"
#include "protocol/proto/war_band_records.pb.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(TeamPlayerInfo, engine::Behaviour, engine::Field("HeadIcon", &TeamPlayerInfo::HeadIcon),
          engine::Field("PlayerName", &TeamPlayerInfo::PlayerName), engine::Field("CarrSpr", &TeamPlayerInfo::CarrSpr),
          engine::Field("PlayerInviteObj", &TeamPlayerInfo::PlayerInviteObj));

void TeamPlayerInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__TeamPlayerInfo__Awake_Void__Delegate", this);
    if (!PlayerInviteObj) return;
    engine::Ref<TeamPlayerInfo> self(this);
    UIEventListener::Get(PlayerInviteObj)->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickIcon(go);
    };
}

void TeamPlayerInfo::SetData(const Com::Message::WarBandPlayerMsg* info) {
    CORV_HOTFIX_HOOK(void, "__TeamPlayerInfo__SetData_WarBandPlayerMsg_Void__Delegate", this, info);
    if (!info) {
        // Clear resets only the id, the stored name and the career icon; the head and the visible
        // text are set here.
        Clear();
        if (HeadIcon) HeadIcon->SetNullIcon();
        if (PlayerName) PlayerName->SetText("[198F4E]" + common::GameTexts::Language("PvpWarband", "noPlayer"));
        return;
    }
    cid = info->playerid();
    _playerName = info->playername();
    if (CarrSpr) {
        // Clear turns the icon off, so a slot that was empty before needs it turned on again.
        CarrSpr->SetEnabled(true);
        CarrSpr->SetSpriteName("Carr_" + std::to_string(info->career()));
    }
    if (HeadIcon)
        HeadIcon->SetIcon(info);
    // The bracketed hex is the label's colour code; _playerName keeps the name without it.
    if (PlayerName) PlayerName->SetText("[2E5B90]" + info->playername());
}

void TeamPlayerInfo::Clear() {
    CORV_HOTFIX_HOOK(void, "__TeamPlayerInfo__Clear_Void__Delegate", this);
    cid = 0;
    _playerName.clear();
    if (CarrSpr) CarrSpr->SetEnabled(false);
}

void TeamPlayerInfo::OnClickIcon(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TeamPlayerInfo__OnClickIcon_GameObject_Void__Delegate", this, go);
    // The owner gets the slot itself, not the clicked object. Empty slots report clicks too, with
    // Cid() at 0.
    if (OnClick) OnClick(*this);
}
