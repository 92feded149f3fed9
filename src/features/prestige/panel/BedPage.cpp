/*
 * Shows the player's bed groups and the details of one bed, and sends the request to activate or
 * use it. ShowPage and RefreshBed first rebuild the list through SetLetTog, then call SetBedInfo,
 * which relies on the entries being filled when it styles their captions. SetBedInfo copies the
 * bed into _curData and sets the ids and flags that OnClickAcite later reads to choose its
 * request. The bed model and the figure load separately; their callbacks store bedModel and
 * modeGo, and SetBed joins the two once both are there.
 */
#include "features/prestige/panel/BedPage.h"

#include <string>

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/DebugTrace.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_realm.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/prestige/panel/BedLeftTog.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/BodyBindTransform.h"

using engine::Field;
using engine::Method;
using namespace prestigepanel;

CORV_TYPE(BedPage, PageBase, Field("Btn", &BedPage::Btn), Field("BtnLabel", &BedPage::BtnLabel),
          Field("SelectBtn", &BedPage::SelectBtn), Field("EquipTag", &BedPage::EquipTag),
          Field("EquipTag2", &BedPage::EquipTag2), Field("CurrEffectLabel", &BedPage::CurrEffectLabel),
          Field("ActiveLabel", &BedPage::ActiveLabel), Field("CurrEffectValue", &BedPage::CurrEffectValue),
          Field("Name", &BedPage::Name), Field("NeedLabel", &BedPage::NeedLabel), Field("MaxObj", &BedPage::MaxObj),
          Field("Cond", &BedPage::Cond), Field("MaxPic", &BedPage::MaxPic), Field("BedTexture", &BedPage::BedTexture),
          Field("modelPlayer", &BedPage::modelPlayer), Field("modelbag", &BedPage::modelbag),
          Field("LeftTogs", &BedPage::LeftTogs), Field("CostItems", &BedPage::CostItems),
          Field("currEffectIcon", &BedPage::currEffectIcon), Method("OnClickAcite", &BedPage::OnClickAcite),
          Method("OnClickSelect", &BedPage::OnClickSelect));

namespace {

const T_base_modelshow* ModelShow(int32_t id) {
    const auto* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

const T_base_bed* BedRow(int32_t id) {
    const auto* table = LoadConfigManager::BedContainer;
    return table ? table->dict.Get(id) : nullptr;
}

// A cost slot: the item with its needed number, the count styled short or enough.
void ShowCost(GuiBagItem& cell, int32_t itemId, int32_t need, bool enough) {
    cell.SetIntValue(itemId);
    cell.SetSpecialNum(UIUtility::FormatNum(need, 0), false, enough, true);
    SetStyle(cell.CountLabel, enough ? "a10" : "a6");
}

}  // namespace

void BedPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__BedPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (Btn) EventDelegate::Set(Btn->onClick, EventDelegate(self, "OnClickAcite"));
    if (SelectBtn) EventDelegate::Set(SelectBtn->onClick, EventDelegate(self, "OnClickSelect"));
}

void BedPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__BedPage__InitLanguage_Void__Delegate", this);
    SetLabel(CurrEffectLabel, Text("Prestige", "CurEffect"));
    SetLabel(ActiveLabel, Text("Prestige", "AcitveCon"));
    // Btn also does the selecting once a bed is learned, so the separate select button is hidden.
    SetVisible(SelectBtn, false);
}

void BedPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__BedPage__InitGameObject_Void__Delegate", this);
    // Starts the figure's load early; OnBedLoaded starts it again if a bed arrives while there is
    // still no figure.
    SpawnModelPlayer();
}

void BedPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BedPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    Pad_PrestigeData* data = Data();
    if (!data) return;
    // The reset puts the selection look on the first entry; the detail side then starts from the
    // first bed in the data.
    SetLetTog(&data->ShowBedData, true);
    // An empty bed table has no first bed: the detail side stays empty.
    if (!data->AllBedData.empty()) SetBedInfo(data->AllBedData.begin()->second);
}

void BedPage::SendOpenMsg() { CORV_HOTFIX_HOOK(void, "__BedPage__SendOpenMsg_Void__Delegate", this); }

void BedPage::Disable() {
    CORV_HOTFIX_HOOK(void, "__BedPage__Disable_Void__Delegate", this);
    if (BedTexture) BedTexture->SetMainTexture(nullptr);
    PageBase::Disable();
}

