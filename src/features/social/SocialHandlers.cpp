/*
 * Maps the numbers of the photo, chat, mail, notice and relation messages to the factories of
 * their handler classes. One constant table holds the rows, and two consumers view it: the
 * file-local registration object built from it at program start, and the accessor for code that
 * wants the rows themselves. A new handler therefore needs just one new row here.
 */
#include "features/social/SocialHandlers.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "features/social/Pad_EmoticonData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

namespace {

// The compiler cannot check that the quoted name matches the class given to MakeHandler: both fit
// their fields whatever they say. Change id, name and factory of a row together.
constexpr HandlerEntry kEntries[] = {
    {3101, "SBiaoqingHandler", &MakeHandler<SBiaoqingHandler>},
    {3103, "SGetPhotoInfoHandler", &MakeHandler<SGetPhotoInfoHandler>},
    {3105, "SGetPhotoIdHandler", &MakeHandler<SGetPhotoIdHandler>},
    {7002, "SSendChatHandler", &MakeHandler<SSendChatHandler>},
    {7004, "SSendBubbleWearHandler", &MakeHandler<SSendBubbleWearHandler>},
    {7005, "SSynBubbleWearHandler", &MakeHandler<SSynBubbleWearHandler>},
    {7006, "SActiveMemesHandler", &MakeHandler<SActiveMemesHandler>},
    {8303, "SGetInboxPageHandler", &MakeHandler<SGetInboxPageHandler>},
    {8306, "SDelMailByIdHandler", &MakeHandler<SDelMailByIdHandler>},
    {8307, "SNoticeHaveNewMailHandler", &MakeHandler<SNoticeHaveNewMailHandler>},
    {8308, "SSynInboxUpdateHandler", &MakeHandler<SSynInboxUpdateHandler>},
    {8401, "SWorldNoticeInfoHandler", &MakeHandler<SWorldNoticeInfoHandler>},
    {8402, "SSystemPromptInfoHandler", &MakeHandler<SSystemPromptInfoHandler>},
    {8702, "SRelationGetListHandler", &MakeHandler<SRelationGetListHandler>},
    {8706, "SRelationDeleteHandler", &MakeHandler<SRelationDeleteHandler>},
    {8707, "SRelationSynAddHandler", &MakeHandler<SRelationSynAddHandler>},
    {8709, "SRelationRecommendFriendHandler", &MakeHandler<SRelationRecommendFriendHandler>},
    {8711, "SRelationNoticeAddHandler", &MakeHandler<SRelationNoticeAddHandler>},
    {8713, "SRelationChatHandler", &MakeHandler<SRelationChatHandler>},
    {8715, "SRelationSearchHandler", &MakeHandler<SRelationSearchHandler>},
    {8718, "SRelationDeleteContactHandler", &MakeHandler<SRelationDeleteContactHandler>},
    {8932, "SGiveFlowerBackHandler", &MakeHandler<SGiveFlowerBackHandler>},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const HandlerEntry> SocialHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. kEntries is constexpr, so its rows are already in place when
// this constructor reads them.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
