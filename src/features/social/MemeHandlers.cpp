/*
 * Hands the emoticon, photo and meme replies to the data classes that keep their state, and
 * computes nothing itself. Each handler returns at once without a message. The emoticon reply goes
 * to a static function, while the others first look up a data object.
 */
#include "features/social/SocialHandlers.h"
// The emoticon, meme and photo replies.

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "features/social/Pad_EmoticonData.h"
#include "features/photo/Pad_PhotoData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

void SBiaoqingHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBiaoqingHandler__action_Void__Delegate", this);
    if (_msg) Pad_EmoticonData::ReceiveEmoticonMsg(*_msg);
}

// When the photo data is missing, the error is logged and the reply is dropped; nothing here keeps
// it for later.
void SGetPhotoInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPhotoInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_PhotoData* photo = Pad_PhotoData::Get())
        photo->HavePhotDataInfo(*_msg);
    else
        engine::LogError("SGetPhotoInfoHandler: no photo data for the owned titles");
}

// Same path as the photo info reply, but it sets the chosen title's id.
void SGetPhotoIdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPhotoIdHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_PhotoData* photo = Pad_PhotoData::Get())
        photo->SetLastId(*_msg);
    else
        engine::LogError("SGetPhotoIdHandler: no photo data for the chosen title");
}

void SActiveMemesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveMemesHandler__action_Void__Delegate", this);
    // The message is tested first, so an empty reply does not log a missing chat object.
    if (!_msg) return;
    // The pack's end time only: the chat and horn code read it when they test an emoji.
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData"))
        chat->HandleActiveMemes(*_msg);
    else
        engine::LogError("SActiveMemesHandler: no chat data for the pack's end time");
}

}  // namespace NetSocket::Handler
