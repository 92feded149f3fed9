/*
 * Draws one item cell: background, icon, quality frame, binding mark, count, masks and the marks
 * of special item types. A value enters through SetValue or ShowRewardItem and ends in
 * SetBagItemValue, which keeps the record in _bagitem and then runs CheckScore and
 * UpdateBagItemShow on it. SetValue first clears the cell with NormalItem, so labels, lock,
 * selection and similar decorations have to be set after the value. Fonts, effects, worn scores
 * and the item tip come from the callbacks in links(), which may be unset. Taps arrive through the
 * listener wired in Start, and Update drives the repeat of a held press.
 */
#include "items/GuiBagItem.h"

#include <functional>

#include <algorithm>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/ItemServices.h"
#include "common/StringFormat.h"
#include "common/WidgetServices.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITextLayout.h"
#include "uikit/UITexture.h"
#include "engine/Clock.h"

using engine::Field;
// The listed parts may be left empty: the setters test a sprite or label before they use it.
// BndSprite and ClickEffect are built on demand when empty. The star, the two mark labels, the red
// dot and the texture icon are not listed, since the cell makes them itself at first need.
CORV_TYPE(GuiBagItem, engine::Behaviour, Field("BgSprite", &GuiBagItem::BgSprite), Field("QualSprite", &GuiBagItem::QualSprite),
          Field("IconSprite", &GuiBagItem::IconSprite), Field("CountLabel", &GuiBagItem::CountLabel),
          Field("BndSprite", &GuiBagItem::BndSprite), Field("SelectedSprite", &GuiBagItem::SelectedSprite),
          Field("MaskSprite", &GuiBagItem::MaskSprite), Field("ArrowSprite", &GuiBagItem::ArrowSprite),
          Field("AddSprite", &GuiBagItem::AddSprite), Field("Eff", &GuiBagItem::Eff), Field("LableName", &GuiBagItem::LableName),
          Field("LableObj", &GuiBagItem::LableObj), Field("DownName", &GuiBagItem::DownName), Field("HaveNum", &GuiBagItem::HaveNum),
          Field("HaveNum1", &GuiBagItem::HaveNum1), Field("EquipLevel", &GuiBagItem::EquipLevel),
          Field("DefaultAtlas", &GuiBagItem::DefaultAtlas), Field("OrderAtlas", &GuiBagItem::OrderAtlas),
          Field("NeedSnapIcon", &GuiBagItem::NeedSnapIcon), Field("ClickEffect", &GuiBagItem::ClickEffect));

namespace {

constexpr int kUiLayer = 23;
const engine::Vector3 kBndPos = BagConst::BND_SP_POS();

// Long press: the hold before the first repeat, the first interval and its shrink per repeat.
constexpr double kHoldThreshold = 0.5;
// The wait before a repeat shrinks by 0.01 s each time: 0.30, 0.29, 0.28 and so on.
constexpr double kFirstInterval = 0.3;
constexpr float kShrinkStep = 0.01f;
// Reached after about 29 repeats, where the wait settles near 0.01 s. It must stay below
// kFirstInterval, or the wait falls to zero and the action runs on each frame.
constexpr float kShrinkMax = 0.29f;

void ShowObject(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
template <class W>
void Show(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

// Null both for a missing record and for a record without a config row, so callers need a single
// test.
const T_base_item* Row(const BagItemPtr& bi) { return bi ? bi->ItemConfig : nullptr; }

// A label made by the cell for a mark (set stars of signets, gem level).
engine::Ref<UILabel> MakeMarkLabel(engine::Ref<engine::GameObject> parent, const char* name, const engine::Ref<UILabel>& fontFrom) {
    auto go = engine::GameObject::Create(name, parent->transform());
    go->SetLayer(kUiLayer);
    go->transform()->SetLocalScale(engine::Vector3::one());
    go->transform()->SetLocalPosition({-35.0f, 33.0f, 0.0f});
    auto label = go->AddComponent<UILabel>();
    label->SetDepth(30);
    if (fontFrom) label->SetBitmapFont(fontFrom->bitmapFont());
    label->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
    if (const auto& font = GuiBagItem::links().fontSetting) font(*label, "Font_A14");
    // Set after the font callback, so the size is 18 whatever the callback chose.
    label->SetFontSize(18);
    // With the pivot at the top left, longer text grows right and down from the corner of the
    // cell.
    label->SetRawPivot(UIWidget::Pivot::TopLeft);
    return label;
}

}  // namespace

// One set of callbacks shared by all cells and made at the first call. Any of them may be empty,
// so test before calling.
GuiBagItem::Links& GuiBagItem::links() {
    CORV_HOTFIX_HOOK(GuiBagItem::Links&, "__GuiBagItem__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

// The cell starts with a generic record of id 0, so _bagitem is already set before the first
// SetValue.
GuiBagItem::GuiBagItem() : _bagitem(BagItem::Create(BagItemType::Generic, 0)) {}
GuiBagItem::~GuiBagItem() = default;

// ---- value forms ----

void GuiBagItem::SetValue(Value arg, bool holdaction) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetValue_Object_Boolean_Void__Delegate", this, arg, holdaction);
    const BagItemPtr* bi = std::get_if<BagItemPtr>(&arg);
    // No value and a null record both empty the cell. `holdaction` matters only here: any other
    // value leaves the click and press actions as they are.
    if (std::holds_alternative<std::monostate>(arg) || (bi && !*bi)) {
        ResetBagItem(holdaction);
        return;
    }
    // Cells are reused, and UpdateBagItemShow does not touch the label, the lower name or the
    // owned count. Without this step they would stay from the previous item.
    NormalItem();
    if (const int32_t* id = std::get_if<int32_t>(&arg)) {
        SetIntValue(*id);
    } else if (const std::string* text = std::get_if<std::string>(&arg)) {
        if (!text->empty()) SetStringValue(*text);
    } else if (bi && (*bi)->ItemConfig) {
        // The record is shared with the caller, not copied: a later change to it is seen by the
        // tip and the count query of this cell.
        SetBagItemValue(*bi);
    }
}

void GuiBagItem::SetValue(int32_t itemId, BagItemType bagtype, int32_t num, bool isBind) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetValue_Int32_BagItemType_Int32_Boolean_Void__Delegate", this, itemId,
                     bagtype, num, isBind);
    (void)bagtype;  // a generic record whatever the kind says
    // Replaced before NormalItem, because SetQualSprite sizes the frame by the position type of
    // the current record.
    _bagitem = BagItem::Create(BagItemType::Generic, itemId);
    // Needed here as well, since ShowRewardItem enters at this overload without passing through
    // the other SetValue.
    NormalItem();
    _bagitem->Num = num;
    _bagitem->IsBinding = isBind ? 1 : 0;
    SetBagItemValue(_bagitem);
}

void GuiBagItem::SetIntValue(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIntValue_Int32_Void__Delegate", this, itemId);
    // A bare id stands for one unbound piece, and a count of 1 shows no number.
    SetValue(itemId, BagItemType::Generic, 1, false);
}

void GuiBagItem::SetStringValue(const std::string& iteminfo) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetStringValue_String_Void__Delegate", this, iteminfo);
    // Text that yields no item data leaves the plain cell that SetValue has just prepared.
    if (auto info = LoadConfigManager::GetItemInfoData(iteminfo)) SetValue(info->Id, BagItemType::Generic, info->Num, info->IsBnd);
}

