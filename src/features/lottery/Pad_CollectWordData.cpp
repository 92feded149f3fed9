/*
 * Holds the word collection's state and turns server replies into panel updates. InitData builds
 * the words from the config table, while the shake count and the team's item counts come from the
 * Handle methods. Those methods store the new values first and then post UI messages, so a panel
 * that reacts reads current data. The red mark is worked out on demand by comparing a word's cost
 * text with the word items in the bag, which are reached through CollectWordLinks.
 */
#include "features/lottery/Pad_CollectWordData.h"

#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "hotfix/Hook.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "items/BagItem.h"
#include "protocol/proto/red_packet.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"

namespace {
// The key must stay equal to the one Get() passes, or the lookup misses this object.
const PadDataManager::Registration<Pad_CollectWordData> kCollectWordRegistration("CollectWordData");

// A null item or one without a config row is no word item, so callers can use the items that pass
// without checking them again.
bool IsWordItem(const BagItemPtr& item) {
    const T_base_item* row = item ? item->ItemConfig : nullptr;
    return row && row->TYPE == Pad_CollectWordData::kWordItemType && row->SUB_TYPE == Pad_CollectWordData::kWordItemSubType;
}
}  // namespace

CollectWordLinks& CollectWordLinks::links() {
    CORV_HOTFIX_HOOK(CollectWordLinks&, "__CollectWordLinks__links_CollectWordLinks__Delegate", nullptr);
    static CollectWordLinks l;
    return l;
}

Pad_CollectWordData::Pad_CollectWordData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_CollectWordData* Pad_CollectWordData::Get() {
    CORV_HOTFIX_HOOK(Pad_CollectWordData*, "__Pad_CollectWordData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_CollectWordData>("CollectWordData");
}

void Pad_CollectWordData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWordData__InitData_Void__Delegate", this);
    // Cleared before the table check, so a missing table leaves no words instead of stale ones.
    // Pointers handed out by GetAllWordData or GetWordData must not be kept across this call.
    _wordData.Clear();
    const auto* table = LoadConfigManager::CollectWordContainer;
    if (!table) return;
    for (const T_base_collect_word& row : table->list) {
        if (row.TYPE != 1) continue;
        Word word;
        word.ID = row.ID;
        word.Name = row.NAME;
        word.Cost = UIUtility::GetRechargeInfo(row.COST_ITEM);
        word.Reward = UIUtility::GetRechargeInfo(row.REWARD);
        // A copy of the row; WordHaveRed later reads the raw COST_ITEM text from it.
        word.Config = row;
        _wordData.Set(row.ID, std::move(word));
    }
}

std::vector<const Pad_CollectWordData::Word*> Pad_CollectWordData::GetAllWordData() const {
    CORV_HOTFIX_HOOK(std::vector<const Pad_CollectWordData::Word*>,
                     "__Pad_CollectWordData__GetAllWordData_List__Delegate", this);
    std::vector<const Word*> out;
    out.reserve(_wordData.Count());
    for (const auto& [id, word] : _wordData) out.push_back(&word);
    return out;
}

const Pad_CollectWordData::Word* Pad_CollectWordData::GetWordData(int32_t id) const {
    CORV_HOTFIX_HOOK(const Pad_CollectWordData::Word*, "__Pad_CollectWordData__GetWordData_Int32_variant__Delegate",
                     this, id);
    return _wordData.Find(id);
}

// An item the server did not list counts as 0, and the lookup adds no entry.
int32_t Pad_CollectWordData::GetTeamItemNum(int32_t itemid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CollectWordData__GetTeamItemNum_Int32_Int32__Delegate", this, itemid);
    const auto it = _teamItemNum.find(itemid);
    return it == _teamItemNum.end() ? 0 : it->second;
}

// Replaces the whole map instead of merging: after a list of {7:2, 8:1}, a list of {7:3} leaves
// item 8 at 0. If a key occurs twice, the later value stands.
void Pad_CollectWordData::UpdateTeamItemNum(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWordData__UpdateTeamItemNum_List_Void__Delegate", this, list);
    _teamItemNum.clear();
    for (const Com::Message::IntIntMapMsg& p : list) _teamItemNum[p.key()] = p.value();
}

// One matching item is enough and amounts are not compared. With a cost of "1,501,2;1,502,1" the
// ids tested are 501 and 502, so a single 502 in the bag gives true.
bool Pad_CollectWordData::WordHaveRed(int32_t wordid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CollectWordData__WordHaveRed_Int32_Boolean__Delegate", this, wordid);
    const Word* word = _wordData.Find(wordid);
    if (!word) return false;
    const std::vector<BagItemPtr> bag = GetWordItem();
    for (const std::string& record : ExtensionMethods::StringSplit(word->Config.COST_ITEM, ";")) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(record, ",");
        // The item id is the second part, so a record without one, such as the empty text after a
        // trailing ";", is passed over.
        if (parts.size() < 2) continue;
        const int32_t id = ExtensionMethods::ToInt(parts[1]);
        for (const BagItemPtr& item : bag)
            if (item->ItemId == id) return true;
    }
    return false;
}

std::vector<BagItemPtr> Pad_CollectWordData::GetWordItem() const {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pad_CollectWordData__GetWordItem_List__Delegate", this);
    std::vector<BagItemPtr> out;
    // Until the installer has set bagItems the function is empty; testing it first gives an empty
    // list where calling it would throw.
    if (const auto& bag = CollectWordLinks::links().bagItems)
        for (BagItemPtr& item : bag())
            if (IsWordItem(item)) out.push_back(std::move(item));
    return out;
}

// Applies the result of a shake. The count is stored before UpDateEggTime goes out, because the
// panel draws the shakes left and their marks from it.
void Pad_CollectWordData::HandleYaoWord(const Com::Message::S_YAOWORD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWordData__HandleYaoWord_S_YAOWORD_Void__Delegate", this, &msg);
    EggLeftTimes = msg.yaowordtimes();
    PostUi(PadCollectWordEvents::UpDateEggTime);
    PostUi(PadCollectWordEvents::UpdateWord);
    BagItemPtr item = BagItem::Create(BagItemType::Generic, msg.itemid());
    if (item) item->Num = 1;
    LotteryShowReward({item});
}

// Applies the reply to a collected word: the team counts are replaced, a tip is shown if the tip
// manager exists, and both the word page and the word buttons are told to refresh.
void Pad_CollectWordData::HandleCollectWord(const Com::Message::S_COLLECT_WORD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWordData__HandleCollectWord_S_COLLECT_WORD_Void__Delegate", this, &msg);
    UpdateTeamItemNum(msg.itemlist());
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("collectword", "getreward"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    PostUi(PadCollectWordEvents::UpdateCollectWord);
    PostUi(PadCollectWordEvents::UpdateWord);
}

// Takes over team counts without a tip, and refreshes just the word page.
void Pad_CollectWordData::HandleSynCollectWord(const Com::Message::S_SYN_COLLECT_WORD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CollectWordData__HandleSynCollectWord_S_SYN_COLLECT_WORD_Void__Delegate", this, &msg);
    UpdateTeamItemNum(msg.itemlist());
    PostUi(PadCollectWordEvents::UpdateCollectWord);
}
