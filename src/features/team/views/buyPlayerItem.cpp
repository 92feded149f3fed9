/*
 * Shows one robot for hire and keeps the values that can be read back through IsCheck, BuyGold and
 * PlayerId. SetData sets the starting tick, OnCheckButton flips it, and both keep isCheck and the
 * visible mark in step.
 */
#include "features/team/views/buyPlayerItem.h"

#include "engine/object/TypeRegistry.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(buyPlayerItem, engine::Behaviour, Field("plName", &buyPlayerItem::plName),
          Field("plLevel", &buyPlayerItem::plLevel), Field("plCarr", &buyPlayerItem::plCarr),
          Field("plComt", &buyPlayerItem::plComt), Field("plNeedGold", &buyPlayerItem::plNeedGold),
          Field("CheckSelect", &buyPlayerItem::CheckSelect), Method("OnCheckButton", &buyPlayerItem::OnCheckButton));

void buyPlayerItem::SetData(const std::string& name, int32_t plid, int32_t level, int32_t carr, int32_t comt,
                            int32_t gold, bool check) {
    CORV_HOTFIX_HOOK(void, "__buyPlayerItem__SetData_String_Int32_Int32_Int32_Int32_Int32_Boolean_Void__Delegate", this,
                     name, plid, level, carr, comt, gold, check);
    _playerId = plid;
    SetLabel(plName, name);
    SetLabel(plLevel, std::to_string(level));
    // The career name is looked up under a key made from the number: 2 gives carrer2.
    SetLabel(plCarr, Text("common", "carrer" + std::to_string(carr)));
    SetLabel(plComt, UIUtility::GetSuitBagItemNum(comt));
    SetLabel(plNeedGold, UIUtility::GetSuitBagItemNum(gold));
    // The label gets formatted text, so the plain price is kept for BuyGold.
    _buyGold = gold;
    isCheck = check;
    SetVisible(CheckSelect, check);
}

void buyPlayerItem::OnCheckButton() {
    CORV_HOTFIX_HOOK(void, "__buyPlayerItem__OnCheckButton_Void__Delegate", this);
    isCheck = !isCheck;
    SetVisible(CheckSelect, isCheck);
}
