// The tips' equipment slots and the put-on request; the role panel data's forge requests.
#include "features/equip/EquipLinks.h"

#include "features/equip/CServicesEquipment.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"

namespace {
const PadDataManager::Registration<Pad_BuildEquipData> kBuildEquip("BuildEquip");
}

void InstallEquipLinks() {
    // The player view's cells of the role layer.
    RoleLinks::links().equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    RoleLinks::links().equipByIndex = [](int slot) { return EquipConst::GetEquipByIndex(slot); };
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(216, [](int32_t v, const std::string&, int32_t) {
        if (auto* d = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) d->SuccinctProNum = v;
    });
    TipServices::Get().equipSvrPos = [](int subType, bool suit) {
        return suit ? EquipConst::GetSuitEquipSvrPosBySubType(subType) : EquipConst::GetEquipSvrPosBySubType(subType);
    };
    TipServices::Get().equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    TipServices::Get().equipPutOn = [](int backpackId, int slot, int putOnType) {
        CServicesEquipment::SendEquipmentPutOn(backpackId, slot, putOnType);
    };
    RoleLinks::links().sendEquipmentDevelop = [] { CServicesEquipment::SendEquipmentDevelop(); };
    RoleLinks::links().sendEquipmentUpLevel = [](int32_t step) { CServicesEquipment::SendEquipmentUpLevel(step); };
}
