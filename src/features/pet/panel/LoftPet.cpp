/*
 * Shows one portrait and passes a click on it to the home page. The page behind Loft does the real
 * work at both ends: it loads the texture and handles the selection. The slot keeps no index of
 * its own; its position is the name of its game object, which has to be set before a click can
 * work.
 */
#include "features/pet/panel/LoftPet.h"

#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/panel/PetLoft.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

CORV_TYPE(LoftPet, engine::Behaviour, engine::Field("PetTexture", &LoftPet::PetTexture),
          engine::Field("PetName", &LoftPet::PetName), engine::Field("Loft", &LoftPet::Loft),
          engine::Field("ClickBtn", &LoftPet::ClickBtn),
          engine::Method("OnClickShowCenter", &LoftPet::OnClickShowCenter),
          engine::Method("OnClickLofePet", &LoftPet::OnClickLofePet),
          engine::Method("OnClickCenter", &LoftPet::OnClickCenter));

void LoftPet::SetTexture(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__LoftPet__SetTexture_String_Void__Delegate", this, name);
    // The button is wired on the first call only. Add puts a handler next to those already there,
    // so wiring on each new portrait would select the pet several times per click.
    if (_first) {
        _first = false;
        if (ClickBtn) {
            engine::Ref<LoftPet> self(this);
            EventDelegate::Add(ClickBtn->onClick, EventDelegate(
                                                      [self] {
                                                          if (self) self->OnClickShowCenter();
                                                      },
                                                      this, "center"));
        }
    }
    // Loading goes through the page, so a slot without Loft keeps its old portrait and logs an
    // error.
    if (Loft) Loft->LoadTextureUi(PetTexture, name, false, nullptr);
    else engine::LogError("loft portrait: no home page to load the portrait through");
}

void LoftPet::SetPetName(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__LoftPet__SetPetName_String_Void__Delegate", this, text);
    if (PetName) PetName->SetText(text);
}

// Sets the position absolutely, so repeated calls do not add up: an even slot sits at y 0, an odd
// one at y -100.
void LoftPet::SetTexturePos(bool isEven) {
    CORV_HOTFIX_HOOK(void, "__LoftPet__SetTexturePos_Boolean_Void__Delegate", this, isEven);
    if (PetTexture) PetTexture->transform()->SetLocalPosition(engine::Vector3(0, isEven ? 0.0f : kOddDrop, 0));
}

void LoftPet::OnClickShowCenter() {
    CORV_HOTFIX_HOOK(void, "__LoftPet__OnClickShowCenter_Void__Delegate", this);
    // A slot named "3" selects position 3. A name that does not parse is logged and ignored rather
    // than taken as 0, which would select the wrong pet.
    const std::optional<int32_t> index = common::NumberFormat::ParseInt32(gameObject()->name());
    if (!index) {
        engine::LogErrorF("loft portrait: slot name {} is no position", gameObject()->name());
        return;
    }
    if (Loft) Loft->OnClickSelectPetTexture(*index);
}

// Both empty handlers are registered by name in the type above, so templates can refer to them.
void LoftPet::OnClickLofePet() { CORV_HOTFIX_HOOK(void, "__LoftPet__OnClickLofePet_Void__Delegate", this); }

void LoftPet::OnClickCenter() { CORV_HOTFIX_HOOK(void, "__LoftPet__OnClickCenter_Void__Delegate", this); }