void GuiBagItem::SetBagItemValue(BagItemPtr bi) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetBagItemValue_BagItem_Void__Delegate", this, bi);
    // `bi` is a separate handle, so passing _bagitem itself, as SetValue does, is fine. The record
    // must be stored before CheckScore, which reads the member.
    _bagitem = std::move(bi);
    CheckScore();
    UpdateBagItemShow(_bagitem);
}

void GuiBagItem::UpdateBagItemShow(const BagItemPtr& bi) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__UpdateBagItemShow_BagItem_Void__Delegate", this, bi);
    const T_base_item* row = Row(bi);
    // Without a config row there is nothing to draw, and the cell stays as it was.
    if (!row) return;
    SetBnd(bi->IsBinding == 1, false);
    // A locked cell keeps its present icon. NormalItem unlocks, so the test only bites when a
    // record arrives without that step, as from ShowRewardItem. A row that names no atlas uses the
    // common icon atlas.
    if (!IsLock) SetIcon(row->ICON, row->ATLAS.empty() ? std::string(BagConst::ALL_ICON_ATLAS_NAME) : row->ATLAS);
    // Quality 7 earns the rainbow effect only for type 11000; a positive HuanCaiId earns it for
    // any type and quality.
    SetIconParticle((row->QUALITY == 7 && row->TYPE == 11000) || bi->HuanCaiId > 0);
    SetQualSprite(BagConst::QualSpriteName(row->QUALITY), std::string());
    std::string count;
    // Type 6000 shows no count, because SetEquipStrongerLevel writes its "+n" into the same label.
    // For other types a Num of 1 gives an empty text and 2 gives "2".
    if (row->TYPE != 6000 && bi->Num >= 2) {
        const auto& shortNum = RewardCell::services().shortNum;
        count = shortNum ? shortNum(bi->Num) : std::to_string(bi->Num);
    }
    SetCountLabel(count);
    const auto role = common::ItemServices::Role();
    // Only items without an owner or owned by this player are measured against the player's role.
    // For another player's item the mask and the selection stay as they are.
    if (bi->PlayerID == 0 || (role && bi->PlayerID == role->playerid)) {
        SetRedMask(!IsSuitable(bi.get()));
        SetSelect(false, std::string());
    }
    // Both run for every row, not just the types they mark, since each also hides its mark when
    // the new item has none.
    SetShengZhuangStar(bi);
    SetGemLevel(bi);
}

// ---- atlases and sprites ----

std::shared_ptr<UIAtlas> GuiBagItem::GetAtlasByName(const std::string& name) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__GuiBagItem__GetAtlasByName_String_Object__Delegate", this, name);
    // An empty name means the default atlas, and so does a name this method does not know. Only
    // the three icon atlas names go to the AtlasByName callback, which gives null here when it is
    // unset.
    if (name.empty() || name == BagConst::COMMON_ATLAS_NAME) return DefaultAtlas;
    if (name == BagConst::ITEM_EFFECT_ATLAS_NAME) return OrderAtlas;
    if (name == BagConst::ALL_ICON_ATLAS_NAME || name == BagConst::ALL_ICON_ATLAS_NAME2 || name == BagConst::ALL_ICON_ATLAS_NAME3)
        return AtlasByName ? AtlasByName(name) : nullptr;
    return DefaultAtlas;
}

void GuiBagItem::SetSprite(const std::string& name, engine::Ref<UISprite> part, std::shared_ptr<UIAtlas> atlas, bool needsnap) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetSprite_String_Object_Object_Boolean_Void__Delegate", this, name, part,
                     atlas, needsnap);
    if (!part) return;
    part->SetSpriteName(name);
    // An empty name clears the sprite name and stops: the atlas and the active state stay. Callers
    // that want the part hidden switch its object off themselves.
    if (name.empty()) return;
    part->SetAtlas(std::move(atlas));
    part->gameObject()->SetActive(true);
    // Snapping takes the size from the sprite, so the name and the atlas have to be set before it.
    // Callers that want to keep their own size pass false.
    if (needsnap) part->MakePixelPerfect();
}

