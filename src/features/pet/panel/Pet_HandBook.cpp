/*
 * Draws one link between two pets as seen from the pet currently selected in the parent list, and
 * sends the requests to activate or upgrade it. SetInfo does the drawing: it stores the link,
 * finds the partner of the selected pet, shows that partner as owned or not, and picks the button
 * from GetState. The click handlers work from the stored link, so they do nothing useful until
 * SetInfo has run. Because the partner depends on the selection, SetInfo has to run again when
 * another pet is selected.
 */
#include "features/pet/panel/Pet_HandBook.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/MountConst.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

CORV_TYPE(Pet_HandBook, engine::Behaviour, engine::Field("FatherPad", &Pet_HandBook::FatherPad),
          engine::Field("Bg", &Pet_HandBook::Bg), engine::Field("Icon", &Pet_HandBook::Icon),
          engine::Field("ClickFunBtn", &Pet_HandBook::ClickFunBtn),
          engine::Field("LockTexture", &Pet_HandBook::LockTexture),
          engine::Field("SelectPos", &Pet_HandBook::SelectPos), engine::Field("PetName", &Pet_HandBook::PetName),
          engine::Field("LinkBtn", &Pet_HandBook::LinkBtn), engine::Field("LinkLab", &Pet_HandBook::LinkLab),
          engine::Field("GreenBtn", &Pet_HandBook::GreenBtn), engine::Field("GreenLab", &Pet_HandBook::GreenLab),
          engine::Field("StarLevel", &Pet_HandBook::StarLevel),
          engine::Method("OnClickSelf", &Pet_HandBook::OnClickSelf),
          engine::Method("OnClickAcitveBook", &Pet_HandBook::OnClickAcitveBook),
          engine::Method("OnClickUpBookLevel", &Pet_HandBook::OnClickUpBookLevel),
          engine::Method("OnClickGreen", &Pet_HandBook::OnClickGreen));

namespace {

constexpr const char* kLockTexture = "yiliansuo";
constexpr const char* kNameColour = "[2E5B90]";

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

// Without a tooltip manager the message is dropped silently.
void Pop(std::string_view key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text(key), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// The click of a button replaced by one bound operation of the entry.
void BindClick(const engine::Ref<UIButton>& btn, Pet_HandBook* entry, void (Pet_HandBook::*op)(), const char* key) {
    if (!btn) return;
    engine::Ref<Pet_HandBook> self(entry);
    // Set replaces the earlier click instead of adding to it, so SetInfo can bind again on every
    // refresh without one press firing twice. The callback checks its reference to the entry
    // before calling the operation.
    EventDelegate::Set(btn->onClick, EventDelegate(
                                         [self, op] {
                                             if (self) (self.get()->*op)();
                                         },
                                         entry, key));
}

}  // namespace

// The order of the tests is the priority when several flags are set: a link that can be activated
// gives 1 even if it could also be upgraded. SetInfo turns 1 and 2 into the link button, 3 into
// the lock picture and 0 into the green button.
int32_t Pet_HandBook::GetState(const PetHandBookInfo& link) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_HandBook__GetState_PetHandBookInfo_Int32__Delegate", nullptr, link);
    if (link.CanActive) return 1;
    if (link.CanUp) return 2;
    if (link.IsMax) return 3;
    return 0;
}

