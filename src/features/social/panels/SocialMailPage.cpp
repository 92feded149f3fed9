/*
 * Runs the inbox page: a fixed pool of rows on one side, the details of one mail on the other, and
 * buttons that receive or delete. OnEnable subscribes to three messages and fills the list; after
 * that ProcessEvent drives the page, refilling rows, showing a mail or storing the selection.
 * Showing and selecting are separate steps: ShowMailInfo draws a mail, while the single-mail
 * buttons act on curSelect_, which only SetCurSelectMail changes. Mail data belongs to the shared
 * MailData object, and the buttons pass requests on without editing the rows themselves.
 */
#include "features/social/panels/SocialMailPage.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/CServicesMail.h"
#include "features/social/MailData.h"
#include "features/social/panels/MailItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

// Registers the click methods and the template fields under string names. Renaming a member does
// not change its string, so whatever looks it up by name depends on the two being kept in step.
// MailList and curSelect_ are not registered, as they are filled at run time.
CORV_TYPE(SocialMailPage, engine::Behaviour,
          engine::Method("OnClickGetReward", &SocialMailPage::OnClickGetReward),
          engine::Method("OnClickDeleteMail", &SocialMailPage::OnClickDeleteMail),
          engine::Method("OnClickBatchGetReward", &SocialMailPage::OnClickBatchGetReward),
          engine::Method("OnClickBatchDeleteMail", &SocialMailPage::OnClickBatchDeleteMail),
          engine::Field("MailGrid", &SocialMailPage::MailGrid), engine::Field("MailItemTemp", &SocialMailPage::MailItemTemp),
          engine::Field("MailScroll", &SocialMailPage::MailScroll), engine::Field("MailListRoot", &SocialMailPage::MailListRoot),
          engine::Field("NoMailHint", &SocialMailPage::NoMailHint), engine::Field("MailRed", &SocialMailPage::MailRed),
          engine::Field("SelectMarker", &SocialMailPage::SelectMarker), engine::Field("MailInfo", &SocialMailPage::MailInfo),
          engine::Field("MailText", &SocialMailPage::MailText), engine::Field("TextScroll", &SocialMailPage::TextScroll),
          engine::Field("MailSender", &SocialMailPage::MailSender), engine::Field("MailDate", &SocialMailPage::MailDate),
          engine::Field("AwardGrid", &SocialMailPage::AwardGrid), engine::Field("AwardTemp", &SocialMailPage::AwardTemp),
          engine::Field("GetRewardBtn", &SocialMailPage::GetRewardBtn),
          engine::Field("GetRewardLab", &SocialMailPage::GetRewardLab), engine::Field("DeleteBtn", &SocialMailPage::DeleteBtn),
          engine::Field("BatchGetBtn", &SocialMailPage::BatchGetBtn),
          engine::Field("BatchDeleteBtn", &SocialMailPage::BatchDeleteBtn));

namespace {

// May be null, so each caller tests the result before using it.
MailData* Mail() { return GameDataManager::mailData.get(); }

// Binds a button to a member function of the page. Assigning onClick replaces the handler set
// before, so a repeated call does not make one click fire twice. The page is tested at click time,
// not only when bound.
template <class F>
void OnClick(const engine::Ref<UIButton>& btn, engine::Ref<SocialMailPage> self, F f) {
    if (!btn) return;
    UIEventListener::Get(btn->gameObject())->onClick = [self, f](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*f)();
    };
}

}  // namespace

void SocialMailPage::Awake() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__Awake_Void__Delegate", this);
    engine::Ref<SocialMailPage> self(this);
    OnClick(GetRewardBtn, self, &SocialMailPage::OnClickGetReward);
    OnClick(DeleteBtn, self, &SocialMailPage::OnClickDeleteMail);
    OnClick(BatchGetBtn, self, &SocialMailPage::OnClickBatchGetReward);
    OnClick(BatchDeleteBtn, self, &SocialMailPage::OnClickBatchDeleteMail);
    // The templates are only copied from, so they are hidden to keep them from appearing as an
    // empty mail or award.
    if (MailItemTemp) MailItemTemp->SetActive(false);
    if (AwardTemp) AwardTemp->SetActive(false);
}

// Fills the list on every enabling but selects nothing: curSelect_ keeps its old value until a
// selection message arrives. SelectFirstMail has to run after this, since it looks for an active
// row.
void SocialMailPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnEnable_Void__Delegate", this);
    RegistMsgId(std::vector<uint16_t>{kUpdateMail, kShowMailInfo, kSetCurSelectMail});
    InitMail();
}

void SocialMailPage::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnDisable_Void__Delegate", this);
    HandleDisable();
}

