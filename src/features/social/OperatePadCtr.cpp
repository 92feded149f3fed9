#include "features/social/OperatePadCtr.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(OperatePadCtr, engine::Behaviour, engine::Field("NameLab", &OperatePadCtr::NameLab),
          engine::Field("LevelLab", &OperatePadCtr::LevelLab), engine::Field("PowerLab", &OperatePadCtr::PowerLab),
          engine::Field("GuildLab", &OperatePadCtr::GuildLab), engine::Field("OnlineLab", &OperatePadCtr::OnlineLab),
          engine::Field("BtnGrid", &OperatePadCtr::BtnGrid), engine::Field("BtnTemplate", &OperatePadCtr::BtnTemplate),
          engine::Method("ClosePad", &OperatePadCtr::ClosePad));

namespace {

void Write(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void OperatePadCtr::InitOperatePad(const std::vector<OperateData>& opDatas, const msg_buddy& myBuddy) {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__InitOperatePad_List_msg_buddy_Void__Delegate", this, &opDatas, &myBuddy);
    operateDatas = opDatas;
    buddy = myBuddy;
    for (auto& b : buttons)
        if (b) engine::Destroy(engine::Ref<engine::Object>(b));
    buttons.clear();
    if (operateDatas.empty()) {
        ClosePad();
        return;
    }
    Write(NameLab, buddy.name);
    Write(LevelLab, "LV." + std::to_string(buddy.lvl));
    Write(PowerLab, std::to_string(buddy.Power));
    Write(GuildLab, buddy.GuildName);
    Write(OnlineLab, common::GameTexts::Language("social", buddy.online == 1 ? "online" : "offline"));
    if (BtnTemplate && BtnGrid) {
        for (size_t i = 0; i < operateDatas.size(); ++i) {
            const OperateData& d = operateDatas[i];
            engine::Ref<engine::GameObject> go = engine::Instantiate(BtnTemplate, BtnGrid->transform());
            if (!go) break;
            go->SetName("Btn" + std::to_string(i));
            go->SetActive(true);
            if (engine::Ref<UILabel> lab = go->GetComponentInChildren<UILabel>(true)) lab->SetText(d.BtnLab);
            // The highlighted button is the yellow one.
            if (engine::Ref<UISprite> bg = go->GetComponent<UISprite>())
                bg->SetSpriteName(d.typeIndex == 1 ? "yellowbtn" : "bluebtn");
            if (engine::Ref<UIButton> btn = go->GetComponent<UIButton>()) {
                engine::Ref<OperatePadCtr> self(this);
                EventDelegate::Add(btn->onClick, EventDelegate([self, i] {
                                       if (self) self->OnPress(i);
                                   }));
            }
            if (d.showAction) d.showAction(*go, buddy);
            buttons.push_back(go);
        }
        BtnGrid->Reposition();
    }
    gameObject()->SetActive(true);
}

void OperatePadCtr::OnPress(size_t i) {
    if (i >= operateDatas.size()) return;
    // The action may open another menu on this panel, which replaces the list.
    std::function<void()> act = operateDatas[i].DoAction;
    ClosePad();
    if (act) act();
}

void OperatePadCtr::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__ClosePad_Void__Delegate", this);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