void BedPage::RefreshBed(int id) {
    CORV_HOTFIX_HOOK(void, "__BedPage__RefreshBed_Int32_Void__Delegate", this, id);
    Pad_PrestigeData* data = Data();
    // A hidden page skips the refresh, since ShowPage rebuilds everything from the data on the
    // next opening.
    if (!IsShow() || !data) return;
    const PrestigeBedDetailData* bed = data->AllBedData.Find(id);
    if (!bed) return;
    // A copy, so the detail drawn after the list rebuild does not hang on the map entry staying in
    // place.
    const PrestigeBedDetailData shown = *bed;
    SetLetTog(&data->ShowBedData, false);
    SetBedInfo(shown);
}

void BedPage::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__BedPage__RefreshGoldAndItem_Void__Delegate", this);
    // Redraws only the cost from the stored bed, so a change of gold or items does not load the
    // models again.
    if (_curData) DrawCost(*_curData);
}

void BedPage::ShowTog(int id) {
    CORV_HOTFIX_HOOK(void, "__BedPage__ShowTog_Int32_Void__Delegate", this, id);
    for (const engine::Ref<BedLeftTog>& tog : LeftTogs)
        if (tog) tog->SetSelect(tog->BedGroupId == id);
}

void BedPage::SetLetTog(const common::OrderedMap<int32_t, PrestigeBedGooup>* data, bool reset) {
    CORV_HOTFIX_HOOK(void, "__BedPage__SetLetTog_Dictionary_Boolean_Void__Delegate", this, data, reset);
    if (!data) return;
    // One tag serves the whole list: it is hidden first, then moved onto the entry whose current
    // bed is the one in use, and stays hidden when none matches.
    SetVisible(EquipTag, false);
    const RoleInfo* role = Role();
    if (data->size() > LeftTogs.size())
        engine::LogError(fmt::format("BedPage: {} bed groups but {} entries; the extra groups are not shown",
                                     data->size(), LeftTogs.size()));
    size_t k = 0;
    for (const auto& [groupId, group] : *data) {
        if (k >= LeftTogs.size()) break;
        if (BedLeftTog* tog = LeftTogs[k].get()) {
            tog->SetTog(&group, int(k), reset);
            if (role && role->UseBedId == group.CurBedId && EquipTag) {
                EquipTag->SetActive(true);
                EquipTag->transform()->SetParent(tog->transform(), false);
                EquipTag->transform()->SetLocalPosition(engine::Vector3(189, -13, 0));
            }
        }
        // Counts an empty slot too, so group and slot numbers stay in step with the visibility
        // pass below.
        ++k;
    }
    // With 3 groups and 5 entries, entries 0 to 2 are shown and 3 and 4 are hidden.
    for (size_t i = 0; i < LeftTogs.size(); ++i)
        if (LeftTogs[i]) LeftTogs[i]->gameObject()->SetActive(i < data->size());
}

