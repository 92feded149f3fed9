/*
 * Shows one skill slot, with its lock, selection frame, corner sign, red dot and pulsing plus, and
 * passes taps on to callbacks the owner sets. SetSkillBox puts the box into a plain unlocked
 * state, so a lock, corner sign or selection has to be applied after it. A key string picks the
 * picture, and SetIconInfo sorts it into empty slot, combo or skill id. A tap runs the owner's
 * action and then DoSelectFin, which ends the current selection. SetSkillBox, SetKey, SetMinus and
 * the SetLock with a flag begin with FirstSet, so whichever comes first binds the buttons.
 */
#include "world/skills/ui/SkillBox.h"

#include <string_view>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/skills/SkillConst.h"
#include "world/skills/ui/SkillUiHelpers.h"

using engine::Field;

CORV_TYPE(SkillBox, engine::Behaviour, Field("IconBg", &SkillBox::IconBg), Field("IconSp", &SkillBox::IconSp),
          Field("LockBg", &SkillBox::LockBg), Field("SelectEffect", &SkillBox::SelectEffect),
          Field("AddSp", &SkillBox::AddSp), Field("OnClickBtn", &SkillBox::OnClickBtn), Field("AddBtn", &SkillBox::AddBtn),
          Field("CanEqp", &SkillBox::CanEqp), Field("Red", &SkillBox::Red), Field("PlusSp", &SkillBox::PlusSp),
          Field("PlusTween", &SkillBox::PlusTween), Field("NameLab", &SkillBox::NameLab),
          engine::Method("OnClickIcon", &SkillBox::OnClickIcon), engine::Method("OnClickAddfun", &SkillBox::OnClickAddfun));

namespace {

constexpr const char* kIconAtlas = "AllIcon_Atlas2";
constexpr const char* kCommonAtlas = "Common_Atlas";
constexpr int kPlusLayer = 23;

void SpriteOf(const engine::Ref<UISprite>& sprite, const std::string& atlas, const std::string& name, bool perfect) {
    if (!sprite) return;
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(name, sprite, perfect, atlas);
    else sprite->SetSpriteName(name);
}

void Size(const engine::Ref<UISprite>& sprite, std::array<int, 2> wh) {
    if (sprite) sprite->SetDimensions(wh[0], wh[1]);
}

}  // namespace

// The body runs once per box, guarded by firstSet_, so repeated setup calls do not bind the
// handlers again. It clears IsLocked and therefore has to run before a lock is set.
void SkillBox::FirstSet() {
    CORV_HOTFIX_HOOK(void, "__SkillBox__FirstSet_Void__Delegate", this);
    if (!firstSet_) return;
    firstSet_ = false;
    IsLocked = false;
    engine::Ref<engine::Behaviour> self(this);
    if (OnClickBtn) {
        // Handlers are bound by name, and the string has to match a method listed in CORV_TYPE
        // above; a rename must change both.
        EventDelegate::Add(OnClickBtn->onClick, EventDelegate(self, "OnClickIcon"));
        iconCollider_ = OnClickBtn->gameObject()->GetComponent<engine::BoxCollider>();
    }
    if (AddBtn) EventDelegate::Add(AddBtn->onClick, EventDelegate(self, "OnClickAddfun"));
}

// The red dot and the plus effect stay as they were. An empty baseId keeps the old key and icon,
// and an empty clickAct keeps the old action, which matters when a box is reused.
void SkillBox::SetSkillBox(SkillBoxSize size, const std::string& baseId, std::function<void()> clickAct) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSkillBox_SkillBoxSize_String_Action_Void__Delegate", this,
                     static_cast<int32_t>(size), baseId, &clickAct);
    FirstSet();
    SetSize(size);
    IsLocked = false;
    if (LockBg) LockBg->gameObject()->SetActive(false);
    if (SelectEffect) SelectEffect->gameObject()->SetActive(false);
    selecting = false;
    SetGrey(false);
    SetIconInfo(baseId);
    SetSp(AddSp, "");
    CloseClickBtn(false);
    if (clickAct) ClickAct = std::move(clickAct);
}

