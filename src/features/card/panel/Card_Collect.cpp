/*
 * Adapts the shared collection page to the collectibles entries, adding a description, a category
 * line and a display item. The base class drives it: Style supplies the settings, UpdateHeader
 * writes the texts that depend on the entry, and OnSelected those that depend on the chosen cell
 * and the current tab.
 */
#include "features/card/panel/Card_Collect.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_tujian_show.h"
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
using CC = Card_Collect;
using CP = CardCollectPage;

// The strings are the registered names and do not always match the members: tempCol, ColGrid and
// ColSV fill the shared tempCell, CellGrid and CellSV. Renaming a member does not rename its
// string.
CORV_TYPE(Card_Collect, CardCollectPage, Field("Parent", &CP::Parent), Field("SucTex", &CP::SucTex),
          Field("Name", &CP::Name), Field("TaskDes", &CP::TaskDes), Field("Kind", &CC::Kind), Field("Des", &CC::Des),
          Field("RwdGrid", &CP::RwdGrid), Field("ShowItem", &CC::ShowItem), Field("tempBagItem", &CP::tempBagItem),
          Field("tempCol", &CP::tempCell), Field("ColGrid", &CP::CellGrid), Field("ColSV", &CP::CellSV),
          Field("SelectBg", &CP::SelectBg), Field("TogGrid", &CP::TogGrid), Field("tempTog", &CP::tempTog),
          Field("LockLab", &CP::LockLab), Field("GoBtnLab", &CP::GoBtnLab), Method("OnChangeTog", &CP::OnChangeTog),
          Method("OnClickGoNow", &CC::OnClickGoNow), Method("UpdateData", &CP::UpdateData),
          Method("UpdateUpTogRed", &CP::UpdateUpTogRed));

const CardPageStyle& Card_Collect::Style() const {
    CORV_HOTFIX_HOOK(const CardPageStyle&, "__Card_Collect__Style_CardPageStyle__Delegate", this);
    // Static because the method returns a reference, which has to stay valid after the call.
    static constexpr CardPageStyle kStyle{4,    false,         true,       false, false, 23, "card_col", "uptog_",
                                          {255, 255, 255, 255}, {124, 108, 99, 255}, true, {208, 119, 0, 255}};
    return kStyle;
}

void Card_Collect::UpdateHeader(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__Card_Collect__UpdateHeader_T_base_tujian_show_Void__Delegate", this, &row);
    CardCollectPage::UpdateHeader(row);
    // The language key is the item id, not the entry's own ID: an entry with ITEMID 1203 takes the
    // text "1203" of group card_col_des.
    if (Des) Des->SetText(common::GameTexts::Language("card_col_des", std::to_string(row.ITEMID)));
}

void Card_Collect::OnSelected(const CardCollectCell& cell) {
    CORV_HOTFIX_HOOK(void, "__Card_Collect__OnSelected_CardCollectCell_Void__Delegate", this, &cell);
    if (!cell.Config) return;
    if (ShowItem) ShowItem->SetIntValue(cell.Config->ITEMID);
    // Rebuilds the tab's text from the group and prefix that Style also names, so tab 3 reads
    // "uptog_3" here as well. Change both places together, or the category line and the tab can
    // show different words.
    const std::string tab = common::GameTexts::Language("card_col", "uptog_" + std::to_string(_curSelectTog));
    // The "kind" text is a format string that receives the tab's name.
    if (Kind) Kind->SetText(common::StringFormat::Format(common::GameTexts::Language("card_col", "kind"), tab));
}

void Card_Collect::OnClickGoNow() {
    CORV_HOTFIX_HOOK(void, "__Card_Collect__OnClickGoNow_Void__Delegate", this);
    ShowItemTip();
}
