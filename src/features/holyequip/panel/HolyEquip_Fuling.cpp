/*
 * Shows the enchant state of one holy-equipment piece and sends its next enchant step. Show stores
 * the id and calls UpdateData, which refreshes the fight value, the attribute rows and the cost.
 * UpdateCost leaves its verdict in _atMax, _limitstar and _limitcost, and OnClickFunBtn decides
 * from these without counting the bag again. UpdateCost therefore has to run after anything that
 * changes the piece or the bag, or the button works from old limits.
 */
#include "features/holyequip/panel/HolyEquip_Fuling.h"

#include "common/StringFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip_Upgrade.h"
#include "features/holyequip/panel/PopupCommon.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace holyequip_popup;

CORV_TYPE(HolyEquip_Fuling, engine::Behaviour, Field("Parent", &HolyEquip_Fuling::Parent),
          Field("Title", &HolyEquip_Fuling::Title), Field("BaseProLab", &HolyEquip_Fuling::BaseProLab),
          Field("FunBtnLab", &HolyEquip_Fuling::FunBtnLab), Field("Tiplab", &HolyEquip_Fuling::Tiplab),
          Field("CostItem", &HolyEquip_Fuling::CostItem), Field("MaxObj", &HolyEquip_Fuling::MaxObj),
          Field("FulingProGrid", &HolyEquip_Fuling::FulingProGrid),
          Field("tempFulingPro", &HolyEquip_Fuling::tempFulingPro), Field("FightValue", &HolyEquip_Fuling::FightValue),
          Field("StarLimit", &HolyEquip_Fuling::StarLimit), Method("OnClickFunBtn", &HolyEquip_Fuling::OnClickFunBtn),
          Method("OnClickClose", &HolyEquip_Fuling::OnClickClose));

namespace {
constexpr const char* kGroup = "HolyEquip_Fuling";

// Gives null while the table is not loaded. Callers return on null and leave the display as it
// was.
const T_base_shengqi_fuling* Row(int32_t id) {
    const auto* t = LoadConfigManager::ShengqiFulingContainer;
    return t ? t->dic.Get(id) : nullptr;
}
}  // namespace

void HolyEquip_Fuling::Awake() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__Awake_Void__Delegate", this);
    SetText(Title, Text(kGroup, "Title"));
    SetText(BaseProLab, Text(kGroup, "BaseProLab"));
    SetText(Tiplab, Text(kGroup, "Tiplab"));
    SetText(FunBtnLab, Text(kGroup, "FunBtnLab1"));
    // The template row stays hidden; UpdatePro makes copies of it.
    SetShown(tempFulingPro, false);
}

void HolyEquip_Fuling::Show(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__Show_Int32_Void__Delegate", this, id);
    // The id is stored first because the refresh methods take no argument and read _equipid.
    _equipid = id;
    gameObject()->SetActive(true);
    UpdateData();
}

void HolyEquip_Fuling::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__UpdateData_Void__Delegate", this);
    UpdateBase();
    UpdatePro();
    UpdateCost();
}

void HolyEquip_Fuling::UpdateBase() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__UpdateBase_Void__Delegate", this);
    SetText(FightValue, common::StringFormat::Format(Text(kGroup, "FightValue"),
                                                     Pad_HolyEquipData::Instance()->GetFulingFightValue(_equipid)));
}

// Fills one row for each entry of PRO and reuses rows from earlier calls. With 5 rows and 3
// entries, the last two rows are hidden.
void HolyEquip_Fuling::UpdatePro() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__UpdatePro_Void__Delegate", this);
    const T_base_shengqi_fuling* row = Row(_equipid);
    if (!row) return;
    const auto entries = config::ConfigTextForms::TextForm(row->PRO);
    if (tempFulingPro && FulingProGrid)
        while (_fulingProList.size() < entries.size()) {
            Ref<engine::GameObject> go = UITools::AddChild(FulingProGrid->gameObject(), tempFulingPro);
            // Leaving here prevents an endless loop when no copy can be made.
            if (!go) break;
            _fulingProList.push_back(std::make_unique<HolyEquip::TempFulingPro>(go));
        }
    for (size_t i = 0; i < _fulingProList.size(); ++i) {
        HolyEquip::TempFulingPro& r = *_fulingProList[i];
        // Both fields are read below, so an entry with fewer than two hides its row. Later rows
        // keep their own index, which SetInfo receives as its last argument.
        const bool ok = i < entries.size() && entries[i].dataStr.size() >= 2;
        SetShown(r.Go, ok);
        if (ok) r.SetInfo(IntOf(entries[i].dataStr[0]), IntOf(entries[i].dataStr[1]), _equipid, int32_t(i));
    }
    if (FulingProGrid) FulingProGrid->Reposition();
}

