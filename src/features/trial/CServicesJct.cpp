/*
 * Builds and sends the client's requests for the challenge tower, the hero trial and pet play. The
 * methods are static and share no state: a message is filled on the stack and handed to the one
 * client connection. Nothing is returned, so results come back separately as server messages, for
 * example to the handlers in HeroTrialHandlers and ChallengeTowerHandlers. Arguments are not
 * checked here; callers must pass valid ids and counts.
 */
#include "features/trial/CServicesJct.h"

#include <algorithm>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/challenge_tower.pb.h"
#include "protocol/proto/hero_trial.pb.h"
#include "protocol/proto/pet_home.pb.h"
#include "protocol/proto/pet_play_records.pb.h"

void CServicesJct::SendPetPlay(const std::vector<int32_t>* types, int32_t optype,
                               const std::vector<Com::Message::PetPlayMsg>* ids) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendPetPlay_List_Int32_List_Void__Delegate", nullptr, types, optype, ids);
    Com::Message::C_PETPLAY msg;
    // The complete type list is sent even when there are fewer records, so types {1, 2, 3} with
    // two records sends three types and two records, of types 1 and 2.
    if (types)
        for (int32_t t : *types) msg.add_type(t);
    msg.set_optype(optype);
    if (types && ids) {
        if (ids->size() > types->size())
            engine::LogErrorF("SendPetPlay: {} records but {} play types, the records without a type are left out",
                              ids->size(), types->size());
        // Bounds both index accesses below: three records with two types give n = 2, and the third
        // record is dropped.
        const size_t n = std::min(ids->size(), types->size());
        for (size_t i = 0; i < n; ++i) {
            auto* rec = msg.add_petplaylist();
            // The record's type comes from the types list at the same index; a type set inside
            // ids[i] is not read.
            rec->set_type((*types)[i]);
            // Pairs are copied one by one into the outgoing message, in their given order, leaving
            // the caller's records unchanged.
            for (const auto& pair : (*ids)[i].id()) {
                auto* e = rec->add_id();
                e->set_key(pair.key());
                e->set_value(pair.value());
            }
        }
    }
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries no arguments. S_INIT_HERO_DATA, its counterpart from the server, reaches
// Pad_HeroTestData through SInitHeroDataHandler.
void CServicesJct::SendInitHeroData() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendInitHeroData_Void__Delegate", nullptr);
    Com::Message::C_INIT_HERO_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendBuyHeroCnt(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendBuyHeroCnt_Int32_Void__Delegate", nullptr, cnt);
    Com::Message::C_BUY_HERO_CNT msg;
    msg.set_cnt(cnt);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Ids go out in list order with duplicates kept; an empty list still sends a message, with no ids
// in it.
void CServicesJct::SendSweepHero(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendSweepHero_List_Void__Delegate", nullptr, ids);
    Com::Message::C_SWEEP_HERO msg;
    for (const auto& v : ids) msg.add_herobaseid(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendEnterHero(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendEnterHero_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_ENTER_HERO msg;
    msg.set_herobaseid(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Takes the same herobaseid field as SendEnterHero but is a separate message, so the two cannot be
// swapped.
void CServicesJct::SendEnterNextHero(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendEnterNextHero_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_ENTER_NEXT_HERO msg;
    msg.set_herobaseid(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The method and its hook name are spelled Achivement while the message says ACHIEVEMENT; search
// for both spellings when tracing this request.
void CServicesJct::SendGetHeroAchivementAwd(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendGetHeroAchivementAwd_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_HERO_ACHIEVEMENT_AWD msg;
    msg.set_heroachievementid(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Items are a list of pairs, not a map: order is kept, and a key given twice goes out as two
// entries.
void CServicesJct::SendExchangeHeroAchivement(int32_t type, const std::vector<std::pair<int32_t, int32_t>>& items) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendExchangeHeroAchivement_Int32_Dictionary_Void__Delegate", nullptr, type, items);
    Com::Message::C_EXCHANGE_HERO_ACHIEVEMENT msg;
    msg.set_type(type);
    for (const auto& [key, value] : items) {
        auto* entry = msg.add_items();
        entry->set_key(key);
        entry->set_value(value);
    }
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendGetHeroCardReward(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendGetHeroCardReward_Int32_Void__Delegate", nullptr, pos);
    Com::Message::C_GET_HERO_CARDREWARD msg;
    msg.set_pos(pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendGetHeroRank(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendGetHeroRank_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_HERO_RANK msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendReqJctData() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendReqJctData_Void__Delegate", nullptr);
    Com::Message::C_REQ_JCT_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Names no floor. The S_ENTER_JCT message handled in ChallengeTowerHandlers brings the floor id
// and end time, which are shown in the in-instance guide.
void CServicesJct::SendEnterJct() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendEnterJct_Void__Delegate", nullptr);
    Com::Message::C_ENTER_JCT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendEnterNextjct() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendEnterNextjct_Void__Delegate", nullptr);
    Com::Message::C_ENTER_NEXT_JCT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Counterpart of SendStopSweep, which sends C_STOP_JCT_SD.
void CServicesJct::SendSdJct() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendSdJct_Void__Delegate", nullptr);
    Com::Message::C_SD_JCT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message is named C_GOON_CHALLENGE, without the Jct of its neighbours.
void CServicesJct::SendGoOnJct() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendGoOnJct_Void__Delegate", nullptr);
    Com::Message::C_GOON_CHALLENGE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The fighter id is passed on as text, not parsed into a number.
void CServicesJct::SendOpenJctSt(const std::string& fighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendOpenJctSt_String_Void__Delegate", nullptr, fighterID);
    Com::Message::C_OPEN_JCT_ST msg;
    msg.set_fighterid(fighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sent as C_GET_HOLD_REWARD, where id fills the jctid field. Both parameters are int32, so
// swapping them at a call compiles without complaint.
void CServicesJct::SendGetGift(int32_t type, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendGetGift_Int32_Int32_Void__Delegate", nullptr, type, id);
    Com::Message::C_GET_HOLD_REWARD msg;
    msg.set_type(type);
    msg.set_jctid(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesJct::SendStopSweep() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendStopSweep_Void__Delegate", nullptr);
    Com::Message::C_STOP_JCT_SD msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Has no amount field, unlike SendBuyHeroCnt, so a caller cannot ask for several in one message.
void CServicesJct::SendBuyJctNum() {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendBuyJctNum_Void__Delegate", nullptr);
    Com::Message::C_BUY_JCT_NUM msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
