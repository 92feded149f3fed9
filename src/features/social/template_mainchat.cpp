#include "features/social/template_mainchat.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(template_mainchat, engine::Behaviour, engine::Field("content", &template_mainchat::content));

void template_mainchat::SetInfo(const ChatMessage& message) {
    CORV_HOTFIX_HOOK(void, "__template_mainchat__SetInfo_ChatMessage_Void__Delegate", this, &message);
    messageSeq = message.Seq;
    MessageType = message.MessageType;
    if (!content) content = gameObject()->GetComponentInChildren<UILabel>(true);
    if (content) content->SetText(message.SenderName.empty() ? message.Condition : message.SenderName + ":" + message.Condition);
}
