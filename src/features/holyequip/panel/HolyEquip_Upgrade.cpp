/*
 * Shows the level, attributes and next cost of one holy-equipment piece and sends its upgrade. It
 * also holds the static helpers the sibling pop-ups use: FillRows for the star window's rows,
 * ShowCost for its cost cell, and CloseAndRefresh for closing the star and enchant windows. Show
 * stores the id, then UpdateData refreshes the title, rows and cost in turn. A change to a helper
 * therefore reaches beyond this window, and missing next-level data is what stands for the
 * maximum.
 */
#include "features/holyequip/panel/HolyEquip_Upgrade.h"

#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_shengqi.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "features/holyequip/panel/HolyEquip_Star.h"
#include "features/holyequip/panel/Pad_HolyEquip.h"
#include "features/holyequip/panel/PopupCommon.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using engine::GameObject;
using namespace holyequip_popup;

CORV_TYPE(HolyEquip_Upgrade, engine::Behaviour, Field("Parent", &HolyEquip_Upgrade::Parent),
          Field("Title", &HolyEquip_Upgrade::Title), Field("BaseProLab", &HolyEquip_Upgrade::BaseProLab),
          Field("FunBtnLab", &HolyEquip_Upgrade::FunBtnLab), Field("Tiplab", &HolyEquip_Upgrade::Tiplab),
          Field("CostItem", &HolyEquip_Upgrade::CostItem), Field("MaxObj", &HolyEquip_Upgrade::MaxObj),
          Field("ProGrid", &HolyEquip_Upgrade::ProGrid), Field("tempPro", &HolyEquip_Upgrade::tempPro),
          Field("Name", &HolyEquip_Upgrade::Name), Field("StarLimit", &HolyEquip_Upgrade::StarLimit),
          Method("OnClickFunBtn", &HolyEquip_Upgrade::OnClickFunBtn),
          Method("OnClickClose", &HolyEquip_Upgrade::OnClickClose));

namespace {
constexpr const char* kGroup = "HolyEquip_Upgrade";

// Finds a named child and returns its component. A missing child gives a null Ref instead of an
// error.
template <class T>
Ref<T> ChildComp(const Ref<GameObject>& go, std::string_view name) {
    Ref<GameObject> c = Extensions::FindChildByName(go, name);
    return c ? c->GetComponent<T>() : Ref<T>();
}
}  // namespace

// The parts are looked up once by child name, so renaming a child in the template leaves that part
// of the row null.
HolyEquip_Upgrade::TempPro::TempPro(Ref<GameObject> go)
    : Go(go), Icon(ChildComp<UISprite>(go, "icon")), Name(ChildComp<UILabel>(go, "name")),
      Value(ChildComp<UILabel>(go, "value")), Next(ChildComp<UILabel>(go, "next")),
      Arrow(Extensions::FindChildByName(go, "arrow")) {}

void HolyEquip_Upgrade::TempPro::SetInfo(int32_t id, int32_t value, int32_t next) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade_TempPro__SetInfo_Int32_Int32_Int32_Void__Delegate", this, id, value, next);
    // The id picks both the icon and the name: 4 gives the sprite "pro_4" and the text "4" of the
    // group "AttName".
    if (Icon) Icon->SetSpriteName("pro_" + std::to_string(id));
    SetText(Name, Text("AttName", std::to_string(id)) + ":");
    SetText(Value, UIUtility::GetAttStrByKey(id, float(value)));
    // A next value below 1 means there is none: the text is cleared and the arrow hidden, which
    // also wipes what a reused row showed before.
    SetText(Next, next < 1 ? std::string() : UIUtility::GetAttStrByKey(id, float(next)));
    SetShown(Arrow, next > 0);
}

