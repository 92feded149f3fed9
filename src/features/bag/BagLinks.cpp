// The hooks the bag provides: the item facts of the item table, its requests, its stacks, counts, sales and item use for the
// settings, the tips' check of a held item, and the worn equipment for the tips and the item records.
#include "features/bag/BagLinks.h"

#include <optional>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemServices.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/bag/BagPage.h"
#include "features/bag/Pad_Bag.h"
#include "features/bag/UIToolBatchUseTip.h"
#include "features/bag/UIToolWareHouse.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/card/Pad_CardData.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/TutorialHooks.h"
#include "features/bag/ItemLinkObj.h"
#include "features/activity/CServicesLuckyTreasury.h"
#include "features/activity/LotteryData.h"
#include "features/fashion/CServicesFashion.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "core/data/GameDataManager.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "items/ItemLinks.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "features/role/RoleInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"

namespace {

// A bag tip placed in the tips layer (no field of the layer names it), with the layer shown.
template <class T>
T* ShownLayerTip(const char* node) {
    UIToolTipManager* layer = UIToolTipManager::Instance();
    engine::Ref<engine::Transform> at = layer ? layer->transform()->FindDeep(node) : nullptr;
    T* tip = at ? at->gameObject()->GetComponent<T>().get() : nullptr;
    if (!tip) {
        engine::LogErrorF("the tips layer has no {}, nothing opened", node);
        return nullptr;
    }
    layer->gameObject()->SetActive(true);
    layer->tipPanelShown = true;
    return tip;
}

}  // namespace

