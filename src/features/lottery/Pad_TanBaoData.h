#pragma once
// The treasure-hunt data (the registry's "TanBaoData"). Partial: the treasure items, the clue
// bag and the hunt's state from the login data and the shop; the treasure-hunt feature completes
// it (its panel, the hunt requests and their replies).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    UpdateState = 40072,    // the hunt's state changed
    CheckPadRed = 40073,    // TanbaoTogEnum: a tab's red dot
    ShowReward = 40074,     // the box was opened
    UpdateCollect = 40075,  // the collection changed
};
// The hunt panel's tabs.
enum class TanbaoTogEnum : int32_t { Clue = 0, Treasure = 1, Collect = 2 };

class Pad_TanBaoData : public PadData_base {
public:
    Pad_TanBaoData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // One treasure of the treasure table: its item, whether it has been collected and put on show.
    struct Treasure {
        int32_t Id = 0, ItemId = 0;
        bool Collected = false, Decorated = false;
    };
    // By treasure id, in table order of ids.
    std::map<int32_t, Treasure> Treasures;
    // The hunt's own bag: clue item id to count held.
    std::map<int32_t, int32_t> _curTanBaoBag;
    int32_t TanBaoState = 0;
    int32_t CurUseTanBaoID = 0;

    // Rebuilds the treasures from the treasure table (counts and marks cleared).
    void InitData();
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
