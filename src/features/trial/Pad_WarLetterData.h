#pragma once
// The war-letter data object (registry field "WarLetterData", menu "warletter"): a chain of NPC
// challenges in the order of the challenge table. At most one letter is due: the first row
// while the server reports no challenge; else, by the highest reported challenge, its own row
// until its reward is claimed and the next row after that.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class S_GET_CHALLENGE_AWD;
}  // namespace Com::Message
struct T_base_challenge;
class BagItem;

enum class PadWarLetterEvents : uint16_t {
    Initial = 40049,
    GetAwdRes = 40050,
    MaxValue = 40051,
};

class Pad_WarLetterData : public PadData_base {
public:
    Pad_WarLetterData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    ~Pad_WarLetterData() override;
    static Pad_WarLetterData* Get();

    // One letter, filled from its challenge row. Records come from a small pool; the data
    // object holds one at a time and those it hands out stay its own.
    struct WarLetter {
        int32_t ChallengeId = 0;
        int32_t Type = 0;
        int32_t NpcId = 0;
        int32_t MapId = 0;
        std::string Content;
        std::vector<std::shared_ptr<BagItem>> ShowItems;
        int32_t InstanceId = 0;
        int32_t MinEnterLevel = 0;
        int32_t MinEnterCombt = 0, MinEnterPrestige = 0;
        int32_t MinShowLevel = 0, MinShowCombt = 0, MinShowPrestige = 0;

        WarLetter() = default;
        explicit WarLetter(const T_base_challenge& info) { Fill(info); }
        static WarLetter* Allocate(const T_base_challenge& info);
        static void Release(WarLetter* rInstance);
        // Kind 1 level (show only), 2 combat power, 3 prestige; the value is cut to an int.
        void SetCondition(int32_t key, float val, bool enterCondition);
        void Fill(const T_base_challenge& info);
    };

    // The role's numbers the letters are checked against (the role data sits above this layer;
    // the trial views set it).
    struct RoleValue {
        int64_t level = 0;
        int64_t combpt = 0;
        int64_t wuxunId = 0;
        int64_t prestige = 0;
    };
    static inline std::function<RoleValue()> RoleValues;

    bool IsFirstOpen = true;

    // The role's reported challenges (id -> 1 finished, 2 reward claimed); none until the first
    // role properties, which replace the list each time.
    void InitFinishIds(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msgs);
    const std::optional<std::vector<std::pair<int32_t, int32_t>>>& FinishWarLetterIdsInts() const {
        using Result = const std::optional<std::vector<std::pair<int32_t, int32_t>>>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_WarLetterData__FinishWarLetterIdsInts_List__Delegate", this);
        return _finishWarLetterIds;
    }

    // A letter is due and the role meets its show conditions.
    bool CanOpen();
    // ... and also its enter conditions (prestige as the role's wuxun id).
    bool CanEnterOpen();
    // The letter the dialog of this NPC offers: not yet finished, enter conditions met with the
    // role's own prestige; null otherwise.
    const WarLetter* GetCanEnterWarLetterInstance(int32_t npcId);
    bool IsGetAwd(int32_t id) const;
    bool CanGetAwd(int32_t id) const;
    // The due letter when its show conditions hold; null otherwise.
    const WarLetter* GetWarLetterData();
    // The reported challenge with the highest id (sorts the list by id).
    std::optional<Com::Message::IntIntMapMsg> GetLastWarLetter();
    static const T_base_challenge* GetNextShowInfo(const std::optional<Com::Message::IntIntMapMsg>& last,
                                                   const std::vector<T_base_challenge>& rows);
    // Posts the letter of the last check as GetAwdRes.
    void SendAwdMsg();
    // The server's report on one challenge: stored, the open panel told; a report of type 2
    // also closes the panel and brings the main screen back.
    void GetChallangeRes(const Com::Message::S_GET_CHALLENGE_AWD& msg);
    bool CheckSingleRed() override;

private:
    RoleValue Role() const;
    std::optional<std::vector<std::pair<int32_t, int32_t>>> _finishWarLetterIds;
    WarLetter* _warLetter = nullptr;
    WarLetter* currentInfo = nullptr;
};
