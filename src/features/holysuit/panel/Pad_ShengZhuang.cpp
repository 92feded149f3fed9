#include "features/holysuit/panel/Pad_ShengZhuang.h"

#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/signet/FuYinStrengthen.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using Ev = PadShengZhuangEvents;

CORV_TYPE(Pad_ShengZhuang, PadBase, Field("FuYinClass", &Pad_ShengZhuang::FuYinClass),
          Method("OnToggleChanged", &Pad_ShengZhuang::OnToggleChanged), Method("OnClose", &Pad_ShengZhuang::OnClose));

namespace {
constexpr const char* kTabNames[] = {"ShengZhuang", "FuYin"};

template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<T>*>(&msg);
    return m ? &m->Data() : nullptr;
}

void SetRed(const std::vector<engine::Ref<engine::GameObject>>& reds, size_t i, bool on) {
    if (i < reds.size() && reds[i]) reds[i]->SetActive(on);
}
}  // namespace

void Pad_ShengZhuang::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadShengZhuangEvents>();
}

void Pad_ShengZhuang::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (isShow) {
        ShowTab(CurrentToggleIndex);
        CheckThisRedPoint();
    } else if (FuYin* page = FuYinClass.get()) {
        page->DisableEffObj();
    }
}

void Pad_ShengZhuang::SetCurrentToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__SetCurrentToggle_Int32_Void__Delegate", this, index);
    if (index < 0 || index >= int(std::size(kTabNames))) {
        engine::LogErrorF("Pad_ShengZhuang: no tab {}, ignored", index);
        return;
    }
    PadBase::SetCurrentToggle(index);
    // Without its toggles the template still follows the asked page.
    if (CurrentToggleIndex != index) ShowTab(index);
}

void Pad_ShengZhuang::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnToggleChanged_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value()) return;
    const std::string& name = t->gameObject()->name();
    for (int32_t i = 0; i < int32_t(std::size(kTabNames)); ++i)
        if (name == kTabNames[i]) ShowTab(i);
}

void Pad_ShengZhuang::ShowTab(int32_t index) {
    CurrentToggleIndex = index;
    SetChildPanel(index);
    FuYin* page = FuYinClass.get();
    if (!page) return;
    if (index != int32_t(ForgeEnum::FuYin)) {
        page->ShowPad(false);
        return;
    }
    // The page builds itself on its first show (the sub-page framework's load), then shows.
    engine::Ref<FuYin> ref = FuYinClass;
    page->LoadResource([ref] {
        if (ref) ref->ShowPad(true);
    });
}

void Pad_ShengZhuang::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__OnClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_ShengZhuang::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__CheckThisRedPoint_Void__Delegate", this);
    const auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    const bool signet = data && (data->checkSignetEqpStrengthen || data->checkShengHun || data->checkSignetBagOut);
    SetRed(LeftReds, size_t(ForgeEnum::FuYin), signet);
    if (FuYin* page = FuYinClass.get()) page->CheckThisRedPoint();
}

void Pad_ShengZhuang::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuang__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    const auto id = static_cast<Ev>(msg.msgId);
    if (id == Ev::SetCurrentToggle) {
        if (const int32_t* page = Payload<int32_t>(msg))
            SetCurrentToggle(*page);
        else
            engine::LogError("Pad_ShengZhuang: SetCurrentToggle without its page, ignored");
        return;
    }
    FuYin* page = FuYinClass.get();
    switch (id) {
        case Ev::OnPutOnSignetEquipment: case Ev::UpdateFenJieBagData: case Ev::UpdateShengHunData:
        case Ev::UpdateItemNum: case Ev::UpdateStrongSignetEquip: case Ev::UpdateSignetBagItems:
            CheckThisRedPoint();
            break;
        default: break;
    }
    if (!page) return;
    switch (id) {
        case Ev::OnPutOnSignetEquipment:
            if (auto* two = dynamic_cast<MsgTwoParam<BagItemPtr, int32_t>*>(&msg)) {
                page->OnPutOnEquipment(two->Data(), two->DataTwo());
                page->UpdateCurnSuitData();
            } else {
                engine::LogError("Pad_ShengZhuang: OnPutOnSignetEquipment without its item and slot, ignored");
            }
            break;
        case Ev::UpdateFenJieBagData: page->UpdateFenJieBagData(); page->SetShenYuanNum(); break;
        case Ev::UpdateShengHunData: page->UpdateShengHunData(); page->SetComptData(); break;
        case Ev::UpdateItemNum: page->UpdateItemNum(); break;
        case Ev::UpdateStrongSignetEquip:
            if (page->Strengthen) page->Strengthen->SetCurrnItemPosData();
            page->PlayStrengthenSuccEff();
            break;
        case Ev::OpenFuYinStrengthen:
            if (const int32_t* pos = Payload<int32_t>(msg))
                page->OpenStrengthen(*pos);
            else
                engine::LogError("Pad_ShengZhuang: OpenFuYinStrengthen without its slot, ignored");
            break;
        case Ev::OpenFenJie: page->OnClickOpenFenJie(); break;
        case Ev::OpenShengHun: page->OpenShengHun(); break;
        case Ev::UpdateSignetBagItems: page->UpdateBagItems(); break;
        default: break;
    }
}
