#include "features/holysuit/panel/signet/FuYinSuitList.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"
#include "uikit/UIEventListener.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(FuYinSuitList, engine::Behaviour, Field("FuYinPage", &FuYinSuitList::FuYinPage),
          Field("MainEquip", &FuYinSuitList::MainEquip), Field("EquipShow", &FuYinSuitList::EquipShow),
          Field("Container", &FuYinSuitList::Container), Field("LeftToggleFather", &FuYinSuitList::LeftToggleFather),
          Field("LeftShowEquip", &FuYinSuitList::LeftShowEquip), Field("CentreShowEquip", &FuYinSuitList::CentreShowEquip),
          Field("SuitProRows", &FuYinSuitList::SuitProRows), Field("ShowSuitProTab", &FuYinSuitList::ShowSuitProTab),
          Method("OnOpenSuitList", &FuYinSuitList::OnOpenSuitList),
          Method("OnCloseSuitList", &FuYinSuitList::OnCloseSuitList),
          Method("LeftItemToggleChanged", &FuYinSuitList::LeftItemToggleChanged));

namespace {

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool IsSignetSuitType(int32_t type) {
    const auto& types = Pad_ShengZhuangData::FUYIN_SUIT_TYPE;
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool SignetBagHolds(int32_t itemId) {
    for (const auto& [bagId, item] : BagPacks::Instance().SignetBagItemPackIndexs)
        if (item && item->ItemId == itemId) return true;
    return false;
}

// Where the player has a suit piece: 1 worn, 2 in the bag, 0 neither. Signets are looked up in
// the worn signets and the signet bag, other pieces in the holy-suit equipment and bag.
int32_t PieceOwned(const T_base_item& cof) {
    const BagPacks& bag = BagPacks::Instance();
    if (cof.TYPE == EquipConst::V(EquipConst::EquipType::EQUIP_TYPE_SIGNET)) {
        if (bag.GetHaveSuitSignetEquipItem(cof.ITEM_ID)) return 1;
        return SignetBagHolds(cof.ITEM_ID) ? 2 : 0;
    }
    if (bag.GetHaveSuitEquipItem(cof.ITEM_ID)) return 1;
    return bag.GetBagHaveSuitEquipItem(cof.ITEM_ID) ? 2 : 0;
}

engine::Ref<UILabel> ChildLabel(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::Transform> t = go->transform()->FindDeep(name);
    return t ? t->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
}

}  // namespace

engine::Ref<UITweener> FuYinSuitList::GroupTween(const SzToggleContainer& group) {
    return group.LineParent ? group.LineParent->GetComponent<UITweener>() : engine::Ref<UITweener>();
}

void FuYinSuitList::InitSuitData() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__InitSuitData_Void__Delegate", this);
    if (_containersMade) return;
    _containersMade = true;
    if (const auto* suits = LoadConfigManager::SuitContainer) {
        for (const auto& [type, rows] : suits->dictType)
            if (IsSignetSuitType(type)) crateContainer(type, rows);
    } else {
        engine::LogError("signet suit list: no suit table, no groups");
    }
    InitShowEquipItem();
    InitSuitProDatas();
}

void FuYinSuitList::crateContainer(int32_t type, const std::vector<const T_base_suit*>& rows) {
    if (!Container || !LeftToggleFather) {
        engine::LogError("signet suit list: no group template or group parent, no group made");
        return;
    }
    engine::Ref<SzToggleContainer> group = engine::Instantiate(Container, LeftToggleFather->transform());
    if (!group) return;
    _ContainerToggles.push_back(group);
    engine::Ref<engine::GameObject> go = group->gameObject();
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::one());
    group->SetData(type, &rows);
    go->SetActive(true);
    // The header's toggle and click carry the group and its tween, which a template binding
    // cannot: bind them here.
    engine::Ref<FuYinSuitList> self(this);
    engine::Ref<UITweener> tween = GroupTween(*group);
    if (engine::Ref<UIToggle> header = go->GetComponent<UIToggle>())
        EventDelegate::Set(header->onChange, EventDelegate([self, group, tween] {
                               if (self) self->LeftOptionValueChanged(group, tween);
                           }));
    UIEventListener::Get(go)->onClick = [self, group, tween](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickLeft(group, tween);
    };
}

