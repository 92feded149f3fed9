/*
 * Drives the window over the loft, which either raises the home a level or opens boxes earned with
 * pet stars. SetInfo chooses the mode, fills the labels both modes share and greys the mode's
 * button; the click handlers then repeat the same test before acting. Raising a level sends a
 * request with the home id, while opening boxes only refreshes the count in PetData and redraws
 * the loft. The home record from the last SetInfo is kept for the upgrade click. Closing hides
 * both the page and the panel that holds it.
 */
#include "features/pet/panel/Pet_Loft_UpLevel.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/panel/PetLoftRules.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(Pet_Loft_UpLevel, PageBase, engine::Field("Father", &Pet_Loft_UpLevel::Father),
          engine::Field("FatherPanel", &Pet_Loft_UpLevel::FatherPanel),
          engine::Field("TempBagitem", &Pet_Loft_UpLevel::TempBagitem), engine::Field("Grid", &Pet_Loft_UpLevel::Grid),
          engine::Field("Ttile", &Pet_Loft_UpLevel::Ttile), engine::Field("LevelTsm", &Pet_Loft_UpLevel::LevelTsm),
          engine::Field("Curlevel", &Pet_Loft_UpLevel::Curlevel),
          engine::Field("NextLevel", &Pet_Loft_UpLevel::NextLevel),
          engine::Field("NeedPetLevel", &Pet_Loft_UpLevel::NeedPetLevel),
          engine::Field("CenterLab", &Pet_Loft_UpLevel::CenterLab),
          engine::Field("CenterLab2", &Pet_Loft_UpLevel::CenterLab2),
          engine::Field("UpLevelObj", &Pet_Loft_UpLevel::UpLevelObj),
          engine::Field("OpenBoxObj", &Pet_Loft_UpLevel::OpenBoxObj),
          engine::Field("OpenBoxBtn", &Pet_Loft_UpLevel::OpenBoxBtn),
          engine::Field("OpenBoxBtnLab", &Pet_Loft_UpLevel::OpenBoxBtnLab),
          engine::Field("Tip", &Pet_Loft_UpLevel::Tip), engine::Field("CloseBtn", &Pet_Loft_UpLevel::CloseBtn),
          engine::Field("Mask", &Pet_Loft_UpLevel::Mask),
          engine::Field("UpLevelBtn", &Pet_Loft_UpLevel::UpLevelBtn),
          engine::Field("UpLevelLab", &Pet_Loft_UpLevel::UpLevelLab),
          engine::Field("LevelLab", &Pet_Loft_UpLevel::LevelLab), engine::Field("OpenTip", &Pet_Loft_UpLevel::OpenTip),
          engine::Method("OnClickUpLevel", &Pet_Loft_UpLevel::OnClickUpLevel),
          engine::Method("OnClickClose", &Pet_Loft_UpLevel::OnClickClose),
          engine::Method("OnClickOpenBox", &Pet_Loft_UpLevel::OnClickOpenBox));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
std::string C2(const std::string& s) { return std::string(UIConst::Font_C2) + s; }

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The Ref is tested on each click, not at binding, so op runs only while the Ref still resolves to
// the page.
void Bind(const engine::Ref<UIButton>& btn, Pet_Loft_UpLevel* page, void (Pet_Loft_UpLevel::*op)(), const char* key) {
    if (!btn) return;
    engine::Ref<Pet_Loft_UpLevel> self(page);
    EventDelegate::Set(btn->onClick, EventDelegate(
                                         [self, op] {
                                             if (self) (self.get()->*op)();
                                         },
                                         page, key));
}

int32_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the level is 0, so a home that needs level 1 or more shows its level limit.
    return role ? int32_t(role->level) : 0;
}

}  // namespace

// Both the greying in SetInfo and the click in OnClickUpLevel go through this one test, so the
// button's look and its effect follow the same rule.
bool Pet_Loft_UpLevel::CanUpgrade(const PetLoftAllInfo& info) {
    CORV_HOTFIX_HOOK(bool, "__Pet_Loft_UpLevel__CanUpgrade_Object_Boolean__Delegate", nullptr, &info);
    return PetLoftRules::CanUpgrade(info);
}