// Fills the pooled rows from an attribute text, pairing each entry with the next level's value. If
// pro holds type 4 at 100 and type 5 at 30, and nextPro holds only type 4 at 120, the first row
// shows 100 and 120 with an arrow, the second just 30. Arranging the grid is left to the caller.
void HolyEquip_Upgrade::FillRows(const std::string& pro, const std::string& nextPro, bool fromNext,
                                 Ref<GameObject> temp, Ref<UIGrid> grid, std::vector<std::unique_ptr<TempPro>>& rows,
                                 bool starRows) {
    CORV_HOTFIX_HOOK(void,
                     "__HolyEquip_Upgrade__FillRows_String_String_Boolean_GameObject_Object_List_Boolean_Void__Delegate",
                     nullptr, pro, nextPro, fromNext, temp, grid, rows, starRows);
    const auto entries = config::ConfigTextForms::TextForm(pro);
    const auto nexts = config::ConfigTextForms::TextForm(nextPro);
    if (temp && grid)
        while (rows.size() < entries.size()) {
            Ref<GameObject> go = UITools::AddChild(grid->gameObject(), temp);
            // If no copy can be made the loop must end, as the row count would stay the same.
            if (!go) break;
            // starRows matters only when a row is created; rows already in the list keep their
            // type. Each window passes its own list and the same flag each time.
            rows.push_back(starRows ? std::make_unique<HolyEquip_Star::TempPro>(go) : std::make_unique<TempPro>(go));
        }
    for (size_t i = 0; i < rows.size(); ++i) {
        TempPro& row = *rows[i];
        // Surplus rows are hidden but kept, ready for a piece with more attributes.
        if (i >= entries.size()) {
            SetShown(row.Go, false);
            continue;
        }
        SetShown(row.Go, true);
        // A malformed entry keeps what the row showed.
        if (entries[i].dataStr.size() < 2) continue;
        const std::string& type = entries[i].dataStr[0];
        const int32_t value = IntOf(entries[i].dataStr[1]);
        // Here pro already describes the next step, so an entry of 50 is shown as 0 now and 50
        // next.
        if (fromNext) {
            row.SetInfo(IntOf(type), 0, value);
            continue;
        }
        // Stays 0 if the type has no next value, which SetInfo takes as no next.
        int32_t next = 0;
        // Entries are matched by type, not by position, so the two texts may list them in
        // different orders. The types are compared as text, and the first match is used.
        for (const auto& n : nexts)
            if (n.dataStr.size() >= 2 && n.dataStr[0] == type) {
                next = IntOf(n.dataStr[1]);
                break;
            }
        row.SetInfo(IntOf(type), value, next);
    }
}

// Shows only the first part of the cost text, read as item and count. Returns false, with the cell
// untouched, if either field is missing; a null cell still returns true when the text is readable.
bool HolyEquip_Upgrade::ShowCost(GuiBagItem* cell, const std::string& cost) {
    CORV_HOTFIX_HOOK(bool, "__HolyEquip_Upgrade__ShowCost_GuiBagItem_String_Boolean__Delegate", nullptr, cell, cost);
    const auto parts = config::ConfigTextForms::TextForm(cost);
    if (parts.empty() || parts[0].dataStr.size() < 2) return false;
    if (cell) HolyEquip::FillCostCell(*cell, IntOf(parts[0].dataStr[0]), parts[0].dataStr[1], IntOf(parts[0].dataStr[1]));
    return true;
}

void HolyEquip_Upgrade::CloseAndRefresh(engine::Behaviour& popup, HolyEquip* page) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__CloseAndRefresh_GeneralScriptBehaviour_HolyEquip_Void__Delegate",
                     nullptr, &popup, page);
    popup.gameObject()->SetActive(false);
    // Runs before the page test, so it takes place even when the pop-up has no page.
    Pad_HolyEquipData::Instance()->CheckSingleRed();
    if (!page) return;
    page->UpdateData();
    page->UpdateRed();
    page->UpdateRightTog(false);
    // The pad above the page has its own red mark to update, and it may be absent.
    if (Pad_HolyEquip* pad = page->Parent.get()) pad->UpdateRed();
}

void HolyEquip_Upgrade::Awake() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__Awake_Void__Delegate", this);
    SetText(Title, Text(kGroup, "Title"));
    SetText(BaseProLab, Text(kGroup, "BaseProLab"));
    SetText(FunBtnLab, Text(kGroup, "FunBtnLab"));
    SetText(Tiplab, Text(kGroup, "Tiplab"));
    // Hidden as a template; FillRows shows the copies one by one.
    SetShown(tempPro, false);
}