void GuiBagItem::SetBg(const std::string& spriteName, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetBg_String_String_Void__Delegate", this, spriteName, atlasName);
    SetSprite(spriteName, BgSprite, GetAtlasByName(atlasName), true);
}
void GuiBagItem::SetBg(const std::string& bgName, std::shared_ptr<UIAtlas> atlas, bool needsnap) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetBg_String_Object_Boolean_Void__Delegate", this, bgName, atlas, needsnap);
    SetSprite(bgName, BgSprite, std::move(atlas), needsnap);
}

void GuiBagItem::SetIcon(const std::string& spriteName, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIcon_String_String_Void__Delegate", this, spriteName, atlasName);
    if (!IconSprite) return;
    IconSprite->gameObject()->SetActive(!spriteName.empty());
    if (spriteName.empty()) return;
    // Exactly the preloaded atlas of that name: an icon of an atlas not preloaded shows nothing.
    SetSprite(spriteName, IconSprite, AtlasByName ? AtlasByName(atlasName) : nullptr, NeedSnapIcon);
}
void GuiBagItem::SetIcon(const std::string& spriteName, std::shared_ptr<UIAtlas> atlas, bool needsnap) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIcon_String_Object_Boolean_Void__Delegate", this, spriteName, atlas,
                     needsnap);
    // Unlike the overload with an atlas name, an empty sprite name does not hide the icon object
    // here.
    SetSprite(spriteName, IconSprite, std::move(atlas), needsnap);
}

void GuiBagItem::SetQualSprite(const std::string& qualName, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetQualSprite_String_String_Void__Delegate", this, qualName, atlasName);
    // A hidden background means a cell without a frame: neither the sprite nor its visibility is
    // changed.
    if (BgSprite && !BgSprite->gameObject()->activeSelf()) return;
    if (!QualSprite) return;
    QualSprite->gameObject()->SetActive(!qualName.empty());
    // A worn item (position type Body) gets a frame of 90 by 90, everything else 82 by 82, an
    // empty cell included.
    const int side = _bagitem && _bagitem->ItemConfig && _bagitem->posType == PositionType::Body ? 90 : 82;
    QualSprite->SetDimensions(side, side);
    // Not snapped, or the side chosen above would be lost to the sprite's own size.
    if (!qualName.empty()) SetSprite(qualName, QualSprite, GetAtlasByName(atlasName), false);
}

void GuiBagItem::SetBnd(bool isBnd, bool needNewSprite) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetBnd_Boolean_Boolean_Void__Delegate", this, isBnd, needNewSprite);
    IsBnd = isBnd;
    // Built once for cells whose layout has no binding sprite, then kept in BndSprite and only
    // switched.
    if (!BndSprite) {
        auto go = engine::GameObject::Create("BndSprite", gameObject()->transform());
        go->SetLayer(gameObject()->layer());
        go->transform()->SetLocalScale(engine::Vector3::one());
        BndSprite = go->AddComponent<UISprite>();
        BndSprite->SetAtlas(GetAtlasByName(BagConst::COMMON_ATLAS_NAME));
        BndSprite->SetSpriteName(BagConst::BAGITEM_BND_SPRITE_NAME);
        go->transform()->SetLocalPosition(kBndPos);
    }
    BndSprite->gameObject()->SetActive(isBnd);
    // With `needNewSprite` the mark keeps whatever sprite and place it was given; otherwise the
    // standard ones are restored.
    if (isBnd && !needNewSprite) {
        SetSprite(BagConst::BAGITEM_BND_SPRITE_NAME, BndSprite, DefaultAtlas, true);
        BndSprite->transform()->SetLocalPosition(kBndPos);
    }
    // Redone on each call to keep the mark just above the icon: an icon depth of 5 gives 6, and no
    // icon gives 1.
    BndSprite->SetDepth((IconSprite ? IconSprite->depth() : 0) + 1);
}

// ---- count text ----

void GuiBagItem::SetCountLabel(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetCountLabel_String_Void__Delegate", this, txt);
    if (!CountLabel) return;
    const auto& format = links().formatNum;
    const std::string shown = format ? format(txt) : txt;
    if (const auto& font = links().fontSetting) font(*CountLabel, "Font_Guibagitem_count");
    // Follows the font callback, so that the size stays 18 whatever style was applied.
    CountLabel->SetFontSize(18);
    CountLabel->SetText(shown);
    // The text's background, if there is one, is the sprite on the label's parent.
    if (auto parent = CountLabel->transform()->parent())
        if (auto bg = parent->gameObject()->GetComponent<UISprite>()) bg->SetColor(engine::Color::white());
}

void GuiBagItem::SetSpecialNum(const std::string& txt, bool useSpecialFont, bool can, bool showone) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetSpecialNum_String_Boolean_Boolean_Boolean_Void__Delegate", this, txt,
                     useSpecialFont, can, showone);
    if (!CountLabel) return;
    if (useSpecialFont) {
        // `can` swaps the colour roles: white text in a coloured outline of 1, or coloured text in
        // a white, wider outline of 1.5.
        CountLabel->SetColor(UITextLayout::ParseColor32(can ? BagConst::WHITE_FONT_COLOR : BagConst::OTHER_FONT_COLOR_1));
        CountLabel->SetEffectStyle(UILabel::Effect::Outline);
        CountLabel->SetEffectDistance(can ? engine::Vector2(1.0f, 1.0f) : engine::Vector2(1.5f, 1.5f));
        CountLabel->SetEffectColor(UITextLayout::ParseColor32(can ? BagConst::OTHER_FONT_COLOR_2 : BagConst::WHITE_FONT_COLOR));
    } else {
        // Only the outline goes; the text colour is left alone.
        CountLabel->SetEffectStyle(UILabel::Effect::None);
    }
    const std::optional<int32_t> n = common::NumberFormat::ParseInt32(txt);
    // With `showone`, only a zero is held back: "1" is written and "0" is not. Without it, numbers
    // up to 1 are held back and "2" is written. Text that is not a number is written in both
    // cases. When nothing is written, the label keeps its earlier text.
    const bool write = showone ? !(n && *n == 0) : (!n || *n > 1);
    if (write) SetCountLabel(txt);
}