void BedPage::SetBedInfo(const PrestigeBedDetailData& data) {
    CORV_HOTFIX_HOOK(void, "__BedPage__SetBedInfo_PrestigeBedDetailData_Void__Delegate", this, &data);
    // The argument must not be *_curData itself, because the old copy is destroyed before the new
    // one is made.
    _curData.reset();
    _curData.emplace(data);
    _enoughGold = true;
    _bedGroupId = data.GroupId;
    selectBedId = data.BedId;
    // 1 makes the button select this bed, 0 makes it activate the bed's group.
    _upTypeId = data.IsLearn ? 1 : 0;
    const RoleInfo* role = Role();
    const bool inUse = data.IsLearn && role && role->UseBedId == data.BedId;
    SetVisible(Btn, !inUse);
    SetVisible(EquipTag2, inUse);
    if (!inUse) SetLabel(BtnLabel, Text("Prestige", data.IsLearn ? "Equip" : "Acitve"));
    SpawnModel(data.ModelBedID);
    SetVisible(MaxObj, false);
    SetLabel(CurrEffectValue, "");
    SetLabel(Name, data.BedName);

    std::string text;
    // n counts effect lines and is also the icon slot of the next line: two attributes and a
    // privilege end at n = 3, with slots 0 to 2 filled.
    int n = 0;
    for (const auto& [att, value] : data.Att) {
        text += std::string(UIConst::Font_C3) + UIUtility::GetAttName(att) + ":  +" + Num(value) + "\n";
        if (n < int(currEffectIcon.size()) && currEffectIcon[n]) {
            currEffectIcon[n]->SetSpriteName("pro_" + std::to_string(att));
            currEffectIcon[n]->MakePixelPerfect();
        }
        ++n;
    }
    std::string need(UIConst::Font_C3);
    // The privilege and unlock lines come from the bed's own row; a bed without a row has neither.
    if (const T_base_bed* row = BedRow(data.BedId)) {
        // The privilege needs a free icon slot: with 4 slots and 4 attributes, n is 4 and neither
        // icon nor text is added. Attributes beyond the last slot do keep their text.
        if (row->PRIVILEGE_ID > 0 && n < int(currEffectIcon.size())) {
            if (currEffectIcon[n]) {
                currEffectIcon[n]->SetSpriteName("格子图标");
                currEffectIcon[n]->MakePixelPerfect();
            }
            text += std::string(UIConst::Font_C8) + Text("vip", "privilege_" + std::to_string(row->PRIVILEGE_ID));
            ++n;
        }
        // The unlock realm named as the group's unlock text names it: by the realm row's name key.
        const auto* realms = LoadConfigManager::RealmContainer;
        if (const T_base_realm* realm = realms ? realms->dict.Get(row->REALM_ID) : nullptr)
            need += DebugTrace::Printf(Text("Prestige", "BedOpenLock"),
                                       Text("RealmName", realm->NAME + "color") + Text("RealmName", realm->NAME)) +
                    "[-]";
    }
    SetLabel(CurrEffectValue, text);
    // Runs after n is final, as it switches on the first n icons and leaves the rest off.
    SetIcon(n, currEffectIcon);
    SetLabel(NeedLabel, need);
    DrawCost(data);
    const Pad_PrestigeData* prestige = Data();
    const bool active = prestige && prestige->IsBedActive(data.BedId);
    SetVisible(Cond, !active);
    SetVisible(MaxPic, active);
    for (const engine::Ref<BedLeftTog>& tog : LeftTogs) {
        if (!tog) continue;
        // Compares with the entry's own copy of its group; a bed that is no entry's current bed
        // leaves them all in a8.
        const char* style = tog->Config && tog->Config->CurBedId == selectBedId ? "a4" : "a8";
        SetStyle(tog->TitelLabel, style);
        SetStyle(tog->GreyLabel, style);
    }
}

void BedPage::DrawCost(const PrestigeBedDetailData& data) {
    CORV_HOTFIX_HOOK(void, "__BedPage__DrawCost_Object_Void__Delegate", this, &data);
    // Slot 0 is for gold and slot 1 for the item; either may be absent from the template, and
    // _enoughGold is still worked out.
    GuiBagItem* gold = !CostItems.empty() ? CostItems[0].get() : nullptr;
    GuiBagItem* item = CostItems.size() > 1 ? CostItems[1].get() : nullptr;
    const int32_t goldId = ExtensionMethods::GetSpecialId("1");
    // An exact match is enough: needing 100 with 100 in hand passes, 99 does not. OnClickAcite
    // reads this result.
    _enoughGold = BagPacks::Instance().GetItemCount(goldId) >= data.NeedGold;
    if (gold) ShowCost(*gold, goldId, data.NeedGold, _enoughGold);
    if (data.CostItem < 1) {
        // Only the gold slot: centred.
        if (gold) gold->transform()->SetLocalPosition(engine::Vector3(155, -92, 0));
        if (item) item->gameObject()->SetActive(false);
        return;
    }
    if (gold) gold->transform()->SetLocalPosition(engine::Vector3(84, -92, 0));
    if (!item) return;
    item->gameObject()->SetActive(true);
    const bool enough = BagPacks::Instance().GetItemCount(data.CostItem) >= data.CostNum;
    ShowCost(*item, data.CostItem, data.CostNum, enough);
    item->SetClickEffect(!enough);
}

// index is a count, not a position: 2 switches on sprites 0 and 1. All are switched off first so
// that icons of a previous bed with more lines do not remain, and a count above the array size is
// cut.
void BedPage::SetIcon(int index, const std::vector<engine::Ref<UISprite>>& sprites) {
    CORV_HOTFIX_HOOK(void, "__BedPage__SetIcon_Int32_UISprite_arr__Void__Delegate", this, index, &sprites);
    for (const engine::Ref<UISprite>& s : sprites)
        if (s) s->SetEnabled(false);
    for (int i = 0; i < index && i < int(sprites.size()); ++i)
        if (sprites[i]) sprites[i]->SetEnabled(true);
}

