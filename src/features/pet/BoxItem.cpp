/*
 * Dresses one slot widget and routes its clicks. Init wipes the sprites, captions, pet and
 * callback, puts on the frame of the requested shape and hooks the click of the box's own game
 * object; owners then fill the box through the setters, so Init must run before them. The frame,
 * mask and icon setters all end in SetSprite, which picks the atlas by name. A click on the box
 * goes to the owner's callback, while the drop-down button sends a request built from
 * PetSkillInfo.
 */
#include "features/pet/BoxItem.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

// The strings are the registered names of these members, so a renamed member must keep its string
// in step with whatever refers to it. OnClickDropDownBtn is registered as a method, since
// InitListener hooks up just the click of the box itself.
CORV_TYPE(BoxItem, engine::Behaviour, engine::Field("Bg", &BoxItem::Bg), engine::Field("Icon", &BoxItem::Icon),
          engine::Field("SelectSp", &BoxItem::SelectSp), engine::Field("CirBg", &BoxItem::CirBg),
          engine::Field("MiddleLab", &BoxItem::MiddleLab), engine::Field("BottomLab", &BoxItem::BottomLab),
          engine::Field("StarList", &BoxItem::StarList), engine::Field("StarSprites", &BoxItem::StarSprites),
          engine::Field("DefaultAtlas", &BoxItem::DefaultAtlas), engine::Field("Red", &BoxItem::Red),
          engine::Field("SelectPos", &BoxItem::SelectPos), engine::Field("DropDownBtn", &BoxItem::DropDownBtn),
          engine::Method("OnClickDropDownBtn", &BoxItem::OnClickDropDownBtn));

namespace {
constexpr const char* kNoSprite = "-9999999";
constexpr const char* kMask = "蒙版";
constexpr const char* kRedDot = "提示红点";
constexpr int kRedDepth = 15;
constexpr int kTakeOffSkill = 2;

// The frame and selection sprites of a shape.
struct ShapeLook {
    BoxItem::ShapeEnum shape;
    const char* frame;
    const char* select;
    // The round mask's sprite; null leaves the mask's sprite as it is.
    const char* mask;
    // Read only when mask is set, so the value in the SQUARE row has no effect.
    bool maskPixelPerfect;
};
// InitBg searches by the shape field, so the rows may stand in any order. A new ShapeEnum value
// needs a row here, or Init leaves the box with the blank sprites of Clear.
constexpr ShapeLook kShapes[] = {
    {BoxItem::ShapeEnum::CIRCLE, "技能框（未开启）", "技能选中", kMask, false},
    {BoxItem::ShapeEnum::SQUARE, "特殊物品框", "选中", nullptr, true},
    {BoxItem::ShapeEnum::OTHER, "头像框", "选中", kMask, true},
};

// Tests the reference first, so a template may leave out parts it does not use. It switches the
// widget's whole game object.
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
}  // namespace

// Clear must come first, because it blanks the very sprite names that InitBg sets. The listener
// reads OnClickAciton at click time, so the owner can assign the callback after Init.
void BoxItem::Init(ShapeEnum shape) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__Init_ShapeEnum_Void__Delegate", this, shape);
    Clear();
    InitBg(shape);
    InitListener();
}

// Writes empty names straight to the sprites instead of going through SetSprite, so their atlases
// stay as they were.
void BoxItem::Clear() {
    CORV_HOTFIX_HOOK(void, "__BoxItem__Clear_Void__Delegate", this);
    for (const engine::Ref<UILabel>& lab : {MiddleLab, BottomLab}) {
        if (!lab) continue;
        lab->gameObject()->SetActive(true);
        lab->SetText(std::string());
    }
    for (const engine::Ref<UISprite>& sp : {Bg, Icon, SelectSp, CirBg})
        if (sp) sp->SetSpriteName(std::string());
    // Also frees whatever the former owner's callback had captured, and a reused box can no longer
    // call it.
    OnClickAciton = nullptr;
    Show(StarList, false);
    Show(DropDownBtn, false);
    PlayerPet = nullptr;
}

