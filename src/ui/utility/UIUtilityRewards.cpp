// Item lists from reward strings: "id,count;id,count" texts and split config cells, and the
// typed reward entries of the guild data's builder.
#include <memory>
#include <optional>

#include "common/NumberFormat.h"
#include "config/ConfigStringDataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"
#include "ui/utility/RewardEntries.h"
#include "ui/utility/TextSplit.h"
#include "ui/utility/UIUtilityHost.h"
#include "ui/utility/baseSkillInfo.h"

namespace {

using ui_utility::Split;

bool NoItems(std::string_view s) { return ui_utility::NoRewardItems(s); }

// A number of a reward text that does not read is logged and its entry skipped.
std::optional<int32_t> Int(std::string_view s) {
    auto v = common::NumberFormat::ParseInt32(s);
    if (!v) engine::LogErrorF("reward text: \"{}\" is not an integer; entry skipped", s);
    return v;
}
std::optional<uint32_t> UInt(std::string_view s) {
    auto v = common::NumberFormat::ParseUInt32(s);
    if (!v) engine::LogErrorF("reward text: \"{}\" is not a count; entry skipped", s);
    return v;
}

// The two values of a group: its texts when present and not empty, else its numbers.
struct Pair {
    // Tells a group that did not read from one whose two values are really 0.
    bool ok = false;
    int64_t a = 0, b = 0;
};
// Texts take priority even when they fail: a group whose dataStr is not empty but lacks exactly
// two readable values gives no pair, and its numbers are not tried. The int64_t fields hold both
// the signed and the unsigned range.
Pair GroupPair(const ConfigStringDataBase& g, bool unsignedValues) {
    Pair p;
    if (!g.dataStr.empty()) {
        if (g.dataStr.size() != 2) return p;
        // The choice matters at the edges: 3000000000 reads as an unsigned value but not as a
        // signed one, and -1 the other way round.
        if (unsignedValues) {
            auto a = UInt(g.dataStr[0]), b = UInt(g.dataStr[1]);
            if (a && b) p = {true, *a, *b};
        } else {
            auto a = Int(g.dataStr[0]), b = Int(g.dataStr[1]);
            if (a && b) p = {true, *a, *b};
        }
        return p;
    }
    if (g.data.size() == 2) p = {true, g.data[0], g.data[1]};
    return p;
}

BagItemPtr MakeBagItem(int32_t id, int32_t num) {
    BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
    item->ItemId = id;
    item->Num = num;
    return item;
}

}  // namespace

// Returns a pointer to one static list shared by the callers of this overload. A call with the
// same groups gets the list back as it is, while other groups refill it, so a caller that needs
// the items longer must copy them. Null groups give null and leave the list alone.
const std::vector<BagItemPtr>* UIUtility::GetListItemByStr(const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>*, "__UIUtility__GetListItemByStr_List_List__Delegate", nullptr,
                     groups);
    static std::vector<BagItemPtr> items;
    // The records point at rows of the item table: one stored or reset since they were made
    // freed those rows, so the list is made again then.
    static uint32_t itemsTables = 0;
    if (!groups) return nullptr;
    // The size test comes first so that items and groups can be compared index by index. Groups
    // that do not read are left out of the list, so input containing one differs in size and is
    // built anew: three groups with one unreadable make two items.
    if (items.size() == groups->size() && itemsTables == LoadConfigManager::tablesChanged) {
        bool same = true;
        for (size_t i = 0; i < items.size() && same; ++i) {
            const Pair p = GroupPair((*groups)[i], false);
            same = p.ok && items[i] && items[i]->ItemId == p.a && items[i]->Num == p.b;
        }
        if (same) return &items;
    }
    // The old records stay with whoever still shows them (a cell keeps its item); only the list
    // lets them go.
    items.clear();
    for (const auto& g : *groups) {
        const Pair p = GroupPair(g, false);
        if (p.ok) items.push_back(MakeBagItem(int32_t(p.a), int32_t(p.b)));
    }
    // Recorded with the new list, so that a later change of the tables forces a rebuild even when
    // ids and counts are the same.
    itemsTables = LoadConfigManager::tablesChanged;
    return &items;
}