// ---- masks, lock and selection ----

void GuiBagItem::SetMaskSprite(const std::string& name, const std::string& atlasName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetMaskSprite_String_String_Void__Delegate", this, name, atlasName);
    if (!MaskSprite) return;
    MaskSprite->gameObject()->SetActive(!name.empty());
    // The red mask sits at its own offset, the others at the centre. The place is set on each call
    // because one sprite serves both kinds.
    MaskSprite->transform()->SetLocalPosition(name == BagConst::BAGITEM_RED_MASK_BG_NAME ? maskPos : engine::Vector3::zero());
    if (!name.empty()) SetSprite(name, MaskSprite, GetAtlasByName(atlasName), true);
}
void GuiBagItem::SetMask(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetMask_Boolean_Void__Delegate", this, show);
    // Shares its sprite with SetRedMask: showing one replaces the other, and hiding either hides
    // both. UpdateBagItemShow calls SetRedMask for the player's own items, so a plain mask has to
    // be set after the value.
    SetMaskSprite(show ? BagConst::BAGITEM_MASK_BG_NAME : "", std::string());
}
void GuiBagItem::SetRedMask(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetRedMask_Boolean_Void__Delegate", this, show);
    SetMaskSprite(show ? BagConst::BAGITEM_RED_MASK_BG_NAME : "", std::string());
}

void GuiBagItem::SetLock(bool isLock) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetLock_Boolean_Void__Delegate", this, isLock);
    // While set, UpdateBagItemShow leaves the icon alone. NormalItem clears the flag, so lock the
    // cell after giving it a value.
    IsLock = isLock;
    SetSprite(isLock ? BagConst::BAGITEM_LOCK_BG_NAME : BagConst::BAGITEM_BG_NAME, BgSprite, DefaultAtlas, true);
}

void GuiBagItem::SetSelect(bool isSelect, const std::string& spriteName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetSelect_Boolean_String_Void__Delegate", this, isSelect, spriteName);
    // Kept even when the cell has no selection sprite, so the flag can be read in any layout.
    IsSelected = isSelect;
    if (!SelectedSprite) return;
    SelectedSprite->gameObject()->SetActive(isSelect);
    // An empty name picks the standard selection sprite. It is not snapped, so the size from the
    // layout holds.
    if (isSelect) SetSprite(spriteName.empty() ? std::string(BagConst::BAGITEM_SELECT_BG_NAME) : spriteName, SelectedSprite, DefaultAtlas, false);
}

// ---- rainbow effect, set stars, gem level ----

void GuiBagItem::SetIconParticle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIconParticle_Boolean_Void__Delegate", this, isShow);
    if (!IconSprite) return;
    if (isShow && !isAddParticle) {
        // Set whether or not a loader exists, so the effect is asked for once per cell and a
        // missing loader is logged once.
        isAddParticle = true;
        if (const auto& spawn = links().spawnRainbow) {
            spawn(IconSprite->transform());
        } else {
            engine::LogError("item cell: no effect loader for the rainbow effect");
        }
    }
    // The loaded effect's particle colour object follows the flag (looked up by its component:
    // the set star and the gem level sit under the icon too).
    auto icon = IconSprite->transform();
    if (icon->childCount() == 0) return;
    // A std::function rather than a plain lambda, because the search calls itself by name. It
    // captures itself by reference and must not outlive this method.
    std::function<engine::Ref<engine::GameObject>(const engine::Ref<engine::Transform>&)> find =
        [&find](const engine::Ref<engine::Transform>& t) -> engine::Ref<engine::GameObject> {
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Ref<engine::Transform> c = t->GetChild(i);
            if (!c) continue;
            // Depth first: a child is tested before its own children, and the first match ends the
            // search.
            if (c->gameObject()->GetComponentByTypeName("ParticleStartColorUIBasicSprite")) return c->gameObject();
            if (auto deeper = find(c)) return deeper;
        }
        return {};
    };
    // The object is switched, not destroyed, so showing the effect again needs no second load.
    if (engine::Ref<engine::GameObject> colour = find(icon)) ShowObject(colour, isShow);
}

void GuiBagItem::SetShengZhuangStar(const BagItemPtr& bi) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetShengZhuangStar_BagItem_Void__Delegate", this, bi);
    // Both marks are hidden first, so each early return below leaves no star or step from the
    // previous item.
    Show(ShengZhuangStar, false);
    Show(FuYinStep, false);
    const T_base_item* row = Row(bi);
    if (!row || row->SUIT_ID == 0 || !LoadConfigManager::SuitContainer) return;
    const T_base_suit* suit = LoadConfigManager::SuitContainer->dict.Get(row->SUIT_ID);
    if (!suit) return;
    const int32_t stars = suit->STARS;
    if (row->TYPE == 750) {
        if (!ShengZhuangStar && IconSprite) {
            auto go = engine::GameObject::Create("Star2", IconSprite->transform());
            go->SetLayer(kUiLayer);
            go->transform()->SetLocalScale(engine::Vector3::one());
            ShengZhuangStar = go->AddComponent<UISprite>();
            ShengZhuangStar->SetAtlas(GetAtlasByName(BagConst::COMMON_ATLAS_NAME));
            ShengZhuangStar->SetSpriteName("圣装星星-小");
            ShengZhuangStar->SetDepth(35);
            // The sprite is tiled, so its height sets how many stars are seen.
            ShengZhuangStar->SetType(UIBasicSprite::Type::Tiled);
            ShengZhuangStar->SetRawPivot(UIWidget::Pivot::TopLeft);
            ShengZhuangStar->SetDimensions(20, stars * 20);
            go->transform()->SetLocalPosition({-40.0f, 40.0f, 0.0f});
            ShengZhuangStar->MakePixelPerfect();
        }
        if (ShengZhuangStar) {
            // Repeated outside the creation block because the sprite is reused: 3 stars need 20 by
            // 60, and a following item with 1 star needs 20 by 20.
            ShengZhuangStar->SetDimensions(20, stars * 20);
            Show(ShengZhuangStar, stars > 0);
        }
    } else if (row->TYPE == 11000) {
        // Placed under the quality frame, so it is hidden along with it when SetQualSprite gets an
        // empty name.
        if (!FuYinStep && QualSprite) FuYinStep = MakeMarkLabel(QualSprite->gameObject(), "FuYinStep", CountLabel);
        if (FuYinStep) {
            FuYinStep->SetText(common::StringFormat::Format(common::GameTexts::Language("bagitem", "fuYinStep"), stars));
            Show(FuYinStep, stars > 0);
        }
    }
}