void BoxItem::InitBg(ShapeEnum shape) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__InitBg_ShapeEnum_Void__Delegate", this, shape);
    for (const ShapeLook& look : kShapes) {
        if (look.shape != shape) continue;
        SetSprite(Bg, look.frame, std::string(), true, 0);
        if (SelectSp) {
            SetSprite(SelectSp, look.select, std::string(), true, 0);
            Show(SelectSp, false);
        }
        // With a null mask CirBg keeps the name it had, which is empty after Clear. The mask
        // starts hidden for each shape in the table.
        if (look.mask) SetSprite(CirBg, look.mask, std::string(), look.maskPixelPerfect, 0);
        Show(CirBg, false);
        return;
    }
}

void BoxItem::InitListener() {
    CORV_HOTFIX_HOOK(void, "__BoxItem__InitListener_Void__Delegate", this);
    // The handler holds an engine reference and tests it at click time, so it does not rely on a
    // bare this pointer. Assigning onClick replaces the former handler, so a second Init does not
    // make one click count twice.
    engine::Ref<BoxItem> self(this);
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickItem(go);
    };
}

void BoxItem::SetSprite(engine::Ref<UISprite> sprite, const std::string& name, const std::string& atlas,
                        bool pixelPerfect, int32_t side) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetSprite_UISprite_String_String_Boolean_Int32_Void__Delegate", this, sprite,
                     name, atlas, pixelPerfect, side);
    if (!sprite) return;
    // Atlas and name must be set before the size, since the native size comes from the sprite they
    // select. The side is applied last and wins: pixelPerfect with a side of 64 ends as 64 by 64,
    // and a side of 0 keeps the size from the step before.
    sprite->SetAtlas(GetAtlasByName(atlas));
    sprite->SetSpriteName(name.empty() ? std::string(kNoSprite) : name);
    if (pixelPerfect) sprite->MakePixelPerfect();
    if (side > 0) sprite->SetDimensions(side, side);
}

std::shared_ptr<UIAtlas> BoxItem::GetAtlasByName(const std::string& atlas) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__BoxItem__GetAtlasByName_String_UIAtlas__Delegate", this, atlas);
    // Just these two names go to the preloaded atlases. Other names get DefaultAtlas, and so do
    // these two while there is no GUIManager.
    if (atlas == "AllIcon_Atlas" || atlas == "AllIcon_Atlas2")
        if (GUIManager* gui = GUIManager::Instance()) return gui->GetPreloadedAtlas(atlas);
    return DefaultAtlas;
}

void BoxItem::SetIcon(const std::string& name, const std::string& atlas, bool pixelPerfect, int32_t side) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetIcon_String_String_Boolean_Int32_Void__Delegate", this, name, atlas,
                     pixelPerfect, side);
    SetSprite(Icon, name, atlas, pixelPerfect, side);
}

void BoxItem::SetValue(std::shared_ptr<PlayerPetInfo> pet) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetValue_PlayerPetInfo_Void__Delegate", this, pet);
    PlayerPet = pet;
    if (pet) SetIcon(pet->GetPetIcon(), "AllIcon_Atlas", true, 0);
}

void BoxItem::SetPetSkill(std::shared_ptr<::PetSkillBox> skill) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetPetSkill_PetSkillBox_Void__Delegate", this, skill);
    if (!skill) {
        Show(DropDownBtn, false);
        return;
    }
    PetSkillInfo = skill;
    SetIcon(skill->PetSkillIcon, "AllIcon_Atlas2", true, 0);
    // The button shows for an id other than 0, but OnClickDropDownBtn still refuses locked skills
    // and ids below 0.
    Show(DropDownBtn, skill->SkillId != 0);
}