// Builds a new list that belongs to the caller, unlike the overload for groups. "101,5;7;102,x"
// yields one item: "7" is passed over silently for its field count, and "102,x" is logged and
// skipped. nullopt means the text stands for no items; an empty list means that none of its
// entries read.
std::optional<std::vector<BagItemPtr>> UIUtility::GetListItemByStr(std::string_view text) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<BagItemPtr>>, "__UIUtility__GetListItemByStr_String_List__Delegate",
                     nullptr, text);
    if (NoItems(text)) return std::nullopt;
    std::vector<BagItemPtr> out;
    for (std::string_view entry : Split(text, ';')) {
        auto f = Split(entry, ',');
        if (f.size() != 2) continue;
        auto id = Int(f[0]), num = Int(f[1]);
        if (id && num) out.push_back(MakeBagItem(*id, *num));
    }
    return out;
}

// Texts are used when there are exactly two, and otherwise the numbers, so a dataStr of another
// size does not rule out data as it does in GroupPair. Two texts of which one is empty give no
// entry, and returning early keeps that case out of the error log.
ui_utility::RewardEntry ui_utility::ItemOfGroup(const ConfigStringDataBase& g) {
    Pair p;
    if (g.dataStr.size() == 2) {
        if (g.dataStr[0].empty() || g.dataStr[1].empty()) return {};
        p = GroupPair(g, true);
    } else if (g.data.size() == 2) {
        p = {true, g.data[0], g.data[1]};
    }
    if (!p.ok) return {};
    return {true, uint32_t(p.a), uint32_t(p.b)};
}

ui_utility::RewardEntry ui_utility::ItemOfEntry(std::string_view entry) {
    // Exactly two fields.
    const size_t comma = entry.find(',');
    // "5,2" passes; "5" and "5,2,1" come back as not ok without a log line, unlike a field that is
    // no number.
    if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos) return {};
    auto a = UInt(entry.substr(0, comma)), b = UInt(entry.substr(comma + 1));
    if (!a || !b) return {};
    return {true, *a, *b};
}

std::optional<uint32_t> ui_utility::ItemIdOf(std::string_view text) { return UInt(text); }

namespace {

// A null pointer marks an entry that did not read, which lets both GetItemByString overloads keep
// positions aligned with their input.
std::unique_ptr<BaseItemInfo> InfoOf(const ui_utility::RewardEntry& e) {
    if (!e.ok) return nullptr;
    auto info = std::make_unique<BaseItemInfo>();
    info->tpid = e.tpid;
    info->cnt = e.cnt;
    return info;
}

}  // namespace

// The result has one slot per group, so index i belongs to group i. Slots of groups that did not
// read are null, and callers must test them before use. Null groups give nullopt, while an empty
// vector gives an empty list.
std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> UIUtility::GetItemByString(
    const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<std::unique_ptr<BaseItemInfo>>>,
                     "__UIUtility__GetItemByString_List_List__Delegate", nullptr, groups);
    if (!groups) return std::nullopt;
    std::vector<std::unique_ptr<BaseItemInfo>> out(groups->size());
    for (size_t i = 0; i < groups->size(); ++i) out[i] = InfoOf(ui_utility::ItemOfGroup((*groups)[i]));
    return out;
}

// Keeps one slot per entry: "101,5;7;102,1" gives three, with null in the middle. The string form
// of GetListItemByStr drops such entries instead, so the indices of the two results need not
// agree.
std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> UIUtility::GetItemByString(std::string_view text) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<std::unique_ptr<BaseItemInfo>>>,
                     "__UIUtility__GetItemByString_String_List__Delegate", nullptr, text);
    if (ui_utility::NoRewardItems(text)) return std::nullopt;
    const auto entries = Split(text, ';');
    std::vector<std::unique_ptr<BaseItemInfo>> out(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) out[i] = InfoOf(ui_utility::ItemOfEntry(entries[i]));
    return out;
}

