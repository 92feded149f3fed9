/*
 * Fills one flower card and wires its two buttons. SetInfo stores the flower's item and link ids
 * and the friend on the card, and the click handlers set in Awake read those fields when pressed,
 * so a card can be filled again without rewiring.
 */
#include "features/social/panels/FlowersItem.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/panels/Pad_GiveFlowers.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(FlowersItem, engine::Behaviour, Field("flowersIcon", &FlowersItem::flowersIcon),
          Field("titleLabel", &FlowersItem::titleLabel), Field("numLabel", &FlowersItem::numLabel),
          Field("GiveBtton", &FlowersItem::GiveBtton), Field("AddBtton", &FlowersItem::AddBtton));

void FlowersItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__FlowersItem__Awake_Void__Delegate", this);
    engine::Ref<FlowersItem> self(this);
    if (GiveBtton)
        UIEventListener::Get(GiveBtton->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            // The click comes long after Awake, so the reference to the card is checked before its
            // fields are read.
            if (!self) return;
            if (Pad_GiveFlowers* pad = Pad_GiveFlowers::Instance())
                pad->OpenlayerTwoPanel(self->itemID, self->myfriendInfo.fcid ? &self->myfriendInfo : nullptr);
        };
    if (AddBtton)
        UIEventListener::Get(AddBtton->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) PadHost::Linkfun(self->LinkId, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        };
}

void FlowersItem::SetInfo(const FlowersInfo& flowersInfo, const msg_buddy& msg) {
    CORV_HOTFIX_HOOK(void, "__FlowersItem__SetInfo_FlowersInfo_msg_buddy_Void__Delegate", this, flowersInfo, msg);
    // The card keeps its own copy, and the give button passes a pointer to that copy. An fcid of 0
    // means no friend was chosen, and null is passed instead.
    myfriendInfo = msg;
    LinkId = flowersInfo.LinkId;
    if (flowersIcon) flowersIcon->SetSpriteName(flowersInfo.icon);
    if (titleLabel) titleLabel->SetText(flowersInfo.title);
    itemID = flowersInfo.itemID;
    // Counted once per SetInfo; a later change in the bag shows after the next call.
    num = Pad_GiveFlowers::BagCount(itemID);
    if (numLabel)
        numLabel->SetText("[8b7045]" + DebugTrace::Printf(common::GameTexts::Language("giveflowers", "haveNum"),
                                                          "[672AE3]" + std::to_string(num) + "[-]" + "[8b7045]"));
}
