#pragma once
// The flower kinds of the give-flowers table, the friends who can receive flowers, and the handling of
// the server's gift notice (chat lines, floating texts, the friend's intimacy, the receiver's tip).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/T_base_give_flowers.h"
#include "features/social/SocialData.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadData_base.h"

// One shown flower kind.
struct FlowersInfo {
    int32_t itemID = 0;
    int32_t ShopID = 0;
    int32_t LinkId = 0;
    std::string icon;
    std::string title;
};

class FlowersData : public PadData_base {
public:
    FlowersData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The kinds with SHOW 1 by INDEX; built on the first read.
    const std::vector<T_base_give_flowers>& GiveFlowersData();
    const std::map<int32_t, FlowersInfo>& FlowersInfoDic();
    void InitGiveFlowersData();

    // Online friends whose flag allows flowers, in friend-list order.
    std::vector<msg_buddy> GetMyFlwersFriend();
    static int32_t GetShopID(int32_t item);

    void UpdateLove(const Com::Message::S_RELATION_LOVE& msg);
    void SystemTip(const Com::Message::S_RELATION_LOVE& msg, bool isSelf);
    void EffectFlowers(const Com::Message::S_RELATION_LOVE& msg);

    // The main player's id and name (the role data's); start-up leaves them empty in tests.
    static int64_t MainPlayerId();
    static std::string MainPlayerName();

    // Refreshes the give-flowers panel's bag count when that panel exists; its home sets it.
    static inline std::function<void(int32_t itemId)> RefreshPanelBagNum;

    std::vector<T_base_give_flowers> _giveFlowersData;
    std::map<int32_t, FlowersInfo> _flowersInfoDic;

private:
    bool built_ = false;
};
