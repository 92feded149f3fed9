#include "ui/links/TextLinks.h"

#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "ui/PadHost.h"
#include "ui/links/UrlTrigger.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/ai/AIWorld.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/BaseController.h"

void InstallTextLinks() {
    // Links run before any label exists (start-up, task track): the keywords that keep
    // auto-play must already be known then.
    UrlTrigger::InitDontStopUrl();
    PadHost::Linkfun.Set(
        [](const std::string& url, std::function<void()> action, PadConst::OpenUiType type) {
            return UrlTrigger::Linkfun(url, std::move(action), type);
        },
        [](int linkId, std::function<void()> action, PadConst::OpenUiType type) {
            return UrlTrigger::RunLinkRow(linkId, std::move(action), type);
        });
    PadHost::SetLinkClickOverAc = [](engine::GameObject& go, std::function<void()> once) {
        engine::Ref<UrlTrigger> trigger = go.GetComponent<UrlTrigger>();
        if (!trigger) return false;
        trigger->ClickOverAc = std::move(once);
        return true;
    };
    MissionLinks::StartGuildLinkfun = [](const std::string& link, const T_base_guild_task* row,
                                         const Com::Message::GuildTaskMsg* task) {
        UrlTrigger::StartGuildLinkfun(link, row, task);
    };
    PadHost::CheckOpenCondition = [](const std::string& menu) {
        const UrlTrigger::PanelOpenLimit limit = UrlTrigger::CheckOpenCondition(menu);
        return PadHost::OpenCondition{limit.level, limit.zzLevel};
    };
    // The players in view are those the server told of, spawned or not.
    Pad_TeamData::FighterInView = [](const std::string& fighterId) {
        const RemotePlayerManager* players = RemotePlayerManager::Instance();
        return players && players->DicViewInfo.find(fighterId) != players->DicViewInfo.end();
    };
    Pad_TeamData::OwnFighterId = [] {
        BaseController* major = AImgr::World ? AImgr::World->MainPlayer() : nullptr;
        return major ? major->FighterID : std::string();
    };
}
