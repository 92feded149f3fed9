/*
 * Shows a title, an explanation and a column of rows in a tip, reusing the row objects of earlier
 * calls. Scripts come in through ScriptShow, which turns names and one indexed callback into the
 * row list that Show lays out. Cancelling hides the tip again and may bring the joystick back.
 */
#include "features/npc/UIToolNPCInfoTip.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipItemParts.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;

namespace {

// The scripts open the tip, named by its object, with the rows' names and one action that gets
// the tapped row's index (a script's rows cross as their names; an action per row does not).
void ScriptShow(Ref<engine::GameObject> tip, std::string title, std::string info, std::vector<std::string> names,
                std::function<void(int)> onRow) {
    UIToolNPCInfoTip* c = ILH::DoorTarget<UIToolNPCInfoTip>(tip);
    if (!c) return;
    std::vector<npcFunctionItem> rows;
    rows.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::function<void()> action;
        // The callback and the index are copied into the closure, which runs long after this loop
        // is over. Without a callback the row's action stays empty.
        if (onRow) action = [onRow, i] { onRow(int(i)); };
        rows.emplace_back(names[i], std::move(action));
    }
    c->Show(title, info, rows);
}

using ShowFlag = void (UIToolNPCInfoTip::*)(bool);

}  // namespace

// Show is registered twice under one name: the form with row names goes through ScriptShow, the
// form with a flag straight to the member.
CORV_TYPE(UIToolNPCInfoTip, engine::Behaviour, Field("labTitle", &UIToolNPCInfoTip::labTitle),
          Field("labExplane", &UIToolNPCInfoTip::labExplane), Field("item", &UIToolNPCInfoTip::item),
          Field("tfFunction", &UIToolNPCInfoTip::tfFunction),
          Method("OnClickCancel", &UIToolNPCInfoTip::OnClickCancel), engine::StaticMethod("Show", &ScriptShow),
          engine::StaticMethod("Show", &ILH::OnObject<UIToolNPCInfoTip, ShowFlag(&UIToolNPCInfoTip::Show), bool>));

void UIToolNPCInfoTip::Show(const std::string& title, const std::string& info, const std::vector<npcFunctionItem>& list) {
    CORV_HOTFIX_HOOK(void, "__UIToolNPCInfoTip__Show_String_String_List_Void__Delegate", this, title, info, list);
    gameObject()->SetActive(true);
    if (labTitle) labTitle->SetText(title);
    if (labExplane) labExplane->SetText(info);
    // Title and explanation are already set here, so a template without a container still shows
    // those two.
    if (!tfFunction) {
        engine::LogError("UIToolNPCInfoTip: no row container");
        return;
    }
    Ref<UISprite> frame = tfFunction->gameObject()->GetComponent<UISprite>();
    const float H = frame ? float(frame->height()) : 0;
    const int n = int(list.size());
    // An empty list gets a step of 0 instead of a division by zero; the loop is then skipped and
    // the last line hides the old rows.
    const float d = n > 0 ? H / float(n) : 0;
    for (int i = 0; i < n; ++i) {
        // Centres row i in its slot, top row first, around the container's middle. With H 300 and
        // three rows d is 100, giving y = 100, 0 and -100.
        const float y = d * 0.5f + d * float(n - i - 1) - H * 0.5f;
        Ref<engine::GameObject> row;
        // Children left from an earlier call are reused by index. A new row is made only when i
        // has reached the child count, so it lands at that same index.
        if (i < tfFunction->childCount()) {
            row = tfFunction->GetChild(i)->gameObject();
            row->transform()->SetLocalPosition({0, y, 0});
        } else if (item) {
            row = engine::Instantiate(item, tfFunction);
            row->transform()->SetLocalScale(engine::Vector3::one());
            row->transform()->SetLocalPosition({0, y, 0});
            row->SetName(std::to_string(i));
        }
        Ref<ItemNpcInfo> info = row ? row->GetComponent<ItemNpcInfo>() : Ref<ItemNpcInfo>();
        if (info)
            info->show(&list[size_t(i)]);
        else
            engine::LogErrorF("UIToolNPCInfoTip: row {} has no ItemNpcInfo", i);
    }
    // Surplus rows are hidden and kept for a longer list later: after five rows, a list of two
    // hides children 2, 3 and 4.
    for (int i = n; i < tfFunction->childCount(); ++i) tfFunction->GetChild(i)->gameObject()->SetActive(false);
}

void UIToolNPCInfoTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolNPCInfoTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void UIToolNPCInfoTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolNPCInfoTip__OnClickCancel_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    // The joystick returns only when no pad is active, since an open pad may still be covering the
    // controls.
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