// Sends one of two requests or opens the gold tip, depending on what SetBedInfo and DrawCost left
// behind: a learned bed is selected by its bed id, an unlearned one is activated by its group id
// if the gold suffices.
void BedPage::OnClickAcite() {
    CORV_HOTFIX_HOOK(void, "__BedPage__OnClickAcite_Void__Delegate", this);
    if (_upTypeId == 1) {
        CServicesPlayer::SendSelectBed(selectBedId);
    } else if (_enoughGold) {
        CServicesPlayer::SendBedUpLevel(0, _bedGroupId);
    } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        if (auto* buy = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) buy->Show(true);
    }
    PlayClick();
}

void BedPage::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__BedPage__OnClickSelect_Void__Delegate", this);
    CServicesPlayer::SendSelectBed(selectBedId);
}

void BedPage::SpawnModelPlayer() {
    CORV_HOTFIX_HOOK(void, "__BedPage__SpawnModelPlayer_Void__Delegate", this);
    const T_base_modelshow* row = ModelShow(kFigureModel);
    if (!row || !modelPlayer) return;
    // The load may end after the page is gone, so the callback tests the Ref before using it.
    engine::Ref<BedPage> self(this);
    modelPlayer->SpawnNuiModel(bindtrans, row->ID, float(row->UISCALE), float(row->BOSS_ROT), {},
                               float(row->BOSS_HEIGHT), float(row->BOSS_WITDH),
                               [self](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                   if (BedPage* page = self.get()) page->OnFigureLoaded(go);
                               });
}

void BedPage::OnFigureLoaded(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BedPage__OnFigureLoaded_GameObject_Void__Delegate", this, go);
    modeGo = go;
    SetBed();
}

void BedPage::SpawnModel(int modelID) {
    CORV_HOTFIX_HOOK(void, "__BedPage__SpawnModel_Int32_Void__Delegate", this, modelID);
    const T_base_modelshow* row = ModelShow(modelID);
    // A bed without a model-show row leaves the models shown as they are.
    if (!row || !modelbag) return;
    models = row;
    engine::Ref<BedPage> self(this);
    // modelID travels with the callback because models may name a later bed by the time this load
    // ends.
    modelbag->SpawnNuiModel(modelbag->transform(), row->ID, float(row->UISCALE), float(row->BOSS_ROT), {},
                            float(row->BOSS_HEIGHT), float(row->BOSS_WITDH),
                            [self, modelID](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                if (BedPage* page = self.get()) page->OnBedLoaded(go, modelID);
                            });
}

void BedPage::OnBedLoaded(engine::Ref<engine::GameObject> go, int modelId) {
    CORV_HOTFIX_HOOK(void, "__BedPage__OnBedLoaded_GameObject_Int32_Void__Delegate", this, go, modelId);
    if (!go) return;
    // Places the bed for the time before it hangs on the figure; SetBed zeroes this position once
    // it has a bind point.
    if (const T_base_modelshow* row = ModelShow(modelId))
        go->transform()->SetLocalPosition(engine::Vector3(float(row->MODEL_POSX), float(row->BOSS_HEIGHT), 0));
    bedModel = go;
    // Whichever model comes last does the join: a missing figure is loaded now and its callback
    // calls SetBed.
    if (!modeGo) SpawnModelPlayer();
    else SetBed();
}

void BedPage::SetBed() {
    CORV_HOTFIX_HOOK(void, "__BedPage__SetBed_Void__Delegate", this);
    if (!modeGo || !bedModel) return;
    // The search includes inactive children; when no info bears the name, bindtrans keeps its
    // earlier value.
    if (engine::Ref<BodyBindTransform> binds = modeGo->GetComponentInChildren<BodyBindTransform>(true)) {
        for (const BodyBindTransformInfo& info : binds->infos)
            if (std::string_view(info.name) == kBindPoint) {
                bindtrans = info.bindtrans;
                break;
            }
    }
    engine::Ref<engine::Transform> bed = bedModel->transform();
    // The figure takes over the bed's scale before the bed is set to 1 below: a bed of scale 120
    // gives a figure of 120 and a bed of 1. On a repeated call the bed already hangs on bindtrans,
    // and copying its scale would shrink the figure to 1, hence the parent test.
    if (bed->parent() != bindtrans) modeGo->transform()->SetLocalScale(bed->localScale());
    if (!bindtrans) return;
    // The local values are reset after the new parent is set, so the bed sits exactly on the bind
    // point and follows the figure's scale.
    bed->SetParent(bindtrans, false);
    bed->SetLocalScale(engine::Vector3(1, 1, 1));
    bed->SetLocalPosition(engine::Vector3(0, 0, 0));
    bed->SetLocalRotation(engine::Quaternion::identity());
}
