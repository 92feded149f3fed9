#pragma once
// The word collection (the registry's "CollectWordData"): the words of the collect-word rows of
// type 1 with their cost and reward items, the egg box's shakes left today and the word items of
// the player's team as the server reports them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "config/tables/T_base_collect_word.h"
#include "items/BagItemPtr.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class IntIntMapMsg;
class S_YAOWORD;
class S_COLLECT_WORD;
class S_SYN_COLLECT_WORD;
}  // namespace Com::Message

// What the word data reads of the bag (set by the lottery panels' installer).
struct CollectWordLinks {
    // The bag's items, in the bag's order.
    std::function<std::vector<BagItemPtr>()> bagItems;
    static CollectWordLinks& links();
};

// UI messages of the word collection panel.
enum class PadCollectWordEvents : uint16_t {
    Initial = 40088,
    UpdateCollectWord = 40089,  // the word page of the selected word
    UpDateEggTime = 40090,      // the shakes left and their red marks
    UpdateWord = 40091,         // the word buttons
    MaxValue = 40096,
};

class Pad_CollectWordData : public PadData_base {
public:
    // Word items: item rows of this type and sub type.
    static constexpr int32_t kWordItemType = 1000, kWordItemSubType = 1005;

    struct Word {
        int32_t ID = 0;
        std::string Name;
        std::vector<BagItemPtr> Cost, Reward;
        T_base_collect_word Config;
    };

    Pad_CollectWordData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_CollectWordData* Get();

    int32_t EggLeftTimes = 0;
    common::OrderedMap<int32_t, Word> _wordData;
    std::map<int32_t, int32_t> _teamItemNum;

    void InitData();
    // Every word in table order; one word by id (null when none).
    std::vector<const Word*> GetAllWordData() const;
    const Word* GetWordData(int32_t id) const;
    int32_t GetTeamItemNum(int32_t itemid) const;
    void UpdateTeamItemNum(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    // The bag holds a word item that one of the word's cost records names.
    bool WordHaveRed(int32_t wordid) const;
    std::vector<BagItemPtr> GetWordItem() const;
    void HandleYaoWord(const Com::Message::S_YAOWORD& msg);
    void HandleCollectWord(const Com::Message::S_COLLECT_WORD& msg);
    void HandleSynCollectWord(const Com::Message::S_SYN_COLLECT_WORD& msg);
};
