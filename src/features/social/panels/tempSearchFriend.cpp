/*
 * Shows a player who can be added as a friend and sends the request. SetInfo stores the record and
 * chooses between the add button and the label by asking the relation data; OnClickFunBtn later
 * uses the stored record.
 */
#include "features/social/panels/tempSearchFriend.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/social/panels/SocialPanelData.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using R = tempSearchFriend;

// The button's handler is registered by name as a method, as no listener for it is set in this
// code.
CORV_TYPE(tempSearchFriend, tempFriend, Field("Des", &R::Des), Field("FunBtn", &R::FunBtn),
          Field("HaveAddLab", &R::HaveAddLab), Field("Sex", &R::Sex), Method("OnClickFunBtn", &R::OnClickFunBtn));

void tempSearchFriend::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempSearchFriend__Awake_Void__Delegate", this);
}

// Hides the base row's SetInfo, so an int passed as second argument on this type converts to bool.
// The record goes into Buddy, not into the base's MyBuddy, which the inherited methods read.
void tempSearchFriend::SetInfo(std::shared_ptr<msg_buddy> buddy, bool isSearch) {
    CORV_HOTFIX_HOOK(void, "__tempSearchFriend__SetInfo_msg_buddy_Boolean_Void__Delegate", this, buddy.get(),
                     isSearch);
    if (!buddy) return;
    Buddy = std::move(buddy);
    const msg_buddy& b = *Buddy;
    if (HeadIcon) HeadIcon->SetIcon(&b);
    if (Name) Name->SetText(b.name);
    if (Lvl) Lvl->SetText(std::to_string(b.lvl) + common::GameTexts::Language("common", "level"));
    if (Sex) {
        Sex->SetSpriteName("sex_" + std::to_string(b.sex));
        Sex->MakePixelPerfect();
    }
    if (Des) {
        // A search result clears the text, so a reused row does not keep an old description.
        if (isSearch) {
            Des->SetText("");
        } else {
            UIUtility::ChangeFontStyle(*Des, b.type != 0 ? "c6" : "c7");
            Des->SetText(common::GameTexts::Language("social", b.type != 0 ? "des1" : "des2"));
        }
    }
    SocialData* social = socialpanel::Social();
    // Without relation data the player counts as no friend, which shows the button.
    const bool isFriend = social && social->CheckIsFriend(b.fcid);
    if (FunBtn) FunBtn->SetActive(!isFriend);
    if (HaveAddLab) HaveAddLab->gameObject()->SetActive(isFriend);
}

void tempSearchFriend::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__tempSearchFriend__OnClickFunBtn_Void__Delegate", this);
    if (Buddy)
        if (SocialData* social = socialpanel::Social()) social->add_buddy(Buddy->fcid, 1);
    // The sound plays whether or not a request went out.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