void InstallBagLinks() {
    // A guide step that points at an item completes its path with the bag cell holding it.
    TutorialHooks::Get().bagItemName = [](int32_t itemId) -> std::string {
        GUIManager* gui = GUIManager::Instance();
        auto* bag = gui ? dynamic_cast<Pad_Bag*>(gui->pad_Bag.get()) : nullptr;
        return bag && bag->BagPage ? bag->BagPage->GetBagItemName(itemId) : std::string();
    };
    // What the forging data reads of the bag: the worn pack, the bag's stacks and counts.
    BuildEquipHooks::WornEquipment = []() -> const BuildEquipHooks::WornPack* {
        return &BagPacks::Instance().EquipmentPackIndexs;
    };
    BuildEquipHooks::BagItems = []() -> const BuildEquipHooks::ItemPack* {
        return &BagPacks::Instance().BagItemPackIndexs;
    };
    // The gauntlet data walks the bag's cells for its runes.
    Pad_GloveData::BagItems = []() -> const Pad_GloveData::ItemPack* { return &BagPacks::Instance().BagItemPackIndexs; };
    // The card data walks the bag's cells for spare card items and counts activation items.
    Pad_CardData::BagItems = []() -> const Pad_CardData::ItemPack* { return &BagPacks::Instance().BagItemPackIndexs; };
    Pad_CardData::ItemNum = [](int32_t itemId) { return int64_t(BagPacks::Instance().GetItemNum(itemId)); };
    BuildEquipHooks::ItemCount = [](int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); };
    BuildEquipHooks::ItemIdsBySubType = [](const std::vector<int32_t>& subTypes) {
        return BagPacks::Instance().GetItemIdsBySubType(subTypes);
    };
    BuildEquipHooks::PlayerBackPackId = [](int32_t itemId) {
        return BagPacks::Instance().GetPlayerBackPackId(itemId);
    };
    // The role's level-up refreshes the bag panel and re-runs the high-quality scan; switching
    // automatic treasure-map use off offers the first treasure map of the bag, unless the
    // quick-use tip already shows the treasure map 120000.
    RoleLinks::links().bagRefreshWhenLevelUp = [] {
        if (GUIManager* gui = GUIManager::Instance())
            if (auto* bag = dynamic_cast<Pad_Bag*>(gui->pad_Bag.get())) bag->RefreshWhenLevelUp();
    };
    // The level change: the better-equipment check runs again.
    RoleLinks::links().bagCheckHighQuality = [] {
        BagPacks::Instance().HaveChecked(false);
        BagPacks::Instance().CheckHighQuialty();
    };
    RoleLinks::links().offerTreasureMap = [] {
        BagItemPtr map;
        for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs)
            if (item->ItemConfig && item->ItemConfig->SUB_TYPE == 17001) {
                map = item;
                break;
            }
        if (!map) return;
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolRightBottonTip) {
            auto* tip = dynamic_cast<UIToolRightBottonTip*>(tips->ToolRightBottonTip.get());
            const auto go = tips->ToolRightBottonTip->gameObject();
            if (tip && go && go->activeInHierarchy() && tip->GetCurItem() && tip->GetCurItem()->ItemId == 120000) return;
        }
        BagPacks::Instance().ShowSingleItemRightDownTip(map);
    };
    common::ItemServices::SetItems([](std::string_view id) -> std::optional<common::ItemServices::ItemFacts> {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(id);
        if (!row) return std::nullopt;
        return common::ItemServices::ItemFacts{row->TYPE, row->SEX, row->CAREER, row->CAMP};
    });
    common::ItemServices::SetBagRequests(&CServicesBackPack::SendSelectItemInfo, &CServicesBackPack::SendGetPartnerInfo);
    Pad_SystemSetData::links().bag = [](Pad_SystemSetData::BagView& v) {
        const BagPacks& packs = BagPacks::Instance();
        v.ready = packs.haveBagList;
        v.openSlots = packs.bagOpenCount();
        v.stacks.clear();
        v.stacks.reserve(packs.BagItemPackIndexs.size());  // one growth for a full bag, then none
        for (const auto& [id, item] : packs.BagItemPackIndexs) v.stacks.emplace_back(id, item->ItemId);
    };
    Pad_SystemSetData::links().sellItems = [](const std::vector<std::pair<int32_t, int32_t>>& items) {
        common::OrderedMap<int32_t, int32_t> sale;
        for (const auto& [id, count] : items) sale.Set(id, count);
        CServicesBackPack::SendSellBackPackItem(sale);
    };
    Pad_SystemSetData::links().itemCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); };
    Pad_SystemSetData::links().useItem = [](int32_t backpackId) { CServicesBackPack::SendUseBackPackItem(backpackId, 1, 0, 1); };
    TipServices::Get().bagHasItem = [](int backpackId) { return BagPacks::Instance().GetHaveItem(backpackId); };
    TipServices::Get().useItem = [](BagItemPtr item, int num) { BagPacks::Instance().UseItem(std::move(item), num, 0); };
    GuiBagItem::links().wornScore = [](int32_t type, int32_t subType) {
        const BagPacks& packs = BagPacks::Instance();
        if (type == 750) return packs.GetSuitEquipTotalScoreBySubType(subType);
        if (type == 11000) return packs.GetSignetEquipTotalScoreBySubType(subType);
        return packs.GetEquipTotalScoreBySubType(subType);
    };
    ItemLinks::Get().isWorn = [](int32_t playerBackpackId) {
        return BagPacks::Instance().GetItemInfoFromBody(playerBackpackId) != nullptr;
    };
    TipServices::Get().itemUseNum = [](int itemId) { return int(BagPacks::Instance().GetItemUseNum(itemId)); };
    TipServices::Get().itemCount = [](int itemId) { return int64_t(BagPacks::Instance().GetItemCount(itemId)); };
    // The bag's character model hides its equipment particles behind the item tip.
    TipServices::Get().tipBackModel = []() -> engine::Ref<GuiModelBag> {
        GUIManager* gui = GUIManager::Instance();
        auto* bag = gui ? dynamic_cast<Pad_Bag*>(gui->pad_Bag.get()) : nullptr;
        return bag && bag->IsShow() ? bag->modelbag : engine::Ref<GuiModelBag>();
    };
    TipServices::Get().wornEquipment = [] {
        std::vector<BagItemPtr> worn;
        for (const auto& [id, item] : BagPacks::Instance().EquipmentPackIndexs) worn.push_back(item);
        return worn;
    };
    // The item tip's and the quick-use tip's requests, records and slot data.
    TipServices& tips = TipServices::Get();
    tips.sendRequest = [](const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); };
    tips.recordPoint = [](const std::string& key, const std::string& value) {
        PlatformSdkManager* sdk = PlatformSdkManager::Instance();
        if (const RoleInfo* role = PlayerManager::characterInfo; sdk && role)
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), key, value);
    };
    tips.isInCrossServer = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role && role->IsInCrossServer();
    };
    tips.itemInBags = [](int backpackId) { return BagPacks::Instance().GetItemDataByBackId(backpackId); };
    tips.setNewTitleAction = [](std::function<void()> action) {
        if (auto* data = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) data->OnGetNewTitle = std::move(action);
    };
    tips.setAutoUseTreasureMap = [](bool on) {
        if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(on);
    };
    tips.posInfo = [](int pos, int playerId, bool mine) {
        if (!mine)
            if (auto look = Pad_lookInfoData::Instance().GetCurQueryPlayerCid(playerId))
                if (const auto* rec = look->EquipmentPosInfo.Find(pos)) return *rec;
        if (const auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"); forge && mine)
            return forge->GetPosInfo(pos);
        Com::Message::playerPosInfoMsg none;
        none.set_pos(pos);
        return none;
    };
    tips.setLinkInfo = [](engine::Behaviour* row, const std::string& name, const std::string& link) {
        if (auto* obj = dynamic_cast<ItemLinkObj*>(row)) obj->SetLinkInfo(name, link);
    };
    tips.shopIdByItemId = [](int itemId) { return int(Pad_ShoppingMallData::GetShopIDByItemID(itemId)); };
    tips.fashionDressUndress = [](int playerFashionId, int state) { CServicesFashion::SendFashionDressUndress(playerFashionId, state); };
    tips.fashionActivate = [](int fashionId) { CServicesFashion::SendFashionActivate(fashionId); };
    tips.fashionChuGui = [](int playerFashionId, int putState, int index, int type) {
        CServicesFashion::SendFashionChuGui(playerFashionId, putState, index, type);
    };
    tips.lotteryStorageId = [](int itemId) {
        const auto& lottery = GameDataManager::lotteryData;
        if (!lottery) return 0;
        const auto it = lottery->storageIdDic.find(itemId);
        return it == lottery->storageIdDic.end() ? 0 : it->second;
    };
    tips.takeOutOfStorage = [](int storageId) { CServicesLuckyTreasury::SendLuckyTreasuryLottery(int32_t(storageId)); };
    tips.openBagCells = [](int num) { CServicesBackPack::SendOpenBackPack(int32_t(num)); };
    // The item tip's batch use opens the bag's batch-use tip, a child of the tips layer.
    tips.showBatchUse = [](BagItemPtr stack) {
        UIToolBatchUseTip* tip = ShownLayerTip<UIToolBatchUseTip>("ToolBatchUseTip");
        if (tip && stack) tip->Show(std::move(stack), true);
    };
    // The lucky store window on the bag page redraws whenever the store's answers change it.
    LotteryData::StorageChanged = [] {
        GUIManager* gui = GUIManager::Instance();
        auto* bag = gui ? dynamic_cast<Pad_Bag*>(gui->pad_Bag.get()) : nullptr;
        if (bag && bag->BagPage && bag->BagPage->LuckyWareHouse) bag->BagPage->LuckyWareHouse->RefreshStore();
    };
    tips.mergeServerDays = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->MergeServerDate) : 0;
    };
    // Holy-equipment costs are paid from the main bag, the suit bag and the holy-equipment bag.
    Pad_HolyEquipData::BagItemNum = [](int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); };
}
