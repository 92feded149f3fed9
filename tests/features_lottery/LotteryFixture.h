#pragma once
// Small lottery tables, the reward items built through the guild's reward reader, the requests
// caught as their frames and the UI messages recorded with their payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_s_luck_draw.h"
#include "config/tables/T_base_s_luck_draw_cnt_awd.h"
#include "config/tables/T_base_s_luck_draw_exchange.h"
#include "features/guild/ClanData.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace lotterytest {

using config_tables_test::Store;

// The wheel: slots 1 to 22 with items 1001 (slot 1) to 1022; slot 3 named twice (the first row
// holds) and a row of two items that fills nothing.
inline std::string WheelCsv() {
    std::string csv = "ID,IDX,ITEM,RATE,BROAD_CAST\n";
    // The items are quoted because they hold commas of their own. Row 5, for example, reads
    // 5,5,"1,1005,1",1,0.
    for (int i = 1; i <= 22; ++i)
        csv += std::to_string(i) + "," + std::to_string(i) + ",\"1," + std::to_string(1000 + i) + ",1\",1,0\n";
    // Row 23 names slot 3 again, with item 1005 instead of 1003, so a test can tell which of the
    // two rows was kept.
    csv += "23,3,\"1,1005,9\",1,0\n";
    return csv;
}

// A server reply as the network delivers it: parsed by its handler from the bytes, then acted on.
template <class Handler, class Msg>
void Deliver(const Msg& msg, int32_t id) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    // The span only points into the local string, which lives until action() has returned.
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, id);
    h.action();
}

class LotteryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Each text comes back as group.key plus the placeholders its callers fill in, so
        // CostYbOne of the group Festival gives "Festival.CostYbOne %s". A key outside these lists
        // has no placeholder.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "CostYbOne" || k == "ActTime" || k == "ExchangeCnt" || k == "NeedLucky" || k == "LuckyValue" ||
                k == "AutoCloseTime" || k == "LogDesc")
                text += " %s";
            if (k == "ConfirmDesc" || k == "CntDesc") text += " %s %s";
            if (k == "ContinuousRechargeDay" || k == "CanExchange") text += " %s";
            if (g == "Festival" && (k.starts_with("CntNotEnough") || k.starts_with("CntEnough") ||
                                    k.ends_with("Desc1") || k.ends_with("Desc2")))
                text += " %s %s";
            if (g == "luckybag" && (k == "shopprice" || k == "discount" || k == "result")) text += " {0}";
            if (k == "confirmbuy") text += " {0} {1}";
            return text;
        });
        NetSocket::ClientHandler::InitMsgIdMaps();
        // The hook captures this fixture, so TearDown must clear it before the object is
        // destroyed.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(Frame(m));
        };
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        std::string items = "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n";
        for (int i = 1001; i <= 1022; ++i) items += std::to_string(i) + ",1000,0,1\n";
        items += "2001,1000,0,1\n142101,1000,0,3\n";
        Store<T_base_item>("ItemContainer", items);
        Store<T_base_s_luck_draw>("LuckDrawContainer", WheelCsv());
        // Rows 1 and 3 both name count 10, and row 4 gives two items for count 80; both are cases
        // the data has to sort out.
        Store<T_base_s_luck_draw_cnt_awd>("LuckDrawCntContainer",
                                          "ID,CNT,REWARD\n1,10,\"1,1005,2\"\n2,50,\"1,142101,1\"\n3,10,\"1,1006,1\"\n"
                                          "4,80,\"1,1006,1;1,1007,1\"\n");
        Store<T_base_s_luck_draw_exchange>("LuckDrawExchangeContainer",
                                           "ID,EXCHANGE_ID,IDX,REWARD,COST_ITEM,CNT,BROAD_CAST\n"
                                           "7,1,1,\"1,1006,1\",\"2001,5\",10,0\n8,2,2,\"1,1007,1\",\"2001,20\",3,0\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2457,1,\n2458,45,\n");
        // Key 110 mixes good pairs with "x,1" and a lone "10" and ends in a separator. Key 111
        // holds two numbers, of which the event's end uses the 7.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE,DESC\n110,\"3,1;x,1;10;17,1;\",\n111,\"0,7\",\n");
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }

    // The frame a request goes out as: length, id, scrambled payload.
    static std::vector<uint8_t> Frame(const google::protobuf::Message& m) {
        const std::string body = m.SerializeAsString();
        std::vector<uint8_t> out(NetSocket::FrameFormat::kHeaderSize + body.size());
        // The length counts the id and the payload but not itself: a payload of 2 bytes gives 6.
        NetSocket::FrameFormat::PutInt32BE(out.data(), int32_t(body.size() + NetSocket::FrameFormat::kIdWidth));
        NetSocket::FrameFormat::PutInt32BE(out.data() + NetSocket::FrameFormat::kLengthWidth, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()));
        std::copy(body.begin(), body.end(), out.begin() + NetSocket::FrameFormat::kHeaderSize);
        // Only the payload is scrambled, in place; length and id stay as written.
        NetSocket::FrameFormat::Scramble(out.data() + NetSocket::FrameFormat::kHeaderSize, body.size());
        return out;
    }

    // Frames in the order they were sent. Nothing here empties the list during a test, so a test
    // that wants one request by itself clears it first.
    std::vector<std::vector<uint8_t>> sent;
};

}  // namespace lotterytest
