/*
 * Fills a panel of four cards from the language table and turns taps into links for the host.
 * InitLanguage writes titles, descriptions and sprite names by numbered key, while InitUiEvents
 * binds the background to closing and each card to its own click method. Those click methods meet
 * in RunCardLink, which looks the link up at tap time and passes it to PadHost::Linkfun. Card
 * numbers in method names start at 1, but the keys and list positions start at 0.
 */
#include "features/task/Pad_KaDian.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
// The quoted names are separate from the C++ identifiers, so renaming a member in code does not
// rename its registered entry.
CORV_TYPE(Pad_KaDian, PadBase, Field("BgObj", &Pad_KaDian::BgObj), Field("CardObj", &Pad_KaDian::CardObj),
          Field("CardIconSpr", &Pad_KaDian::CardIconSpr), Field("TitleName", &Pad_KaDian::TitleName),
          Field("TitleDes", &Pad_KaDian::TitleDes), Field("CloseDes", &Pad_KaDian::CloseDes),
          Method("OnClickClose", &Pad_KaDian::OnClickClose), Method("OnClickCard1", &Pad_KaDian::OnClickCard1),
          Method("OnClickCard2", &Pad_KaDian::OnClickCard2), Method("OnClickCard3", &Pad_KaDian::OnClickCard3),
          Method("OnClickCard4", &Pad_KaDian::OnClickCard4));

namespace {
std::string T(const std::string& key) { return common::GameTexts::Language("padkadian", key); }
}  // namespace

void Pad_KaDian::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__Awake_Void__Delegate", this);
    PadBase::Awake();
    // Going back reopens this panel.
    needCallBackUrl = "openui_kadian";
}

void Pad_KaDian::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_KaDian::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
}

void Pad_KaDian::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__InitLanguage_Void__Delegate", this);
    // TitleName sets how many cards are filled. The other two lists may be shorter and are
    // bounds-checked, and empty references are skipped. For i = 2 the keys are titlename2,
    // titledes2 and CardIconName2, so even the sprite name is a table entry.
    for (size_t i = 0; i < TitleName.size(); ++i) {
        const std::string n = std::to_string(i);
        if (TitleName[i]) TitleName[i]->SetText(T("titlename" + n));
        if (i < TitleDes.size() && TitleDes[i]) TitleDes[i]->SetText(T("titledes" + n));
        if (i < CardIconSpr.size() && CardIconSpr[i]) CardIconSpr[i]->SetSpriteName(T("CardIconName" + n));
    }
    if (CloseDes) CloseDes->SetText(T("close"));
}

void Pad_KaDian::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // The handlers outlive this call, so they capture a Ref and test it at tap time instead of
    // holding a bare this.
    engine::Ref<Pad_KaDian> self(this);
    if (BgObj)
        UIEventListener::Get(BgObj)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickClose();
        };
    // Taps go through the public OnClickCard methods, not straight to RunCardLink, so the hook of
    // each card still runs.
    static constexpr void (Pad_KaDian::*kCardTaps[kCards])() = {&Pad_KaDian::OnClickCard1, &Pad_KaDian::OnClickCard2,
                                                                &Pad_KaDian::OnClickCard3, &Pad_KaDian::OnClickCard4};
    // Stops at the shorter of kCards and the list, as there is no method to bind for a fifth card.
    for (int i = 0; i < kCards && i < int(CardObj.size()); ++i) {
        if (!CardObj[i]) continue;
        UIEventListener::Get(CardObj[i])->onClick = [self, tap = kCardTaps[i]](engine::Ref<engine::GameObject>) {
            if (self) (self.get()->*tap)();
        };
    }
}

void Pad_KaDian::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__OnClickClose_GameObject_Void__Delegate", this);
    ShowPad(false);
}

// Index 2, sent by OnClickCard3, reads the key cardlink2. With no Linkfun set the tap does
// nothing.
void Pad_KaDian::RunCardLink(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__RunCardLink_Int32_Void__Delegate", this, index);
    const std::string link = T("cardlink" + std::to_string(index));
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_KaDian::OnClickCard1() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__OnClickCard1_GameObject_Void__Delegate", this);
    RunCardLink(0);
}
void Pad_KaDian::OnClickCard2() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__OnClickCard2_GameObject_Void__Delegate", this);
    RunCardLink(1);
}
void Pad_KaDian::OnClickCard3() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__OnClickCard3_GameObject_Void__Delegate", this);
    RunCardLink(2);
}
void Pad_KaDian::OnClickCard4() {
    CORV_HOTFIX_HOOK(void, "__Pad_KaDian__OnClickCard4_GameObject_Void__Delegate", this);
    RunCardLink(3);
}