void SkillBox::SetSize(SkillBoxSize size) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSize_Object_Void__Delegate", this, size);
    std::array<int, 2> bg, icon;
    switch (size) {
        case SkillBoxSize::NORMAL: bg = NORMAL_SKILL_BG_SIZE, icon = NORMAL_SKILL_ICOM_SIZE; break;
        case SkillBoxSize::SMALL: bg = SMALL_SKILL_BG_SIZE, icon = SMALL_SKILL_ICOM_SIZE; break;
        case SkillBoxSize::XINFA: bg = SMALL_SKILL_BG_SIZE, icon = SMALL_SKILL_XINFA_ICOM_SIZE; break;
        default: return;
    }
    Size(IconBg, bg);
    Size(IconSp, icon);
    // The frame is 5 units larger than the background in both directions: 80 by 80 gets a frame of
    // 85 by 85.
    Size(SelectEffect, {bg[0] + 5, bg[1] + 5});
}

// The order of the tests matters: the empty-slot key is matched whole, the combo marker anywhere
// in the key, and what is left is read as a base skill id. BaseId changes in that last case alone.
// An empty key changes nothing.
void SkillBox::SetIconInfo(const std::string& k) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetIconInfo_String_Void__Delegate", this, k);
    if (k.empty()) return;
    // The key names the icon only: a box's name label shows a name its owner gives (SetSkillBox
    // with a name), never the raw id or the empty-slot key.
    key = k;
    if (k == SkillConst::NOSKILL_ICON_NAME) {
        if (IconSp) IconSp->gameObject()->SetActive(false);
        skillui::SetText(CanEqp, skillui::Text("CanEqp"));
        return;
    }
    if (size_t at = k.find(SkillConst::COMB_ICON_NAME); at != std::string::npos) {
        std::string name = k;
        name.erase(at, SkillConst::COMB_ICON_NAME.size());
        if (IconSp) IconSp->gameObject()->SetActive(true);
        SpriteOf(IconSp, kIconAtlas, name, false);
        return;
    }
    skillui::SetText(CanEqp, "");
    SetSkillIcon(k);
}

void SkillBox::SetSkillIcon(const std::string& baseId) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSkillIcon_String_Void__Delegate", this, baseId);
    const int32_t id = ExtensionMethods::ToInt(baseId);
    // Set before the lookup, so BaseId follows the key even if the id has no release row.
    BaseId = id;
    const auto* releases = LoadConfigManager::SkillReleaseContainer;
    const T_base_skill_release* row = releases ? releases->GetSkillRelease(id) : nullptr;
    if (!row) return;  // the previous icon stays
    if (IconSp) IconSp->gameObject()->SetActive(true);
    SpriteOf(IconSp, kIconAtlas, row->ICON, false);
}

void SkillBox::SetSp(const engine::Ref<UISprite>& sprite, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSp_Object_String_Void__Delegate", nullptr, sprite, name);
    if (!sprite) return;
    sprite->gameObject()->SetActive(!name.empty());
    if (!name.empty()) sprite->SetSpriteName(name);
}

// The lock picture takes the place of the skill icon, at its own size of 32 by 43. IsLocked is
// just a mark here: OnClickIcon does not look at it, so a locked box still runs its action.
void SkillBox::SetLock() {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetLock_Void__Delegate", this);
    skillui::SetText(CanEqp, "");
    if (IconSp) {
        IconSp->gameObject()->SetActive(true);
        SpriteOf(IconSp, kCommonAtlas, "技能锁", false);
        IconSp->SetDimensions(32, 43);
    }
    if (LockBg) {
        LockBg->gameObject()->SetActive(true);
        // Measured from the current background, so SetSize has to come first: 80 by 80 gives 75 by
        // 75.
        if (IconBg) LockBg->SetDimensions(IconBg->width() - 5, IconBg->height() - 5);
    }
    IsLocked = true;
}