void GuiBagItem::SetGemLevel(const BagItemPtr& bi) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetGemLevel_BagItem_Void__Delegate", this, bi);
    const T_base_item* row = Row(bi);
    if (row && row->TYPE == BagConst::ItemType::DIAMOND) {
        // Made at the first gem and afterwards only shown or hidden; a cell that never holds a gem
        // gets no label.
        if (!GemLeveLable && IconSprite) GemLeveLable = MakeMarkLabel(IconSprite->gameObject(), "GemLeveLable", CountLabel);
        if (!GemLeveLable) return;
        Show(GemLeveLable, true);
        GemLeveLable->SetText(common::StringFormat::Format(common::GameTexts::Language("bagitem", "gemLevel"), row->LEVEL));
    } else {
        Show(GemLeveLable, false);
    }
}

// ---- better-equipment arrow ----

bool GuiBagItem::IsSuitable(const ::BagItem* bi) {
    CORV_HOTFIX_HOOK(bool, "__GuiBagItem__IsSuitable_BagItem_Boolean__Delegate", nullptr, bi);
    // An item that cannot be judged counts as suitable, so it gets no red mask.
    if (!bi || !bi->ItemConfig) return true;
    const T_base_item& row = *bi->ItemConfig;
    const auto role = common::ItemServices::Role();
    // Without a role the four values are 0, and a row tied to a nonzero career is then unsuitable.
    const int32_t career = role ? role->CAREER : 0;
    const int64_t camp = role ? role->camp : 0, sex = role ? role->sex : 0;
    const int32_t zz = role ? role->ZzCAREER : 0;
    // "Any" is 0 for the two careers but 2 for camp and sex, where 0 is compared like a real
    // value. A row with CAREER 0, CAMP 2, SEX 1 and ZZ_CAREER 0 suits every role whose sex is 1.
    return (row.CAREER == 0 || row.CAREER == career) && (row.CAMP == 2 || int64_t(row.CAMP) == camp) &&
           (row.SEX == 2 || int64_t(row.SEX) == sex) && (row.ZZ_CAREER == 0 || row.ZZ_CAREER == zz);
}

void GuiBagItem::CheckScore() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__CheckScore_Void__Delegate", this);
    // Clears the arrow and isHighEqp first, so that every return below leaves the cell without an
    // arrow.
    SetArrow(false);
    const T_base_item* row = Row(_bagitem);
    if (!row || !ArrowSprite || !IsSuitable(_bagitem.get())) return;
    const PositionType pos = _bagitem->posType;
    // Only items lying in one of the three bags are compared; worn items and rewards get no arrow.
    if (pos != PositionType::Bag && pos != PositionType::SuitBag && pos != PositionType::SignetBag) return;
    if (row->TYPE != 6000 && row->TYPE != 750 && row->TYPE != 11000 && row->TYPE != 1801) return;
    const int32_t score = _bagitem->GetBaseEquipScore();
    const auto& worn = links().wornScore;
    // Without the callback the worn score counts as 0, so any positive score gets the up arrow.
    const int32_t wornScore = worn ? worn(row->TYPE, row->SUB_TYPE) : 0;
    if (score == wornScore) return;
    // Against a worn score of 100, an item of 120 gets the up arrow and sets the flag, one of 80
    // gets the down arrow, and 100 returned above with none.
    isHighEqp = score > wornScore;
    SetSprite(isHighEqp ? "提升箭头" : "下箭头", ArrowSprite, DefaultAtlas, true);
    ArrowSprite->gameObject()->SetActive(true);
}

int64_t GuiBagItem::GetItemNum() const {
    CORV_HOTFIX_HOOK(int64_t, "__GuiBagItem__GetItemNum_Int64__Delegate", this);
    if (!Row(_bagitem)) return 0;
    const auto& count = RewardCell::services().bagCount;
    // Asks the bagCount service by item id; the Num of the shown record plays no part.
    return count ? count(_bagitem->ItemConfig->ITEM_ID) : 0;
}

BagItemPtr GuiBagItem::GetBagItem(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__GuiBagItem__GetBagItem_Int32_BagItem__Delegate", nullptr, itemId);
    return BagItem::Create(BagItemType::Generic, itemId);
}

std::string GuiBagItem::ItemName() const {
    CORV_HOTFIX_HOOK(std::string, "__GuiBagItem__get_ItemName_String__Delegate", this);
    return Row(_bagitem) ? _bagitem->ItemName : std::string();
}

// ---- plain and empty states ----

