#include "items/GuiBagItem.h"

#include "common/NumberFormat.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(GuiBagItem, engine::Behaviour, engine::Field("icon", &GuiBagItem::icon),
          engine::Field("qualSprite", &GuiBagItem::qualSprite), engine::Field("background", &GuiBagItem::background),
          engine::Field("numLabel", &GuiBagItem::numLabel), engine::Field("nameLabel", &GuiBagItem::nameLabel),
          engine::Field("ownedLabel", &GuiBagItem::ownedLabel), engine::Field("clickEffect", &GuiBagItem::clickEffect));

GuiBagItem::~GuiBagItem() = default;

void GuiBagItem::Take(BagItemPtr item) {
    if (item_ == item) return;
    item_ = std::move(item);
    if (icon) {
        icon->gameObject()->SetActive(item_ != nullptr);
        if (item_ && item_->ItemConfig) icon->SetSpriteName(item_->ItemConfig->ICON);
    }
    if (numLabel && item_) numLabel->SetText(item_->Num > 1 ? std::to_string(item_->Num) : std::string());
    if (numLabel && !item_) numLabel->SetText({});
}

void GuiBagItem::SetValue(Value arg, bool holdaction) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetValue_Object_Boolean_Void__Delegate", this, arg, holdaction);
    (void)holdaction;  // the tap handler stays as set (SetOnClickAction)
    if (std::holds_alternative<std::monostate>(arg)) {
        Take(nullptr);
        return;
    }
    if (const int32_t* id = std::get_if<int32_t>(&arg)) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, *id);
        item->Num = 1;
        if (!item->ItemConfig) item = nullptr;
        Take(std::move(item));
        return;
    }
    const BagItemPtr& src = std::get<BagItemPtr>(arg);
    Take(src && src->ItemConfig ? src : nullptr);
}

void GuiBagItem::SetValue(int32_t itemId, BagItemType bagtype, int32_t num, bool isBind) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetValue_Int32_BagItemType_Int32_Boolean_Void__Delegate", this, itemId,
                     bagtype, num, isBind);
    BagItemPtr item = BagItem::Create(bagtype, itemId);
    item->Num = num;
    item->IsBinding = isBind;
    Take(std::move(item));
}

void GuiBagItem::SetSpecialNum(const std::string& txt, bool useSpecialFont, bool can, bool showone) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetSpecialNum_String_Boolean_Boolean_Boolean_Void__Delegate", this, txt,
                     useSpecialFont, can, showone);
    (void)useSpecialFont, (void)can;
    if (!showone) {
        const auto n = common::NumberFormat::ParseInt64(txt);
        if (n && *n <= 1) return;
    }
    if (numLabel) numLabel->SetText(txt);
}

void GuiBagItem::SetClickEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetClickEffect_Boolean_Void__Delegate", this, show);
    if (!clickEffect) {
        if (!show) return;
        clickEffect = engine::GameObject::Create("ClickEffect", transform());
    }
    clickEffect->SetActive(show);
}

void GuiBagItem::SetOnClickAction(std::function<void(GuiBagItem&)> act, bool canClick_) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetOnClickAction_Action_Boolean_Void__Delegate", this, act, canClick_);
    onClick_ = std::move(act);
    canClick = canClick_;
}

void GuiBagItem::SetQualSprite(const std::string& qualName, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetQualSprite_String_String_Void__Delegate", this, qualName, atlasName);
    if (!qualSprite) return;
    if (!background || background->gameObject()->activeSelf()) qualSprite->gameObject()->SetActive(!qualName.empty());
    const int side = posType == PositionType(2) ? 90 : 82;
    qualSprite->SetDimensions(side, side);
    if (AtlasByName)
        if (auto atlas = AtlasByName(atlasName)) qualSprite->SetAtlas(atlas);
    qualSprite->SetSpriteName(qualName);
}

void GuiBagItem::OnClick() {
    if (canClick && onClick_) onClick_(*this);
}

void GuiBagItem::ShowRewardItem(const RewardItem& item) {
    BagItemPtr b = BagItem::Create(BagItemType::Generic, item.id);
    b->Num = int32_t(item.count);
    b->posType = item.quickToBuy ? PositionType::QuickToBuy : PositionType::Other;
    Take(std::move(b));
}

void GuiBagItem::SetClickAction(std::function<void(RewardCell&)> action) {
    if (!action) {
        onClick_ = nullptr;
        return;
    }
    onClick_ = [action](GuiBagItem& cell) { action(cell); };
}

void GuiBagItem::SetNumText(const std::string& text) { SetSpecialNum(text, false, false, true); }

void GuiBagItem::SetNameText(const std::optional<std::string>& text) {
    if (!nameLabel) return;
    nameLabel->gameObject()->SetActive(text.has_value());
    if (text) nameLabel->SetText(*text);
}

void GuiBagItem::SetOwnedText(const std::optional<std::string>& text) {
    if (!ownedLabel) return;
    ownedLabel->gameObject()->SetActive(text.has_value());
    if (text) ownedLabel->SetText(*text);
}