void SkillBox::SetSkillAdd(const std::string& spriteName, std::function<void()> addAct) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSkillAdd_String_Action_Void__Delegate", this, spriteName, addAct);
    SetSp(AddSp, spriteName);
    // The corner button draws its own sprite in its normal state: it takes the new name too.
    if (AddBtn && !spriteName.empty()) AddBtn->SetNormalSprite(spriteName);
    if (AddSp) {
        // With automatic resizing on, the sprite would fit the collider to its own size again and
        // undo the fixed touch area set below.
        AddSp->autoResizeBoxCollider = false;
        if (auto col = AddSp->gameObject()->GetComponent<engine::BoxCollider>()) {
            col->size = engine::Vector3(80, 80, 80);
            col->center = engine::Vector3(-29.18f, -21, 0);
        }
    }
    if (addAct) AddClickAct = std::move(addAct);
}

void SkillBox::SetGrey(bool isGrey) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetGrey_Boolean_Void__Delegate", this, isGrey);
    grey = isGrey;
    if (IconBg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(IconBg.get()), isGrey);
    if (IconSp) ExtensionMethods::SetGray(engine::Ref<UIWidget>(IconSp.get()), isGrey);
    // The default, hover and pressed colours get the same value, because the button would
    // otherwise change the tint again when its state changes.
    if (OnClickBtn) {
        const engine::Color c = isGrey ? engine::Color::black() : engine::Color::white();
        OnClickBtn->SetDefaultColor(c);
        OnClickBtn->hover = c;
        OnClickBtn->pressed = c;
    }
}

// The flag is inverted: true switches the button and its collider off.
void SkillBox::CloseClickBtn(bool close) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__CloseClickBtn_Boolean_Void__Delegate", this, close);
    if (OnClickBtn) OnClickBtn->SetEnabled(!close);
    if (iconCollider_) iconCollider_->SetEnabled(!close);
}

// Stores in selectFin_ how to end the selection, for DoSelectFin to run at the next handled tap.
// An empty clickAct keeps the present action. The click sound plays for show = false as well.
void SkillBox::Select(bool show, std::function<void()> clickAct) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__Select_Boolean_Action_Void__Delegate", this, show, clickAct);
    selecting = show;
    if (SelectEffect) SelectEffect->gameObject()->SetActive(show);
    if (clickAct) ClickAct = std::move(clickAct);
    engine::Ref<SkillBox> self(this);
    selectFin_ = [self] {
        if (!self) return;
        self->selecting = false;
        if (self->SelectEffect) self->SelectEffect->gameObject()->SetActive(false);
    };
    skillui::ClickSound();
}

void SkillBox::DoSelectFin() {
    CORV_HOTFIX_HOOK(void, "__SkillBox__DoSelectFin_Void__Delegate", this);
    // The member is emptied before the call, so the closing step runs once per Select and a
    // further tap finds nothing to run.
    auto fin = std::exchange(selectFin_, nullptr);
    if (fin) fin();
    selecting = false;
}

void SkillBox::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetRed_Boolean_Void__Delegate", this, show);
    if (!show) {
        if (Red) Red->SetActive(false);
        return;
    }
    if (!Red) {
        Red = engine::GameObject::Create("Red", transform());
        Red->SetLayer(gameObject()->layer());
        Red->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        Red->transform()->SetLocalPosition(engine::Vector3(-20.6f, -18.3f, 0));
        auto sp = Red->AddComponent<UISprite>();
        SpriteOf(sp, kCommonAtlas, "提示红点", true);
        sp->SetDepth(5);
    }
    Red->SetActive(true);
}

