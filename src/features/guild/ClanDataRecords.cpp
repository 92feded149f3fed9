// Reward records of the config texts made into bag items and one-line descriptions.
#include "features/guild/ClanData.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "config/ItemInfoData.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

using ItemList = std::vector<const T_base_item*>;

// Built on first use for the role of that moment; dropped by the clears (and by the data reset).
std::unique_ptr<ItemList> gEquipList, gFashionClipList;

// Career 0 and camp or sex 2 fit everyone.
bool FitsRole(const T_base_item& row, const RoleInfo* role) {
    // With no role loaded, career, camp and sex all read as 0, so a row for CAREER 3 is refused
    // while one with CAMP 0 and SEX 0 still passes.
    const int32_t career = role ? role->CAREER : 0;
    const int64_t camp = role ? int64_t(role->camp) : 0, sex = role ? int64_t(role->sex) : 0;
    return (row.CAREER == 0 || row.CAREER == career) && (row.CAMP == 2 || row.CAMP == camp) &&
           (row.SEX == 2 || row.SEX == sex);
}

// Fills the list on the first call and hands back the same vector afterwards. The reference and
// its row pointers lead into the cache and the item table, so callers must not keep the reference
// across a clear.
template <class Keep>
const ItemList& BuildOnce(std::unique_ptr<ItemList>& list, Keep keep) {
    if (list) return *list;
    // The list exists before the table is looked up, so a call made with no item table caches an
    // empty list, which later calls return until a clear.
    list = std::make_unique<ItemList>();
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items) return *list;
    const RoleInfo* role = PlayerManager::characterInfo;
    for (const auto& row : items->list)
        if (keep(row.TYPE) && FitsRole(row, role)) list->push_back(&row);
    return *list;
}

// The index is not checked here; callers test the record's size first. A field that does not parse
// is logged with its position and gives nullopt, leaving the caller to drop the record or try
// another field.
std::optional<int32_t> Number(const std::vector<std::string>& data, size_t i) {
    auto v = common::NumberFormat::ParseInt32(data[i]);
    if (!v) engine::LogErrorF("reward record field {} \"{}\" is not a number", i, data[i]);
    return v;
}

// Reads data[0] for the log text, so the record must hold at least one field; Resolve has already
// returned for an empty one.
bool LongEnough(const std::vector<std::string>& data, size_t need) {
    if (data.size() >= need) return true;
    engine::LogErrorF("reward record of kind {} has {} fields, its kind reads {}", data[0], data.size(), need);
    return false;
}

// Puts the split fields back into the comma-joined text that the config loader takes, so
// {"a","b","c"} becomes "a,b,c".
std::string Join(const std::vector<std::string>& data) {
    std::string key;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) key += ',';
        key += data[i];
    }
    return key;
}

// What one record names, before any item is made.
struct Resolved {
    // Nothing ends as a null item, Empty as a real item with id 0, count 0 and no config row, and
    // Item as a filled one. Callers of MakeItem can therefore tell the first two apart by the
    // pointer alone.
    enum class Kind { Nothing, Empty, Item } kind = Kind::Nothing;
    int32_t id = 0, num = 0;
    std::string numText;  // the count as the description writes it
    // Unset when the record carries no bind field; MakeItem then leaves IsBinding as
    // BagItem::Create set it.
    std::optional<int32_t> bind;
    // Borrowed from the config tables. It may be null even for Kind::Item, when the id has no
    // config row.
    const T_base_item* row = nullptr;
    std::optional<std::string> titleTime;  // only for the kinds the config loader parses
};

Resolved Found(int32_t id, int32_t num, std::string numText, std::optional<int32_t> bind, const T_base_item* row) {
    Resolved r;
    r.kind = Resolved::Kind::Item;
    r.id = id;
    r.num = num;
    r.numText = std::move(numText);
    r.bind = bind;
    r.row = row;
    return r;
}

Resolved EmptyItem() {
    Resolved r;
    r.kind = Resolved::Kind::Empty;
    return r;
}