void GuiBagItem::NormalItem() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__NormalItem_Void__Delegate", this);
    if (CountLabel) {
        // Back to a fixed width of 66 with shrinking text, so a long count gets smaller instead of
        // running out of the cell.
        CountLabel->SetOverflowMethod(UILabel::Overflow::ShrinkContent);
        CountLabel->SetDimensions(66, CountLabel->height());
    }
    SetSpriterotaion(engine::Vector3::zero());
    SetBnd(false, false);
    // Has to come before SetQualSprite, which does nothing while the background is hidden; setting
    // a sprite here switches the background on.
    SetBg(BagConst::BAGITEM_BG_NAME, std::string());
    // The empty name switches the icon object off, and with it the set star and the gem level that
    // sit under it.
    SetIcon(std::string(), std::string());
    SetQualSprite(std::string(), std::string());
    SetCountLabel(std::string());
    SetIconParticle(false);
    SetAddSpriteState(false);
    SetRedMask(false);
    SetSelect(false, std::string());
    // The unlock has to happen before the new record is drawn, or UpdateBagItemShow would skip its
    // icon.
    SetLock(false);
    SetLable(false, std::string(), 0);
    SetArrow(false);
    // Goes before SetHaveNum, which places its label by the text found here.
    SetDownName(std::string(), std::string(), false);
    SetHaveNum(std::string(), false);
    // The gray state, red dot, click effect, equipment level and texture icon are not reset by
    // this method; whoever set them has to undo them.
    SetHaveNum1(std::string(), nullptr);
}

void GuiBagItem::ResetBagItem(bool holdaction) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__ResetBagItem_Boolean_Void__Delegate", this, holdaction);
    // Drops the old item, so that a tap or GetItemNum no longer answers for it.
    _bagitem = BagItem::Create(BagItemType::Generic, 0);
    if (!holdaction) {
        ActionOnClick = nullptr;
        // Goes back to true together with the actions, so a cell reused after a blocked one takes
        // taps again.
        CanOnClick = true;
        ActionOnPress = nullptr;
    }
    NormalItem();
}

void GuiBagItem::SetActive(bool active) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetActive_Boolean_Void__Delegate", this, active);
    gameObject()->SetActive(active);
}

void GuiBagItem::SetOnClickAction(std::function<void(GuiBagItem&)> act, bool canClick) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetOnClickAction_Action_Boolean_Void__Delegate", this, act, canClick);
    // An empty action does not disable the tap: OnClickItem then opens the item tip. With
    // `canClick` false the tap does nothing at all, not even the sound.
    ActionOnClick = std::move(act);
    CanOnClick = canClick;
}

void GuiBagItem::SetPressAction(std::function<void(GuiBagItem&)> act) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetPressAction_Action_Void__Delegate", this, act);
    ActionOnPress = std::move(act);
}

// ---- decorations ----

void GuiBagItem::SetEquipStrongerLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetEquipStrongerLevel_Int32_Void__Delegate", this, level);
    const T_base_item* row = Row(_bagitem);
    // Works on the record already in the cell, so call it after the value is set. Types other than
    // 6000 use this label for their count and are left alone.
    if (!CountLabel || !row || row->TYPE != 6000) return;
    if (level < 1) {
        CountLabel->SetText(std::string());
    } else {
        if (const auto& colour = links().strongerLevelColor) colour(*CountLabel, level);
        // Level 5 shows "+5" at size 18, set after the colour callback so that the size holds.
        CountLabel->SetFontSize(18);
        CountLabel->SetText("+" + std::to_string(level));
    }
    if (auto parent = CountLabel->transform()->parent())
        if (auto bg = parent->gameObject()->GetComponent<UISprite>()) bg->SetColor(engine::Color::white());
}

void GuiBagItem::SetEquipLevel(int32_t lv, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetEquipLevel_Int32_Int32_Void__Delegate", this, lv, type);
    if (!EquipLevel) return;
    // For level 5, type 1 writes "+5" in the colour of that level, and type 0 writes a white "5"
    // with a black outline. Other types keep the text and only follow the visibility below.
    if (type == 1) {
        if (const auto& colour = links().strongerLevelColor) colour(*EquipLevel, lv);
        EquipLevel->SetText(common::StringFormat::Format("+{0}", lv));
    } else if (type == 0) {
        EquipLevel->SetEffectStyle(UILabel::Effect::Outline8);
        EquipLevel->SetEffectColor(engine::Color::black());
        EquipLevel->SetColor(engine::Color::white());
        EquipLevel->SetText(std::to_string(lv));
    }
    // A level of 0 or less hides the label, whatever was written to it.
    Show(EquipLevel, lv > 0);
}

void GuiBagItem::SetLable(bool isShow, const std::string& name, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetLable_Boolean_String_Int32_Void__Delegate", this, isShow, name, type);
    if (!LableName || !LableObj) return;
    if (isShow) {
        SetLableColorByType(type);
        LableName->SetText(name);
    }
    // Hiding leaves the old text and background in place; the next showing sets both again.
    LableObj->SetActive(isShow);
}

void GuiBagItem::SetLableColorByType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetLableColorByType_Int32_Void__Delegate", this, type);
    if (!LableName || !LableObj) return;
    static constexpr const char* kBacks[] = {"标签底 经验", "标签底 必做", "标签底 推荐", "标签底 节日"};
    common::WidgetServices::ChangeFontStyle(*LableName, "c1");
    // Types 0 to 3 index the table, so 2 gives "标签底 推荐". Anything outside, such as -1 or 4, uses
    // "当前".
    if (auto bg = LableObj->GetComponent<UISprite>()) bg->SetSpriteName(type >= 0 && type < 4 ? kBacks[type] : "当前");
}

void GuiBagItem::SetArrow(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetArrow_Boolean_Void__Delegate", this, show);
    Show(ArrowSprite, show);
    // Cleared even when the arrow is shown, which is why CheckScore sets the flag only after
    // calling this.
    isHighEqp = false;
}