// Builds the plus sign on the first show and later just switches it on or off. It hangs under the
// background if there is one, else under the box itself.
void SkillBox::SetEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetEffect_Boolean_Void__Delegate", this, show);
    if (show && (!PlusSp || !PlusTween)) {
        engine::Ref<engine::Transform> parent = IconBg ? IconBg->transform() : transform();
        auto go = engine::GameObject::Create("plus", parent);
        go->SetLayer(kPlusLayer);
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        PlusSp = go->AddComponent<UISprite>();
        SpriteOf(PlusSp, kCommonAtlas, "加号按钮", true);
        PlusSp->SetDepth(20);
        PlusTween = go->AddComponent<TweenAlpha>();
        PlusTween->from = 0.05f;
        PlusTween->to = 1;
        PlusTween->delay = 0;
        PlusTween->tweenGroup = 0;
        PlusTween->ignoreTimeScale = true;
        // Fades between visible and invisible every 3 s without end.
        PlusTween->from = PlusTween->value();
        PlusTween->to = 0;
        PlusTween->duration = 3;
        PlusTween->style = UITweener::Style::PingPong;
        PlusTween->ResetToBeginning();
        PlusTween->PlayForward();
    }
    if (show) PlusSp->gameObject()->SetActive(true);
    else if (PlusSp) PlusSp->gameObject()->SetActive(false);
}

// ClickAct wins over ClickActObj. The action is copied before the call because it may set a new
// one on this box, which would destroy the function while it runs. DoSelectFin comes after, so it
// also ends a selection the action began here. With neither action set, the tap changes nothing.
void SkillBox::OnClickIcon() {
    CORV_HOTFIX_HOOK(void, "__SkillBox__OnClickIcon_Void__Delegate", this);
    if (ClickAct) {
        auto act = ClickAct;
        act();
    } else if (ClickActObj) {
        auto act = ClickActObj;
        act(gameObject());
    } else {
        return;
    }
    DoSelectFin();
}

void SkillBox::OnClickAddfun() {
    CORV_HOTFIX_HOOK(void, "__SkillBox__OnClickAddfun_Void__Delegate", this);
    if (AddClickAct) {
        // Copied for the same reason as in OnClickIcon: the action may replace AddClickAct, for
        // example through SetMinus.
        auto act = AddClickAct;
        act();
    }
}

// ---- the pages' short forms ----

void SkillBox::SetSkillBox(int32_t baseId, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetSkillBox_Int32_String_Void__Delegate", this, baseId, name);
    SetSkillBox(SkillBoxSize::SMALL, std::to_string(baseId));
    BaseId = baseId;
    skillui::SetText(NameLab, name);
}

// An empty key blanks the key and the name but leaves the icon and BaseId; a filled one leaves the
// name alone.
void SkillBox::SetKey(const std::string& k) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetKey_String_Void__Delegate", this, k);
    FirstSet();
    if (k.empty()) {
        key.clear();
        skillui::SetText(NameLab, "");
        return;
    }
    SetIconInfo(k);
}

// Locking also takes away the minus sign and its action. Unlocking hides the lock background but
// does not bring back the skill icon or its size, so the owner sets those again.
void SkillBox::SetLock(bool isLock) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetLock_Boolean_Void__Delegate", this, isLock);
    FirstSet();
    if (isLock) {
        SetLock();
        SetMinus(nullptr);
        return;
    }
    IsLocked = false;
    if (LockBg) LockBg->gameObject()->SetActive(false);
}

void SkillBox::SetMinus(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__SkillBox__SetMinus_Action_Void__Delegate", this, action);
    FirstSet();
    const bool on = action != nullptr;
    SetSkillAdd(on ? std::string(SkillConst::MINUS_SP_NAME) : std::string(), nullptr);
    // Assigned directly because SetSkillAdd ignores an empty action, and with null the old handler
    // would remain. The flag on is read earlier, before the move empties action.
    AddClickAct = std::move(action);
}
