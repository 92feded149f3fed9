#pragma once
// The fashion data object (registry field "_fasionShow"): the owned fashions with their levels
// and expiry countdowns, the wardrobe slots, the worn fashion of each type, the fight value of
// the counted fashions, the fashion red dots and the sort key of the panel's list. The full
// list starts a once-a-second expiry check on the application's timer manager.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/Delegate.h"
#include "common/OrderedMap.h"
#include "features/fashion/allPlayerFashionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadData_base.h"

struct T_base_fashion;
struct T_base_fashion_add;
class StrongFashion;

// UI messages of the fashion panel.
enum class PadFashionEvents : uint16_t {
    Initial = 39836,
    handleGetFashionList = 39837,
    handleChooseShow = 39838,
    handleCabinetList = 39839,
    handleShowTipsLine = 39840,
    handleTipsCloase = 39841,
    SetSelectIndex = 39842,
    handleSetMainTexure = 39843,
    MaxValue = 39853,
};

class Pad_FasionShowData : public PadData_base {
public:
    // Fashion types run 1..kTypeCount; the worn fashion of type t sits at t - 1.
    static constexpr int32_t kTypeCount = 12;
    // Mount fashions never enter the red-dot lists nor a synchronisation.
    static constexpr int32_t kMountType = 5;
    static constexpr int32_t kWorn = 2;
    static constexpr int32_t kFullStars = 5;

    Pad_FasionShowData(std::string padName, std::string padMemu);
    ~Pad_FasionShowData() override;

    common::OrderedMap<int32_t, std::vector<const T_base_fashion*>> _dicAllFashion;
    allPlayerFashionData PFdata;
    common::OrderedMap<int32_t, std::shared_ptr<playerFashionMsg>> playerFashionTime;
    // Wardrobe slot id to the player fashion id stored there (0 empty); a listed slot is unlocked.
    common::OrderedMap<int32_t, int32_t> _dicAllCupboard;
    std::vector<const T_base_fashion_add*> fashion_addList;
    std::array<int32_t, kTypeCount> equipFashionId{};
    std::function<void(int32_t)> AutoDressOnAC;
    common::Action CheckFashionDueAC;
    std::function<void()> UpLevelAc;
    bool reflashMask = false;
    common::OrderedMap<int32_t, float> _curAllAtt;
    std::vector<int32_t> redInts;
    std::shared_ptr<StrongFashion> _strong;
    std::function<void()> CheckRedAction;
    common::OrderedMap<int32_t, std::vector<int32_t>> RedFashion;
    // The per-type list the red-dot check created last (a key of RedFashion, 0 for none).
    int32_t RedList = 0;
    std::vector<int32_t> _dueId;

    void InitFashionInfo();
    void InitFashionAddInfo();
    void FreshCapboardData(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    // Replaces the owned fashions with the full list, in its order.
    void FreshFasionData(const google::protobuf::RepeatedPtrField<Com::Message::PlayerFashionMsg>& list);
    void SynPlayerFashionMsgReturn(const Com::Message::S_SYN_PLAYER_FASHION& msg);
    void OnChuGuiAction(const Com::Message::S_FASHION_CUPBOARD& msg);
    void OnFashionDueMsgReturn(const Com::Message::S_FASHION_DUE& msg);
    void CheckFashionDue();
    void SendFashionGetList();
    void setEquipFashionId();
    void InitModelShow();
    bool CheckIsInCapBoard(int32_t playerfashionID) const;
    bool CheckIsInCapBoard(int32_t id, int32_t playerfashionID) const;
    int32_t GetEmptyCapBoard() const;
    static int32_t GetIndexOrID(const common::OrderedMap<int32_t, std::shared_ptr<playerFashionMsg>>& map,
                                int32_t playerfashionid);
    static int32_t GetIndexOrID(const std::vector<std::shared_ptr<playerFashionMsg>>& list, int32_t playerfashionid);
    void GetAtt(const playerFashionMsg& info, common::OrderedMap<int32_t, float>& total) const;
    int32_t GetFightValue();
    int32_t GetSort(const T_base_fashion& row);
    bool CheckSingleRed() override;
    bool CheckAcitve(const T_base_fashion& row) const;
    bool CheckFashionUp(const playerFashionMsg& record) const;
    int32_t GetActivityFashionNum() const;
    int32_t GetActivtyStars() const;
    int32_t GetActivtyFullStarsNum() const;
    int32_t FindConditionFashion(const std::string& condition) const;
    int32_t GetFashionNumByType(int32_t type, bool needStar) const;
    void GetFashionCardNum(int32_t type);
    void CheckFashionData(const playerFashionMsg& record);

    bool Owns(int32_t fashionId) const {
        CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__Owns_Int32_Boolean__Delegate", this, fashionId);
        return PFdata.PFashionDic.ContainsKey(fashionId);
    }
    // The row applies to the player's career and sex.
    static bool Applies(int32_t career, int32_t sex);

    // Rebuilds the main player's equipment models when its controller and model part exist
    // (the world layers sit above this one; the look-source installer sets it).
    static inline std::function<void()> RefreshMainEquips;
    // The main player's controller, its parts and its equipment-model part exist, so newly
    // added fashions can be shown on it (set with RefreshMainEquips).
    static inline std::function<bool()> MainModelReady;

private:
    // Set false when the object goes; the expiry timer's action holds it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<playerFashionMsg> NewRecord(const Com::Message::PlayerFashionMsg& m) const;
    void StartCountdown(playerFashionMsg& rec) const;
    // The red pass's (type, fashion id) pairs in table order, and the same grouped by type in
    // first-seen order: RedFashion is rebuilt only when the grouping differs, so a pass whose
    // answer did not change allocates nothing.
    std::vector<std::pair<int32_t, int32_t>> _redScratch;
    std::vector<std::pair<int32_t, int32_t>> _redGrouped;
    bool RedFashionIs(const std::vector<std::pair<int32_t, int32_t>>& grouped) const;
};
