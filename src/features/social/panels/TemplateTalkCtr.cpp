/*
 * Draws one line of a private conversation. ShowTalk picks the side from the line's owner,
 * switches the other side off, then writes the time, the head and the text into that side. Widgets
 * that are not bound are skipped, so a row may lack parts of the layout. The label widths are
 * limited last, once the text is in place.
 */
#include "features/social/panels/TemplateTalkCtr.h"

#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "features/social/TalkData.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(TemplateTalkCtr, engine::Behaviour, Field("TimeLab", &TemplateTalkCtr::TimeLab), Field("Left", &TemplateTalkCtr::Left),
          Field("Right", &TemplateTalkCtr::Right), Field("LHead", &TemplateTalkCtr::LHead),
          Field("LNamelab", &TemplateTalkCtr::LNamelab), Field("LContentlab", &TemplateTalkCtr::LContentlab),
          Field("RHead", &TemplateTalkCtr::RHead), Field("RNamelab", &TemplateTalkCtr::RNamelab),
          Field("RContentlab", &TemplateTalkCtr::RContentlab));

void TemplateTalkCtr::ShowTalk(const msg_buddy& buddy, const TalkData& talkData) {
    CORV_HOTFIX_HOOK(void, "__TemplateTalkCtr__ShowTalk_msg_buddy_TalkData_Void__Delegate", this, &buddy, &talkData);
    const bool mine = talkData.isMyTalk;
    if (Right) Right->SetActive(mine);
    if (Left) Left->SetActive(!mine);
    // The stamp is static and shared by the rows: it holds the time of the line passed to ShowTalk
    // last, so the order in which rows are filled decides its value.
    CurrentTimeStamp = talkData.time;
    if (TimeLab) {
        TimeLab->gameObject()->SetActive(true);
        TimeLab->SetText(UtilityTools::ConvertIntToDataTime(talkData.time));
    }
    if (mine) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // -1 takes the player's own values.
        if (RHead) RHead->SetIcon(role && role->HaveCustomHead, -1, -1, -1, -1, -1);
        if (RContentlab) RContentlab->SetText(talkData.content);
    } else {
        if (LHead) LHead->SetIcon(&buddy);
        if (LContentlab) LContentlab->SetText(talkData.content);
    }
    // A long line wraps at 360; a shorter one keeps its natural width.
    for (const engine::Ref<UILabel>& l : {LContentlab, RContentlab}) {
        if (!l || l->width() <= kMaxTextWidth) continue;
        // Resizing by height keeps the width set next and lets the text grow downwards. A text 500
        // wide becomes 360 wide and taller; one of 200 is left alone.
        l->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        l->SetWidth(kMaxTextWidth);
    }
}