void HolyEquip_Fuling::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__UpdateCost_Void__Delegate", this);
    const T_base_shengqi_fuling* row = Row(_equipid);
    if (!row) return;
    const Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    // Stored before the early return below, since the click handler tests it first.
    _atMax = data->GetFulingMinValue(_equipid) >= row->MAX_VALUE;
    SetShown(MaxObj, _atMax);
    if (CostItem) CostItem->gameObject()->SetActive(!_atMax);
    if (_atMax) return;
    // The defaults are no star requirement and a cost not met. If no readable cost is found,
    // _limitcost stays false and the button only shows a tip.
    _limitstar = 0;
    _limitcost = false;
    const char* btnKey = "FunBtnLab1";
    std::string itemText, countText;
    // A breakthrough entry has four fields: the value tested by IsFulingTupo, the star needed, the
    // cost item and its count. The first entry that applies wins, and it also changes the button's
    // text.
    for (const auto& e : config::ConfigTextForms::TextForm(row->TUPO_COST)) {
        if (e.dataStr.size() < 4) continue;
        if (!data->IsFulingTupo(_equipid, IntOf(e.dataStr[0]))) continue;
        _limitstar = IntOf(e.dataStr[1]);
        itemText = e.dataStr[2];
        countText = e.dataStr[3];
        btnKey = "FunBtnLab2";
        break;
    }
    // No breakthrough supplied an item, so the ordinary cost is used: item and count from the
    // first part of COST_ITEM.
    if (itemText.empty()) {
        const auto parts = config::ConfigTextForms::TextForm(row->COST_ITEM);
        if (!parts.empty() && parts[0].dataStr.size() >= 2) {
            itemText = parts[0].dataStr[0];
            countText = parts[0].dataStr[1];
        }
    }
    if (!itemText.empty()) {
        const int32_t count = IntOf(countText);
        const int32_t have = CostItem ? HolyEquip::FillCostCell(*CostItem, IntOf(itemText), countText, count) : 0;
        // Holding exactly the count is enough: with a count of 5, having 5 passes and having 4
        // does not. Without a cost cell, have is 0.
        _limitcost = have >= count;
    }
    SetText(FunBtnLab, Text(kGroup, btnKey));
    // An empty text clears the notice of an earlier piece. The wording is borrowed from the
    // upgrade pop-up's text group.
    SetText(StarLimit, data->GetStarByID(_equipid) < _limitstar
                           ? common::StringFormat::Format(Text("HolyEquip_Upgrade", "UpgradeTip1"), _limitstar)
                           : std::string());
}

// The tests run in order (maximum, stars, cost) and the first that fails ends the click, so the
// player gets at most one tip.
void HolyEquip_Fuling::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__OnClickFunBtn_Void__Delegate", this);
    // At the maximum the last costs are stale: nothing to ask the server for.
    if (_atMax) {
        engine::LogInfoF("holy equipment {}: enchant at its maximum, nothing sent", _equipid);
        return;
    }
    // The star count is read fresh, while the limit is the one UpdateCost stored.
    if (Pad_HolyEquipData::Instance()->GetStarByID(_equipid) < _limitstar) {
        Tip(common::StringFormat::Format(Text(kGroup, "FulingTip1"), _limitstar));
        return;
    }
    if (!_limitcost) {
        Tip(Text(kGroup, "FulingTip2"));
        return;
    }
    // Nothing is changed locally; the stored limits stay until UpdateCost runs again.
    CServicesPlayer::SendShengqiFuling(_equipid);
}

void HolyEquip_Fuling::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fuling__OnClickClose_Void__Delegate", this);
    // The upgrade pop-up's helper hides this window and refreshes the page, and it accepts a null
    // page.
    HolyEquip_Upgrade::CloseAndRefresh(*this, Parent.get());
}
