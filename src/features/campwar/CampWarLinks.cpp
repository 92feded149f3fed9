#include "features/campwar/CampWarLinks.h"

#include "features/campwar/Pad_CampFightData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/team/TeamHandlers.h"
#include "world/scene/SceneHandlers.h"

namespace {

// The quit-map handler empties its one-shot slot before running it; the step arms itself again
// so that every later entry's leave action is reached too.
void QuitMapStep() {
    NetSocket::Handler::SQuitMapHandler::LeaveCampWarAc = &QuitMapStep;
    if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->RunLeaveCampWarAc();
}

}  // namespace

void InstallCampWarLinks() {
    NetSocket::Handler::SLeaveTeamHandler::CampWarAfterLeave = [] {
        if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->AfterLeaveTeam();
    };
    NetSocket::Handler::SQuitMapHandler::LeaveCampWarAc = &QuitMapStep;
    CorpsBattleLinks::synCorpsRank = [](const Com::Message::S_SYN_CORPS_RANK& msg) {
        Pad_CopyBattleData::Instance().UpDateCorpsPlayerRankData(msg);
    };
    CorpsBattleLinks::refreshCorpsRank = [](const Com::Message::S_REFRESH_CORPS_RANK& msg) {
        Pad_CopyBattleData::Instance().UpDateCorpsRankData(msg);
    };
}