void HolyEquip_Upgrade::Show(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__Show_Int32_Void__Delegate", this, id);
    // Stored before the refresh, since UpdateBase, UpdatePro and UpdateCost all work from
    // _equipid.
    _equipid = id;
    gameObject()->SetActive(true);
    UpdateData();
}

void HolyEquip_Upgrade::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__UpdateData_Void__Delegate", this);
    UpdateBase();
    UpdatePro();
    UpdateCost();
}

void HolyEquip_Upgrade::UpdateBase() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__UpdateBase_Void__Delegate", this);
    const int32_t level = Pad_HolyEquipData::Instance()->GetUpgradeLvlByID(_equipid);
    // Level 7 of piece 3 gives "Lv.7", two spaces and the text "Name3" of the group "HolyEquip".
    SetText(Name, "Lv." + std::to_string(level) + "  " + Text("HolyEquip", "Name" + std::to_string(_equipid)));
}

void HolyEquip_Upgrade::UpdatePro() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__UpdatePro_Void__Delegate", this);
    const Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    const T_base_shengqi* cur = data->GetCurUpgradeData(_equipid);
    // Without current data the rows stay as they are.
    if (!cur) return;
    const T_base_shengqi* next = data->GetNextUpgradeData(_equipid);
    // At the last level an empty text stands in for the next one, so no row gets an arrow.
    FillRows(cur->PRO, next ? next->PRO : std::string(), false, tempPro, ProGrid, _proList, false);
    if (ProGrid) ProGrid->Reposition();
}

void HolyEquip_Upgrade::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__UpdateCost_Void__Delegate", this);
    const Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    const T_base_shengqi* next = data->GetNextUpgradeData(_equipid);
    SetShown(MaxObj, !next);
    if (ProGrid) {
        engine::Transform& t = ProGrid->gameObject()->transformRef();
        // The rows move to x 70 when the cost cell is hidden at the maximum and back to 0
        // otherwise; y is kept.
        t.SetLocalPosition({next ? 0.0f : 70.0f, t.localPosition().y, 0});
    }
    if (CostItem) CostItem->gameObject()->SetActive(next != nullptr);
    if (!next) return;
    ShowCost(CostItem.get(), next->COST_ITEM);
    // The hint disappears once the star is reached: with NEED_STAR 3, star 2 shows it and star 3
    // clears it.
    SetText(StarLimit, data->GetStarByID(_equipid) >= next->NEED_STAR
                           ? std::string()
                           : common::StringFormat::Format(Text(kGroup, "UpgradeTip1"), next->NEED_STAR));
}

// Tests the star first and the cost second, both from current data, not from what UpdateCost
// displayed. A click that fails both shows only the star tip.
void HolyEquip_Upgrade::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__OnClickFunBtn_Void__Delegate", this);
    const Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    const T_base_shengqi* next = data->GetNextUpgradeData(_equipid);
    if (!next) return;
    if (data->GetStarByID(_equipid) < next->NEED_STAR) {
        Tip(common::StringFormat::Format(Text(kGroup, "UpgradeTip1"), next->NEED_STAR));
        return;
    }
    const auto parts = config::ConfigTextForms::TextForm(next->COST_ITEM);
    // Both fields must exist before they are read. Holding exactly the needed count is enough to
    // pass.
    if (!parts.empty() && parts[0].dataStr.size() >= 2 &&
        BagPacks::Instance().GetItemNum(IntOf(parts[0].dataStr[0])) < IntOf(parts[0].dataStr[1])) {
        Tip(Text(kGroup, "UpgradeTip2"));
        return;
    }
    CServicesPlayer::SendShengqiStrong(_equipid);
}

void HolyEquip_Upgrade::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Upgrade__OnClickClose_Void__Delegate", this);
    // The sibling pop-ups close through the same call, each passing itself and its own page.
    CloseAndRefresh(*this, Parent.get());
}