void Pet_Loft_UpLevel::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__Init_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    if (TempBagitem && Grid)
        for (int32_t i = 0; i < kCostSlots; ++i)
            if (engine::Ref<engine::GameObject> go = UIUtility::InstantiateShown(TempBagitem, Grid->transform())) {
                go->SetName(std::to_string(i));
                _needItems.push_back(go->GetComponent<GuiBagItem>());
            }
    if (Grid) Grid->Reposition();
    Bind(UpLevelBtn, this, &Pet_Loft_UpLevel::OnClickUpLevel, "uplevel");
    Bind(CloseBtn, this, &Pet_Loft_UpLevel::OnClickClose, "close");
    // The backdrop shares the close button's handler, so both ways out hide the page and its
    // panel.
    Bind(Mask, this, &Pet_Loft_UpLevel::OnClickClose, "close");
    Bind(OpenBoxBtn, this, &Pet_Loft_UpLevel::OnClickOpenBox, "openbox");
    SetLabel(UpLevelLab, Text("Pet", "LoftUpGrade"));
    SetLabel(OpenBoxBtnLab, Text("tooltip", "open"));
}

void Pet_Loft_UpLevel::SetInfo(std::shared_ptr<PetLoftAllInfo> info, bool fromBagItem) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__SetInfo_PetLoftAllInfo_Boolean_Void__Delegate", this, info,
                     fromBagItem);
    Init();
    Show(FatherPanel, true);
    ShowPage(true);
    // Kept even when null: OnClickUpLevel tests it, so an upgrade click without a home does
    // nothing.
    _curInfo = std::move(info);
    if (!_curInfo) {
        engine::LogError("pet loft upgrade: no home to show");
        return;
    }
    const PetLoftAllInfo& home = *_curInfo;
    PetData* data = PetData::Get();
    // The box mode fills its own labels and returns, so the upgrade code below runs only when
    // fromBagItem is false.
    if (fromBagItem) {
        if (LevelTsm) LevelTsm->SetLocalPosition(engine::Vector3(-40, 114, 0));
        SetLabel(Ttile, C2(Text("Pet", "LoftUpGradeTite2")));
        Show(UpLevelObj, false);
        Show(OpenBoxObj, true);
        SetLabel(Curlevel, C2(Text("Pet", "LoftUpBagNum")) + std::to_string(home.OpenPetBoxCount));
        // Without pet data all three counts are 0, and since 0 >= 0 the open button is greyed.
        const int32_t opened = data ? data->GetCurOpenedCount() : 0;
        const int32_t can = data ? data->GetCanOpenedCount() : 0;
        const int32_t stars = data ? data->GetAllMyPetStars() : 0;
        const std::string starLine =
            C2(DebugTrace::Printf(Text("Pet", "LoftUpBagTip"), std::string(UIConst::Font_C7) + std::to_string(stars)));
        const std::optional<std::vector<int32_t>> tier = data ? data->GetNextOpenedData() : std::nullopt;
        // Both elements are read below, so a tier with fewer than two values is treated like
        // having no next tier.
        if (tier && tier->size() >= 2) {
            // The second tier value is a total on the same scale as opened, and the boxes already
            // opened are part of OpenPetBoxCount, so only the difference is added. With 20 boxes,
            // 2 of them opened and a tier value of 5, the label shows 20 + 5 - 2 = 23.
            SetLabel(NextLevel, C2(std::to_string(home.OpenPetBoxCount + (*tier)[1] - opened)));
            SetLabel(CenterLab, starLine + "\n" +
                                    C2(DebugTrace::Printf(Text("Pet", "LoftUpBagTip2"), std::to_string((*tier)[0]))));
        } else {
            // With no further tier a fixed text replaces the number, and the centre label carries
            // the star line alone.
            SetLabel(NextLevel, C2(Text("common", "wu")));
            SetLabel(CenterLab, starLine);
        }
        SetLabel(OpenTip, std::string(UIConst::Font_C17) + Text("Pet", "BottomTip"));
        // The same comparison as in OnClickOpenBox: 3 opened of 3 allowed is grey, 2 of 3 is not.
        // Change both together.
        if (OpenBoxBtn) ExtensionMethods::SetGray(OpenBoxBtn, opened >= can);
        return;
    }
    if (LevelTsm) LevelTsm->SetLocalPosition(engine::Vector3(-3.8f, 114, 0));
    SetLabel(Ttile, C2(Text("Pet", "LoftUpGradeTitel")));
    Show(UpLevelObj, true);
    Show(OpenBoxObj, false);
    // The box mode writes its star text to this label, so it is emptied here or that text would
    // stay in the upgrade view.
    SetLabel(CenterLab, std::string());
    SetLabel(CenterLab2, std::string());
    SetLabel(Curlevel, C2(Text("Pet", "LoftUpLevel")) + std::to_string(home.CurLevel));
    SetLabel(NextLevel, C2(std::to_string(home.NextLevel)));
    SetNeedItem(_needItems, home.CostItem, Grid);
    // There is one label for the held and needed amounts, so they are written only when the home
    // has exactly one cost and that cost is not null.
    if (home.CostItem && home.CostItem->size() == 1 && home.CostItem->front()) {
        const BaseItemInfo& cost = *home.CostItem->front();
        SetLabel(NeedPetLevel, UIUtility::GetOwnItemStr(int32_t(cost.tpid), int32_t(cost.cnt), "/"));
    }
    // The limit line appears only below the needed level: role level 30 against 35 shows it, 35
    // against 35 clears it. The clearing matters because the label is reused on the next fill.
    SetLabel(LevelLab, RoleLevel() < home.NeedPlayerLevel
                           ? std::string(UIConst::Font_C17) +
                                 DebugTrace::Printf(Text("Pet", "LoftLevelLimit"), std::to_string(home.NeedPlayerLevel))
                           : std::string());
    SetLabel(CenterLab2, DebugTrace::Printf(Text("Pet", "LoftMiddleTip1"), home.Rate) + "\n" +
                             DebugTrace::Printf(Text("Pet", "LoftMiddleTip2"), home.NextPerStr));
    if (UpLevelBtn) ExtensionMethods::SetGray(UpLevelBtn, !CanUpgrade(home));
}