void FuYinSuitList::InitShowEquipItem() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__InitShowEquipItem_Void__Delegate", this);
    if (showLeftEqps.empty() && LeftShowEquip) showLeftEqps = LeftShowEquip->GetComponentsInChildren<GuiBagItem>(true);
    if (showCentreEqps.empty() && CentreShowEquip)
        showCentreEqps = CentreShowEquip->GetComponentsInChildren<GuiBagItem>(true);
    auto map = [this](const std::vector<engine::Ref<GuiBagItem>>& cells, auto positions) {
        for (size_t i = 0; i < cells.size() && i < positions.size(); ++i) {
            const int32_t pos = positions[i];
            const bool known = std::any_of(_showBagitems.begin(), _showBagitems.end(),
                                           [pos](const auto& e) { return e.first == pos; });
            if (!known) _showBagitems.emplace_back(pos, cells[i]);
        }
    };
    map(showLeftEqps, Pad_ShengZhuangData::LeftSignetEqpsPosInt);
    map(showCentreEqps, Pad_ShengZhuangData::CnterSignetEqpsPos);
    for (const auto& [pos, cell] : _showBagitems) {
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(), false);
        cell->SetBg("", std::string());
    }
}

void FuYinSuitList::InitSuitProDatas() {
    if (!SuitProDatas.empty()) return;
    for (const auto& go : SuitProRows) {
        if (!go) continue;
        SuitProDatas.push_back({go, ChildLabel(go, "ProTitleName"), ChildLabel(go, "ProLab")});
    }
}

void FuYinSuitList::OnOpenSuitList() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnOpenSuitList_Void__Delegate", this);
    SetActive(MainEquip, false);
    if (FuYin* page = FuYinPage.get()) page->DisableEffObj();
    SetActive(EquipShow, true);
    SetSelectFirstSuit();
    ClickSound();
}

void FuYinSuitList::OnCloseSuitList() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnCloseSuitList_Void__Delegate", this);
    SetActive(EquipShow, false);
    SetActive(MainEquip, true);
    ClickSound();
}

void FuYinSuitList::SetSelectFirstSuit() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetSelectFirstSuit_Void__Delegate", this);
    if (_ContainerToggles.empty()) {
        InitSuitData();
        if (_ContainerToggles.empty()) return;
    }
    const auto& first = _ContainerToggles.front();
    if (!first) return;
    engine::Ref<UIToggle> header = first->gameObject()->GetComponent<UIToggle>();
    if (!header) {
        engine::LogError("signet suit list: the first group has no header toggle");
        return;
    }
    // Already on (the view opened before): the change binding would not run, so run it.
    if (header->value()) {
        UIToggle* prev = UIToggle::current;
        UIToggle::current = header.get();
        LeftOptionValueChanged(first, GroupTween(*first));
        UIToggle::current = prev;
        return;
    }
    header->Set(true, true);
}

void FuYinSuitList::LeftOptionValueChanged(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__LeftOptionValueChanged_SzToggleContainer_TweenScale_Void__Delegate", this, group, tween);
    if (!group) return;
    const UIToggle* toggle = UIToggle::current;
    if (toggle && toggle->value()) {
        CurrnSelectContainer = group;
        if (tween) tween->PlayForward();
        group->SetArrow(true);
        group->SetSelectState(true);
        if (!group->ItemToggles().empty()) SetCurnSelectToggle(group->ItemToggles().front());
    } else {
        if (tween) tween->PlayReverse();
        group->SetArrow(false);
        group->SetSelectState(false);
    }
}

void FuYinSuitList::OnClickLeft(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnClickLeft_SzToggleContainer_TweenScale_Void__Delegate", this, group, tween);
    if (!group || !tween) return;
    if (tween->gameObject()->transform()->localScale().y != 1.0f) {
        tween->PlayForward();
        group->SetArrow(true);
    } else {
        tween->PlayReverse();
        group->SetArrow(false);
    }
}

void FuYinSuitList::LeftItemToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__LeftItemToggleChanged_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    if (!toggle || !toggle->value() || toggle->group != kSuitToggleGroup) return;
    SetFirstSuit(engine::Ref<UIToggle>(toggle));
}

void FuYinSuitList::SetCurnSelectToggle(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnSelectToggle_UIToggle_Void__Delegate", this, toggle);
    if (!toggle) return;
    toggle->Set(true, true);
    SetFirstSuit(toggle);
    if (CurrnSelectContainer) CurrnSelectContainer->SetItemTextColor();
}

void FuYinSuitList::SetFirstSuit(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetFirstSuit_UIToggle_Void__Delegate", this, toggle);
    if (!toggle) return;
    ShowSuit(ExtensionMethods::ToInt(toggle->gameObject()->name()));
}