void SocialMailPage::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (msg.msgId) {
        case kUpdateMail:
            // The rows must be refilled before the details are drawn, because ShowMailInfo reads
            // its text and awards from the selected row. With nothing selected it gets null and
            // leaves the right side as it was.
            InitMail();
            ShowMailInfo(CurSelectMail());
            break;
        case kShowMailInfo:
            // The cast matches only a MsgOneParam holding a plain MailItem pointer. A sender using
            // another payload type, such as a Ref, ends in the warning.
            if (auto* m = dynamic_cast<MsgOneParam<MailItem*>*>(&msg)) ShowMailInfo(m->Data());
            else engine::LogWarning("mail page: a mail message without its mail, ignored");
            break;
        case kSetCurSelectMail:
            // Sets the target of the receive and delete buttons without drawing anything; a sender
            // that also wants the details shown needs kShowMailInfo as well.
            if (auto* m = dynamic_cast<MsgOneParam<MailItem*>*>(&msg)) SetCurSelectMail(m->Data());
            else engine::LogWarning("mail page: a mail selection without its mail, ignored");
            break;
        default:
            break;
    }
}

MailItem* SocialMailPage::CurSelectMail() const {
    CORV_HOTFIX_HOOK(MailItem*, "__SocialMailPage__CurSelectMail_MailItem__Delegate", this);
    return curSelect_.get();
}

// Remembers a pool row, not a mail id. InitMail can put another mail into the same row, and the
// selection then refers to that one.
void SocialMailPage::SetCurSelectMail(MailItem* mi) {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__SetCurSelectMail_MailItem_Void__Delegate", this, mi);
    curSelect_ = engine::Ref<MailItem>(mi);
}

// Without mail data the red mark is switched off rather than left in its last state.
void SocialMailPage::UpdateMailRed() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__UpdateMailRed_Void__Delegate", this);
    if (MailRed) MailRed->SetActive(Mail() && Mail()->HaveUnreceive());
}

// Refills the list from the mail data. The first call builds the pool, later calls hide all rows
// and reuse them, so no row is created or destroyed per mail. The red mark is updated first, so it
// is right even if the grid is missing.
void SocialMailPage::InitMail() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__InitMail_Void__Delegate", this);
    UpdateMailRed();
    MailData* mail = Mail();
    if (!mail || !MailGrid) return;
    const auto mails = mail->GetMailList();
    if (MailList.empty()) {
        if (!MailItemTemp) {
            engine::LogError("the mail page has no row template");
            return;
        }
        for (int i = 0; i < kPoolSize; ++i) {
            engine::Ref<engine::GameObject> row = UITools::AddChild(MailGrid->gameObject(), MailItemTemp);
            row->SetActive(false);
            if (engine::Ref<MailItem> item = row->GetComponent<MailItem>()) {
                // Each row gets its way back to this page once, when it is created, before any
                // SetInfo call.
                item->social = engine::Ref<SocialMailPage>(this);
                MailList.push_back(item);
            }
        }
    } else {
        for (auto& row : MailList)
            if (row) row->gameObject()->SetActive(false);
    }
    size_t i = 0;
    for (const auto& kv : mails) {
        // With 130 mails the first 100 in the list's order are shown and the rest left out; once
        // mails are deleted, the next refill moves later ones up.
        if (i >= MailList.size()) break;  // only the pool's rows are shown
        if (MailList[i]) {
            MailList[i]->gameObject()->SetActive(true);
            MailList[i]->SetInfo(kv.second);
        }
        ++i;
    }
    // Laid out after rows are switched on or off, so the grid works with the final set.
    MailGrid->Reposition();
    if (MailListRoot) MailListRoot->SetActive(!mails.empty());
    if (NoMailHint) NoMailHint->SetActive(mails.empty());
}

// Acts as if the player had clicked the top mail, so selection and details take the same path as a
// real click. Inactive children are skipped because unused pool rows, and possibly the template,
// sit under the grid too.
void SocialMailPage::SelectFirstMail() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__SelectFirstMail_Void__Delegate", this);
    if (!MailGrid) return;
    engine::Ref<engine::Transform> gridT = MailGrid->gameObject()->transform();
    for (int i = 0; i < gridT->childCount(); ++i) {
        engine::Ref<engine::GameObject> go = gridT->GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        if (engine::Ref<MailItem> item = go->GetComponent<MailItem>()) item->OnClickMail();
        return;
    }
}

// For 2021, 4, 7 the result is 2021, the Year text, 4, the Month text, 7, the Day2 text, in this
// fixed order for every language. Being static, it passes nullptr to the hook where the other
// methods pass this.
std::string SocialMailPage::DateText(int year, int month, int day) {
    CORV_HOTFIX_HOOK(std::string, "__SocialMailPage__DateText_Int32_Int32_Int32_String__Delegate", nullptr, year, month,
                     day);
    using common::GameTexts;
    return std::to_string(year) + GameTexts::Language("common", "Year") + std::to_string(month) +
           GameTexts::Language("common", "Month") + std::to_string(day) + GameTexts::Language("common", "Day2");
}

