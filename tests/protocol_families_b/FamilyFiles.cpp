/*
 * Collects the protobuf file descriptors that the family tests walk to reach every top-level
 * message class of these files. One class from a file is enough: its descriptor leads to the file,
 * and the file lists all its classes. Naming the classes in code also makes the linker bring in
 * their generated sources, which a lookup by name at run time would not do.
 */
#include "FamilyTestUtil.h"

#include "protocol/proto/arena.pb.h"
#include "protocol/proto/boss_records.pb.h"
#include "protocol/proto/camp_war.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/couple_instance.pb.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/cross_relay.pb.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/festival.pb.h"
#include "protocol/proto/golden_egg.pb.h"
#include "protocol/proto/hunt_roll.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/npc_records.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "protocol/proto/pvp.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "protocol/proto/small_event.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "protocol/proto/trade.pb.h"
#include "protocol/proto/trade_market.pb.h"
#include "protocol/proto/trade_market_records.pb.h"
#include "protocol/proto/treasure_hunt.pb.h"
#include "protocol/proto/vip.pb.h"
#include "protocol/proto/war_band.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace familytest {

// Returns a new vector at each call, but the descriptors it points to belong to protobuf's
// generated pool and live as long as the program, so callers may keep the pointers and must not
// delete them.
std::vector<const google::protobuf::FileDescriptor*> FamilyFiles() {
    // Which class stands for a file does not matter, as long as it is declared at that file's own
    // level or nested within it. A new .proto file needs its header above and one anchor here;
    // until then its classes are missing from the round trip, the id check and the registry check,
    // with no error to say so.
    const google::protobuf::Descriptor* anchors[] = {
        Com::Message::PlayerArenaMessage::descriptor(),
        Com::Message::BossDeadTimeMsg::descriptor(),
        Com::Message::CampWarDataMsg::descriptor(),
        Com::Message::CorpsRankMsg::descriptor(),
        Com::Message::C_MARRY_INS_INFO::descriptor(),
        Com::Message::CrossSinglePlayerInfoMsg::descriptor(),
        Com::Message::UserMsg::descriptor(),
        Com::Message::C_ACTIVE_INFO::descriptor(),
        Com::Message::LoginAwdMsg::descriptor(),
        Com::Message::GoldenEggsAwdMsg::descriptor(),
        Com::Message::C_START_XUNBAO::descriptor(),
        Com::Message::LuckDrawMsg::descriptor(),
        Com::Message::LuckyTreasuryStorageMsg::descriptor(),
        Com::Message::C_MARRY_GET_INFO::descriptor(),
        Com::Message::PlayerMarryMsg::descriptor(),
        Com::Message::OpenActivityMsg::descriptor(),
        Com::Message::NPCState::descriptor(),
        Com::Message::AppTimesMsg::descriptor(),
        Com::Message::C_HUNDUN_MATE::descriptor(),
        Com::Message::BasePlayerMsg1::descriptor(),
        Com::Message::S_GET_FISHING_RANK::descriptor(),
        Com::Message::BaseRankMsg::descriptor(),
        Com::Message::C_REBATE_HALL_WEEK_INVEST::descriptor(),
        Com::Message::C_MORE_PAY_INFO::descriptor(),
        Com::Message::hongbaoInfoMsg::descriptor(),
        Com::Message::BuyMoneyInfoMsg::descriptor(),
        Com::Message::PlayerBdSkillMsg::descriptor(),
        Com::Message::C_GET_FLOATER::descriptor(),
        Com::Message::C_ENTER_QZBG::descriptor(),
        Com::Message::C_TRADE_REQUEST::descriptor(),
        Com::Message::C_TRADE_MARKET_LIST::descriptor(),
        Com::Message::TradeMarketMsg::descriptor(),
        Com::Message::tanbaoShopMsg::descriptor(),
        Com::Message::C_VIP_BUY::descriptor(),
        Com::Message::C_CREATE_WAR_BAND::descriptor(),
        Com::Message::WarBandMsg::descriptor(),
        Com::Message::C_GET_RECEIVED_DOWNAPP::descriptor(),
        Com::Message::OfflineBedMsg::descriptor(),
    };
    std::vector<const google::protobuf::FileDescriptor*> files;
    // Files are added without a check for duplicates, so two anchors from one file would have its
    // classes visited twice and raise the counts that the tests compare with their lower bounds.
    for (const auto* d : anchors) files.push_back(d->file());
    return files;
}

}  // namespace familytest
