#include "features/bag/BagPacks.h"

#include <string>
#include <utility>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

BagPacks& BagPacks::Instance() {
    static BagPacks b;
    return b;
}

BagPacks::Pack* BagPacks::PackOf(int32_t location) {
    switch (location) {
        case kBag: return &bag;
        case kSuitBag: return &suitBag;
        case kSignetBag: return &signetBag;
        case kHolyBag: return &holyBag;
        default: return nullptr;
    }
}

bool BagPacks::Known(int32_t itemId) const {
    if (itemKnown) return itemKnown(itemId);
    return LoadConfigManager::GetItemBaseConfig(std::to_string(itemId)) != nullptr;
}

void BagPacks::File(Com::Message::PlayerBackpackMsg& rec) {
    if (!Known(rec.itemid())) {
        engine::LogWarning("item表里没有itemid：" + std::to_string(rec.itemid()));
        return;
    }
    Pack* pack = PackOf(rec.location());
    if (!pack) return;  // not filed in any bag
    const int32_t id = rec.playerbackpackid();
    (*pack)[id] = std::move(rec);
}

void BagPacks::GetBagData(google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list) {
    BagLoaded = true;
    // The nodes of the emptied bags are reused for the new records; a record swapped in
    // leaves the old one's storage in the list, for the next parse of a list to fill.
    std::vector<Pack::node_type> spare;
    spare.reserve(bag.size() + suitBag.size() + signetBag.size());
    for (Pack* p : {&bag, &suitBag, &signetBag})
        while (!p->empty()) spare.push_back(p->extract(p->begin()));
    for (auto& rec : list) {
        if (!Known(rec.itemid())) {
            File(rec);  // logs and skips
            continue;
        }
        Pack* pack = PackOf(rec.location());
        if (!pack) continue;
        const int32_t id = rec.playerbackpackid();
        if (spare.empty() || pack->count(id)) {
            (*pack)[id] = std::move(rec);
            continue;
        }
        Pack::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key() = id;
        node.mapped().Swap(&rec);
        pack->insert(std::move(node));
    }
}

void BagPacks::OnSynBackPack(int32_t from,
                             google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list) {
    if (from == 112) {
        for (const auto& rec : list)
            for (Pack* p : {&bag, &suitBag, &signetBag, &holyBag}) p->erase(rec.playerbackpackid());
        return;
    }
    for (auto& rec : list) {
        const int32_t id = rec.playerbackpackid(), itemId = rec.itemid(), num = rec.num();
        const auto* held = Find(id);
        const int32_t before = held ? held->num() : 0;
        File(rec);
        if (from != 103 && num > before && onGain && Find(id)) onGain(itemId, num - before, from);
    }
}

void BagPacks::OnDelete(const google::protobuf::RepeatedField<int32_t>& ids) {
    for (int32_t id : ids)
        for (Pack* p : {&bag, &suitBag, &signetBag, &holyBag}) p->erase(id);
}

void BagPacks::OnTidy(int32_t location,
                      google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list) {
    if (location != kBag && location != kSuitBag) {
        engine::LogWarningF("S_TIDY_BACKPACK for bag {}, which is not tidied; ignored", location);
        return;
    }
    if (list.empty()) return;
    Pack& pack = location == kBag ? bag : suitBag;
    pack.clear();
    for (auto& rec : list) {
        if (!Known(rec.itemid())) continue;
        const int32_t id = rec.playerbackpackid();
        pack[id] = std::move(rec);
    }
}

void BagPacks::MoveStack(Pack& from, Pack& to, int32_t id, int32_t itemIndex) {
    auto it = from.find(id);
    if (it == from.end()) return;
    it->second.set_itemindex(itemIndex);
    to[id] = std::move(it->second);
    from.erase(it);
}

void BagPacks::OnPart(int32_t from,
                      const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackPartMsg>& list) {
    for (const auto& part : list) {
        const int32_t id = part.playerbackpackid();
        switch (from) {
            case 113:  // bag to storage
                MoveStack(bag, storage, id, part.itemindex());
                break;
            case 114:  // storage to bag
                MoveStack(storage, bag, id, part.itemindex());
                break;
            case 116:  // worn to bag: worn equipment is held by the equipment data
            case 117:  // bag to pet home
            case 118:  // pet home to bag
                if (from == 117) bag.erase(id);
                break;
            default: {
                for (Pack* p : {&bag, &suitBag, &signetBag, &holyBag}) {
                    auto it = p->find(id);
                    if (it == p->end()) continue;
                    if (part.num() == 0) {
                        p->erase(it);
                    } else {
                        it->second.set_itemindex(part.itemindex());
                        it->second.set_num(part.num());
                    }
                }
                break;
            }
        }
    }
}

