/*
 * Fills and toggles a small box that describes one activity. Start writes the two fixed captions;
 * ShowPad stores the caller's values, lets SetData copy them to the widgets, adds the reward cells
 * and sets the visibility last. Close hides the object and leaves the stored values in place.
 */
#include "features/activity/panels/ActiveTips.h"

#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/panels/ActivePanelText.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ActiveTips, engine::Behaviour, Field("ActiveIcon", &ActiveTips::ActiveIcon),
          Field("ActiveBagIcon", &ActiveTips::ActiveBagIcon), Field("ActiveName", &ActiveTips::ActiveName),
          Field("LeftDes", &ActiveTips::LeftDes), Field("LeftData", &ActiveTips::LeftData),
          Field("RewdTitle", &ActiveTips::RewdTitle), Field("DiaoLuoTiteledes", &ActiveTips::DiaoLuoTiteledes),
          Field("RewardGrid", &ActiveTips::RewardGrid), Field("BagItem", &ActiveTips::BagItem),
          Method("Close", &ActiveTips::Close));

namespace ap = activepanel;

void ActiveTips::Start() {
    CORV_HOTFIX_HOOK(void, "__ActiveTips__Start_Void__Delegate", this);
    ap::SetText(LeftDes, ap::Text("activeitem", "activedatades"));
    ap::SetText(RewdTitle, ap::Text("activeitem", "activedatatitle"));
}

void ActiveTips::ShowPad(bool isShow, const std::string& name, int icon, const std::string& activeData,
                         const std::string& rewd) {
    // Hiding skips the whole fill: with isShow false the other arguments are ignored and the
    // values of the last showing stay in the fields.
    if (isShow) {
        _aName = name;
        _aIcon = icon;
        _aActiveData = activeData;
        SetData();
        if (RewardGrid) UtilityTools::AddRewardToGrid(BagItem, rewd, RewardGrid, false, false, "", false);
    }
    // Activation follows the fill, so the box comes up with the new activity's texts and not with
    // the previous ones.
    gameObject()->SetActive(isShow);
}

void ActiveTips::SetData() {
    CORV_HOTFIX_HOOK(void, "__ActiveTips__SetData_Void__Delegate", this);
    ap::SetText(ActiveName, _aName);
    ap::SetText(LeftData, _aActiveData);
    if (ActiveBagIcon) {
        ActiveBagIcon->SetValue(GuiBagItem::Value(int32_t(_aIcon)), false);
        // The icon opens no item tip here.
        ActiveBagIcon->SetOnClickAction([](GuiBagItem&) {}, true);
    }
}

void ActiveTips::Close() {
    CORV_HOTFIX_HOOK(void, "__ActiveTips__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
}