// The fashion-and-clip miss is nothing for texts and the empty item for numbers.
Resolved Resolve(const std::vector<std::string>& data, bool fashionMissIsEmpty) {
    if (data.empty()) return {};
    const std::string_view kind = data[0];
    // The id text goes through GetSpecialId instead of the plain number parser. A record shorter
    // than three fields gives nothing without a log line, unlike the kinds below.
    if (kind == "0") {
        if (data.size() < 3) return {};
        auto num = Number(data, 2);
        if (!num) return {};
        const int32_t id = ExtensionMethods::GetSpecialId(data[1]);
        return Found(id, *num, data[2], std::nullopt, LoadConfigManager::GetItemBaseConfig(config::DecKey(id)));
    }
    // Laid out as kind, id, count and an optional bind: "1,5001,3" gives id 5001, count 3 and no
    // bind. When a fourth field is present it must parse, or the whole record is dropped.
    if (kind == "1") {
        if (!LongEnough(data, 3)) return {};
        auto id = Number(data, 1), num = Number(data, 2);
        if (!id || !num) return {};
        std::optional<int32_t> bind;
        if (data.size() > 3) {
            bind = Number(data, 3);
            if (!bind) return {};
        }
        return Found(*id, *num, data[2], bind, LoadConfigManager::GetItemBaseConfig(data[1]));
    }
    // Names equipment by its properties: "3,60,4,2,1,0" takes the first row of the role's
    // equipment list with LEVEL 60, QUALITY 4 and SUB_TYPE 2, with count 1 and bind 0. List order
    // decides when several rows match.
    if (kind == "3" || kind == "10") {
        if (!LongEnough(data, 6)) return {};
        auto level = Number(data, 1), quality = Number(data, 2), sub = Number(data, 3), num = Number(data, 4),
             bind = Number(data, 5);
        if (!level || !quality || !sub || !num || !bind) return {};
        for (const T_base_item* row : ClanData::GetEquipList())
            if (row->LEVEL == *level && row->QUALITY == *quality && row->SUB_TYPE == *sub)
                return Found(row->ITEM_ID, *num, data[4], bind, row);
        // A miss here is an empty item for both text and number records, so the reward keeps a
        // non-null entry.
        return EmptyItem();
    }
    // Candidate ids fill the middle, and count and bind are the last two fields. For
    // "4,101,102,1,0" n is 5, so the count is field 3, bind is field 4 and the loop tries fields 1
    // and 2.
    if (kind == "4") {
        if (!LongEnough(data, 4)) return {};
        const size_t n = data.size();
        auto num = Number(data, n - 2), bind = Number(data, n - 1);
        if (!num || !bind) return {};
        const ItemList& rows = ClanData::GetFashionOrEquipClipList();
        // Candidates are tried in record order and the first one in the role's filtered list wins,
        // which lets one record name alternatives for different roles.
        for (size_t i = 1; i + 2 < n; ++i) {
            auto id = Number(data, i);
            // An unreadable candidate is logged and passed over, whereas an unreadable count or
            // bind above drops the record.
            if (!id) continue;
            for (const T_base_item* row : rows)
                if (row->ITEM_ID == *id) return Found(*id, *num, data[n - 2], bind, row);
        }
        return fashionMissIsEmpty ? EmptyItem() : Resolved{};
    }
    // Remaining kinds are left to the config loader. Its std::invalid_argument is logged and
    // turned into nothing, so one bad record does not stop the rest of a reward list; other
    // exception types pass through.
    std::optional<ItemInfoData> info;
    try {
        info = LoadConfigManager::GetItemInfoData(Join(data));
    } catch (const std::invalid_argument& e) {
        engine::LogErrorF("reward record \"{}\": {}", Join(data), e.what());
        return {};
    }
    if (!info) return {};
    Resolved r = Found(info->Id, info->Num, std::to_string(info->Num), info->IsBnd ? 1 : 0,
                       LoadConfigManager::GetItemBaseConfig(config::DecKey(info->Id)));
    r.titleTime = UIUtility::FormatTotalDay(info->Tiem);
    return r;
}

// Turns a resolved record into an item, null for Nothing. An item is made even when the config row
// is null, so readers of ItemConfig must allow for that.
BagItemPtr MakeItem(const Resolved& r) {
    if (r.kind == Resolved::Kind::Nothing) return nullptr;
    BagItemPtr item = BagItem::Create(BagItemType::Generic, r.id);
    item->ItemId = r.id;
    item->Num = r.num;
    item->ItemConfig = r.row;
    if (r.bind) item->IsBinding = *r.bind;
    if (r.titleTime) item->TitleTime = *r.titleTime;
    return item;
}

}  // namespace

// The role is tested when the list is built, not on each call, so a change of role needs
// ClearEquipList before this list fits the new one.
const std::vector<const T_base_item*>& ClanData::GetEquipList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_item*>&, "__ClanData__GetEquipList_List__Delegate", nullptr);
    return BuildOnce(gEquipList, [](int32_t type) { return type == 6000 || type == 6100; });
}

// A superset of the equipment list, adding type 9000, but cached separately; clearing one list
// leaves the other standing.
const std::vector<const T_base_item*>& ClanData::GetFashionOrEquipClipList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_item*>&, "__ClanData__GetFashionOrEquipClipList_List__Delegate",
                     nullptr);
    return BuildOnce(gFashionClipList, [](int32_t type) { return type == 9000 || type == 6000 || type == 6100; });
}