void BagPacks::SetStorage(google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list) {
    storage.clear();
    for (auto& rec : list) {
        if (!Known(rec.itemid())) continue;
        const int32_t id = rec.playerbackpackid();
        storage[id] = std::move(rec);
    }
}

const Com::Message::PlayerBackpackMsg* BagPacks::Find(int32_t id) const {
    for (const Pack* p : {&bag, &suitBag, &signetBag, &holyBag})
        if (auto it = p->find(id); it != p->end()) return &it->second;
    return nullptr;
}

void BagPacks::Reset() {
    bag.clear();
    suitBag.clear();
    signetBag.clear();
    holyBag.clear();
    storage.clear();
    BackpackSize = 0;
    OpenCellTime = 0;
    HaveLoadItemBuffer = HaveChecked = BagLoaded = false;
    HighQualityItems.clear();
    _buy_callback = nullptr;
}

void BagPacks::OnShopBuyBackCall(int32_t itemId, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnShopBuyBackCall_Int32_Int32_Void__Delegate", this, itemId, num);
    (void)num;
    CServicesShop::SendShopBuyLog();
    if (!_buy_callback) return;
    // Cleared before it runs, so that it may set a new one.
    const std::function<void(int32_t)> call = std::move(_buy_callback);
    _buy_callback = nullptr;
    call(itemId);
}

void BagPacks::CheckHighQuialty() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__CheckHighQuialty_Void__Delegate", this);
    if (HaveChecked || !BagLoaded) return;
    // Which stacks count as high quality is the bag feature's rule; until it comes none do.
    HighQualityItems.clear();
    HaveChecked = true;
}

void BagPacks::ShowSingleItemRightDownTip(const Com::Message::PlayerBackpackMsg& item) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__ShowSingleItemRightDownTip_PlayerBackpackMsg_Void__Delegate", this, item);
    std::erase(HighQualityItems, item.playerbackpackid());
    HighQualityItems.insert(HighQualityItems.begin(), item.playerbackpackid());
}

int64_t BagPacks::GetItemCount(int32_t typeId) const {
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return 0;
    auto low32 = [](int64_t v) { return int64_t(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)))); };
    int32_t goldId = 142101;
    if (const T_base_general* g = LoadConfigManager::GetGeneralConfig("coin_icon")) {
        try {
            goldId = std::stoi(g->VALUE);
        } catch (...) {
            engine::LogErrorF("general value coin_icon \"{}\" is not an item id", g->VALUE);
        }
    }
    if (typeId == goldId) return low32(role->gold);
    if (typeId == 142102) return low32(role->bndyb);
    if (typeId == 142106) return low32(role->yb);
    const int32_t wingEnergy = LoadConfigManager::GetCommonConstant(2341);
    const int32_t xinFaEnergy = LoadConfigManager::GetCommonConstant(2362);
    if (wingEnergy != 0 && typeId == wingEnergy) return role->WingEnergy;
    if (xinFaEnergy != 0 && typeId == xinFaEnergy) return role->XinFaEnergy;
    int64_t n = 0;
    for (const Pack* p : {&bag, &suitBag, &signetBag})
        for (const auto& [id, rec] : *p)
            if (rec.itemid() == typeId) n += rec.num();
    return n;
}

bool BagPacks::GetHaveItem(int32_t backpackId) const { return bag.find(backpackId) != bag.end(); }

std::vector<const Com::Message::PlayerBackpackMsg*> BagPacks::GetAllItemBySubType(int32_t subType) const {
    std::vector<const Com::Message::PlayerBackpackMsg*> out;
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items) return out;
    for (const auto& [id, rec] : bag)
        if (const T_base_item* row = items->dict.Get(std::to_string(rec.itemid())); row && row->SUB_TYPE == subType)
            out.push_back(&rec);
    return out;
}
