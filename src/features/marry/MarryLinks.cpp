// The hooks the marriage provides: its share of the be-stronger scores, its part of the guild
// data's daily reset.
#include "features/marry/MarryLinks.h"

#include "features/guild/ClanData.h"
#include "features/instance/BattleResultHandlers.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/stronger/Pad_StrongerData.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "features/team/Pad_TeamData.h"

void InstallMarryLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<MarryData>(Pad_StrongerData::StrongerType::Marry,
                                             [](auto& d) { return d.GetFightValue(); });
    // A new game day: the couple instance may be bought again, and the marriage state is asked anew.
    ClanData::MarryMorningReset = [] {
        if (auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData"); marry && marry->MyMarryInfo)
            marry->MyMarryInfo->set_marryinsbuycnt(0);
        CServicesMarry::SendGetMarryData();
    };
    // The team asks whether the spouse is a team mate.
    Pad_TeamData::IsMarried = [] {
        auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
        return marry && marry->MyMarryInfo && marry->MyMarryInfo->step() > 1;
    };
    Pad_TeamData::GetMarryMateId = [] {
        auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
        if (!marry || !marry->MyMarryInfo) return 0;
        // The record names both sides; the spouse is the side that is not the player.
        const int32_t self = Pad_TeamData::OwnPlayerId ? Pad_TeamData::OwnPlayerId() : 0;
        const auto& info = *marry->MyMarryInfo;
        return info.playerid() == self ? info.mateid() : info.playerid();
    };
    // The couple instance's result waits for the couple gift; while the gift reply is being
    // turned into the end panel the kept result stays as it is.
    NetSocket::Handler::SBattleResultHandler::KeepMarryResult = [](const Com::Message::S_BATTLE_RESULT& result) {
        MarryData* marry = MarryData::Get();
        if (!marry || marry->SendMsg) return;
        marry->EndMsg = std::make_shared<Com::Message::S_BATTLE_RESULT>(result);
    };
}