void BoxItem::SetMiddleLab(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetMiddleLab_String_Void__Delegate", this, text);
    if (MiddleLab) MiddleLab->SetText(text);
}

void BoxItem::SetBottomLab(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetBottomLab_String_Void__Delegate", this, text);
    if (BottomLab) BottomLab->SetText(text);
}

void BoxItem::SetSelect(bool on) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetSelect_Boolean_Void__Delegate", this, on);
    Show(SelectSp, on);
}

void BoxItem::SetSelectPos(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetSelectPos_GameObject_Void__Delegate", this, obj);
    if (!SelectPos || !obj) return;
    // The parent goes first, because the local position is relative to it; zero then puts the
    // object on the origin of SelectPos.
    obj->transform()->SetParent(SelectPos, true);
    obj->transform()->SetLocalPosition(engine::Vector3::zero());
}

void BoxItem::SetStar(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetStar_Int32_Void__Delegate", this, n);
    if (n > 0 && StarList && !StarList->gameObject()->activeSelf()) StarList->gameObject()->SetActive(true);
    // With n = 3 and five sprites, indices 0 to 2 show and 3 and 4 hide. An n above the number of
    // sprites shows them all, and 0 or less hides them all. Reposition runs afterwards, so the
    // grid lays out the stars in their new state.
    for (size_t i = 0; i < StarSprites.size(); ++i) Show(StarSprites[i], int32_t(i) < n);
    if (StarList) StarList->Reposition();
}

void BoxItem::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetRed_Boolean_Void__Delegate", this, show);
    // The dot is built even when show is false, and is then hidden at the end. Later calls find
    // Red set and just switch it.
    if (!Red) {
        engine::Ref<engine::GameObject> dot = engine::GameObject::Create("Red");
        dot->SetLayer(gameObject()->layer());
        // Scale and position are local values, so they are set after the dot has its parent.
        dot->transform()->SetParent(transform(), false);
        dot->transform()->SetLocalScale(engine::Vector3::one());
        dot->transform()->SetLocalPosition(engine::Vector3(31.9f, 33.2f, 0));
        Red = dot->AddComponent<UISprite>();
        Red->SetAtlas(DefaultAtlas);
        Red->SetSpriteName(kRedDot);
        Red->MakePixelPerfect();
        Red->SetDepth(kRedDepth);
    }
    Show(Red, show);
}

void BoxItem::SetActive(bool on) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__SetActive_Boolean_Void__Delegate", this, on);
    gameObject()->SetActive(on);
}

void BoxItem::OnClickItem(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__BoxItem__OnClickItem_GameObject_Void__Delegate", this, obj);
    // The callback gets the box and not the clicked object, so one handler can serve many boxes
    // and tell them apart.
    if (OnClickAciton) OnClickAciton(engine::Ref<BoxItem>(this));
}

void BoxItem::OnClickDropDownBtn() {
    CORV_HOTFIX_HOOK(void, "__BoxItem__OnClickDropDownBtn_Void__Delegate", this);
    // The local copy keeps this skill alive and unchanged to the end of the method, even if a call
    // below leads to a new PetSkillInfo.
    const std::shared_ptr<::PetSkillBox> skill = PetSkillInfo;
    if (!skill || skill->Islock || skill->SkillId <= 0) return;
    if (skill->Index == 1) {
        // The first slot's skill stays on the mount.
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("MountPanel", "CannotPutOffSkill"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    // Calling an empty std::function throws, so an unset request is logged and dropped.
    if (!SendPutMountSkillMsg) {
        engine::LogError("slot box: no mount skill request to take the skill off");
        return;
    }
    // Without a role the request still goes out, with mount id 0. A skill with BaseSkillId 120 at
    // Index 3 on mount 7 is sent as (2, 120, 3, 7).
    const RoleInfo* role = PlayerManager::characterInfo;
    SendPutMountSkillMsg(kTakeOffSkill, skill->BaseSkillId, skill->Index, role ? role->UseMountId : 0);
}