// Frees the vector but not the config rows it pointed to. References returned earlier by
// GetEquipList dangle from here on, and the next call rebuilds for the current role.
void ClanData::ClearEquipList() {
    CORV_HOTFIX_HOOK(void, "__ClanData__ClearEquipList_Void__Delegate", nullptr);
    gEquipList.reset();
}

void ClanData::ClearFashionClipList() {
    CORV_HOTFIX_HOOK(void, "__ClanData__ClearFashionClipList_Void__Delegate", nullptr);
    gFashionClipList.reset();
}

// When no candidate of a kind "4" record matches, this overload returns null, while the number
// overload returns an item with id 0.
BagItemPtr ClanData::GetBagItem(const std::vector<std::string>& data, bool needsex) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ClanData__GetBagItem_String_arr__Boolean_BagItem__Delegate", nullptr, data,
                     needsex);
    (void)needsex;
    return MakeItem(Resolve(data, false));
}

// Writes each number as decimal text so both overloads share Resolve: {1, 5001, 3} is read as "1",
// "5001", "3".
BagItemPtr ClanData::GetBagItem(const std::vector<int32_t>& data) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ClanData__GetBagItem_Int32_arr__BagItem__Delegate", nullptr, data);
    std::vector<std::string> texts;
    texts.reserve(data.size());
    for (int32_t v : data) texts.push_back(std::to_string(v));
    return MakeItem(Resolve(texts, true));
}

// Gives "name:count" and a line break. Failure takes two forms: nullopt for an unresolved record
// of the loader's kinds, and an empty string for an empty record, the kinds handled here or an
// item without a config row.
std::optional<std::string> ClanData::GetRewdDes(const std::vector<std::string>& data) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__ClanData__GetRewdDes_String_arr__String__Delegate", nullptr, data);
    const Resolved r = Resolve(data, false);
    const bool parsed = !data.empty() && data[0] != "0" && data[0] != "1" && data[0] != "3" && data[0] != "10" &&
                        data[0] != "4";
    if (r.kind == Resolved::Kind::Nothing) {
        if (parsed) return std::nullopt;
        return std::string();
    }
    if (parsed) {
        // The parser's kinds go through a pooled item on the way, as every other reader of them does.
        BagItemEntity::Release(MakeItem(r));
    }
    if (!r.row) return std::string();
    return r.row->NAME + ":" + r.numText + "\n";
}

// Returns nullopt when the table or the row is missing. Otherwise each record adds one entry, null
// included when it could not be resolved, so callers must test the entries.
std::optional<std::vector<BagItemPtr>> ClanData::GetItemByID(const std::string& id) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<BagItemPtr>>, "__ClanData__GetItemByID_String_BagItem_arr___Delegate",
                     nullptr, id);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = rewards ? rewards->dict.Get(id) : nullptr;
    if (!row) return std::nullopt;
    std::vector<BagItemPtr> out;
    for (const std::string& record : config::SplitKeep(row->REWARD, ';'))
        out.push_back(GetBagItem(config::SplitKeep(record, ','), false));
    return out;
}

// Takes either a single reward id or a list of "id,career,sex" choices. With "700,1,0;701,2,0", a
// role of career 2 and sex 0 gets the reward of 701.
std::optional<std::vector<BagItemPtr>> ClanData::GetBagItems(const std::string& commonreward) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<BagItemPtr>>, "__ClanData__GetBagItems_String_BagItem_arr___Delegate",
                     nullptr, commonreward);
    const std::vector<std::string> parts = config::SplitKeep(commonreward, ';');
    // A text without a semicolon is used whole as the id, with no test of career or sex.
    if (parts.size() == 1) return GetItemByID(parts[0]);
    const RoleInfo* role = PlayerManager::characterInfo;
    std::vector<std::string> fields;
    for (const std::string& part : parts) {
        config::SplitKeep(part, ',', fields);
        if (fields.size() != 3) continue;
        const int32_t career = ExtensionMethods::ToInt(fields[1]), sex = ExtensionMethods::ToInt(fields[2]);
        // Career 0 and sex 2 fit everyone, and without a role they are the only values that fit.
        const bool careerFits = career == 0 || (role && career == role->CAREER);
        const bool sexFits = sex == 2 || (role && int64_t(sex) == int64_t(role->sex));
        // The first fitting choice settles the answer: if its id has no reward row the result is
        // nullopt, and later choices are not tried.
        if (careerFits && sexFits) return GetItemByID(fields[0]);
    }
    return std::nullopt;
}
