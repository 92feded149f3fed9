/*
 * Fills one row from a getPacketMsg: the nested player message supplies the head, career sprite,
 * name and level, the outer message supplies the amount, and a widget that the template left unset
 * is skipped.
 */
#include "features/lottery/panels/OtherPacketInfo.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "hotfix/Hook.h"
#include "protocol/proto/red_packet.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(OtherPacketInfo, engine::Behaviour, Field("head", &OtherPacketInfo::head),
          Field("carrSprite", &OtherPacketInfo::carrSprite), Field("nameLabel", &OtherPacketInfo::nameLabel),
          Field("levelLabel", &OtherPacketInfo::levelLabel), Field("moneyLabel", &OtherPacketInfo::moneyLabel));

void OtherPacketInfo::InitOtherPacketInfo(const Com::Message::getPacketMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__OtherPacketInfo__InitOtherPacketInfo_getPacketMsg_Void__Delegate", this, &msg);
    const Com::Message::BasePlayerMsg& p = msg.playermsg();
    if (head)
        head->SetIcon(&p);
    // The career number is part of the sprite name, so career 3 asks for "Carr_3"; renaming those
    // sprites needs the same change here.
    if (carrSprite) carrSprite->SetSpriteName("Carr_" + std::to_string(p.career()));
    if (nameLabel) nameLabel->SetText(p.name());
    if (levelLabel) levelLabel->SetText(std::to_string(p.level()));
    if (moneyLabel) moneyLabel->SetText(std::to_string(msg.getmoney()));
}
