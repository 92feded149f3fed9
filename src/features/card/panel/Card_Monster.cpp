/*
 * Adapts CardCollectPage to one kind of collection entry. The base holds the selection, the cells,
 * the tabs and the task lookup, while the overrides here supply a style, captions and a model to
 * go with the header. The go and detail handlers start from _curSelectTujian, which comes from the
 * base, and do nothing while no entry is selected. The go button follows the link in the task
 * description and then hides the card panel.
 */
#include "features/card/panel/Card_Monster.h"

#include "common/GameTexts.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/panel/Pad_Card.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Method;
using CM = Card_Monster;
using CP = CardCollectPage;

// The quoted names need not match the members: "tempMon" binds the base's tempCell and "MapGrid"
// its TogGrid. Only GoBtnLab2 and the three click handlers live in this class.
CORV_TYPE(Card_Monster, CardCollectPage, Field("Parent", &CP::Parent), Field("SucTex", &CP::SucTex),
          Field("Name", &CP::Name), Field("Des", &CP::TaskDes), Field("RwdGrid", &CP::RwdGrid),
          Field("tempBagItem", &CP::tempBagItem), Field("tempMon", &CP::tempCell), Field("MonGrid", &CP::CellGrid),
          Field("MonSV", &CP::CellSV), Field("Model", &CP::Model), Field("SelectBg", &CP::SelectBg),
          Field("MapName", &CP::TogName), Field("MapPanel", &CP::TogPanel), Field("MapGrid", &CP::TogGrid),
          Field("tempMapTog", &CP::tempTog), Field("MapMask", &CP::TogMask), Field("MapTogRed", &CP::MapTogRed),
          Field("LockLab", &CP::LockLab), Field("GoBtnLab", &CP::GoBtnLab), Field("GoBtnLab2", &CM::GoBtnLab2),
          Method("OnChangeMapTog", &CP::OnChangeTog), Method("OnClickGoNow", &CM::OnClickGoNow),
          Method("OnClickDetail", &CM::OnClickDetail), Method("OnClickMap", &CM::OnClickMap),
          Method("UpdateData", &CP::UpdateData), Method("UpdateUpTogRed", &CP::UpdateUpTogRed));

// Callers get a reference, so the style has static storage and stays valid after the call.
const CardPageStyle& Card_Monster::Style() const {
    CORV_HOTFIX_HOOK(const CardPageStyle&, "__Card_Monster__Style_CardPageStyle__Delegate", this);
    static constexpr CardPageStyle kStyle{1,    true,          false,      true, true, 22, "mapname", "mapid_",
                                          {150, 85, 9, 255}, {255, 255, 255, 255}, false, {0, 0, 0, 0}};
    return kStyle;
}

void Card_Monster::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__InitLanguage_Void__Delegate", this);
    if (LockLab) LockLab->SetText(common::GameTexts::Language("card_mon", "lockcond"));
    if (GoBtnLab) GoBtnLab->SetText(common::GameTexts::Language("card_mon", "gonow"));
    if (GoBtnLab2) GoBtnLab2->SetText(common::GameTexts::Language("card_col", "gonow"));
}

void Card_Monster::UpdateHeader(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__UpdateHeader_T_base_tujian_show_Void__Delegate", this, &row);
    CardCollectPage::UpdateHeader(row);
    ShowNuiModel(row);
}

// A null task swaps the button's caption to the "compet" text; any other task, whatever its
// SubmitState, gives "gonow" again.
void Card_Monster::AfterTaskArea(const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__AfterTaskArea_Object_Void__Delegate", this, task);
    if (GoBtnLab) GoBtnLab->SetText(common::GameTexts::Language("card_mon", task ? "gonow" : "compet"));
}

void Card_Monster::OnClickGoNow() {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__OnClickGoNow_Void__Delegate", this);
    if (!_curSelectTujian) return;
    const PlayerTaskData* task = CurrentTask(*_curSelectTujian);
    // With no task, or one whose SubmitState is 1, the click only plays its sound.
    if (task && task->SubmitState != 1) {
        // The task description's first link leads to the task's place.
        engine::Ref<UrlTrigger> link = TaskDes ? TaskDes->gameObject()->GetComponent<UrlTrigger>() : engine::Ref<UrlTrigger>();
        if (link) link->Execute();
        // The panel hides even when the description has no UrlTrigger, and only after the link has
        // run.
        if (Parent) Parent->ShowPad(false);
    }
    PlayClick();
}

void Card_Monster::OnClickDetail() {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__OnClickDetail_Void__Delegate", this);
    if (!_curSelectTujian) return;
    ShowItemTip();
    PlayClick();
}

void Card_Monster::OnClickMap() {
    CORV_HOTFIX_HOOK(void, "__Card_Monster__OnClickMap_Void__Delegate", this);
    OnClickTog();
}