void GuiBagItem::SetDownName(const std::string& name, const std::string& color, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetDownName_String_String_Boolean_Void__Delegate", this, name, color, isShow);
    if (!DownName) return;
    DownName->gameObject()->SetActive(isShow);
    // The text is emptied as well as hidden, because SetHaveNum reads it to choose its row.
    if (!isShow) DownName->SetText(std::string());
    else DownName->SetText(color + (name.empty() ? ItemName() : name));
}

void GuiBagItem::SetHaveNum(const std::string& str, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetHaveNum_String_Boolean_Void__Delegate", this, str, isShow);
    if (!HaveNum) return;
    HaveNum->gameObject()->SetActive(isShow);
    HaveNum->SetText(str);
    // Without a lower name label the owned count keeps its place from the layout.
    if (!DownName) return;
    const engine::Vector3 at = DownName->transform()->localPosition();
    // Takes the place of the lower name when that is empty, else sits 40 below it: a name at y -50
    // puts the count at -90. Call SetDownName first, since later changes to the name do not move
    // this label.
    HaveNum->transform()->SetLocalPosition({at.x, DownName->text().empty() ? at.y : at.y - 40.0f, 0.0f});
}

void GuiBagItem::SetHaveNum1(const std::string& txt, const FontParm* fontParm) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetHaveNum1_String_FontParm_Void__Delegate", this, txt, fontParm);
    if (!HaveNum1) return;
    // Null keeps the present font and changes only the text.
    if (fontParm)
        if (const auto& font = links().transformFont) font(*HaveNum1, *fontParm);
    HaveNum1->SetText(txt);
}

void GuiBagItem::SetGray(bool isgrey) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetGray_Boolean_Void__Delegate", this, isgrey);
    for (const auto& s : {IconSprite, BgSprite, QualSprite})
        if (s) s->SetGray(isgrey);
}

void GuiBagItem::SetIconSpriteGray(bool isgrey) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetIconSpriteGray_Boolean_Void__Delegate", this, isgrey);
    // Leaves the quality frame in colour, unlike SetGray.
    for (const auto& s : {IconSprite, BgSprite})
        if (s) s->SetGray(isgrey);
}

void GuiBagItem::ShowRedPoint(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__ShowRedPoint_Boolean_Void__Delegate", this, show);
    // Made at the first call whatever `show` says, then only switched.
    if (!Red) {
        Red = engine::GameObject::Create("Red", gameObject()->transform());
        Red->SetLayer(gameObject()->layer());
        Red->transform()->SetLocalScale(engine::Vector3::one());
        Red->transform()->SetLocalPosition({31.9f, 33.2f, 0.0f});
        auto sprite = Red->AddComponent<UISprite>();
        sprite->SetAtlas(DefaultAtlas);
        sprite->SetSpriteName("提示红点");
        sprite->MakePixelPerfect();
        // One above the mark labels, which use depth 30.
        sprite->SetDepth(31);
    }
    Red->SetActive(show);
}

void GuiBagItem::SetClickEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetClickEffect_Boolean_Void__Delegate", this, show);
    // Hiding never builds the effect, so a cell that was not highlighted stays without it.
    if (!show) {
        ShowObject(ClickEffect, false);
        return;
    }
    // An object assigned in the layout is used as it is, and Effect and Animation are then not set
    // here.
    if (!ClickEffect) {
        ClickEffect = engine::GameObject::Create("ClickEffect", gameObject()->transform());
        ClickEffect->SetLayer(kUiLayer);
        ClickEffect->transform()->SetLocalScale(engine::Vector3::one());
        auto effect = engine::GameObject::Create("effect", ClickEffect->transform());
        effect->SetLayer(kUiLayer);
        effect->transform()->SetLocalScale(engine::Vector3::one());
        Effect = effect->AddComponent<UISprite>();
        Effect->SetAtlas(GetAtlasByName(BagConst::ITEM_EFFECT_ATLAS_NAME));
        Effect->SetSpriteName("1_000");
        Effect->MakePixelPerfect();
        Effect->SetDepth(21);
        Animation = effect->AddComponent<UISpriteAnimation>();
        Animation->SetLoop(true);
        // The animation plays the sprites whose names begin with this prefix, "1_000" being one,
        // at 8 frames a second.
        Animation->SetNamePrefix("1_0");
        Animation->SetFramesPerSecond(8);
    }
    ClickEffect->SetActive(true);
}

void GuiBagItem::SetEffect(const std::string& effName, const std::string& atlasName, int32_t frames) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetEffect_String_String_Int32_Void__Delegate", this, effName, atlasName,
                     frames);
    if (!Eff) return;
    Eff->gameObject()->SetActive(!effName.empty());
    if (effName.empty()) return;
    Eff->transform()->SetLocalPosition(engine::Vector3::zero());
    // The atlas is changed before the prefix, so that the frames are picked from the new atlas.
    if (auto sprite = Eff->gameObject()->GetComponent<UISprite>())
        sprite->SetAtlas(GetAtlasByName(atlasName.empty() ? std::string(BagConst::ITEM_EFFECT_ATLAS_NAME) : atlasName));
    Eff->SetNamePrefix(effName);
    // `frames` is a rate per second, not a number of frames; 0 or less keeps the present rate.
    if (frames > 0) Eff->SetFramesPerSecond(frames);
}

void GuiBagItem::SetTextureIcon(const std::string& iconName) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetTextureIcon_String_Void__Delegate", this, iconName);
    if (iconName.empty() || IconTexture) return;
    auto go = engine::GameObject::Create("IconTexture", gameObject()->transform());
    go->SetLayer(kUiLayer);
    go->transform()->SetLocalScale(engine::Vector3::one());
    IconTexture = go->AddComponent<UITexture>();
    IconTexture->SetDepth(9);
    // Takes the icon's size, so the texture covers the same area; without an icon it keeps its
    // default size.
    if (IconSprite) IconTexture->SetDimensions(IconSprite->width(), IconSprite->height());
    if (const auto& load = links().loadTexture) load(IconTexture, iconName);
    else engine::LogError("item cell: no texture loader for " + iconName);
}

