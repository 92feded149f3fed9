#include "features/social/template_mainchat.h"

#include "common/CultureText.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/widgets/RichText.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/BaseAttrInfo.h"

CORV_TYPE(template_mainchat, engine::Behaviour, engine::Field("content", &template_mainchat::content),
          engine::Field("Type", &template_mainchat::Type));

namespace {


bool Blank(const std::string& s) { return common::TrimWhiteSpace(s).empty(); }

}  // namespace

std::string template_mainchat::TextOf(const ChatMessage& m) {
    CORV_HOTFIX_HOOK(std::string, "__template_mainchat__TextOf_ChatMessage_String__Delegate", nullptr, &m);
    std::string body = m.MessageId != 0 ? common::GameTexts::Language("MessageText", "messageId_" + std::to_string(m.MessageId))
                                        : m.Condition;
    // A received player's line is filtered as the chat page filters it: a link another player
    // typed into it must not run from the strip either.
    const bool typed = !m.isLocal && m.MessageType != 0 && m.MessageId == 0;
    if (typed && PlayerText) body = PlayerText(body);
    // The invisible dashes leave room for the channel icon.
    if (m.MessageType != 0 && m.MessageType != ChatData::Employ && !Blank(m.SenderName))
        return "[FFFFFF00]----[-]" + std::string(m.SentByPlayer() ? "[198f4e]" : "[A16868]") + m.SenderName + "[-]:" + body;
    return "[FFFFFF00]----[-]" + m.SenderName + body;
}

void template_mainchat::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__template_mainchat__OnEnable_Void__Delegate", this);
    if (content) content->ResizeCollider();
}

void template_mainchat::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__template_mainchat__OnDestroy_Void__Delegate", this);
    currentData = nullptr;
    if (!_typename.empty()) DynamicUIManager::UnLoadDynamicUI(_typename, eUnLoadSource::PanelClose);
}

void template_mainchat::SetInfo(const ChatMessage& message) {
    CORV_HOTFIX_HOOK(void, "__template_mainchat__SetInfo_ChatMessage_Void__Delegate", this, &message);
    if (!Type)
        if (engine::Ref<engine::Transform> t = transform()->Find("Type")) Type = t->gameObject()->GetComponent<UITexture>();
    MessageType = message.MessageType;
    if (currentData == &message && messageSeq == message.Seq) return;
    currentData = &message;
    messageSeq = message.Seq;
    _isCross = message.MessageType == ChatData::Cross;
    _typename = message.isLocal && message.MessageType == 0 ? std::string("chat_geren") : ChatData::GetNameByType(message.MessageType);
    // Earlier icons stay loaded; only the last one is let go with the row.
    if (Type) DynamicUIManager::LoadTexture(_typename, Type, {}, true, {});
    if (!content) content = gameObject()->GetComponentInChildren<RichText>(true);
    if (!content) return;
    // The width first: the emoticons are placed on the lines the text wraps into.
    content->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
    content->SetWidth(kContentWidth);
    content->SetText(TextOf(message));
}
