/*
 * Fills a row of the friend picker and reports a tap on it. SetInfo must run before a tap is of
 * use, since it stores the friend that OnClick passes on to the give-flowers panel. Awake binds
 * that click to the background.
 */
#include "features/social/panels/tempGiveFriend.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/social/panels/Pad_GiveFlowers.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(tempGiveFriend, engine::Behaviour, Field("Bg", &tempGiveFriend::Bg),
          Field("HeadIcon", &tempGiveFriend::HeadIcon), Field("Carr", &tempGiveFriend::Carr),
          Field("Name", &tempGiveFriend::Name), Field("Lvl", &tempGiveFriend::Lvl),
          Field("IconBg", &tempGiveFriend::IconBg), Field("Love", &tempGiveFriend::Love));

// Without a background the row has no click binding at all.
void tempGiveFriend::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempGiveFriend__Awake_Void__Delegate", this);
    if (!Bg) return;
    engine::Ref<tempGiveFriend> self(this);
    UIEventListener::Get(Bg->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClick();
    };
}

void tempGiveFriend::SetInfo(const msg_buddy& data) {
    CORV_HOTFIX_HOOK(void, "__tempGiveFriend__SetInfo_msg_buddy_Void__Delegate", this, data);
    using common::GameTexts;
    // The row keeps its own copy, unlike the shared record of tempFriend: later changes to the
    // source show up here after another SetInfo.
    MyBuddy = data;
    FriendCid = data.fcid;
    if (HeadIcon) HeadIcon->SetIcon(&data);
    if (Carr) Carr->SetSpriteName("Carr_" + std::to_string(data.carr));
    if (Name) Name->SetText(data.name);
    if (Lvl) Lvl->SetText(std::to_string(data.lvl) + GameTexts::Language("common", "level"));
    if (Love) Love->SetText(GameTexts::Language("giveflowers", "love") + std::to_string(data.love));
}

void tempGiveFriend::OnClick() {
    CORV_HOTFIX_HOOK(void, "__tempGiveFriend__OnClick_Void__Delegate", this);
    // The panel is looked up at the time of the tap; with no panel present the tap does nothing.
    if (Pad_GiveFlowers* pad = Pad_GiveFlowers::Instance()) pad->SetHeigtInfo(MyBuddy);
}