void Pet_HandBook::SetInfo(const PetHandBookInfo& link) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBook__SetInfo_PetHandBookInfo_Void__Delegate", this, link);
    // Holds only what stays the same for the entry's lifetime. The link button is left out because
    // its text and click depend on the state and are set further down.
    if (_first) {
        _first = false;
        if (FatherPad) FatherPad->LoadTextureUi(LockTexture, kLockTexture, true, nullptr);
        BindClick(GreenBtn, this, &Pet_HandBook::OnClickGreen, "green");
        BindClick(ClickFunBtn, this, &Pet_HandBook::OnClickSelf, "self");
        if (GreenLab) GreenLab->SetText(Text("PetLinkGet"));
    }
    // Kept for the click handlers, which run long after this call and test the flags as they were
    // at the last refresh.
    _info.emplace(link);
    // With no parent or no selected pet, the partner lookup runs with base id 0.
    const PlayerPetPtr selected = FatherPad ? FatherPad->CurPet() : nullptr;
    const int32_t selectedBase = selected ? selected->PetBaseId : 0;
    const int32_t partner = link.GetOthertId(selectedBase);
    const PetData* data = PetData::Get();
    // Null both when the pet data is not there and when the player lacks the partner; either way
    // the entry gets the grey look, and name and icon come from PetInfo by id.
    const PlayerPetPtr owned = data ? data->GetOwnPetInfo(partner) : nullptr;
    std::shared_ptr<UIAtlas> icons;
    if (GUIManager* gui = GUIManager::Instance()) icons = gui->GetPreloadedAtlas("AllIcon_Atlas");
    std::string name, icon, star;
    if (owned) {
        name = owned->GetPetName();
        icon = owned->GetPetIcon();
        star = std::to_string(selectedBase == link.BookAId ? link.BookANeedStarLevel : link.BookBNeedStarLevel);
    } else {
        name = PetInfo::GetPetName(partner);
        icon = PetInfo::GetPetIcon(partner);
        star = "0";
    }
    // Only an owned partner gets the colour code in front of its name; otherwise the label's own
    // colour applies.
    if (PetName) PetName->SetText(owned ? kNameColour + name : name);
    if (Icon) {
        Icon->SetAtlas(icons);
        Icon->SetSpriteName(icon);
        Icon->MakePixelPerfect();
    }
    if (StarLevel) StarLevel->SetText(star);
    if (Bg) Bg->SetSpriteName(owned ? MountConst::LIGHT_BG_NAME : MountConst::GREY_BG_NAME);
    const int32_t state = GetState(link);
    // States 0 and 3 leave the link button's old text and click in place, which does no harm
    // because the button is hidden for them below.
    if (state == 2) {
        if (LinkLab) LinkLab->SetText(Text("HandBookUpGrade"));
        BindClick(LinkBtn, this, &Pet_HandBook::OnClickUpBookLevel, "link");
    } else if (state == 1) {
        if (LinkLab) LinkLab->SetText(Text("HandBookActive"));
        BindClick(LinkBtn, this, &Pet_HandBook::OnClickAcitveBook, "link");
    }
    Show(GreenBtn, state == 0);
    Show(LinkBtn, state == 1 || state == 2);
    Show(LockTexture, state == 3);
}

// There is one frame for the whole list, so moving it under this entry also takes it away from the
// one chosen before.
void Pet_HandBook::SelectBook(engine::Ref<engine::GameObject> frame) {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBook__SelectBook_GameObject_Void__Delegate", this, frame);
    if (!frame || !SelectPos) return;
    frame->transform()->SetParent(SelectPos, true);
    // Has to come after the change of parent: the position is relative to the parent, and zero
    // puts the frame exactly on this entry's anchor.
    frame->transform()->SetLocalPosition(engine::Vector3::zero());
    // The template keeps the frame hidden until a link is chosen.
    frame->SetActive(true);
}

// Moves the frame first, then reports the choice to the list. The list receives a pointer into
// this entry's stored link, or null before SetInfo has run, so the pointer lasts no longer than
// that stored value.
void Pet_HandBook::OnClickSelf() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBook__OnClickSelf_Void__Delegate", this);
    if (!FatherPad) return;
    SelectBook(FatherPad->SelectBg);
    FatherPad->SelectPet(_info ? &*_info : nullptr);
}

// Sends operation 1 for this link, where the upgrade below sends 2. The flag is tested again here,
// and a hint replaces the request when it is not set.
void Pet_HandBook::OnClickAcitveBook() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBook__OnClickAcitveBook_Void__Delegate", this);
    if (!_info) return;
    if (_info->CanActive) CServicesPet::SendHandBookMsg(1, _info->BookId);
    else Pop("CanNotActive");
}

void Pet_HandBook::OnClickUpBookLevel() {
    CORV_HOTFIX_HOOK(void, "__Pet_HandBook__OnClickUpBookLevel_Void__Delegate", this);
    if (!_info) return;
    // The button appears on CanUp alone, so a press can arrive while CanUpLevel is still false. In
    // that case the player sees the hint and nothing is sent.
    if (_info->CanUp && _info->CanUpLevel) CServicesPet::SendHandBookMsg(2, _info->BookId);
    else Pop("CanNotUp");
}

void Pet_HandBook::OnClickGreen() { CORV_HOTFIX_HOOK(void, "__Pet_HandBook__OnClickGreen_Void__Delegate", this); }
