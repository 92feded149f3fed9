/*
 * Fills the operation menu for one player and runs the entry that is pressed. InitOperatePad drops
 * the old buttons, copies the entries and the player's record, and makes one button per entry,
 * named after its index. A press turns that name back into the index, and OnClickBtn looks it up
 * in the copied list. The list must therefore keep its order for as long as its buttons exist.
 */
#include "features/social/OperatePadCtr.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

// The strings are the names under which the template binds these members, so renaming a member
// must leave its string alone.
CORV_TYPE(OperatePadCtr, engine::Behaviour, engine::Field("BgSpr", &OperatePadCtr::BgSpr),
          engine::Field("OpBtn", &OperatePadCtr::OpBtn), engine::Field("ParentGrid", &OperatePadCtr::ParentGrid),
          engine::Field("Head", &OperatePadCtr::Head), engine::Field("Name", &OperatePadCtr::Name),
          engine::Field("Level", &OperatePadCtr::Level), engine::Field("Online", &OperatePadCtr::Online),
          engine::Field("Power", &OperatePadCtr::Power), engine::Field("Juntuan", &OperatePadCtr::Juntuan),
          engine::Field("Team", &OperatePadCtr::Team), engine::Field("Camp", &OperatePadCtr::Camp),
          engine::Field("Carr", &OperatePadCtr::Carr), engine::Method("Closed", &OperatePadCtr::Closed));

namespace {

// Labels are optional in the template; one that is not bound is skipped.
void Write(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void OperatePadCtr::DropChildren(const engine::Ref<engine::Transform>& parent) {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__DropChildren_Object_Void__Delegate", nullptr, parent);
    if (!parent) return;
    // Destroy does not shorten the child list at once, so it is the SetParent call that makes
    // childCount fall. Without it this loop would not end.
    while (parent->childCount() > 0) {
        engine::Ref<engine::GameObject> child = parent->GetChild(parent->childCount() - 1)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent({}, false);
        engine::Destroy(engine::Ref<engine::Object>(child));
    }
}

void OperatePadCtr::Awake() {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__Awake_Void__Delegate", this);
    // A press on the dim backdrop hides the menu.
    if (engine::Ref<engine::Transform> black = transform()->Find("BlackBg")) {
        // The handler outlives this call, so it holds its own reference and tests it on each
        // press.
        engine::Ref<OperatePadCtr> self(this);
        UIEventListener::Get(black->gameObject())->onPress = [self](engine::Ref<engine::GameObject>, bool pressed) {
            if (pressed && self) self->Closed();
        };
    }
}

void OperatePadCtr::InitOperatePad(const std::vector<OperateData>& opDatas, const msg_buddy& myBuddy) {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__InitOperatePad_List_msg_buddy_Void__Delegate", this, &opDatas, &myBuddy);
    // The previous player's buttons go either way (a hidden menu keeps none).
    if (ParentGrid) DropChildren(ParentGrid->transform());
    buttons.clear();
    if (opDatas.empty()) {
        Closed();
        return;
    }
    // Copied because a press comes long after this call, when the caller's list may be gone.
    operateDatas = opDatas;
    buddy = myBuddy;
    gameObject()->SetActive(true);
    // Three entries need two rows: 87 + 60 * 2 = 207. A fourth fits the same height, and a fifth
    // makes it 267.
    if (BgSpr) BgSpr->SetHeight(BgHeight(operateDatas.size()));
    if (OpBtn && ParentGrid) {
        for (size_t i = 0; i < operateDatas.size(); ++i) {
            const OperateData& d = operateDatas[i];
            engine::Ref<engine::GameObject> go = engine::Instantiate(OpBtn, ParentGrid->transform());
            if (!go) break;
            go->SetActive(true);
            // The name carries the entry's index; the click handler below parses it with stoul, so
            // nothing may rename the button.
            go->SetName(std::to_string(i));
            go->transform()->SetLocalScale({1, 1, 1});
            engine::Ref<engine::Transform> labTr = go->transform()->Find("Label");
            engine::Ref<UILabel> lab = labTr ? labTr->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>{};
            Write(lab, d.BtnLab);
            // Runs before the button's look is chosen, so that a button it turns grey is seen as
            // grey by isGray below.
            if (d.showAction) d.showAction(*go, buddy);
            engine::Ref<UIButton> btn = go->GetComponent<UIButton>();
            if (btn) {
                engine::Ref<OperatePadCtr> self(this);
                engine::Ref<engine::GameObject> made = go;
                EventDelegate::Add(btn->onClick, EventDelegate([self, made] {
                                       // The entry is the one the button is named after.
                                       if (self && made) self->OnClickBtn(std::stoul(made->name()));
                                   }));
            }
            // Type 1 gets the yellow sprite and font, other types the blue ones. A grey button
            // takes the grey font whatever its type.
            const bool yellow = d.typeIndex == 1;
            if (engine::Ref<UISprite> spr = go->GetComponent<UISprite>())
                spr->SetSpriteName(yellow ? "大按钮 黄色" : "大按钮 蓝色");
            if (lab) UIUtility::ChangeFontStyle(*lab, ExtensionMethods::isGray(btn) ? "grey" : yellow ? "yellowbtn" : "bluebtn");
            buttons.push_back(go);
        }
    }
    if (Carr) Carr->SetSpriteName(ExtensionMethods::GetCareerSpriteName(buddy.carr));
    // ShowHead is set from outside; until then the head widget is left as it is.
    if (Head && ShowHead) ShowHead(*Head, buddy);
    Write(Name, buddy.name);
    if (ParentGrid) ParentGrid->Reposition();
    if (Camp) {
        // Camp 2 has no sprite shown. The object is switched on again for the others, since the
        // same menu serves one player after another.
        Camp->gameObject()->SetActive(buddy.camp != 2);
        if (buddy.camp != 2) Camp->SetSpriteName(ExtensionMethods::GetCamp(int32_t(buddy.camp)));
    }
    Write(Level, "LV." + std::to_string(buddy.lvl));
    Write(Online, common::GameTexts::Language("common", buddy.online != 0 ? "online_1" : "online_0"));
    Write(Power, common::GameTexts::Language("common", "Power") + std::to_string(buddy.Power));
    Write(Juntuan, buddy.GuildName);
}

void OperatePadCtr::OnClickBtn(size_t i) {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__OnClickBtn_Int32_Void__Delegate", this, i);
    // Guards against an index beyond the current entries.
    if (i >= operateDatas.size()) return;
    // The action may open another menu here, which replaces the entries.
    std::function<void()> act = operateDatas[i].DoAction;
    // Hiding comes before the action: if the action opens this menu for something else, closing
    // afterwards would hide the new one.
    Closed();
    if (act) act();
}

// Only hides the object. The entries, buttons and player record stay until the next
// InitOperatePad.
void OperatePadCtr::Closed() {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__Closed_Void__Delegate", this);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
