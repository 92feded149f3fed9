/*
 * Shows what activating one transformation costs and sends the activation request. SetInfo stores
 * the id, shows the page and calls RefreshGoldAndItem, which compares the star-0 cost with the bag
 * and keeps the result in _canActive. OnClickActive trusts that flag and does not count again, so
 * RefreshGoldAndItem has to run after the bag changes while the page is open.
 */
#include "features/transform/panel/TransfromUnAcive.h"

#include <string>

#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/extras/TransformData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using P = TransfromUnAcive;
// The method name registered here is the string InitUiEvents passes to Bind, so the two must
// change together.
CORV_TYPE(TransfromUnAcive, PageBase, Field("Father", &P::Father), Field("ActiveNeedLab", &P::ActiveNeedLab),
          Field("Bagitem", &P::Bagitem), Field("ItemName", &P::ItemName), Field("ItemCount", &P::ItemCount),
          Field("ActiveFunTitle", &P::ActiveFunTitle), Field("ActiveFunLab", &P::ActiveFunLab),
          Field("AciveBtn", &P::AciveBtn), Field("ActiveLab", &P::ActiveLab), Method("OnClickActive", &P::OnClickActive));

using namespace transformpages;

namespace {
// Null when the table or its split data is not there; the caller treats that like a malformed
// cost.
const ConfigStringDataBase* StarCost(int32_t id, int32_t star) {
    const auto* table = LoadConfigManager::TransformContainer;
    return table && table->SplitData ? table->SplitData->GetSplitData(id, star) : nullptr;
}
}  // namespace

void TransfromUnAcive::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TransfromUnAcive__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(ActiveNeedLab, Trans("ActiveTitle"));
    SetText(ActiveFunTitle, Trans("AccessTitle"));
    SetText(ActiveLab, Trans("ActiveBtnLab"));
}

void TransfromUnAcive::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__TransfromUnAcive__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(AciveBtn, engine::Ref<engine::Behaviour>(this), "OnClickActive");
}

// The id is stored first because RefreshGoldAndItem reads it. Without a star-0 row the source text
// is emptied, so that of the previous transformation does not stay.
void TransfromUnAcive::SetInfo(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransfromUnAcive__SetInfo_Int32_Void__Delegate", this, id);
    _transId = id;
    ShowPage(true);
    RefreshGoldAndItem();
    Pad_TransformData* data = Data();
    const T_base_transform* star0 = data ? data->GetStarData(id, 0) : nullptr;
    SetText(ActiveFunLab, star0 ? Lang("TransSource", star0->ITEM_DESC) : std::string());
}

// Does nothing until SetInfo has given a valid id.
void TransfromUnAcive::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__TransfromUnAcive__RefreshGoldAndItem_Void__Delegate", this);
    if (_transId < 1) return;
    const ConfigStringDataBase* cost = StarCost(_transId, 0);
    // The cost must hold an item id and a count: {501, 20} asks for 20 of item 501. With anything
    // shorter, activation is blocked and the cell and labels keep their contents.
    if (!cost || cost->data.size() < 2) {
        engine::LogErrorF("transformation {}: the activation cost is not an item and a count", _transId);
        _canActive = false;
        return;
    }
    const int32_t item = cost->data[0], count = cost->data[1];
    _canActive = UIUtility::HasEngouchItem(item, count);
    if (Bagitem) {
        Bagitem->SetValue(GuiBagItem::Value(item), false);
        // The cell's click effect is on only while the cost is not met.
        Bagitem->SetClickEffect(!_canActive);
        SetText(ItemName, Bagitem->ItemName());
    }
    SetText(ItemCount, UIUtility::GetOwnItemStr(item, count, "/"));
}

// The tip also answers a click when the cost could not be read, as _canActive is false then too.
// Its item name comes from the cell, and is empty without one.
void TransfromUnAcive::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__TransfromUnAcive__OnClickActive_Void__Delegate", this);
    if (_canActive && _transId > 0)
        CServicesTransform::SendBianShenUpLevel(_transId);
    else
        PopTip(common::StringFormat::Format(Lang("ItemNotEnough", "base"), Bagitem ? Bagitem->ItemName() : std::string()));
    Click();
}
