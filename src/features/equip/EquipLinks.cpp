// The tips' equipment slots, the put-on request, the worn positions the item records score, the
// role panel data's forge requests and the main player's strengthen chain level.
#include "features/equip/EquipLinks.h"

#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/CServicesEquipment.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "items/ItemLinks.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"
#include "features/stronger/Pad_StrongerData.h"

namespace {
// The key and the type must stay in step with the PadDataManager::Get calls below, which ask for
// Pad_BuildEquipData under this same string.
const PadDataManager::Registration<Pad_BuildEquipData> kBuildEquip("BuildEquip");
}

// Fills the callback cells of other modules with lambdas that capture nothing. Those that need the
// feature data look it up when they are called, so no pointer to it is held from the time of
// installation.
void InstallEquipLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_BuildEquipData>(Pad_StrongerData::StrongerType::BaseEquip,
                                                      [](auto& d) { return d.GetAllBodyEqpBaseCombpt(); });
    // The scorers receive the data object as an argument and need no lookup. Each enum value has
    // to stay beside its own total, as the totals are called in the same way and a swap would
    // still compile.
    Pad_StrongerData::SetScorerOf<Pad_BuildEquipData>(Pad_StrongerData::StrongerType::EquipUplevel,
                                                      [](auto& d) { return d.GetAllBodyEqpUplevelCombpt(); });
    Pad_StrongerData::SetScorerOf<Pad_BuildEquipData>(Pad_StrongerData::StrongerType::EquipStronger,
                                                      [](auto& d) { return d.GetAllBodyEqpStrengthenCombpt(); });
    Pad_StrongerData::SetScorerOf<Pad_BuildEquipData>(Pad_StrongerData::StrongerType::GemStones,
                                                      [](auto& d) { return d.GetAllBodyEqpStoneCombpt(); });
    Pad_StrongerData::SetScorerOf<Pad_BuildEquipData>(Pad_StrongerData::StrongerType::EquipRefine,
                                                      [](auto& d) { return d.GetAllBodyEqpLianHuaCombpt(); });
    // The player view's cells of the role layer.
    RoleLinks::links().equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    // The opposite direction of the cell above: display 2 gives slot 11, and slot 11 gives display
    // 2. Both take and return an int, so the compiler would not notice an exchange.
    RoleLinks::links().equipByIndex = [](int slot) { return EquipConst::GetEquipByIndex(slot); };
    // Only the first value is used; the string and the last number are ignored. If the data object
    // does not exist, the value is dropped.
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(216, [](int32_t v, const std::string&, int32_t) {
        if (auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) d->SuccinctProNum = v;
    });
    // The flag chooses the table, and a sub type looked up in the wrong one gives 0: 20001 gives
    // 40 with suit set and 0 without it, while 1500 gives 11 only without it.
    TipServices::Get().equipSvrPos = [](int subType, bool suit) {
        return suit ? EquipConst::GetSuitEquipSvrPosBySubType(subType) : EquipConst::GetEquipSvrPosBySubType(subType);
    };
    // Sub type 1801 reaches its display position by this route: equipSvrPos gives 18, and 18 gives
    // 9 here.
    TipServices::Get().equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    // The 0 fills the score parameter, which the lookup does not use. Sub type 1800 gives 9, but
    // 1801 gives 0.
    TipServices::Get().equipPosBySubType = [](int subType) { return EquipConst::GetEquipPosBySubType(0, subType); };
    // The item tip's break-down and signet split confirmations.
    TipServices::Get().huanCaiDecompose = [](int backpackId) { CServicesBuildEquip::SendEquipHuanCaiDecompose(backpackId); };
    TipServices::Get().fuYinChaiFen = [](int backpackId) { CServicesBuildEquip::SendFuYinChaiFen(backpackId); };
    TipServices::Get().equipPutOn = [](int backpackId, int slot, int putOnType) {
        CServicesEquipment::SendEquipmentPutOn(backpackId, slot, putOnType);
    };
    TipServices::Get().equipPutDown = [](int backpackId) { CServicesEquipment::SendEquipmentPutDown(backpackId); };
    RoleLinks::links().sendEquipmentDevelop = [] { CServicesEquipment::SendEquipmentDevelop(); };
    RoleLinks::links().sendEquipmentUpLevel = [](int32_t step) { CServicesEquipment::SendEquipmentUpLevel(step); };
    ItemLinks& items = ItemLinks::Get();
    // The item records get two separate cells instead of a suit flag, so the caller picks the
    // table: 11001 gives 0 here and 120 through suitEquipSvrPos.
    items.equipSvrPos = [](int32_t subType) { return EquipConst::GetEquipSvrPosBySubType(subType); };
    items.suitEquipSvrPos = [](int32_t subType) { return EquipConst::GetSuitEquipSvrPosBySubType(subType); };
    // The record is handed out by value, because the lambda's deduced return type is the message
    // itself. Without the data object the caller gets a new message with only the position set and
    // the other fields at their protobuf defaults.
    items.posInfo = [](int32_t pos) {
        if (auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) return d->GetPosInfo(pos);
        Com::Message::playerPosInfoMsg fresh;
        fresh.set_pos(pos);
        return fresh;
    };
    // A missing data object scores 0, as in the two score cells that follow.
    items.upLevelScore = [](int32_t pos, int32_t level) {
        auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        return d ? d->GetCurrnPosEqpUpLevelCombpt(pos, level) : 0;
    };
    items.strengthenScore = [](const BagItem& item, int32_t pos, int32_t level) {
        auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        return d ? d->GetCurrnPosEqpStrengthenCombpt(item, pos, level) : 0;
    };
    items.stoneScore = [](int32_t pos) {
        auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        return d ? d->GetCurrnPosEqpStoneCombpt(pos) : 0;
    };
    // The tip's slot growth sections: the upgrade and strengthen attributes of a slot's level.
    TipServices::Get().eqpUpLevelProData = [](int pos, int level, TipServices::AttList& extern_) {
        // Cleared before the lookup, so that a missing data object leaves an empty list and not
        // the entries of an earlier call.
        extern_.clear();
        auto* d = Pad_BuildEquipData::Instance();
        if (!d) return;
        Pad_BuildEquipData::AttMap list;
        d->GetEqpUpLevelProData(pos, level, list);
        for (const auto& [id, value] : list) extern_.emplace_back(id, value);
    };
    TipServices::Get().currnPosStrengthenPro = [](int pos, int level, TipServices::AttList& pro,
                                                  TipServices::AttList& externPro, TipServices::AttList& addPro) {
        // All three lists are emptied before the early return, for the same reason as above.
        pro.clear();
        externPro.clear();
        addPro.clear();
        auto* d = Pad_BuildEquipData::Instance();
        if (!d) return;
        Pad_BuildEquipData::AttMap p, e, a;
        // The first two maps go in by reference and the third by address; each is then appended to
        // its own list in the map's iteration order.
        d->GetCurrnPosStrengthenPro(pos, level, p, e, &a);
        for (const auto& [id, value] : p) pro.emplace_back(id, value);
        for (const auto& [id, value] : e) externPro.emplace_back(id, value);
        for (const auto& [id, value] : a) addPro.emplace_back(id, value);
    };
    // The main player's model shows the chain level its worn strengthen levels reach.
    PlayerManagerHooks::MainStrengthenChainLevel = [] {
        // Looked up on each call, so the level reflects the current data; 0 is the answer while
        // there is no data object.
        auto* d = Pad_BuildEquipData::Instance();
        return d ? d->GetStrengthenChainLevel() : 0;
    };
}
