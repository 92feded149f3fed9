/*
 * Fills one row of the loft's left list with a placed pet and the share of its attributes the home
 * passes on, and turns the row's two buttons into a page selection or a take-off request. SetInfo
 * is the entry point: it runs the one-time set-up, keeps the record, then derives the attribute
 * rows and the power from one map. The click handlers work from that kept record, so a row without
 * one selects no id and sends nothing. Father must be set before the first SetInfo, because set-up
 * loads the texture through it.
 */
#include "features/pet/panel/Pet_Loft_Control.h"

#include <string>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/panel/Pet_Loft.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(Pet_Loft_Control, engine::Behaviour, engine::Field("Father", &Pet_Loft_Control::Father),
          engine::Field("PetIcon", &Pet_Loft_Control::PetIcon),
          engine::Field("PetNameLab", &Pet_Loft_Control::PetNameLab),
          engine::Field("CombtTexture", &Pet_Loft_Control::CombtTexture),
          engine::Field("CombtLab", &Pet_Loft_Control::CombtLab),
          engine::Field("AttIcons", &Pet_Loft_Control::AttIcons), engine::Field("Attlab", &Pet_Loft_Control::Attlab),
          engine::Field("SelectBtn", &Pet_Loft_Control::SelectBtn), engine::Field("FunBtn", &Pet_Loft_Control::FunBtn),
          engine::Field("FunBtnLab", &Pet_Loft_Control::FunBtnLab),
          engine::Field("SelectPos", &Pet_Loft_Control::SelectPos),
          engine::Field("ScrollView", &Pet_Loft_Control::ScrollView),
          engine::Method("OnClickSelect", &Pet_Loft_Control::OnClickSelect),
          engine::Method("OnClickPickoff", &Pet_Loft_Control::OnClickPickoff));

namespace {

constexpr const char* kCombptTexture = "combpt";

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// The callback captures a Ref instead of the raw pointer and tests it at click time, so op runs
// only while the Ref still resolves to the entry. A button the template leaves out is skipped.
void Bind(const engine::Ref<UIButton>& btn, Pet_Loft_Control* entry, void (Pet_Loft_Control::*op)(), const char* key) {
    if (!btn) return;
    engine::Ref<Pet_Loft_Control> self(entry);
    EventDelegate::Set(btn->onClick, EventDelegate(
                                         [self, op] {
                                             if (self) (self.get()->*op)();
                                         },
                                         entry, key));
}

}  // namespace

void Pet_Loft_Control::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__Init_Void__Delegate", this);
    // SetInfo calls this on every fill, so the flag keeps the texture load and the button binding
    // to the first one. A load skipped for want of Father is not tried again.
    if (!_first) return;
    _first = false;
    if (Father) Father->LoadTextureUi(CombtTexture, kCombptTexture, false, nullptr);
    Bind(FunBtn, this, &Pet_Loft_Control::OnClickPickoff, "pickoff");
    Bind(SelectBtn, this, &Pet_Loft_Control::OnClickSelect, "select");
    if (FunBtnLab) FunBtnLab->SetText(common::GameTexts::Language("Pet", "PutOff"));
}

void Pet_Loft_Control::SetInfo(const PlayerPetPtr& petInfo, int32_t permillage) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__SetInfo_PlayerPetInfo_Int32_Void__Delegate", this, petInfo, permillage);
    Init();
    // Stored before the null test, so a null pet drops the old record and the take-off button has
    // nothing to send. The icon and labels are left as they were.
    info = petInfo;
    if (!petInfo) return;
    SetIcon(petInfo);
    if (PetNameLab) PetNameLab->SetText(std::string(UIConst::Font_C3) + petInfo->GetPetName());
    // The permillage is applied once, here. The rows and the power are both computed from this
    // map, so they describe the same share.
    const pet::AttMap att = petInfo->GetPetAtt(permillage);
    SetAtt(&att, AttIcons, Attlab);
    _combpt = UIUtility::GetCpmbpt(&att);
    if (CombtLab) CombtLab->SetText(std::string(UIConst::Font_C8) + std::to_string(_combpt));
    if (ScrollView) ScrollView->ResetPosition();
}

void Pet_Loft_Control::SetIcon(const PlayerPetPtr& petInfo) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__SetIcon_PlayerPetInfo_Void__Delegate", this, petInfo);
    if (!PetIcon || !petInfo) return;
    if (GUIManager* gui = GUIManager::Instance()) PetIcon->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
    PetIcon->SetSpriteName(petInfo->GetPetIcon());
}

void Pet_Loft_Control::SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                              const std::vector<engine::Ref<UILabel>>& attLab) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__SetAtt_Dictionary_UISprite_arr__UILabel_arr__Void__Delegate", this,
                     att, attIcon, attLab);
    // A null map counts as empty: no row is filled and the last loop hides every icon.
    const size_t count = att ? att->Count() : 0;
    // With 5 attributes and 4 icons the fifth gets no row, yet it still counts in the power, which
    // SetInfo computes from the whole map.
    if (count > attIcon.size()) engine::LogWarningF("pet loft entry: {} attributes for {} rows", count, attIcon.size());
    size_t i = 0;
    if (att)
        for (const auto& [id, value] : *att) {
            if (i >= attIcon.size()) break;
            if (attIcon[i]) {
                // The row may have been hidden by an earlier fill with fewer attributes, so it is
                // switched on again.
                attIcon[i]->gameObject()->SetActive(true);
                attIcon[i]->SetSpriteName(UIUtility::GetAttIconName(id));
            }
            // Icons and labels are paired by index; the bound check allows a label list shorter
            // than the icon list.
            if (i < attLab.size() && attLab[i])
                attLab[i]->SetText(std::string(UIConst::Font_C2) + UIUtility::GetAttName(id) +
                                   common::NumberFormat::ToString(value));
            // Advances past a null icon as well, so attribute and row stay in step.
            ++i;
        }
    // Goes on from the first unused index: 3 attributes in 5 icons hide icons 3 and 4.
    for (; i < attIcon.size(); ++i)
        if (attIcon[i]) attIcon[i]->gameObject()->SetActive(false);
}

void Pet_Loft_Control::SetSelectPos(engine::Ref<engine::GameObject> pos) {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__SetSelectPos_GameObject_Void__Delegate", this, pos);
    if (!pos || !SelectPos) return;
    pos->SetActive(true);
    pos->transform()->SetParent(SelectPos, true);
    // Zeroed after the parent change, because the position is relative to the new parent; in the
    // other order the marker could sit off the row.
    pos->transform()->SetLocalPosition(engine::Vector3::zero());
}

void Pet_Loft_Control::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__OnClickSelect_Void__Delegate", this);
    if (!Father) return;
    // The page owns a single marker that moves from row to row. It moves even when the row has no
    // record; only the id report below needs one.
    SetSelectPos(Father->LeftSelectObj);
    ClickSound();
    if (info) Father->OnClickSelectLeftControl(info->Id);
}

void Pet_Loft_Control::OnClickPickoff() {
    CORV_HOTFIX_HOOK(void, "__Pet_Loft_Control__OnClickPickoff_Void__Delegate", this);
    const PetData* data = PetData::Get();
    // The request needs the pet id and backpack id of the bag item, so the item is looked up by
    // record id at click time. If data, record or item is missing, only the sound plays. Nothing
    // is removed from the list here.
    const BagItemPtr item = data && info ? data->GetHomePet(info->Id) : nullptr;
    if (item) CServicesPet::SendPutIntoHomeMsg(2, item->PetId, item->PlayerBackpackID);
    ClickSound();
}
