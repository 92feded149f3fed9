#pragma once
// The secret treasure (the registry's "TreasureData", menu "treasure"): the player's acts built
// from the secret-treasure rows and the server's act and treasure records, the act running now
// (the later of several running ones), claims and progress as the server reports them, and the
// red dots of the shown act.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadData_base.h"

struct T_base_secret_treasure;
namespace Com::Message {
class PlayerSecretTreasureMsg;
class PlayerSecretTreasureInfoMsg;
class S_GET_PLAYER_SECRET_TREASURE;
class S_GET_PLAYER_SECRET_TREASURE_AWD;
class S_CHANGE_PLAYER_SECRET_TREASURE_FLAG;
}  // namespace Com::Message

// UI messages of the secret treasure; the panel registers the whole range while shown.
enum class PadTreasureEvents : uint16_t {
    Initial = 40079,
    UpdateInfo = 40080,    // const TreasureItem*: its progress changed
    GetAwdRes = 40081,     // const TreasureItem*: its reward state changed
    GetAllAwdRes = 40082,  // an act's whole award changed
    MaxValue = 40087,
};

// One act as the server reports it.
struct t_player_secret_treasure {
    explicit t_player_secret_treasure(const Com::Message::PlayerSecretTreasureMsg& msg);
    int32_t ID = 0, SECRET_TREASURE_TYPE = 0, SECRET_TREASURE_IDX = 0, START_TIME = 0, END_TIME = 0,
            SECRET_TREASURE_ALL = 0;
};

// One treasure's state as the server reports it.
struct t_player_secret_treasure_info {
    explicit t_player_secret_treasure_info(const Com::Message::PlayerSecretTreasureInfoMsg& msg);
    int32_t ID = 0, SECRET_TREASURE_ID = 0, SECRET_TREASURE_PAR = 0, SECRET_TREASURE_FLAG = 0;
};

struct TreasureItem {
    int32_t SerectId = 0;
    // Zero-based place on the map picture.
    int32_t MapIndex = 0;
    std::vector<BagItemPtr> Items;
    int32_t NeedContidionType = 0, NeedValue = 0, Par = 0;
    std::string LinkFinStr;
    // 1: reward claimed.
    int32_t GetState = 0;
    std::string SpecialParm;

    bool IsGetAwd() const {
        CORV_HOTFIX_HOOK(bool, "__TreasureItem__IsGetAwd_Boolean__Delegate", this);
        return GetState == 1;
    }
    // Type 7 is a rank (smaller is better, 0 unranked); types 1-28 reach their value; others never.
    bool IsFin() const;
    // The condition text: the frame of the condition type filled with its progress; empty for
    // a type outside the table, a missing tower row or a position that is not a number.
    std::string Getlanbase() const;
    // The name of an equipment position; empty for a position without one.
    static std::string GetPosStr(int pos);
};

struct TrasureAct {
    int32_t Type = 0, ActIndex = 0;
    std::vector<TreasureItem> Treasures;
    int32_t AllAwdId = 0, AllAwdState = 0, StarTm = 0, EndTm = 0;
};

class Pad_TreasureData : public PadData_base {
public:
    // The red dot of the whole award in Red.
    static constexpr int32_t kAllAwdRed = 10;

    Pad_TreasureData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_TreasureData* Get();

    bool IsFirstOpen = true;
    // By act type, in insertion order; absent until the first report.
    std::optional<common::OrderedMap<int32_t, TrasureAct>> TrasureActs;
    std::vector<t_player_secret_treasure> treasures;
    std::vector<t_player_secret_treasure_info> treasure_infos;
    int32_t _activeActId = 0;
    std::map<int32_t, bool> Red;

    void GetPlayerSerectTreasureRes(const Com::Message::S_GET_PLAYER_SECRET_TREASURE& msg);
    void SetTreasureData(const std::vector<t_player_secret_treasure>& players,
                         const std::vector<t_player_secret_treasure_info>& infos);
    void GetSerectTreasureAwdRes(const Com::Message::S_GET_PLAYER_SECRET_TREASURE_AWD& msg);
    void GetSerectTreasureUpdateInfoRes(const Com::Message::S_CHANGE_PLAYER_SECRET_TREASURE_FLAG& msg);

    void GetSuitTimeAct();
    void GetSuitTimeActAt(int64_t now);  // seconds; 64-bit, past 2038 too
    // True while an act runs (by the server clock).
    bool CheckCanOpen();
    TrasureAct* GetShowAct();
    void CheckAllRedPoint();
    bool CheckSingleRed() override;

    static const t_player_secret_treasure_info* GetSuitTreasureInfo(const std::vector<t_player_secret_treasure_info>& infos,
                                                                    int32_t id);
    static const t_player_secret_treasure* GetSuitTreasure(const std::vector<t_player_secret_treasure>& players,
                                                           int32_t type, int32_t index);
    static TreasureItem GenerateTreasureItem(const t_player_secret_treasure_info& info, const T_base_secret_treasure& row);
    static std::optional<TrasureAct> GenerateTreasure(const std::vector<t_player_secret_treasure>& players,
                                                      const std::vector<t_player_secret_treasure_info>& infos,
                                                      const T_base_secret_treasure& row);
    static bool HasSameActItem(const std::vector<TreasureItem>& items, int32_t id);
    // True, with the act in `act`, when the acts hold one of the row's type.
    static bool HasSameTypeAct(common::OrderedMap<int32_t, TrasureAct>& acts, const T_base_secret_treasure& row,
                               TrasureAct*& act);
};
