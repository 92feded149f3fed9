/*
 * Supplies what one entry kind adds to CardCollectPage: its style, a model beside the header and a
 * tip on the go button. Filling the page, switching tabs and refreshing the red marks all go to
 * the base, whose members the type table binds under this page's names. The selected entry comes
 * from the base's _curSelectTujian.
 */
#include "features/card/panel/Card_Pet.h"

#include "engine/object/TypeRegistry.h"
#include "features/card/panel/Pad_Card.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Method;
using CP = CardCollectPage;

CORV_TYPE(Card_Pet, CardCollectPage, Field("Parent", &CP::Parent), Field("SucTex", &CP::SucTex),
          Field("Name", &CP::Name), Field("TaskDes", &CP::TaskDes), Field("RwdGrid", &CP::RwdGrid),
          Field("tempBagItem", &CP::tempBagItem), Field("tempPet", &CP::tempCell), Field("PetGrid", &CP::CellGrid),
          Field("Model", &CP::Model), Field("PetSV", &CP::CellSV), Field("SelectBg", &CP::SelectBg),
          Field("TogGrid", &CP::TogGrid), Field("tempTog", &CP::tempTog), Field("TogName", &CP::TogName),
          Field("TogPanel", &CP::TogPanel), Field("TogMask", &CP::TogMask), Field("MapTogRed", &CP::MapTogRed),
          Field("LockLab", &CP::LockLab), Field("GoBtnLab", &CP::GoBtnLab), Method("OnChangeTog", &CP::OnChangeTog),
          Method("OnClickGoNow", &Card_Pet::OnClickGoNow), Method("OnClickTog", &CP::OnClickTog),
          Method("UpdateData", &CP::UpdateData), Method("UpdateUpTogRed", &CP::UpdateUpTogRed));

const CardPageStyle& Card_Pet::Style() const {
    CORV_HOTFIX_HOOK(const CardPageStyle&, "__Card_Pet__Style_CardPageStyle__Delegate", this);
    // Static storage keeps the returned reference valid after the call. The values are given by
    // position, so their order must follow CardPageStyle's declaration.
    static constexpr CardPageStyle kStyle{3,    true,          false,      true, false, 24, "card_pet", "uptog_",
                                          {150, 85, 9, 255}, {255, 255, 255, 255}, false, {0, 0, 0, 0}};
    return kStyle;
}

// The base fills the header first; the model shown afterwards comes from the same row.
void Card_Pet::UpdateHeader(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__Card_Pet__UpdateHeader_T_base_tujian_show_Void__Delegate", this, &row);
    CardCollectPage::UpdateHeader(row);
    ShowNuiModel(row);
}

// With no entry selected it returns before the tip and the click sound.
void Card_Pet::OnClickGoNow() {
    CORV_HOTFIX_HOOK(void, "__Card_Pet__OnClickGoNow_Void__Delegate", this);
    if (!_curSelectTujian) return;
    ShowItemTip();
    PlayClick();
}