// Draws the mail held by a row on the right side and moves the marker to it, but leaves curSelect_
// alone. A null row changes nothing.
void SocialMailPage::ShowMailInfo(MailItem* mi) {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__ShowMailInfo_MailItem_Void__Delegate", this, mi);
    if (!mi) return;
    if (MailInfo) MailInfo->SetActive(true);
    SelectMail(mi);
    // The colour tag is added after the HTML conversion, so it does not pass through the
    // converter.
    if (MailText) MailText->SetText("[407FDC]" + ExtensionMethods::HtmlToQorxLabel(mi->Content));
    if (MailSender) MailSender->SetText(common::GameTexts::Language("mail", "Sender") + mi->SenderName);
    if (MailDate) MailDate->SetText(DateText(mi->SendTime.Year(), mi->SendTime.Month(), mi->SendTime.Day()));
    if (!mi->awards.empty()) {
        MailData::AnalysisReward(mi->awards, AwardGrid, AwardTemp);
    } else if (AwardGrid) {
        // The cells are reused between mails, so a mail without awards must hide those left from
        // the one shown before.
        engine::Ref<engine::Transform> t = AwardGrid->gameObject()->transform();
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    }
    // Grey is only a look: the button still receives clicks, and OnClickGetReward does the
    // refusing when there are no awards.
    const bool nothing = mi->awards.empty();
    if (GetRewardBtn)
        if (engine::Ref<UISprite> bg = GetRewardBtn->gameObject()->GetComponent<UISprite>()) bg->SetGray(nothing);
    if (GetRewardLab) UIUtility::ChangeFontStyle(*GetRewardLab, nothing ? "grey" : "yellowbtn");
    // The new text changes the height of the content, so the scroll view is reset three frames
    // later instead of at once.
    StartCoroutine(ResetScrollAfter(3, TextScroll));
}

// One marker serves the whole list: it becomes a child of the chosen row's background, or of the
// row itself if there is none, and so moves and hides with that row.
void SocialMailPage::SelectMail(MailItem* mi) {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__SelectMail_MailItem_Void__Delegate", this, mi);
    if (!mi || !SelectMarker) return;
    SelectMarker->SetActive(true);
    engine::Ref<engine::GameObject> target = mi->Bg ? mi->Bg->gameObject() : mi->gameObject();
    SelectMarker->transform()->SetParent(target->transform(), false);
}

// The Ref is taken by value on purpose of lifetime: the coroutine keeps its own copy across the
// waits, where a reference could dangle. It is tested after the last wait, as the view may be
// gone. With frames 3 it suspends three times, then resets.
engine::Routine SocialMailPage::ResetScrollAfter(int frames, engine::Ref<UIScrollView> scroll) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (scroll) scroll->ResetPosition();
}

void SocialMailPage::PlaySound(const char* name) {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__PlaySound_String_Void__Delegate", this, name);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

// Only sends the request for the selected mail. The awards stay on the row and the cells stay
// visible here; GetAwardDone is what hides the cells.
void SocialMailPage::OnClickGetReward() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnClickGetReward_Void__Delegate", this);
    MailItem* mi = CurSelectMail();
    if (!mi || mi->awards.empty()) return;
    CServicesMail::SendReceiveAttachemntByIds(mi->MailInboxID);
    PlaySound("missioncompleted");
}

// Deletes by the inbox id of the selected row. The row itself is not touched here; the list
// changes when InitMail next runs.
void SocialMailPage::OnClickDeleteMail() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnClickDeleteMail_Void__Delegate", this);
    if (MailItem* mi = CurSelectMail())
        if (MailData* mail = Mail()) mail->DelSingleMail(mi->MailInboxID);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SocialMailPage::OnClickBatchGetReward() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnClickBatchGetReward_Void__Delegate", this);
    if (MailData* mail = Mail()) mail->GetAllAttachment();
    PlaySound("missioncompleted");
}

void SocialMailPage::OnClickBatchDeleteMail() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__OnClickBatchDeleteMail_Void__Delegate", this);
    // Started before the deletion, yet the reset comes after it: the routine suspends for three
    // frames first, while DelAllMails is called in this one.
    StartCoroutine(ResetScrollAfter(3, MailScroll));
    if (MailData* mail = Mail()) mail->DelAllMails();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Clears the details after awards are received: cells are hidden, not destroyed, so they can be
// used for the next mail, and the delete button takes the place of the receive button.
void SocialMailPage::GetAwardDone() {
    CORV_HOTFIX_HOOK(void, "__SocialMailPage__GetAwardDone_Void__Delegate", this);
    if (AwardGrid) {
        engine::Ref<engine::Transform> t = AwardGrid->gameObject()->transform();
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    }
    if (DeleteBtn) DeleteBtn->gameObject()->SetActive(true);
    if (GetRewardBtn) GetRewardBtn->gameObject()->SetActive(false);
}
