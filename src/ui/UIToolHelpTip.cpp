/*
 * Shows help text in a large or a small box and clears it again on closing. One method, show, does
 * both jobs: isshow picks the direction and resizeBg the box. OnCloseTip goes through the tip
 * manager when there is one and otherwise calls show with isshow false.
 */
#include "ui/UIToolHelpTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"

CORV_TYPE(UIToolHelpTip, engine::Behaviour, engine::Field("big_texts", &UIToolHelpTip::big_texts),
          engine::Field("big_scrollview", &UIToolHelpTip::big_scrollview),
          engine::Field("small_texts", &UIToolHelpTip::small_texts),
          engine::Field("small_scrollview", &UIToolHelpTip::small_scrollview), engine::Field("Big", &UIToolHelpTip::Big),
          engine::Field("Small", &UIToolHelpTip::Small), engine::Method("OnCloseTip", &UIToolHelpTip::OnCloseTip));

void UIToolHelpTip::show(const std::string& str, bool isshow, bool resizeBg, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolHelpTip__show_String_Boolean_Boolean_Vector3_Void__Delegate", this, str, isshow,
                     resizeBg, pos);
    if (isshow) {
        if (Big) Big->SetActive(resizeBg);
        if (Small) Small->SetActive(!resizeBg);
        engine::Ref<UILabel> label = resizeBg ? big_texts : small_texts;
        if (label) label->SetText(str);
        gameObject()->SetActive(true);
        // Comes after the text and the activation, so the collider is fitted to the new text.
        if (label) UITools::UpdateWidgetCollider(label->gameObject());
    } else {
        // Both boxes are reset whichever was open, so the next text starts from the beginning.
        for (const engine::Ref<UIScrollView>& sv : {big_scrollview, small_scrollview})
            if (sv) sv->SetDragAmount(0, 0, false);
        if (big_texts) big_texts->SetText("");
        if (small_texts) small_texts->SetText("");
        gameObject()->SetActive(false);
    }
    // Runs for hiding too, which is why OnCloseTip passes the current position back in.
    transform()->SetLocalPosition(pos);
}

void UIToolHelpTip::OnCloseTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolHelpTip__OnCloseTip_Void__Delegate", this);
    // The close button closes the whole tips layer; without the tip manager the tip hides itself.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->SetToolTipsHide();
    else
        show("", false, false, transform()->localPosition());
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
