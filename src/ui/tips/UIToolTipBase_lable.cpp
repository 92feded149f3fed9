/*
 * Lays out one tip row in one of three forms by writing some of four labels and blanking the
 * others. SetData picks the form and shows or hides the hole and the title background, while
 * SetInlayIcon separately sets the mark inside the hole. Missing labels and sprites are skipped,
 * so a template may leave parts out.
 */
#include "ui/tips/UIToolTipBase_lable.h"

#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using L = UIToolTipBase_lable;
CORV_TYPE(UIToolTipBase_lable, engine::Behaviour, engine::Field("hole", &L::hole), engine::Field("holeMark", &L::holeMark),
          engine::Field("left_lable", &L::left_lable), engine::Field("center_lable", &L::center_lable),
          engine::Field("right_lable", &L::right_lable), engine::Field("item_label", &L::item_label),
          engine::Field("line", &L::line), engine::Field("titlebg", &L::titlebg));

namespace {
// Where the name column sits: a title starts further left than an attribute name.
constexpr engine::Vector3 kTitlePos{12, -2, 0};
constexpr engine::Vector3 kNamePos{56, -2, 0};

void Write(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void Shown(const engine::Ref<UISprite>& sprite, bool show) {
    if (sprite) sprite->gameObject()->SetActive(show);
}
// Gives null when no preload service is set; callers pass that on to SetSprite as the atlas.
std::shared_ptr<UIAtlas> Preloaded(const std::string& name) {
    return PadHost::GetPreloadUI ? PadHost::GetPreloadUI(name) : nullptr;
}
}  // namespace

// The form flags are tested in order, so isItem wins over istitle for the text, while the title
// background follows istitle alone. A title takes its text from middleText, not leftText, and
// ignores the other two.
void UIToolTipBase_lable::SetData(const std::string& leftText, const std::string& middleText, const std::string& rightText,
                                  bool needhole, bool isItem, bool istitle) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase_lable__SetData_String_String_String_Boolean_Boolean_Boolean_Void__Delegate",
                     this, leftText, middleText, rightText, needhole, isItem, istitle);
    // All four labels are blanked first, so a row filled a second time in another form keeps no
    // text from the first.
    for (auto* label : {&left_lable, &center_lable, &right_lable, &item_label}) Write(*label, "");
    Shown(line, false);
    if (isItem) {
        Write(item_label, leftText);
    } else if (istitle) {
        Write(left_lable, middleText);
        if (left_lable) left_lable->transform()->SetLocalPosition(kTitlePos);
    } else {
        Write(left_lable, leftText);
        // Titles and names share left_lable, so each form sets its own position; a former title
        // would otherwise stay at x 12 instead of 56.
        if (left_lable) left_lable->transform()->SetLocalPosition(kNamePos);
        Write(center_lable, middleText);
        Write(right_lable, rightText);
    }
    Shown(hole, needhole);
    Shown(titlebg, istitle);
}

// Changes only the mark, not the hole itself. An open hole gets an empty sprite name, and the gem
// state without an item changes nothing.
void UIToolTipBase_lable::SetInlayIcon(const T_base_item* base_Item, int state) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase_lable__SetInlayIcon_T_base_item_Int32_Void__Delegate", this, base_Item, state);
    if (!holeMark) return;
    if (state == kHoleLocked) {
        SetSprite("锁", holeMark.get(), Preloaded("TipsManager_Atlas"), false);
    } else if (state == kHoleOpen) {
        holeMark->SetSpriteName("");
    } else if (state == kHoleGem && base_Item) {
        holeMark->gameObject()->SetActive(true);
        // An item with no atlas of its own takes its icon from the common icon atlas.
        const bool own = !base_Item->ATLAS.empty();
        SetSprite(base_Item->ICON, holeMark.get(), Preloaded(own ? base_Item->ATLAS : "AllIcon_Atlas"), false);
    }
}

void UIToolTipBase_lable::SetSprite(const std::string& spName, UISprite* sp, std::shared_ptr<UIAtlas> atlas, bool needsnap) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase_lable__SetSprite_String_UISprite_UIAtlas_Boolean_Void__Delegate", nullptr, spName,
                     sp, atlas, needsnap);
    if (!sp) return;
    sp->SetSpriteName(spName);
    // An empty name clears the sprite name but keeps the present atlas and size.
    if (spName.empty()) return;
    sp->SetAtlas(std::move(atlas));
    if (needsnap) sp->MakePixelPerfect();
}

// Measures the free text label only, whichever form the row has. A negative height is returned as
// positive, so -30 gives 30, and a row without that label gives 0.
float UIToolTipBase_lable::getLabelHeight() const {
    CORV_HOTFIX_HOOK(float, "__UIToolTipBase_lable__getLabelHeight_Single__Delegate", this);
    return item_label ? float(item_label->height() < 0 ? -item_label->height() : item_label->height()) : 0.0f;
}