void Pet_Loft_UpLevel::SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& guiBagItems, const pet::ItemList& items,
                                   engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__SetNeedItem_GuiBagItem_arr__BaseItemInfo_arr__UIGrid_Void__Delegate",
                     this, guiBagItems, &items, grid);
    // A null cost list counts as empty, which hides every cell.
    const size_t count = items ? items->size() : 0;
    // The loop runs over the cells, not the costs, so costs beyond the last cell are not shown and
    // cells left over from a longer list are hidden.
    for (size_t i = 0; i < guiBagItems.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = guiBagItems[i];
        if (!cell) continue;
        const bool shown = i < count;
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        // A null cost inside the list keeps its cell, shown with an empty value, so the costs
        // after it stay at their own index.
        const BaseItemInfo* item = (*items)[i].get();
        if (item) cell->SetValue(GuiBagItem::Value(int32_t(item->tpid)), false);
        else cell->SetValue(GuiBagItem::Value{}, false);
    }
    // Runs after the cells are switched on or off, so the layout works from the final set.
    if (grid) grid->Reposition();
}

void Pet_Loft_UpLevel::OnClickUpLevel() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__OnClickUpLevel_Void__Delegate", this);
    if (!_curInfo) return;
    if (CanUpgrade(*_curInfo)) {
        // The window closes right after sending, without waiting for an answer, and this page
        // changes no level itself. When the test fails the window stays open and a tip is shown
        // instead.
        CServicesPet::SendUpPetHomeMsg(_curInfo->HomeId);
        OnClickClose();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("Pet", "CanNotUp"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Pet_Loft_UpLevel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    Show(FatherPanel, false);
}

void Pet_Loft_UpLevel::OnClickOpenBox() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_UpLevel__OnClickOpenBox_Void__Delegate", this);
    PetData* data = PetData::Get();
    // Tested again at the click, since the greying dates from the last SetInfo and the counts may
    // have changed since.
    if (!data || data->GetCurOpenedCount() >= data->GetCanOpenedCount()) return;
    // The count has to be refreshed before SetLoft, so that the redraw works with the new number
    // of opened boxes.
    data->RefreshCurOpenedCount();
    OnClickClose();
    if (Father) Father->SetLoft(true);
}
