#include "ui/links/TextLinks.h"

#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "ui/PadHost.h"
#include "ui/links/UrlTrigger.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/ai/AIWorld.h"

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
    // The role's own fighter id, known from the login on, before the player stands in a map.
    Pad_TeamData::OwnFighterId = [] {
        return PlayerManager::characterInfo ? PlayerManager::characterInfo->fighterId : std::string();
    };
}
