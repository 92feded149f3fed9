/*
 * Connects the partner tip's clicks and drags to its methods and does the work of hiding the tip,
 * hiding or filling the information panel and turning the model. Awake installs the listeners, and
 * each widget is tested first, so an unset field just leaves its action unbound. The drag
 * component is found on the first usable drag and kept in _dragRotate for later ones. The enable,
 * disable, open-panel and clear-skill methods hold only their hook.
 */
#include "features/partner/UIToolShowPartner.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
CORV_TYPE(UIToolShowPartner, engine::Behaviour, Field("Stars", &UIToolShowPartner::Stars),
          Field("ModelParent", &UIToolShowPartner::ModelParent), Field("PlayerName", &UIToolShowPartner::PlayerName),
          Field("PartnerName", &UIToolShowPartner::PartnerName), Field("TypeSprite", &UIToolShowPartner::TypeSprite),
          Field("TypeLabel", &UIToolShowPartner::TypeLabel), Field("FightNum", &UIToolShowPartner::FightNum),
          Field("Qual", &UIToolShowPartner::Qual), Field("ShowInfoPanel", &UIToolShowPartner::ShowInfoPanel),
          Field("ShowInfoPanelBg", &UIToolShowPartner::ShowInfoPanelBg),
          Field("ShowInfoName", &UIToolShowPartner::ShowInfoName),
          Field("ShowInfoDes", &UIToolShowPartner::ShowInfoDes), Field("Skills", &UIToolShowPartner::Skills),
          Field("Level", &UIToolShowPartner::Level), Field("ModelBg", &UIToolShowPartner::ModelBg),
          Field("QualificLevel", &UIToolShowPartner::QualificLevel), Field("CloseBtn", &UIToolShowPartner::CloseBtn));

void UIToolShowPartner::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__Awake_Void__Delegate", this);
    // The listeners outlive this call, so they capture this reference by value and test it before
    // calling back.
    engine::Ref<UIToolShowPartner> self(this);
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickCloseBtn();
        };
    if (ShowInfoPanelBg)
        UIEventListener::Get(ShowInfoPanelBg)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->CloseShowInfoPanel(go);
        };
    // ModelParent is a component, so the listener goes on its game object; the two click targets
    // above are game objects already.
    if (ModelParent)
        UIEventListener::Get(ModelParent->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go,
                                                                         engine::Vector2 d) {
            if (self) self->OnDragObject(go, d);
        };
}

void UIToolShowPartner::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__OnEnable_Void__Delegate", this);
}

void UIToolShowPartner::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__OnDisable_Void__Delegate", this);
}

void UIToolShowPartner::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__OnClickCloseBtn_Void__Delegate", this);
    // Only deactivates the object: texts, listeners and the kept drag component are still there
    // when it is activated again.
    gameObject()->SetActive(false);
}

void UIToolShowPartner::CloseShowInfoPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__CloseShowInfoPanel_GameObject_Void__Delegate", this, go);
    if (ShowInfoPanel) ShowInfoPanel->SetActive(false);
}

void UIToolShowPartner::OpenShowInfoPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__OpenShowInfoPanel_GameObject_Void__Delegate", this, go);
    (void)go;
}

void UIToolShowPartner::SetInfoPanel(const std::string& name, const std::string& des) {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__SetInfoPanel_String_String_Void__Delegate", this, name, des);
    // Writes the texts without activating the panel, so showing it is a separate step for the
    // caller.
    if (ShowInfoName) ShowInfoName->SetText(name);
    if (ShowInfoDes) ShowInfoDes->SetText(des);
}

void UIToolShowPartner::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    (void)go;
    // Without a model child the method returns with the field still empty, so the next drag tries
    // again. Child 0 is taken as the model.
    if (!_dragRotate) {
        if (!ModelParent || ModelParent->transform()->childCount() == 0) return;
        engine::Ref<engine::GameObject> first = ModelParent->transform()->GetChild(0)->gameObject();
        _dragRotate = first->GetComponent<UIDragRotation>();
        // Added only when the model brings no such component, so an existing one keeps its
        // settings.
        if (!_dragRotate) _dragRotate = first->AddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

void UIToolShowPartner::ClearSkillData() {
    CORV_HOTFIX_HOOK(void, "__UIToolShowPartner__ClearSkillData_Void__Delegate", this);
}
