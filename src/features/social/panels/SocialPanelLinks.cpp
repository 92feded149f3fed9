#include "features/social/panels/SocialPanelLinks.h"

#include <string>

#include "engine/Log.h"
#include "features/login/HeadControl.h"
#include "features/social/OperatePadCtr.h"
#include "features/marry/MarryData.h"
#include "features/pet/PetData.h"
#include "features/role/RoleHandlers.h"
#include "features/social/ChatData.h"
#include "features/social/SocialHandlers.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/links/UrlTrigger.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/objects/MonsterManager.h"
#include "world/player/PlayController.h"
#include "features/activity/SmallEventHandlers.h"
#include "features/social/FlowersData.h"
#include "features/social/Pad_DriftingBottleData.h"
#include "features/social/panels/Pad_GiveFlowers.h"
#include "features/social/panels/template_chat.h"
#include "features/social/template_mainchat.h"

namespace {
// The system channel's line of the death and kill reports (a server-style line, not local).
void SystemChatLine(const std::string& text) {
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->SendMsg(ChatData::System, text, false, false);
}

MarryData* Marry() { return PadDataManager::Get<MarryData>("Pad_MarryData"); }

// The mate's base record for the marriage page that shows it.
void TakeMateInfo(const Com::Message::BasePlayerMsg& p) {
    if (MarryData* marry = Marry()) marry->MateBasePlayerMsg = std::make_shared<Com::Message::BasePlayerMsg>(p);
    UrlTrigger::Linkfun(std::string("openui_getmarry_1"), nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// The mate's base record for the page that waits for the mate's map.
void TakeMateMap(const Com::Message::BasePlayerMsg& p) {
    MarryData* marry = Marry();
    if (!marry) return;
    marry->MateBasePlayerMsg = std::make_shared<Com::Message::BasePlayerMsg>(p);
    if (!marry->BacKAct) return;
    // Moved out first: the callback may arm the next request.
    auto act = std::move(marry->BacKAct);
    marry->BacKAct = nullptr;
    act(p.mapid());
}
}  // namespace

void InstallSocialPanelLinks() {
    // The main screen's chat strip filters another player's line as the chat page does.
    template_mainchat::PlayerText = [](const std::string& text) {
        return UrlTrigger::PlainLinksExcept(text, template_chat::PlayerTextLinks());
    };
    // The operation menu's head is a login-layer widget.
    OperatePadCtr::ShowHead = [](engine::Behaviour& head, const msg_buddy& b) {
        if (auto* control = dynamic_cast<HeadControl*>(&head))
            control->SetIcon(&b);
    };
    PlayerHooks::SystemChatLine = &SystemChatLine;
    NetSocket::Handler::CombatDrops::links().systemChatLine = &SystemChatLine;
    NetSocket::Handler::SSelectBasePlayerInfoHandler::SetReceiver(105, &TakeMateInfo);
    NetSocket::Handler::SSelectBasePlayerInfoHandler::SetReceiver(106, &TakeMateMap);
    NetSocket::Handler::SWorldNoticeInfoHandler::GetHelpPetAtt = [](int baseId, int zzLevel) {
        return PetData::GetHelpPetAtt(baseId, zzLevel);
    };
    NetSocket::Handler::SWorldNoticeInfoHandler::HandleMonsterAIAction = [](int32_t actionId, const std::string& fighterId) {
        MonsterManager* monsters = MonsterManager::Instance();
        if (!monsters) {
            engine::LogErrorF("monster AI action {} of {}: no monster manager", actionId, fighterId);
            return;
        }
        monsters->HandleMonsterAIAction(actionId, fighterId);
    };
    // The bottle's opening result reaches its data object.
    NetSocket::Handler::FloaterLinks::synOpenFloater = [](const Com::Message::S_OPEN_FLOATER& msg) {
        if (auto* bottle = PadDataManager::Get<Pad_DriftingBottleData>("_driftingBottleData")) bottle->SynOpenFloater(msg);
    };
    // A gift notice refreshes the give-flowers panel's bag count while that panel exists.
    FlowersData::RefreshPanelBagNum = [](int32_t itemId) {
        if (Pad_GiveFlowers* pad = Pad_GiveFlowers::Instance()) pad->UpdateBagNum(itemId);
    };
}