void GuiBagItem::SetSpriterotaion(engine::Vector3 rotaion) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetSpriterotaion_Object_Void__Delegate", this, rotaion);
    if (IconSprite) IconSprite->transform()->SetLocalEulerAngles(rotaion);
}

void GuiBagItem::SetAddSpriteState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetAddSpriteState_Boolean_Void__Delegate", this, isShow);
    Show(AddSprite, isShow);
}

// ---- taps and presses ----

void GuiBagItem::Start() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__Start_Void__Delegate", this);
    // The handlers are wired once per cell, however often Start is called.
    if (hasInit) return;
    hasInit = true;
    auto listener = UIEventListener::Get(gameObject());
    engine::Ref<GuiBagItem> self(this);
    // A click or press handler put on the listener before Start is kept, and the cell's own is
    // then not installed.
    if (!listener->onClick)
        listener->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickItem();
        };
    if (!listener->onPress)
        listener->onPress = [self](engine::Ref<engine::GameObject>, bool state) {
            if (self) self->OnPressItem(state);
        };
}

void GuiBagItem::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__OnClickItem_GameObject_Void__Delegate", this);
    if (!CanOnClick) return;
    // A set action takes the place of the item tip; the tip opens only for a record with a config
    // row.
    if (ActionOnClick) {
        auto act = ActionOnClick;  // the action may replace itself
        act(*this);
    } else if (Row(_bagitem)) {
        if (const auto& tip = links().showTip) tip(_bagitem);
        else engine::LogError("item cell: no item tip to open");
    }
    // Played after each accepted tap, even when there was neither an action nor an item to show.
    if (const auto& sound = links().clickSound) sound();
}

void GuiBagItem::OnPressItem(bool state) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__OnPressItem_Boolean_Void__Delegate", this, state);
    if (!ActionOnPress) return;
    _pressState = state;
    // Each press and each release restarts the hold time and the speed-up, so a new press begins
    // at the slow rate again.
    PressItemStarTm = 0.0f;
    _addTimer = 0.0f;
}

void GuiBagItem::CheckOnPress(float frameTime) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__CheckOnPress_Single_Void__Delegate", this, frameTime);
    if (!ActionOnPress || !_pressState) return;
    PressItemStarTm += frameTime;
    // A press held for 0.5 s or less never reaches the press action.
    if (PressItemStarTm <= kHoldThreshold) return;
    // Runs only once the hold has passed: starting from 0, the first call comes about 0.8 s after
    // the press, 0.5 of hold and 0.3 of interval.
    _timer += frameTime;
    if (double(_timer) > kFirstInterval - double(_addTimer)) {
        // Copied for the same reason as in OnClickItem: the action may set another one while it
        // runs.
        auto act = ActionOnPress;
        act(*this);
        // Starts from zero instead of carrying the rest over, so a slow frame gives one call and
        // not several.
        _timer = 0.0f;
        _addTimer = _addTimer < kShrinkMax ? _addTimer + kShrinkStep : kShrinkMax;
    }
}

void GuiBagItem::Update() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__Update_Void__Delegate", this);
    CheckOnPress(engine::Time().deltaTime());
}

void GuiBagItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__OnDisable_Void__Delegate", this);
    // Ends the press when the cell is hidden, so the repeats do not go on by themselves once it is
    // shown again.
    _pressState = false;
}

// ---- the reward grids' cell ----

void GuiBagItem::ShowRewardItem(const RewardItem& item) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__ShowRewardItem_Object_Void__Delegate", this, &item);
    const PositionType pos = item.quickToBuy ? PositionType::QuickToBuy : PositionType::Other;
    if (item.item) {
        // A copy: the cell's position type must not change the list's own item.
        BagItemPtr copy = item.item->Clone();
        // Counts are 64-bit and Num is not: 3000000000 is held at 2147483647 instead of turning
        // negative.
        copy->Num = int32_t(std::min<int64_t>(item.count, INT32_MAX));
        // Set before drawing, because CheckScore and SetQualSprite read it: both reward kinds get
        // no arrow and the smaller frame.
        copy->posType = pos;
        SetBagItemValue(std::move(copy));
        return;
    }
    SetValue(item.id, BagItemType::Generic, int32_t(std::min<int64_t>(item.count, INT32_MAX)), false);
    // SetValue has just put a new record into _bagitem, so this marks the cell's own record and
    // not one from the list.
    _bagitem->posType = pos;
}

void GuiBagItem::SetClickAction(std::function<void(RewardCell&)> action) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetClickAction_Action_Void__Delegate", this, action);
    // An empty action must not be wrapped: the wrapper would count as set, and a tap would throw
    // instead of opening the tip.
    if (!action) {
        ActionOnClick = nullptr;
        return;
    }
    ActionOnClick = [action](GuiBagItem& cell) { action(cell); };
}

void GuiBagItem::SetNumText(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetNumText_String_Void__Delegate", this, text);
    // Plain text without an outline, where "1" is shown and "0" leaves the label as it was.
    SetSpecialNum(text, false, false, true);
}

void GuiBagItem::SetNameText(const std::optional<std::string>& text) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetNameText_String_Void__Delegate", this, text);
    // No value hides the name, while an empty string shows the item's own name.
    SetDownName(text.value_or(std::string()), std::string(), text.has_value());
}

void GuiBagItem::SetOwnedText(const std::optional<std::string>& text) {
    CORV_HOTFIX_HOOK(void, "__GuiBagItem__SetOwnedText_String_Void__Delegate", this, text);
    // Call it after SetNameText, as the row of this text depends on the name above it. No value
    // hides it.
    SetHaveNum(text.value_or(std::string()), text.has_value());
}