std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> UIUtility::GetItemIdByString(
    const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<std::unique_ptr<BaseItemInfo>>>,
                     "__UIUtility__GetItemIdByString_List_List__Delegate", nullptr, groups);
    if (!groups || groups->empty()) return std::nullopt;
    const ConfigStringDataBase& g = (*groups)[0];
    // The first group alone decides whether there is a result. If it has neither texts nor
    // numbers, later groups are not looked at.
    if (g.data.empty() && g.dataStr.empty()) return std::nullopt;
    std::vector<std::unique_ptr<BaseItemInfo>> out;
    ui_utility::AnyItemIdOf(groups, [&out](uint32_t id) {
        auto info = std::make_unique<BaseItemInfo>();  // its count stays 1
        info->tpid = id;
        out.push_back(std::move(info));
        return false;
    });
    return out;
}

// Fills the list that TempList owns, which the string overload uses too: a call to either one
// replaces the result of the other. Null or empty groups return null before the list is touched,
// so an earlier result survives such a call.
const std::vector<BaseItemInfo*>* UIUtility::GetTempBaseItemInfoList(const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(const std::vector<BaseItemInfo*>*, "__UIUtility__GetTempBaseItemInfoList_List_List__Delegate",
                     nullptr, groups);
    static std::vector<BaseItemInfo*>& tmplist = TempList();
    if (!groups || groups->empty()) return nullptr;
    // The earlier records go back to their pool rather than being dropped: nothing would ever
    // free a dropped one, and the red-dot checks refill this list on every pass. Callers use the
    // list at once and keep none of it, so none sees a record reused.
    for (BaseItemInfo* old : tmplist) BaseItemInfo::Release(old);
    // Must follow the release at once. Pointers left in the list would be released a second time
    // by the next fill.
    tmplist.clear();
    for (const auto& g : *groups) {
        // Skips a half-empty pair before GroupPair could log its empty text as an error. Together
        // with the next statement this is the same choice between texts and numbers as in
        // ItemOfGroup.
        if (g.dataStr.size() == 2 && (g.dataStr[0].empty() || g.dataStr[1].empty())) continue;
        const Pair p = g.dataStr.size() == 2 ? GroupPair(g, true)
                       : g.data.size() == 2  ? Pair{true, g.data[0], g.data[1]}
                                             : Pair{};
        if (!p.ok) continue;
        BaseItemInfo* info = BaseItemInfo::Allocate();
        info->tpid = uint32_t(p.a);
        info->cnt = uint32_t(p.b);
        tmplist.push_back(info);
    }
    return &tmplist;
}

// Shares its list and its records with the overload for groups, so the result holds until the next
// fill by either one. Text that stands for no items returns null and leaves the earlier records in
// place.
const std::vector<BaseItemInfo*>* UIUtility::GetTempBaseItemInfoList(std::string_view text) {
    CORV_HOTFIX_HOOK(const std::vector<BaseItemInfo*>*, "__UIUtility__GetTempBaseItemInfoList_String_List__Delegate",
                     nullptr, text);
    static std::vector<BaseItemInfo*>& tmplist = TempList();
    if (NoItems(text)) return nullptr;
    for (BaseItemInfo* old : tmplist) BaseItemInfo::Release(old);
    tmplist.clear();
    // Entries read in place (the red-dot checks fill this list on every pass).
    ui_utility::AllItemsOf(text, [](const ui_utility::RewardEntry& e) {
        BaseItemInfo* info = BaseItemInfo::Allocate();
        info->tpid = e.tpid;
        info->cnt = e.cnt;
        tmplist.push_back(info);
        return true;
    });
    return &tmplist;
}

std::vector<BaseItemInfo*>& UIUtility::TempList() {
    CORV_HOTFIX_HOOK(std::vector<BaseItemInfo*>&, "__UIUtility__TempList_List__Delegate", nullptr);
    // The records of the last result stay valid until the next fill, which gives them back; the
    // last fill's records go with the list at exit (the record pool may already be gone then).
    struct Owned {
        std::vector<BaseItemInfo*> list;
        ~Owned() {
            for (BaseItemInfo* info : list) delete info;
        }
    };
    // One list for the whole program, made on the first call. The static references in both
    // GetTempBaseItemInfoList overloads bind to it, so it has to stay the same object.
    static Owned tmplist;
    return tmplist.list;
}

