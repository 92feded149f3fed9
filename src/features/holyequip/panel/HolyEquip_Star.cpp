/*
 * Shows the star level of one holy-equipment piece with its attributes and the cost of the next
 * star, and sends the star step. Show stores the id and UpdateData refreshes the three parts, with
 * row filling, cost display and closing done by static helpers of HolyEquip_Upgrade. The absence
 * of next star data is what marks the maximum throughout. Unlike the enchant pop-up, no verdict is
 * stored: the click handler looks up the next star and counts the bag itself.
 */
#include "features/holyequip/panel/HolyEquip_Star.h"

#include "config/ConfigTextForms.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "config/tables/T_base_shengqi_star.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/PopupCommon.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIGrid.h"

using engine::Field;
using engine::Method;
using namespace holyequip_popup;

CORV_TYPE(HolyEquip_Star, engine::Behaviour, Field("Parent", &HolyEquip_Star::Parent),
          Field("Title", &HolyEquip_Star::Title), Field("BaseProLab", &HolyEquip_Star::BaseProLab),
          Field("FunBtnLab", &HolyEquip_Star::FunBtnLab), Field("Tiplab", &HolyEquip_Star::Tiplab),
          Field("CostItem", &HolyEquip_Star::CostItem), Field("MaxObj", &HolyEquip_Star::MaxObj),
          Field("ProGrid", &HolyEquip_Star::ProGrid), Field("tempPro", &HolyEquip_Star::tempPro),
          Field("Star", &HolyEquip_Star::Star), Method("OnClickFunBtn", &HolyEquip_Star::OnClickFunBtn),
          Method("OnClickClose", &HolyEquip_Star::OnClickClose));

namespace {
constexpr const char* kGroup = "HolyEquip_Star";
}

void HolyEquip_Star::Awake() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__Awake_Void__Delegate", this);
    SetText(Title, Text(kGroup, "Title"));
    SetText(BaseProLab, Text(kGroup, "BaseProLab"));
    SetText(FunBtnLab, Text(kGroup, "FunBtnLab"));
    SetText(Tiplab, Text(kGroup, "Tiplab"));
    // Only copies of this row are displayed; FillRows makes them.
    SetShown(tempPro, false);
}

void HolyEquip_Star::Show(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__Show_Int32_Void__Delegate", this, id);
    // Must come before UpdateData, as each refresh method reads _equipid.
    _equipid = id;
    gameObject()->SetActive(true);
    UpdateData();
}

void HolyEquip_Star::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__UpdateData_Void__Delegate", this);
    UpdateBase();
    UpdatePro();
    UpdateCost();
}

// FillRows calls SetInfo through a reference to the base row, and as the method is virtual the
// call arrives here for rows made with starRows set.
void HolyEquip_Star::TempPro::SetInfo(int32_t id, int32_t value, int32_t next) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star_TempPro__SetInfo_Int32_Int32_Int32_Void__Delegate", this, id, value, next);
    // The qualified name calls the base version directly; an unqualified call would come back to
    // this override and recurse.
    HolyEquip_Upgrade::TempPro::SetInfo(id, value, next);
}

void HolyEquip_Star::UpdateBase() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__UpdateBase_Void__Delegate", this);
    SetText(Star, std::to_string(Pad_HolyEquipData::Instance()->GetStarByID(_equipid)));
}

void HolyEquip_Star::UpdatePro() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__UpdatePro_Void__Delegate", this);
    const Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    const T_base_shengqi_star* cur = data->GetCurStarData(_equipid);
    const T_base_shengqi_star* next = data->GetNextStarData(_equipid);
    // Without a next star an empty text is passed, so FillRows finds no next values and the rows
    // show no arrow. The last argument makes new rows of this class's own TempPro type.
    if (cur)
        HolyEquip_Upgrade::FillRows(cur->PRO, next ? next->PRO : std::string(), false, tempPro, ProGrid, _proList, true);
    else if (next)
        // No star yet: every row starts at 0 with the first star's value as the next.
        HolyEquip_Upgrade::FillRows(next->PRO, std::string(), true, tempPro, ProGrid, _proList, true);
    else
        return;
    // FillRows does not arrange the grid, so that is done here, after rows may have been added or
    // hidden.
    if (ProGrid) ProGrid->Reposition();
}

void HolyEquip_Star::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__UpdateCost_Void__Delegate", this);
    const T_base_shengqi_star* next = Pad_HolyEquipData::Instance()->GetNextStarData(_equipid);
    // The maximum mark and the cost cell are opposites: one is shown exactly when the other is
    // hidden.
    SetShown(MaxObj, !next);
    if (ProGrid) {
        engine::Transform& t = ProGrid->gameObject()->transformRef();
        // Only x depends on the state: 0 while a next star exists, 70 at the maximum. The current
        // y is kept.
        t.SetLocalPosition({next ? 0.0f : 70.0f, t.localPosition().y, 0});
    }
    if (CostItem) CostItem->gameObject()->SetActive(next != nullptr);
    // ShowCost leaves the cell unchanged if the cost text lacks an item or a count.
    if (next) HolyEquip_Upgrade::ShowCost(CostItem.get(), next->COST_ITEM);
}

// Reads the cost and the bag at the moment of the click, so items gained since the last refresh
// count.
void HolyEquip_Star::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__OnClickFunBtn_Void__Delegate", this);
    const T_base_shengqi_star* next = Pad_HolyEquipData::Instance()->GetNextStarData(_equipid);
    // At the maximum there is nothing to request, and the click ends without a tip.
    if (!next) return;
    const auto parts = config::ConfigTextForms::TextForm(next->COST_ITEM);
    // The size test guards the two field reads. With a cost of 10, holding 9 shows the tip and
    // holding 10 sends the request.
    if (!parts.empty() && parts[0].dataStr.size() >= 2 &&
        BagPacks::Instance().GetItemNum(IntOf(parts[0].dataStr[0])) < IntOf(parts[0].dataStr[1])) {
        Tip(Text(kGroup, "StarTip"));
        return;
    }
    CServicesPlayer::SendShengqiStar(_equipid);
}

void HolyEquip_Star::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Star__OnClickClose_Void__Delegate", this);
    HolyEquip_Upgrade::CloseAndRefresh(*this, Parent.get());
}
