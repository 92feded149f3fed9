// The tips' equipment slots and the put-on request.
#include "features/equip/EquipLinks.h"

#include "features/equip/CServicesEquipment.h"
#include "features/equip/EquipConst.h"
#include "ui/tips/TipServices.h"

void InstallEquipLinks() {
    TipServices::Get().equipSvrPos = [](int subType, bool suit) {
        return suit ? EquipConst::GetSuitEquipSvrPosBySubType(subType) : EquipConst::GetEquipSvrPosBySubType(subType);
    };
    TipServices::Get().equipPosBySvrPos = [](int svrPos) { return EquipConst::GetEquipPosBySvrPos(svrPos); };
    TipServices::Get().equipPutOn = [](int backpackId, int slot, int putOnType) {
        CServicesEquipment::SendEquipmentPutOn(backpackId, slot, putOnType);
    };
}
