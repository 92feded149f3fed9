#pragma once
// The treasure-hunt data (the registry's "TanBaoData"): the hunt items of the hunt table with their
// task chains, rewards and decoration costs, the hunt's own clue bag, the hunt's state and the
// collection; the login data and the hunt's replies fill it, the hunt panel and shop read it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_READY_TANBAO;
class S_GIVE_UP_TANBAO;
class S_START_TANBAO;
class S_GET_TANBAO_BOX;
class S_MOUNT_TANBAO;
class S_SD_TANBAO;
class S_SYN_TANBAO_SHOUCANG;
}  // namespace Com::Message

// UI messages of the treasure-hunt panel.
enum class PadTanBaoEvents : uint16_t {
    Initial = 40071,
    UpdateState = 40072,    // the hunt's state changed
    CheckPadRed = 40073,    // TanbaoTogEnum: a tab's red dot
    ShowReward = 40074,     // the box was opened
    UpdateCollect = 40075,  // the collection changed
    MaxValue = 40078,
};
// The hunt panel's tabs.
enum class TanbaoTogEnum : int32_t { Clue = 0, Treasure = 1, Collect = 2 };

// What the hunt data reads of the role (set by the lottery panels' installer).
struct TanBaoLinks {
    // The role's level; 0 without a role.
    std::function<int32_t()> roleLevel;
    static TanBaoLinks& links();
};

class Pad_TanBaoData : public PadData_base {
public:
    Pad_TanBaoData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // One task of a hunt's chain.
    struct TanBaoEvent {
        int32_t TaskID = 0;
        // The hunt's cumulative percentage once this task is done.
        int32_t Proportion = 0;
        // 0 still ahead, 1 under way, 2 done.
        int32_t State = 0;
        void SetState(int32_t state) {
            CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData_TanBaoEvent__SetState_Int32_Void__Delegate", this, state);
            State = state;
        }
    };
    // One hunt item (a row of the hunt table).
    class TanBaoItem {
    public:
        int32_t ItemID = 0, ReqNum = 0, LimitLvl = 0, BestAdvanceCost = 0, Star = 0;
        // By task id, in written order.
        common::OrderedMap<int32_t, TanBaoEvent> TanBaoEvents;
        // An entry the reward text does not turn into an item stays empty.
        std::vector<BagItemPtr> HalfReward, FullReward, NormalAdvanceCost;
        // The reward texts as written (the panel's reward grids read them).
        std::string HalfRewardText, FullRewardText;
        bool IsCollect = false, IsDecorate = false;
        // Attribute name to value text, in written order.
        common::OrderedMap<std::string, std::string> Property;
        // The data object whose clue bag the counts come from (set when built; the clue list's
        // order asks it for every pair of items).
        const Pad_TanBaoData* owner = nullptr;

        int32_t GetHaveNum() const;
        bool MeetReq() const { return GetHaveNum() >= ReqNum; }
        // The percentage the finished tasks of the chain reached (100 with no hunt task).
        int32_t GetCurPro() const;
        void UpdateEventState();
        void UpdateEventState(int32_t evid);
        int32_t GetEventState(int32_t evid) const;
        // The share of the hunt this one task adds.
        int32_t GetEventPro(int32_t evid) const;
        std::vector<const TanBaoEvent*> GetEventList();
        std::string GetPropertyString() const;
    };

    // Hunt items by item id, in table order.
    common::OrderedMap<int32_t, TanBaoItem> _tanBaoData;
    // The hunt's own bag: clue item id to count held.
    std::map<int32_t, int32_t> _curTanBaoBag;
    int32_t TanBaoState = 0;
    int32_t CurUseTanBaoID = 0;

    // The registry's object; null only before the registry is up.
    static Pad_TanBaoData* Get();

    // Rebuilds the hunt items from the hunt table; a later row of an item replaces the earlier.
    void InitData();
    std::vector<TanBaoItem*> GetAllTanBaoItems();
    // The items the role's level sees, those ready first (Algorithms of the clue list).
    std::vector<TanBaoItem*> GetTanBaoItemsByLvl();
    static void SortTanBaoItem(std::vector<TanBaoItem*>& list);
    TanBaoItem* GetTanBaoItem(int32_t id);
    // The item of the hunt readied or under way.
    TanBaoItem* GetTanBaoItem() {
        CORV_HOTFIX_HOOK(TanBaoItem*, "__Pad_TanBaoData__GetTanBaoItem_Object__Delegate", this);
        return GetTanBaoItem(CurUseTanBaoID);
    }
    bool CheckTogRed(TanbaoTogEnum tog);
    bool CheckClueRed();
    bool CheckTreasureRed();
    bool CheckCollectRed();
    // (item id, count) pairs: the clue bag's counts.
    void UpdateCurBag(const std::vector<std::pair<int32_t, int32_t>>& counts);
    // Adds num of itemid to the clue bag.
    void UpdateCurBag(int32_t itemid, int32_t num);
    // The count of itemid in the clue bag, 0 when absent.
    int32_t GetHaveNum(int32_t itemid) const;
    // (hunt item id, state) pairs: collected, and on show when the state is 1.
    void UpdateCollectState(const std::vector<std::pair<int32_t, int32_t>>& states);

    // The hunt's replies, each posting what the panel and the main screen redraw.
    void HandleStartTanBao(const Com::Message::S_START_TANBAO& msg);
    void HandleReadyTanBao(const Com::Message::S_READY_TANBAO& msg);
    void HandleGiveUpTanBao(const Com::Message::S_GIVE_UP_TANBAO& msg);
    void HandleGetTanBaoBox(const Com::Message::S_GET_TANBAO_BOX& msg);
    void HandleSDTanBao(const Com::Message::S_SD_TANBAO& msg);
    void HandleMountTanBao(const Com::Message::S_MOUNT_TANBAO& msg);
    void HandleSynTanBaoShouCang(const Com::Message::S_SYN_TANBAO_SHOUCANG& msg);
};
