#pragma once
// The look-info data object ("LookInfoData" of PadDataManager): asks the game server for
// another player's full info, keeps the answers of the last 15 players, asks for the player's
// look as well and opens the player view once the answer is at hand; builds the view model of
// a cached player on demand.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadData_base.h"

class EquipmentItem;

// One cache entry.
class AllLookPlayerInfo {
public:
    Com::Message::S_SHOW_PLAYER_INFO Info;  // the last answer for the player
    int64_t Time = 0;                       // server seconds at which Info was stored
};

// The view model of one cached player, built anew on each request and owned by the caller
// (it gives its item objects back to their pool when it goes).
class LookPlayerInfo {
public:
    LookPlayerInfo() = default;
    ~LookPlayerInfo();
    LookPlayerInfo(const LookPlayerInfo&) = delete;
    LookPlayerInfo& operator=(const LookPlayerInfo&) = delete;

    // Worn equipment by backpack id.
    common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>> EquipmentPackIndexs;
    // Per-slot records by server equipment position.
    common::OrderedMap<int32_t, Com::Message::playerPosInfoMsg> EquipmentPosInfo;
    // Attribute type -> value, in the order of the base and the second attribute lists.
    common::OrderedMap<int32_t, float> BaseAttDic;
    common::OrderedMap<int32_t, float> SecondAttDic;
    Com::Message::S_SHOW_PLAYER_INFO Info;
};

class Pad_lookInfoData : public PadData_base {
public:
    using PadData_base::PadData_base;
    // The registry's current object (made anew whenever the registry renews its objects).
    static Pad_lookInfoData& Instance();

    static constexpr size_t kMaxCachedPlayers = 15;

    // What to do when the answer for the player asked last arrives: open the view.
    std::function<void()> BackCallFun;
    // The caller's callback of the second overload, for the answer of the player it asked for.
    std::function<void(const AllLookPlayerInfo&)> BackCallHasParamFun;
    // The cache, oldest entry first; a refreshed entry keeps its place.
    std::vector<std::pair<int32_t, AllLookPlayerInfo>> PlayerInfoDictionary;
    // A player whose look has arrived and who waits to be shown by the player view.
    static inline int32_t PlayerId = 0;
    // The id list of the last look request.
    std::vector<int32_t> CachePlayerList;
    // Seconds for which a cached answer is reused when opening the view.
    int32_t _lookPlayerCD = 5;

    // Opens the player view of cid: from the cache when its answer is under 5 s old, else
    // after asking the server. needcallback: the view offers the way back to the calling panel.
    void GetPlayerInfoByCid(int32_t cid, bool needcallback);
    // Hands cid's cache entry to callback: at once when under 180 s old, else on the answer.
    void GetPlayerInfoByCid(int32_t cid, std::function<void(const AllLookPlayerInfo&)> callback);
    // Opens the player view of a cached player (whatever the entry's age); nothing otherwise.
    void SendPlayerInfo(int32_t cid, bool needcallback);
    // The answer of every request of this feature.
    void OnShowPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    // The view model of a cached player (whatever the entry's age), null when not cached.
    std::unique_ptr<LookPlayerInfo> GetCurQueryPlayerCid(int32_t cid) const;

    using PosInfoMap = common::OrderedMap<int32_t, Com::Message::playerPosInfoMsg>;
    using EquipmentMap = common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>>;
    using AttMap = common::OrderedMap<int32_t, float>;
    // Later records of one position replace earlier ones.
    static PosInfoMap SetEquipmentPosInfo(
        const google::protobuf::RepeatedPtrField<Com::Message::playerPosInfoMsg>& list);
    // Items of known item ids only; the first record of a backpack id wins. The caller owns
    // the items (BagItemEntity::Release).
    static EquipmentMap SetEquipmentData(
        const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    static AttMap GetAtt(bool isBase, const Com::Message::PlayerFighterPropertyMsg& fighterProperty);
    // The value of the fighter-property field of attribute id, 0 for an id without one.
    static int32_t GetAttById(int32_t id, const Com::Message::PlayerFighterPropertyMsg& fighterProperty);

    // The cache entry of cid, or null.
    const AllLookPlayerInfo* Cached(int32_t cid) const;

private:
    // Whose answers the two callbacks wait for.
    int32_t backCallCid_ = 0;
    int32_t backCallHasParamCid_ = 0;
};
