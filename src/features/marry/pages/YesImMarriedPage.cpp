/*
 * Congratulates the couple and shows both head icons. The first show sets texts and handlers;
 * every show refreshes the icons from the role and mate records and asks for the mate's data
 * again. The close and later buttons do the same thing: they hide the page and then the panel.
 */
#include "features/marry/pages/YesImMarriedPage.h"

#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(YesImMarriedPage, PageBase, Field("Father", &YesImMarriedPage::Father),
          Field("CongratulateLab", &YesImMarriedPage::CongratulateLab), Field("CloseBtn", &YesImMarriedPage::CloseBtn),
          Field("MyHeadIcon", &YesImMarriedPage::MyHeadIcon), Field("OhterHeadIcon", &YesImMarriedPage::OhterHeadIcon),
          Field("ContentLab", &YesImMarriedPage::ContentLab), Field("AppointBtn", &YesImMarriedPage::AppointBtn),
          Field("AppointLab", &YesImMarriedPage::AppointLab), Field("LatterBtnLab", &YesImMarriedPage::LatterBtnLab),
          Field("LatterBtn", &YesImMarriedPage::LatterBtn));

using namespace marrypage;

void YesImMarriedPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__InitPage_Void__Delegate", this);
    // Texts and click handlers are set up once, however often the page is shown.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void YesImMarriedPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__InitLanguage_Void__Delegate", this);
    SetLabel(CongratulateLab, MarryText("Congratulations"));
    SetLabel(ContentLab, std::string(kFontC24) + MarryText("CongratulationLab"));
    SetLabel(AppointLab, MarryText("MakeAnAppointment"));
    SetLabel(LatterBtnLab, MarryText("WaitTip"));
}

void YesImMarriedPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<YesImMarriedPage> self(this);
    OnClick(AppointBtn, self, [](YesImMarriedPage& p, auto) { p.OnClickAppoint(); });
    OnClick(CloseBtn, self, [](YesImMarriedPage& p, auto) { p.OnClickClose(); });
    // Deciding later stores nothing; it shares the close handler.
    OnClick(LatterBtn, self, [](YesImMarriedPage& p, auto) { p.OnClickClose(); });
}

void YesImMarriedPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // The setup runs before the data is filled in, and on later shows returns at once.
    InitPage();
    // The player's own icon needs both the role record and the widget; if either is missing, the
    // rest of the page still fills.
    if (const RoleInfo* role = Role(); role && MyHeadIcon) UIUtility::SetIcon(*MyHeadIcon, role->sex, role->CAREER);
    MarryData* marry = Marry();
    // Without the mate's record the mate's icon keeps what it showed; the requests still go out.
    if (marry && marry->MateBasePlayerMsg && OhterHeadIcon)
        UIUtility::SetIcon(*OhterHeadIcon, marry->MateBasePlayerMsg->gender(), marry->MateBasePlayerMsg->career());
    // The icon above was drawn from the record held so far. This request comes after it, and no
    // code in this page redraws the icon when an answer arrives, so new data is seen on the next
    // show.
    if (marry) RefreshMate(marry->GetMateId());
    if (Father) Father->ShowWhiteBg(false);
}

void YesImMarriedPage::OnClickAppoint() {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__OnClickAppoint_Void__Delegate", this);
    // The page stays open after this tip, so the player can still pick another button.
    Tip("NotOpen");
}

void YesImMarriedPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__YesImMarriedPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