// The result has as many places as the text has entries, and one that does not read stays nullopt:
// "11,2;x;12,3" gives a skill, nullopt and a skill. A wrong field count is passed over silently, a
// bad number is logged.
std::vector<std::optional<baseSkillInfo>> UIUtility::GetSkillByString(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<std::optional<baseSkillInfo>>, "__UIUtility__GetSkillByString_String_List__Delegate",
                     nullptr, text);
    const auto entries = Split(text, ';');
    std::vector<std::optional<baseSkillInfo>> out(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        auto f = Split(entries[i], ',');
        if (f.size() != 2) continue;
        auto a = UInt(f[0]), b = UInt(f[1]);
        if (!a || !b) continue;
        baseSkillInfo info;
        info.SkId = *a;
        info.SkLvl = *b;
        out[i] = info;
    }
    return out;
}

// Ids that do not read are logged and left out, so later ones move up: "5,x,7" gives 5 and 7.
// Positions in the result therefore need not match those in the text.
std::vector<int32_t> UIUtility::GetEqpsFromStr(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__UIUtility__GetEqpsFromStr_String_List__Delegate", nullptr, std::string(text));
    std::vector<int32_t> out;
    if (text.empty()) return out;
    for (std::string_view p : Split(text, ','))
        if (auto v = Int(p)) out.push_back(*v);
    return out;
}

// Falls back on the id as text when the table has no row, so callers always have something to
// show.
std::string UIUtility::GetItemNameByItemId(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemNameByItemId_Int32_String__Delegate", nullptr, id);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
    return row ? row->NAME : std::to_string(id);
}

// Reading the fields is left to the host's builder; entries for which it returns null are left
// out. The list is new for each call, while the overload for groups reuses itemList.
std::vector<BagItemPtr> UIUtility::GetRechargeInfo(std::string_view text) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__UIUtility__GetRechargeInfo_String_List__Delegate", nullptr, std::string(text));
    std::vector<BagItemPtr> out;
    if (!UIUtilityHost::GetBagItem) {
        engine::LogError("reward entries not read: no reward builder installed");
        return out;
    }
    for (std::string_view entry : Split(text, ';')) {
        // Keeps an empty entry, such as one between two semicolons, from reaching the builder.
        if (entry.empty()) continue;
        std::vector<std::string> fields;
        for (std::string_view f : Split(entry, ',')) fields.emplace_back(f);
        if (BagItemPtr item = UIUtilityHost::GetBagItem(fields, false)) out.push_back(item);
    }
    return out;
}

// Holds the last result of the GetRechargeInfo overload for groups, which hands its items back at
// the start of the next call.
std::vector<BagItemPtr> UIUtility::itemList;

// Returns a reference to the shared itemList. The next call releases these items and refills the
// list, so a caller must be done with both by then; copying the vector does not protect the items
// in it.
const std::vector<BagItemPtr>& UIUtility::GetRechargeInfo(const std::vector<ConfigStringDataBase>& groups) {
    CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>&, "__UIUtility__GetRechargeInfo_List_List__Delegate", nullptr,
                     groups);
    // Done before the builder is checked, so without a builder the caller gets an empty list and
    // not the items of the last call.
    for (BagItemPtr it : itemList) BagItemEntity::Release(it);
    itemList.clear();
    if (!UIUtilityHost::GetBagItem) {
        engine::LogError("reward entries not read: no reward builder installed");
        return itemList;
    }
    // Only the texts of a group go to the builder; its numbers are not consulted here, unlike in
    // the other functions that read groups.
    for (const auto& g : groups)
        if (BagItemPtr item = UIUtilityHost::GetBagItem(g.dataStr, false)) itemList.push_back(item);
    return itemList;
}
