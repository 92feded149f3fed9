// The fashion panel's wardrobe page with its chooser, the dressing buttons and the bonus panel.
#include <algorithm>
#include <string>

#include "common/Extensions.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion_store.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/FashionPanelTools.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/fashion/template_cabinet_line.h"
#include "features/fashion/template_fashion_add.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"

using namespace fashionpanel;

namespace {
// The extended constant listing the fashion types a wardrobe slot takes.
constexpr int32_t kStorableTypesKey = 86;
// kPutOn and kTakeOff are sent as the second argument of SendFashionDressUndress, while kOwned is
// compared with a record's State. kTakeOff and kOwned are both 1 but belong to different sets of
// values, so one must not stand in for the other.
constexpr int32_t kPutOn = 2;
constexpr int32_t kTakeOff = 1;
constexpr int32_t kOwned = 1;
}  // namespace

// Works in two passes: the slot rows are cloned only while cabinet_list is still empty, then each
// call puts the current fashions into the rows it has. A call made before the table or the
// template is there builds nothing, and the next call tries again.
void Pad_Fashion::UpdateCabinet() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__UpdateCabinet_Void__Delegate", this);
    const auto* table = LoadConfigManager::FashionStoreContainer;
    if (cabinet_list.empty() && table && template_cabinet && cabinetParent) {
        int32_t index = 0;
        for (const T_base_fashion_store& row : table->list) {
            engine::Ref<engine::GameObject> go =
                engine::Instantiate(template_cabinet->gameObject(), cabinetParent->transform());
            go->SetName(std::to_string(row.ID));
            go->SetActive(true);
            engine::Ref<template_cabinet_line> line = go->GetComponent<template_cabinet_line>();
            if (!line) continue;
            // The index advances only after the component check, so the rows kept in cabinet_list
            // are numbered 0, 1, 2 without gaps.
            line->SetData(&row, index++);
            cabinet_list.push_back(line);
        }
        cabinetParent->Reposition();
    }
    const Pad_FasionShowData* data = FashionData();
    if (!data) return;
    for (const engine::Ref<template_cabinet_line>& line : cabinet_list) {
        if (!line || !line->data()) continue;
        // _dicAllCupboard is keyed by the slot's table ID, and its value is the id handed to
        // GetFashionData to get the stored record.
        const int32_t* stored = data->_dicAllCupboard.Find(line->data()->ID);
        if (!stored) continue;
        line->SetCabinetData(data->PFdata.GetFashionData(*stored));
    }
}

// Parses the list once and keeps it. While the constant is absent the optional stays unset, so
// each opening of the chooser asks again.
void Pad_Fashion::GetCanPutType() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__GetCanPutType_Void__Delegate", this);
    if (CanPutInType || !config::GeneralValues::HasCommonConstantExt(kStorableTypesKey)) return;
    CanPutInType = config::GeneralValues::GetCommonConstantExtIntList(kStorableTypesKey, ',');
}

// Collects the fashions that fit into fashionList, then clones one chooser row for each. Rows are
// only added here; ClseCabinetTpisPanel deletes them, so it has to run before the next opening or
// the old rows would remain beside the new ones.
void Pad_Fashion::OpenCabinetTpisPanel(int32_t slotId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OpenCabinetTpisPanel_Int32_Void__Delegate", this, slotId);
    GetCanPutType();
    Show(closeTips, true);
    Show(cabinetTpis, true);
    fashionList.clear();
    const Pad_FasionShowData* data = FashionData();
    if (data && CanPutInType) {
        // A candidate needs a Level above 0, a State of exactly 1, no place in the wardrobe yet
        // and a listed type. With no fashion data or no type list nothing is collected, and the
        // empty message below appears.
        for (const auto& [id, rec] : data->PFdata.PFashionDic) {
            if (!rec || rec->Level <= 0 || rec->State != kOwned || data->CheckIsInCapBoard(rec->PlayerFashionID))
                continue;
            if (std::find(CanPutInType->begin(), CanPutInType->end(), rec->Type) == CanPutInType->end()) continue;
            fashionList.push_back(rec);
        }
    }
    Show(cabinet_des, fashionList.empty());
    if (fashionList.empty()) SetText(cabinet_des, Text("fashionWardrobe", "emptyselect"));
    if (!cabinetTipsPrefab || !TpisGrid) return;
    for (const auto& rec : fashionList) {
        engine::Ref<engine::GameObject> row = engine::Instantiate(cabinetTipsPrefab, TpisGrid->transform());
        row->SetActive(true);
        // FillChooserRow must be set before the chooser opens. Without it the row is still shown,
        // but blank, and an error is logged for each one.
        if (FillChooserRow)
            FillChooserRow(row, rec, slotId);
        else
            engine::LogError("Pad_Fashion: no chooser row filler, the row stays empty");
    }
    TpisGrid->SetEnabled(true);
    TpisGrid->Reposition();
}

void Pad_Fashion::ClseCabinetTpisPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ClseCabinetTpisPanel_Void__Delegate", this);
    Show(closeTips, false);
    Show(cabinetTpis, false);
    if (TpisGrid) Extensions::DeleteAllChildren(TpisGrid->gameObject());
}

// Acts as a toggle: a worn fashion is sent with 1 to take it off, any other state with 2 to put it
// on. The sounds play even when no fashion is chosen.
void Pad_Fashion::OnClickPutOnEquipment() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickPutOnEquipment_Void__Delegate", this);
    if (currentMsg)
        CServicesFashion::SendFashionDressUndress(currentMsg->PlayerFashionID,
                                                  currentMsg->State == Pad_FasionShowData::kWorn ? kTakeOff : kPutOn);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("equipall");
    ClickSound();
}

// Unlike OnClickPutOnEquipment this can only put on, and it does nothing unless State is 1.
void Pad_Fashion::OnClickPut() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickPut_Void__Delegate", this);
    if (currentMsg && currentMsg->State == kOwned) CServicesFashion::SendFashionDressUndress(currentMsg->PlayerFashionID, kPutOn);
}

void Pad_Fashion::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickAdd_Void__Delegate", this);
    ShowAdd();
    ClickSound();
}

// The bonus rows are built on the first opening that finds data and template, and UpdateData then
// runs on every opening so that reused rows show current values.
void Pad_Fashion::ShowAdd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowAdd_Void__Delegate", this);
    const Pad_FasionShowData* data = FashionData();
    if (add_list.empty() && data && template_add && addParent) {
        for (const T_base_fashion_add* row : data->fashion_addList) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(template_add->gameObject(), addParent->transform());
            go->SetActive(true);
            engine::Ref<template_fashion_add> add = go->GetComponent<template_fashion_add>();
            if (!add) continue;
            add->SetData(row);
            add_list.push_back(add);
        }
        addParent->Reposition();
    }
    Show(AddPanel, true);
    for (const engine::Ref<template_fashion_add>& add : add_list)
        if (add) add->UpdateData();
}

void Pad_Fashion::OnClickCloseAdd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickCloseAdd_Void__Delegate", this);
    Show(AddPanel, false);
    ClickSound();
}
