#pragma once
// The job-transfer data object (registry field "TransferData", panel "Pad_Transfer", menu
// "transfer"): the stars the server reports lit (role property 408 and the 7320 reply), the
// transfer and star rows of the main player's career, the transfer levels that show a red dot,
// whether the main screen shows the transfer icon, and the poll that waits for a big star's
// item while the player fetches it in an instance. The server is authoritative: nothing here
// decides what a request may send.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}
struct T_base_transfer_pro;
class TranferStarData;

// What the transfer data asks of the layers above it for the instance poll; each is set by
// its provider's installer. Unset, the poll sees no map and sends nothing.
struct TransferInstanceLinks {
    // The map the main player is in (MapManager's current map id), 0 when none.
    static inline std::function<int32_t()> CurrentMapId;
    // CServicesMap.SendQuitMap.
    static inline std::function<void()> SendQuitMap;
    // Chains act onto the quit-map handler's one-shot callback (SQuitMapHandler.QuitMapAc).
    static inline std::function<void(std::function<void()> act)> ChainQuitMapAc;
    // MapManager.AddTaskCache: act runs after the next map has loaded.
    static inline std::function<void(std::function<void()> act)> AddTaskCache;
};

class Pad_TransferData : public PadData_base {
public:
    static constexpr int32_t kSmallStar = 1, kBigStar = 2;
    // The instance poll's period, and how long it waits for the player to reach the instance
    // before it gives up (the entry may be refused or never come).
    static constexpr int32_t kPollMs = 1000;
    static constexpr int32_t kEntryWaitPolls = 60;

    // Step -> lit small-star numbers, each once, in arrival order.
    using StepStars = common::OrderedMap<int32_t, std::vector<int32_t>>;
    // Level -> row, and transfer career -> those, as the transfer table indexes its rows.
    using Levels = common::OrderedMap<int32_t, const T_base_transfer_pro*>;
    using Branches = common::OrderedMap<int32_t, Levels>;
    // Star tables as the star container indexes them.
    using Star = std::shared_ptr<TranferStarData>;
    using StarMap = common::OrderedMap<int32_t, Star>;             // small-star number (or step) -> star
    using StepMap = common::OrderedMap<int32_t, StarMap>;          // step -> small stars
    using LevelStepMap = common::OrderedMap<int32_t, StepMap>;     // transfer level -> steps
    using LevelBigMap = common::OrderedMap<int32_t, StarMap>;      // transfer level -> step -> big star

    Pad_TransferData(std::string padName, std::string padMemu);
    ~Pad_TransferData() override;
    // The registered object; null before the data manager made it.
    static Pad_TransferData* Get();

    // ---- state (declaration order of the game's object)
    // Transfer level -> step -> lit small stars.
    common::OrderedMap<int32_t, StepStars> ServerTransferStarData;
    // Transfer level -> steps whose big star is lit; only grows.
    common::OrderedMap<int32_t, std::vector<int32_t>> ServerBigStarData;
    // The last S_TRANSFER_LEVEL_STAR, for the open panel to forward to its star page.
    std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR> CacheServerStarMsg;
    // The running instance poll (empty until the first poll starts).
    std::optional<common::Action> InstanceKey;
    // "itemId,count" of the item fetched in an instance; set by the star page before the poll.
    std::string NeedTargetItemInfo;
    // Transfer levels (5 to 8) that show a red dot.
    std::vector<int32_t> RedTransferLevel;

    // ---- table queries (null when the role or a key is missing)
    const Branches* NotSelectTransferData() const;
    const Levels* NowTransferData() const;
    const T_base_transfer_pro* CurrentTransPro() const;
    const T_base_transfer_pro* NextTransPro() const;
    const LevelStepMap* NotSelectTransferStar() const;
    const StepMap* NowTransferStar() const;
    const LevelBigMap* NotSelectBigStar() const;
    const StarMap* NowBigStar() const;
    const StarMap* GetTransferStarDataByStep(int32_t step) const;
    const StarMap* GetBigStarDataByZZLevel(int32_t zzlevel) const;
    const TranferStarData* GetBigStarDataByStep(int32_t zzlevel, int32_t step) const;

    // ---- lit-star queries (null when missing)
    const StepStars* GetServerTransferStarData(int32_t zzLevel) const;
    const std::vector<int32_t>* GetServerStarData(int32_t zzLevel, int32_t step) const;
    const std::vector<int32_t>* GetServerBigStarData(int32_t zzLevel) const;

    // ---- updates and checks
    // Reads the lit-star text "key;stars|key;stars": key/10 the level, key%10 the step; a star 0
    // lights the step's big star. Small stars are rebuilt, big stars only added.
    void InitServerTransferStarData(const std::string& serverStarData);
    void OnTransferUpLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR& msg);
    bool CheckSingleRed() override;
    bool CheckAllRed();
    const TranferStarData* GetNowShowServerBigStarInfo(int32_t BeforeTransferLevel) const;
    bool CheckTransferAppShow() const;
    bool CheckBigStarItemNum() const;
    // Whether the role can light the star now: the bag holds its item count, or experience plus
    // pool reach its NEED_EXP. An item text not of two parts counts no item.
    static bool CheckCanOpen(const TranferStarData& star);
    // Starts (or restarts) the instance poll; it ends when the item count is reached, when the
    // player leaves the instance map it was started for, or when no instance is reached in time.
    void StarCheckInstance();
    // One pass of the poll.
    void CheckInstanceInfo();
    // Ends the running poll, if any.
    void StopCheckInstance();

    // The poll's view of the maps: the map at the start, then the instance it reached (0 before).
    int32_t PollStartMapId = 0;
    int32_t PollInstanceMapId = 0;
    int32_t PollWaitCount = 0;

private:
    // The shared callbacks of the poll: queue the reopen after the next map load; reopen the panel.
    static void OnQuitMapBack();
    static void ReopenTransferPanel();
};
