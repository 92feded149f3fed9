/*
 * Lets the player pick how one experience item is used and sends that pick to the server. Show
 * stores the backpack id and fills the option labels, the toggles write the option number into
 * NowSelection, and OnClickSure sends both and closes the tip.
 */
#include "features/bag/UIToolAddExp.h"

#include <string>

#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "features/bag/CServicesBackPack.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/UIToggle.h"

CORV_TYPE(UIToolAddExp, engine::Behaviour, engine::Field("LebelShow", &UIToolAddExp::LebelShow),
          engine::Method("OnClickToggle", &UIToolAddExp::OnClickToggle),
          engine::Method("OnClickSure", &UIToolAddExp::OnClickSure), engine::Method("close", &UIToolAddExp::close),
          // Only the downloaded scripts open the tip (the server's offer reaches them): they name the
          // tip by its object.
          engine::StaticMethod("Show", &ILH::OnObject<UIToolAddExp, &UIToolAddExp::Show, bool, int, int>));

using namespace bagtips;

namespace {
constexpr int kOptionGroup = 48;
}

// NowSelection is left alone here: it starts at 1 and a later opening keeps the last option
// picked.
void UIToolAddExp::Show(bool isShow, int Exp, int nowBaohuplayerBackPackID) {
    CORV_HOTFIX_HOOK(void, "__UIToolAddExp__Show_Boolean_Int32_Int32_Void__Delegate", this, isShow, Exp,
                     nowBaohuplayerBackPackID);
    BaohuplayerBackPackID = nowBaohuplayerBackPackID;
    // Stays a double, so 1001 gives about 1201.2 instead of a cut 1201. It serves the label text
    // and is not sent.
    const double more = Exp * 1.2;
    const char* formats[3] = {"直接获得{0}经验", "VIP免费获得{0}经验（1.2倍）", "消耗20钻石获得{0}经验（1.2倍经验）"};
    // Bounded by both the three texts and the labels set in the template, so a shorter list is
    // filled as far as it goes.
    for (size_t i = 0; i < 3 && i < LebelShow.size(); ++i)
        if (i == 0)
            SetText(LebelShow[i], common::StringFormat::Format(formats[i], Exp));
        else
            SetText(LebelShow[i], common::StringFormat::Format(formats[i], more));
    gameObject()->SetActive(isShow);
}

void UIToolAddExp::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__UIToolAddExp__OnClickToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // The value check skips the toggle being switched off when another option is chosen, which
    // would otherwise overwrite the new choice.
    if (toggle && toggle->value() && toggle->group == kOptionGroup) {
        const std::string& name = toggle->gameObject()->name();
        // The object's name carries the option: "3" gives '3' - '0' = 3. Other names leave the
        // selection unchanged.
        if (name == "1" || name == "2" || name == "3") NowSelection = name[0] - '0';
    }
    ClickSound();
}

void UIToolAddExp::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolAddExp__OnClickSure_Void__Delegate", this);
    CServicesBackPack::SendUseBackPackItem(BaohuplayerBackPackID, 1, 0, NowSelection);
    close();
}

void UIToolAddExp::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolAddExp__close_Void__Delegate", this);
    // The tip manager's hide-all does not know this tip: it hides itself.
    gameObject()->SetActive(false);
    CloseAllTips();
    ClickSound();
}
