#pragma once
// The fishing data object (registry field "_fishData"): the fishing event the server announced
// last with its config row, the fishing count held against the limit, the auto-fishing
// privilege; it sends the cast and result reports and the event's reward choice, and hands the
// own player's fishing results to the fishing panel.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "hotfix/Hook.h"
#include "protocol/proto/small_event.pb.h"
#include "ui/PadData_base.h"

struct T_base_fish_event;

// The fishing panel's message family.
enum class PadFishEvents : uint16_t { Initial = 39359, UpdateFish = 39360, updateBag = 39361, MaxValue = 39371 };

class Pad_FishData : public PadData_base {
public:
    Pad_FishData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_FishData* Get();

    // The count the fishing limit (common constant 183) is held against; property 405 sets it.
    int32_t FishLimitCount = 0;
    // The auto-fishing privilege: a reel that runs out of time still counts as a catch. Only rises.
    bool AutoFish = false;

    const std::optional<Com::Message::S_FISHING_EVENT>& fishEvent() const {
        CORV_HOTFIX_HOOK(const std::optional<Com::Message::S_FISHING_EVENT>&,
                         "__Pad_FishData__fishEvent_Object__Delegate", this);
        return currentEvent;
    }
    const T_base_fish_event* fishConfig() const {
        CORV_HOTFIX_HOOK(const T_base_fish_event*, "__Pad_FishData__get_fishConfig_Object__Delegate", this);
        return currentConfig;
    }

    // Whether the role holds the privilege: level against constant 181 (64-bit), else VIP level
    // against constant 182; a missing constant reads 0 and so passes.
    static bool HasAutoFishRight();
    // Sets AutoFish when the privilege holds.
    void CheckAutoFish();
    // C_DO_FISHING: 1 cast with the bait, 2 a catch, 0 a miss.
    void StartFish(int state, int item, int itemNum);
    // Keeps the announced event and, when the table knows it, opens its NPC's fishing talk.
    void SetFishEvent(const Com::Message::S_FISHING_EVENT& data);
    // The player's choice for the current event; nothing before any announcement.
    void GetFishEventAWD(int32_t choice);
    // The choice's reply: the NPC dialog closes; an event of type 5 enters its instance.
    void HandleGetFishEventAwd(const Com::Message::S_GET_FISH_EVENT_AWD& msg);
    // The own player's fishing result goes to the fishing panel; others' are not posted.
    void OnFinshFish(const Com::Message::S_DO_FISHING& msg);

private:
    std::optional<Com::Message::S_FISHING_EVENT> currentEvent;
    const T_base_fish_event* currentConfig = nullptr;
};
