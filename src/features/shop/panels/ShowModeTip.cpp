#include "features/shop/panels/ShowModeTip.h"

#include <optional>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_shop.h"
#include "engine/Clock.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/Pad_ShoppingMall.h"
#include "features/shop/panels/ShopItem.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/ModelEquipInfo.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(ShowModeTip, engine::Behaviour, Field("mode", &ShowModeTip::mode), Field("icon", &ShowModeTip::icon),
          Field("TitleName", &ShowModeTip::TitleName), Field("ButtonName", &ShowModeTip::ButtonName),
          Field("ShopItem", &ShowModeTip::ShopItem), Field("CloseBg", &ShowModeTip::CloseBg),
          Field("OpenTime", &ShowModeTip::OpenTime), Field("Mask", &ShowModeTip::Mask));

namespace {

int32_t Now() { return TimerManager::Main().GetServerSeconds(); }

// The part at index of text cut at sep, absent when there is none.
std::optional<std::string> PartAt(const std::string& text, const char* sep, int32_t index) {
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(text, sep);
    if (index < 0 || size_t(index) >= parts.size()) return std::nullopt;
    return parts[size_t(index)];
}

}  // namespace

void ShowModeTip::Start() {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__Start_Void__Delegate", this);
    SetText(TitleName, Text("shop", "showmode"));
    SetText(ButtonName, Text("shop", "BuyBtnLab"));
    SetText(OpenTime, Text("common", "clickclose"));
    if (mode)
        UIEventListener::Get(mode->gameObject())->onDrag = [this](Ref<engine::GameObject> go, engine::Vector2 d) {
            OnDragObject(go, d);
        };
    if (CloseBg) UIEventListener::Get(CloseBg)->onClick = [this](Ref<engine::GameObject> go) { Close(go); };
    if (Mask)
        UIEventListener::Get(Mask)->onClick = [this](Ref<engine::GameObject>) {
            _endTime = Now();
            Hide();
            isCounting = false;
        };
}

void ShowModeTip::Hide() {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__Hide_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void ShowModeTip::Close(Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__Close_Object_Void__Delegate", this, arg0);
    Hide();
}

void ShowModeTip::OnDragObject(Ref<engine::GameObject> arg0, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__OnDragObject_GameObject_Vector2_Void__Delegate", this, arg0, delta);
    if (!_dragRotate && mode && mode->transform()->childCount() > 0) {
        Ref<engine::GameObject> model = mode->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetOrAddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

void ShowModeTip::ShowPad(bool isShow, ::ShopItem* shopItem, Pad_ShoppingMall* parent) {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__ShowPad_Boolean_ShopItem_Pad_ShoppingMall_Void__Delegate", this, isShow,
                     shopItem, parent);
    if (!isShow) {
        isCounting = false;
        _endTime = 0;
        return Hide();
    }
    _parent = parent;
    if (!shopItem || !shopItem->Config || shopItem->Config->STYLE <= 0) return;
    const T_base_shop& row = *shopItem->Config;
    gameObject()->SetActive(true);
    isCounting = true;
    _endTime = Now() + kOpenSeconds;
    if (row.STYLE == 1 || row.STYLE == 3) SetMode(row.SHOW_ID, row.STYLE);
    else if (row.STYLE == 2) SetIcon(row.SHOW_ID);
    const int tab = parent ? parent->CurrentToggleIndex : 0;
    if (ShopItem) ShopItem->SetInfo(row, tab == 1 || tab == 2);
}

void ShowModeTip::Update() {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__Update_Void__Delegate", this);
    if (!isCounting) return;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - cacheTime < 1.0f) return;
    cacheTime = now;
    if (Now() < _endTime) return;
    Hide();
    isCounting = false;
}

void ShowModeTip::SetIcon(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__SetIcon_String_Void__Delegate", this, name);
    SetShown(mode, false);
    SetShown(icon, true);
    if (icon) icon->SetSpriteName(name);
}

void ShowModeTip::SetMode(const std::string& showid, int type) {
    CORV_HOTFIX_HOOK(void, "__ShowModeTip__SetMode_String_Int32_Void__Delegate", this, showid, type);
    SetShown(icon, false);
    SetShown(mode, true);
    _dragRotate = Ref<UIDragRotation>();
    if (!mode) return;
    if (type == 1) {
        const auto* table = LoadConfigManager::ModelShowContainer;
        const T_base_modelshow* show = table ? table->dic.Get(ExtensionMethods::ToInt(showid)) : nullptr;
        if (!show) return;
        mode->SpawnNuiModel(mode->transform(), show->ID, float(show->UISCALE), float(show->BOSS_ROT), nullptr, 0,
                            float(show->BOSS_HEIGHT), [](int, Ref<engine::GameObject> go, const std::string&) {
                                Ref<engine::Animator> anim = go ? go->GetComponent<engine::Animator>() : Ref<engine::Animator>();
                                if (!anim) return;
                                anim->SetInteger(AnimatorDefines::ParamHash_Action, 10000);
                                static const char kResetKey = 0;
                                TimerManager::Main().doOnce(100, common::Action(anim.get(), &kResetKey, [anim] {
                                                                if (anim) anim->SetInteger(AnimatorDefines::ParamHash_Action, -1);
                                                            }));
                            });
        return;
    }
    const RoleInfo* role = Role();
    if (!role) return;
    const std::optional<std::string> career = PartAt(showid, ";", role->CAREER);
    const std::optional<std::string> fashionId = career ? PartAt(*career, ",", int32_t(role->sex)) : std::nullopt;
    if (!fashionId) return;
    const auto* fashions = LoadConfigManager::FashionContainer;
    const T_base_fashion* fashion = fashions ? fashions->dict.Get(ExtensionMethods::ToInt(*fashionId)) : nullptr;
    if (!fashion || fashion->FASHION_SHOW != 0) return;
    const auto& look = TipServices::Get().mainPlayerLook;
    std::optional<ModelEquipInfo> info = look ? look() : std::nullopt;
    if (!info) return;
    if (fashion->TYPE == 1) info->LeftWeaponStyle = fashion->STYLE;
    else if (fashion->TYPE == 2) info->ClothStyle = fashion->STYLE;
    else if (fashion->TYPE == 3) info->ToufaStyle = fashion->STYLE;
    mode->SpawnGuiCharModel(*info, 300, nullptr, 0, 0);
}
