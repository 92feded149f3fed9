/*
 * Lets the player pick one of three kinds of divorce and sends the matching request. A click on a
 * left button moves the marker and stores an index, which the divorce button turns into a message
 * number one higher. Kind 0 needs a mate known to be online, kind 1 asks for confirmation first,
 * and kind 2 is sent at once. After sending, the page closes without waiting for a reply.
 */
#include "features/marry/pages/DivorcePage.h"

#include "common/DebugTrace.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(DivorcePage, PageBase, Field("Father", &DivorcePage::Father), Field("TitleLab", &DivorcePage::TitleLab),
          Field("CloseBtn", &DivorcePage::CloseBtn), Field("ModelDesc", &DivorcePage::ModelDesc),
          Field("ModelSelectPos", &DivorcePage::ModelSelectPos),
          Field("LeftModelSelectBtns", &DivorcePage::LeftModelSelectBtns), Field("SelectSp", &DivorcePage::SelectSp),
          Field("DivorceBtn", &DivorcePage::DivorceBtn), Field("DivorceBtnLab", &DivorcePage::DivorceBtnLab));

using namespace marrypage;

void DivorcePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void DivorcePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__InitLanguage_Void__Delegate", this);
    // The labels take the keys DivorceModel0 to DivorceModel2; labels past the third are left as
    // they are.
    for (size_t i = 0; i < ModelDesc.size() && i < size_t(kKinds); ++i)
        SetLabel(ModelDesc[i], MarryText("DivorceModel" + std::to_string(i)));
    SetLabel(DivorceBtnLab, MarryText("WanaDivorce"));
}

void DivorcePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__InitUiEvents_Void__Delegate", this);
    engine::Ref<DivorcePage> self(this);
    OnClick(DivorceBtn, self, [](DivorcePage& p, auto) { p.OnClickDivorce(); });
    for (const auto& btn : LeftModelSelectBtns)
        OnClick(btn, self, [](DivorcePage& p, engine::Ref<engine::GameObject> go) { p.OnClickSelectLeft(go); });
}

void DivorcePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        InitPage();
        OnClick(CloseBtn, engine::Ref<DivorcePage>(this), [](DivorcePage& p, auto) { p.OnClickClose(); });
        SetLabel(TitleLab, MarryText("WanaDivorce"));
        // As long as there are buttons, every show starts again from the first one, so an earlier
        // choice does not carry over.
        if (!LeftModelSelectBtns.empty()) OnClickSelectLeft(LeftModelSelectBtns[0]);
    }
    // Follows isShow both ways, so hiding the page also takes the white background away.
    if (Father) Father->ShowWhiteBg(isShow);
}

void DivorcePage::OnClickSelectLeft(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__OnClickSelectLeft_GameObject_Void__Delegate", this, go);
    // The index comes from NameNumber, not from the button's place in the list, so the button
    // objects must keep their numbering. An index outside 0 to 2 is stored as well, and
    // OnClickDivorce then does nothing.
    const int32_t index = NameNumber(go);
    if (index >= 0 && size_t(index) < ModelSelectPos.size()) UIUtility::SetSelectPos(ModelSelectPos[size_t(index)], SelectSp);
    _curModelIndex = index;
}

void DivorcePage::OnClickDivorce() {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__OnClickDivorce_Void__Delegate", this);
    MarryData* marry = Marry();
    // Null when either the marriage data or the mate's record is missing, so a mate that is not
    // null also means that marry is not null.
    const Com::Message::BasePlayerMsg* mate = marry ? marry->MateBasePlayerMsg.get() : nullptr;
    engine::Ref<DivorcePage> self(this);
    switch (_curModelIndex) {
        case 0:
            if (!mate) {
                // Whether the mate is online is not known yet: ask, and let the player press again.
                engine::LogWarning("divorce: the mate's record is not known yet");
                if (marry) RefreshMate(marry->GetMateId());
                Tip("DivorceInfo2");
                return;
            }
            if (mate->online() < 1) {
                // The known record may be out of date, so it is requested again before the
                // player's next try.
                RefreshMate(marry->GetMateId());
                Tip("DivorceInfo2");
                return;
            }
            CServicesMarry::SendMarrydivorcerMsg(1);
            OnClickClose();
            return;
        // This kind does not need the mate's record: without it the name in the text is empty.
        // With no tip manager there is no dialog and nothing is sent.
        case 1: {
            const std::string text =
                DebugTrace::Printf(MarryText("DiviseTip"), std::to_string(LoadConfigManager::GetCommonConstant(kDivorceCostConstant)),
                                   mate ? mate->name() : std::string());
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowMarryDialogTip(text, "", "", "",
                                         [self] {
                                             // The dialog can outlive the page, so the page is
                                             // reached through the Ref, and nothing is sent once
                                             // it is gone. Index 1 gives message number 2.
                                             if (DivorcePage* p = self.get()) {
                                                 CServicesMarry::SendMarrydivorcerMsg(p->_curModelIndex + 1);
                                                 p->OnClickClose();
                                             }
                                         },
                                         {}, false, kAlignCenter);
            return;
        }
        case 2:
            CServicesMarry::SendMarrydivorcerMsg(3);
            OnClickClose();
            return;
        default:
            return;
    }
}

void DivorcePage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__DivorcePage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