void FuYinSuitList::ShowSuit(int32_t suitId) {
    _curnSuitId = suitId;
    SetCurnShowEquipData(suitId);
    SetCurnShowEquipPro(suitId);
    if (CurrnSelectContainer) CurrnSelectContainer->SetItemTextColor();
}

void FuYinSuitList::UpdateCurnSuitData() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__UpdateCurnSuitData_Void__Delegate", this);
    SetCurnShowEquipData(_curnSuitId);
    SetCurnShowEquipPro(_curnSuitId);
}

void FuYinSuitList::SetCurnShowEquipData(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnShowEquipData_Int32_Void__Delegate", this, suitId);
    const auto* suits = LoadConfigManager::SuitContainer;
    const std::vector<int32_t>* ids = suits ? suits->GetSuitAllEqpId(suitId) : nullptr;
    if (!ids || ids->empty()) return;
    const auto* items = LoadConfigManager::ItemContainer;
    for (const auto& [pos, cell] : _showBagitems) {
        if (!cell) continue;
        const T_base_item* piece = nullptr;
        for (int32_t id : *ids) {
            const T_base_item* cof = items ? items->dict.Get(config::DecKey(id)) : nullptr;
            if (cof && EquipConst::GetSuitEquipSvrPosBySubType(cof->SUB_TYPE) == pos) {
                piece = cof;
                break;
            }
        }
        if (!piece) {
            cell->SetValue(GuiBagItem::Value(), false);
            cell->SetBg("锁4", std::string());
            cell->SetLable(false, "", -1);
            if (cell->LableName) cell->LableName->SetText("");
            continue;
        }
        cell->SetValue(GuiBagItem::Value(int32_t(piece->ITEM_ID)), false);
        cell->SetBg("", std::string());
        cell->SetQualSprite(UIUtility::GetItemQualFuYinColorName(piece->QUALITY), std::string());
        // A label left from the suit shown before would tell a wrong place: hide it.
        switch (PieceOwned(*piece)) {
            case 1: cell->SetLable(true, common::GameTexts::Language("ToopTip", "IsEqp"), -1); break;
            case 2: cell->SetLable(true, common::GameTexts::Language("ToopTip", "IsBag"), -1); break;
            default: cell->SetLable(false, "", -1); break;
        }
    }
}

void FuYinSuitList::SetCurnShowEquipPro(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnShowEquipPro_Int32_Void__Delegate", this, suitId);
    const auto* suits = LoadConfigManager::SuitContainer;
    const auto* bonuses = suits ? suits->GetSuitAllPro(suitId) : nullptr;
    if (bonuses && !bonuses->empty()) {
        const auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        const int32_t worn = data ? data->GetEquipmentSignetNum(suitId) : 0;
        const auto* props = LoadConfigManager::FighterPropertyContainer;
        size_t i = 0;
        for (const auto& [count, groups] : *bonuses) {
            if (i >= SuitProDatas.size()) break;
            proStrBud.clear();
            bool first = true;
            for (const ConfigStringDataBase& g : groups) {
                const int32_t attr = g.data[1];
                const T_base_fighter_property* row = props ? props->dict.Get(config::DecKey(attr)) : nullptr;
                if (!row) {
                    engine::LogWarningF("signet suit {}: attribute {} has no fighter-property row, skipped", suitId, attr);
                    continue;
                }
                if (!first) proStrBud += "\n";
                first = false;
                proStrBud += common::GameTexts::Language("buildequip", "property_" + std::to_string(row->TYPE));
                proStrBud += "+" + UIUtility::GetAttStrByData(row, float(g.data[2]), g.data[3] != 0);
            }
            const bool short_ = worn < count;
            const std::string_view titleColour = short_ ? UIConst::Font_C16 : UIConst::Font_C7;
            const std::string_view textColour = short_ ? UIConst::Font_C21 : UIConst::Font_C7;
            const SuitProData& rowUi = SuitProDatas[i];
            if (rowUi.ProTitleName)
                rowUi.ProTitleName->SetText(
                    std::string(titleColour) +
                    common::StringFormat::Format(common::GameTexts::Language("ShengZhuang", "jianShu"), count));
            if (rowUi.ProLab) rowUi.ProLab->SetText(std::string(textColour) + proStrBud);
            SetActive(rowUi.gameObj, true);
            ++i;
        }
        for (size_t j = bonuses->size(); j < SuitProDatas.size(); ++j) SetActive(SuitProDatas[j].gameObj, false);
    }
    if (ShowSuitProTab) ShowSuitProTab->Reposition();
}

void FuYinSuitList::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__UpdateRed_Void__Delegate", this);
    for (const auto& group : _ContainerToggles)
        if (group) group->UpdateRed();
}
