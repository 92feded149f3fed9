#pragma once
// The player's bags and warehouse as the server reports them. Partial: filing of item
// records, gains, moves and removals; the bag feature completes it with its item objects.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "protocol/proto/item_records.pb.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

class BagPacks {
public:
    // Bag locations of the records.
    static constexpr int32_t kBag = 1, kSuitBag = 7, kSignetBag = 8, kHolyBag = 9;

    static BagPacks& Instance();

    using Pack = std::map<int32_t, Com::Message::PlayerBackpackMsg>;  // by PlayerBackpackID
    Pack bag, suitBag, signetBag, holyBag, storage;
    int32_t BackpackSize = 0;
    int32_t OpenCellTime = 0;
    // The open bag size and the time of the next cell's opening, as the login data gives them.
    void OnGetBackPackOpenCellTime(int32_t size, int32_t openCellTime) {
        BackpackSize = size;
        OpenCellTime = openCellTime;
    }
    // Seconds to the next bag slot (<= 0: none); the main screen counts it down.
    float BackPackOpenTime = 0;

    // The main screen asks once after login for the high-quality scan (its first buff count).
    bool HaveLoadItemBuffer = false;
    // The scan has been done; the full bag list has arrived.
    bool HaveChecked = false;
    bool BagLoaded = false;
    // The stacks the scan offers in the right-bottom tip (the bag feature gives the rule).
    std::vector<int32_t> HighQualityItems;
    // Once the bag list has arrived and only once: rebuilds HighQualityItems, marks the scan done.
    void CheckHighQuialty();
    // One stack offered in the right-bottom quick-use tip: it goes first among the offers.
    void ShowSingleItemRightDownTip(const Com::Message::PlayerBackpackMsg& item);

    // Whether an item id has an item-table row; records of unknown items are skipped.
    std::function<bool(int32_t itemId)> itemKnown;
    // Told of every gain of S_SYN_PLAYER_BACKPACK: item id, gained count, cause code.
    std::function<void(int32_t itemId, int32_t gain, int32_t from)> onGain;

    // The pack of a location, or null for one that is filed nowhere.
    Pack* PackOf(int32_t location);
    // The lists are taken over (their records are moved out).
    // Full bag list: the three bags are emptied and refilled by Location.
    void GetBagData(google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    // Records merged in by Location; gains reported unless from is 103; 112 removes instead.
    void OnSynBackPack(int32_t from, google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    void OnDelete(const google::protobuf::RepeatedField<int32_t>& ids);
    void OnTidy(int32_t location, google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    void OnPart(int32_t from, const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackPartMsg>& list);
    void SetStorage(google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    // The amount of an item the player owns: role currencies from the role record (low 32
    // bits), the rest summed over the main, suit and signet bags, bound or not; 0 without a
    // role record.
    int64_t GetItemCount(int32_t typeId) const;
    // Whether an item of the bag has that backpack id.
    bool GetHaveItem(int32_t backpackId) const;
    // The held record of a stack in any bag, or null.
    const Com::Message::PlayerBackpackMsg* Find(int32_t playerBackpackID) const;
    // The main bag's stacks whose item is of that sub type (by the item table).
    std::vector<const Com::Message::PlayerBackpackMsg*> GetAllItemBySubType(int32_t subType) const;

    // A purchasing panel's one-shot answer hook of its shop purchase: run with the bought
    // item id when the purchase returns, then cleared.
    std::function<void(int32_t itemId)> _buy_callback;
    // A shop purchase returned: the purchase log is asked for again and the pending answer
    // hook runs once (the count is not used).
    void OnShopBuyBackCall(int32_t itemId, int32_t num);

    void Reset();

private:
    bool Known(int32_t itemId) const;
    void File(Com::Message::PlayerBackpackMsg& rec);
    static void MoveStack(Pack& from, Pack& to, int32_t id, int32_t itemIndex);
};
