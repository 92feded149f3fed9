/*
 * Runs the social panel: Mail and Friend tabs, the friend lists, the switch into a chat, and the
 * add-friend page. Input comes in two ways, as messages through ProcessEvent and as toggle or
 * button handlers, and both end in the same refresh methods. Those read buddy lists from
 * SocialData and pass them to UpdateList, which fills rows kept in one pool per list kind.
 * CurrentToggleIndex, CurrentTalkCid and the kept AddFriendList carry the state from one call to
 * the next. Layout that depends on fresh rows is put off by a few frames, so a refresh is not
 * finished when its method returns.
 */
#include "features/social/panels/Pad_SocialInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/CServicesRelation.h"
#include "features/social/PadSocialEvents.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/SocialMailPage.h"
#include "features/social/panels/SocialPanelData.h"
#include "features/social/panels/tempFriend.h"
#include "features/social/panels/tempSearchFriend.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// Each entry ties a string to a member, so renaming the C++ member alone leaves the string, and
// whatever is keyed by it, as it was. OnToggleValueChanged, OnFriendToggleValueChanged and
// OnClickContacts take no argument: they find their sender through UIToggle::current or
// UIButton::current and are only meaningful while one of those is set.
CORV_TYPE(
    Pad_SocialInfo, PadBase, Field("TitleLab", &Pad_SocialInfo::TitleLab), Field("TitleTex", &Pad_SocialInfo::TitleTex),
    Field("MailRed", &Pad_SocialInfo::MailRed), Field("FriendRed", &Pad_SocialInfo::FriendRed),
    Field("CurrentRed", &Pad_SocialInfo::CurrentRed), Field("FriendToggles", &Pad_SocialInfo::FriendToggles),
    Field("FriendScroll", &Pad_SocialInfo::FriendScroll), Field("CurrentListObj", &Pad_SocialInfo::CurrentListObj),
    Field("CurrentGrid", &Pad_SocialInfo::CurrentGrid), Field("ContactsObj", &Pad_SocialInfo::ContactsObj),
    Field("ContactsTable", &Pad_SocialInfo::ContactsTable), Field("ContactGroups", &Pad_SocialInfo::ContactGroups),
    Field("ContactToggles", &Pad_SocialInfo::ContactToggles), Field("CountLabs", &Pad_SocialInfo::CountLabs),
    Field("FriendTemplate", &Pad_SocialInfo::FriendTemplate), Field("ChatBg", &Pad_SocialInfo::ChatBg),
    Field("TalkTips", &Pad_SocialInfo::TalkTips), Field("TalkScroll", &Pad_SocialInfo::TalkScroll),
    Field("TalkScrollBar", &Pad_SocialInfo::TalkScrollBar), Field("UnReadLab", &Pad_SocialInfo::UnReadLab),
    Field("TalkTable", &Pad_SocialInfo::TalkTable),
    Field("TalkTemplate", &Pad_SocialInfo::TalkTemplate), Field("ChatInput", &Pad_SocialInfo::ChatInput),
    Field("Emoji", &Pad_SocialInfo::Emoji), Field("VoiceAnim", &Pad_SocialInfo::VoiceAnim),
    Field("VoiceBtn", &Pad_SocialInfo::VoiceBtn), Field("AddFriendPanel", &Pad_SocialInfo::AddFriendPanel),
    Field("AddFriendScroll", &Pad_SocialInfo::AddFriendScroll), Field("AddFriendGrid", &Pad_SocialInfo::AddFriendGrid),
    Field("SearchTemplate", &Pad_SocialInfo::SearchTemplate), Field("SearchInput", &Pad_SocialInfo::SearchInput),
    Field("NoSearchTip", &Pad_SocialInfo::NoSearchTip), Field("PopList", &Pad_SocialInfo::PopList),
    Field("PopLab", &Pad_SocialInfo::PopLab), Method("OnToggleValueChanged", &Pad_SocialInfo::OnToggleValueChanged),
    Method("OnFriendToggleValueChanged", &Pad_SocialInfo::OnFriendToggleValueChanged),
    Method("OnClickContacts", &Pad_SocialInfo::OnClickContacts),
    Method("OpenAddFriendPanel", &Pad_SocialInfo::OpenAddFriendPanel),
    Method("OnClickChangeGroup", &Pad_SocialInfo::OnClickChangeGroup),
    Method("OnClickSearch", &Pad_SocialInfo::OnClickSearch),
    Method("OnChangeSearchInput", &Pad_SocialInfo::OnChangeSearchInput),
    Method("OnPopListChange", &Pad_SocialInfo::OnPopListChange),
    Method("CloseFriendPanel", &Pad_SocialInfo::CloseFriendPanel), Method("AgreeAll", &Pad_SocialInfo::AgreeAll),
    Method("RefuseAll", &Pad_SocialInfo::RefuseAll), Method("Close", &Pad_SocialInfo::Close),
    Method("SendTalkMsg", &Pad_SocialInfo::SendTalkMsg), Method("DeleteChatData", &Pad_SocialInfo::DeleteChatData),
    Method("OnClickEmojiBtn", &Pad_SocialInfo::OnClickEmojiBtn));

namespace {

using E = PadSocialEvents;

// The main screen's messages this panel posts.
constexpr auto kUpdateSocialBtnNotice = MainGuiEvents::UpdateSocialBtnNotice;
constexpr auto kShowMailNotice = MainGuiEvents::ShowMailNotice;
// Frames the toolkit needs to lay out new rows before a table or scroll view is laid out again.
constexpr int kLayoutFrames = 3;

// Label names that take the text of the same key in the "social" group.
constexpr std::array<std::string_view, 26> kLanguageLabels = {
    "RightTogMail", "RightTogFriend", "MailContentTitle", "MailFrom", "DeleteAllBtn", "ReceiveAllBtn",
    "ReceiveBtn", "RecentTog", "ContactsTog", "AllFriendTog", "EnemyTog", "BadFriendTog", "ClearHistoryLab",
    "AddFriendLab", "MailTips", "TalkTips", "AddFriendTitle", "ChoseSexTitle", "ChangeGroup",
    "SearchDefaultInput", "NoSearchTipLab", "ChatDefaultInput", "HaveAddLab", "HoldVoiceLab", "VoiceLab",
    "VoiceDesLab"};

// Returned by reference because OnEnable and OnDisable assign to it. The static sits inside the
// function, so it is built on first use and does not depend on the start-up order of other
// globals.
engine::Ref<Pad_SocialInfo>& ShownPanel() {
    static engine::Ref<Pad_SocialInfo> shown;
    return shown;
}

// Gives the message as the holder type the caller expects, or null after logging. The template
// arguments must match the sender's exactly: a MsgOneParam<bool> read as MsgOneParam<int32_t> is
// null here, not converted. Callers wrap the call in an if, so a mismatched message changes
// nothing.
template <class H>
const H* Payload(CorvEventFrame::MsgBase& msg) {
    const H* h = dynamic_cast<const H*>(&msg);
    if (!h) engine::LogErrorF("Pad_SocialInfo: message {} carries the wrong parameter holder; ignored", int(msg.msgId));
    return h;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Asks for the state in the hierarchy, so an object that is itself on but sits under a hidden
// parent counts as not visible.
bool Visible(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace

// Null whenever no panel is enabled, since OnDisable empties the holder; callers have to test the
// result.
Pad_SocialInfo* Pad_SocialInfo::Shown() {
    CORV_HOTFIX_HOOK(Pad_SocialInfo*, "__Pad_SocialInfo__Shown_Object__Delegate", nullptr);
    engine::Ref<Pad_SocialInfo>& shown = ShownPanel();
    return shown ? shown.get() : nullptr;
}

// Looks the page up by child name on each call and keeps no pointer, so the child must go on being
// called "MailPage". The result is null when the child or its component is missing, and callers
// check for that.
SocialMailPage* Pad_SocialInfo::MailPage() const {
    CORV_HOTFIX_HOOK(SocialMailPage*, "__Pad_SocialInfo__MailPage_Object__Delegate", this);
    engine::Ref<engine::Transform> host = transform()->Find("MailPage");
    engine::Ref<SocialMailPage> page = host ? host->gameObject()->GetComponent<SocialMailPage>() : nullptr;
    return page ? page.get() : nullptr;
}

// --- lifecycle ---

bool Pad_SocialInfo::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    // Gate in front of ProcessEvent: it lets each message through, and a false from here would
    // drop the message before the switch.
    CORV_HOTFIX_HOOK(bool, "__Pad_SocialInfo__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_SocialInfo::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (E(msg.msgId)) {
        case E::UpdateAddFriendPanel:
            if (auto* m = Payload<MsgThreeParam<BuddyList, bool, bool>>(msg)) {
                // The third value only opens the page. When it is false the page stays as it is,
                // shown or hidden, so a plain refresh of the data does not pop it up.
                if (m->DataThree()) Show(AddFriendPanel, true);
                // The unfiltered list is kept, so that OnPopListChange can filter it again without
                // asking the server. Both this and isSearch must be set before
                // UpdateAddFriendPanel, which reads them.
                AddFriendList = m->Data();
                isSearch = m->DataTwo();
                UpdateAddFriendPanel();
            }
            break;
        case E::UpdateTalk:
            if (auto* m = Payload<MsgTwoParam<int32_t, TalkData>>(msg)) UpdateTalk(m->Data(), m->DataTwo());
            break;
        case E::SelectFriendByID:
            if (auto* m = Payload<MsgTwoParam<int32_t, int32_t>>(msg)) SelectFriendByID(m->Data(), m->DataTwo());
            break;
        case E::UpdateRed: UpdateCurrentRed(); break;
        case E::UpdateFriendPanel:
            if (auto* m = Payload<MsgOneParam<int32_t>>(msg)) UpdateFriendData(m->Data());
            break;
        case E::NeedHoldChat:
            if (auto* m = Payload<MsgOneParam<bool>>(msg)) NeedHoldChat = m->Data();
            break;
        case E::SetCurrentToggle:
            if (auto* m = Payload<MsgOneParam<int32_t>>(msg)) SetCurrentToggle(m->Data());
            break;
        case E::SetFriendToggle:
            if (auto* m = Payload<MsgOneParam<int32_t>>(msg)) SetFriendToggles(m->Data());
            break;
        case E::UpdateLove:
            if (auto* m = Payload<MsgTwoParam<int32_t, int32_t>>(msg)) UpdateLove(m->Data(), m->DataTwo());
            break;
        case E::OnClickChat:
            if (auto* m = Payload<MsgOneParam<int32_t>>(msg)) OnClickChat(m->Data());
            break;
        case E::UpdateMail:
        case E::ShowMailInfo:
        case E::SetCurSelectMail:
            // The mail page answers these itself while it shows; behind the Friend tab it hears
            // nothing, so the panel hands them on: the tab's dot and the selection stay current.
            if (SocialMailPage* page = MailPage(); page && !page->isActiveAndEnabled()) page->ProcessEvent(msg);
            break;
        default: break;  // Initial, SetToggle, MaxValue change nothing
    }
}

void Pad_SocialInfo::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnDisable_Void__Delegate", this);
    // Clears the holder only if it still points to this panel; otherwise disabling an old instance
    // would wipe out a newer one that has already registered itself in OnEnable.
    if (Shown() == this) ShownPanel() = {};
    PadBase::OnDisable();
}

void Pad_SocialInfo::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__InitLanguage_Void__Delegate", this);
    // The object's name doubles as the text key, so a label renamed in the layout no longer gets
    // its text here. Labels whose names are not in kLanguageLabels are left alone.
    for (const engine::Ref<UILabel>& lab : gameObject()->GetComponentsInChildren<UILabel>(true)) {
        const std::string& name = lab->gameObject()->name();
        if (std::find(kLanguageLabels.begin(), kLanguageLabels.end(), name) != kLanguageLabels.end())
            lab->SetText(common::GameTexts::Language("social", name));
    }
}

void Pad_SocialInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__Awake_Void__Delegate", this);
    PadBase::Awake();
    InitLanguage();
    if (PopList) {
        PopList->Clear();
        // The order of the options carries meaning: GetPopIndex returns the position, and
        // FilterSex takes 0 as no filter and n as sex n - 1. Adding or moving an option means
        // changing FilterSex with it.
        for (int i = 0; i < 3; ++i) PopList->AddItem(common::GameTexts::Language("social", "PopOption" + std::to_string(i)));
        // Chosen silently, so the label is written by hand right after instead of through
        // OnPopListChange.
        if (!PopList->items.empty()) PopList->SetValueSilently(PopList->items.front());
        if (PopLab) PopLab->SetText(PopList->value());
    }
    // Hold-to-talk only shows its animation: no recording exists behind it.
    if (VoiceBtn) {
        engine::Ref<UIEventListener> l = UIEventListener::Get(VoiceBtn);
        // The handler holds a Ref and tests it when it runs, because it can be called after the
        // panel is gone. The delayed actions further down follow the same pattern.
        engine::Ref<Pad_SocialInfo> self(this);
        l->onPress = [self](engine::Ref<engine::GameObject>, bool pressed) {
            if (self) Show(self->VoiceAnim, pressed);
        };
    }
    // Scrolling back to the end of the talk view reads the lines that came meanwhile.
    if (TalkScrollBar) {
        engine::Ref<Pad_SocialInfo> self(this);
        TalkScrollBar->onChange.emplace_back([self] {
            // Most scrolling happens with nothing unread, and this test ends the callback early
            // then. Otherwise the count is reset only once the bar has reached kFollowScroll.
            if (!self || !self->TalkScrollBar || self->UnReadCount == 0) return;
            if (self->TalkScrollBar->value() < kFollowScroll) return;
            self->UnReadCount = 0;
            self->ShowUnRead();
        });
    }
    // Arms RefreshMyFriend, which does its work once and then clears the flag.
    first = true;
}

void Pad_SocialInfo::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadSocialEvents>();
    // From here on Shown() finds this panel. OnDisable undoes it, so the two have to stay paired.
    ShownPanel() = gameObject()->GetComponent<Pad_SocialInfo>();
    if (SocialMailPage* page = MailPage()) {
        page->InitMail();
        page->SelectFirstMail();
    }
    // Asks for fresh relations, then draws the recent list at once from what SocialData already
    // holds, so the panel need not stand empty while the request is under way.
    CServicesRelation::SendRelationGetList();
    UpdateCurrentList();
    // Index 1 is the Friend tab. A panel enabled again with that tab still current needs its
    // contact table laid out here, as no tab change has to happen to trigger it.
    if (CurrentToggleIndex == 1) {
        ScheduleContactRepositions();
        PostUi(kShowMailNotice, false);
    }
}

// Builds the string from the current main tab and also stores it in needCallBackUrl. With the
// Friend tab open it is "openui_social_1", with Mail "openui_social_0".
std::string Pad_SocialInfo::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_SocialInfo__GetCallBackUrl_String__Delegate", this);
    needCallBackUrl = "openui_social_" + std::to_string(CurrentToggleIndex);
    return needCallBackUrl;
}

void Pad_SocialInfo::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_SocialInfo::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__Close_Void__Delegate", this);
    ShowPad(false);
    PostUi(kUpdateSocialBtnNotice, int32_t(0));
}

void Pad_SocialInfo::Click() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__Click_Void__Delegate", this);
    PlayClick();
}

// --- layout deferred past the toolkit's own ---

void Pad_SocialInfo::RepositionContacts() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__RepositionContacts_Void__Delegate", this);
    if (ContactsTable) ContactsTable->Reposition();
}

void Pad_SocialInfo::ResetFriendScroll() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__ResetFriendScroll_Void__Delegate", this);
    if (FriendScroll) FriendScroll->ResetPosition();
}

// Queues kRepositionSteps separate timers at once, the first after one kRepositionStepMs, the
// second after two, and so on. Repeating the layout lets the table pick up rows whose size settles
// late, where a single pass could come too early.
void Pad_SocialInfo::ScheduleContactRepositions() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__ScheduleContactRepositions_Void__Delegate", this);
    engine::Ref<Pad_SocialInfo> self(this);
    for (int i = 1; i <= kRepositionSteps; ++i)
        TimerManager::Main().doOnce(i * kRepositionStepMs, [self] {
            if (self) self->RepositionContacts();
        });
}

// Runs the timed layouts only for the first visit to the Friend tab after Awake; later visits rely
// on the single delayed reposition in OnToggleValueChanged.
void Pad_SocialInfo::RefreshMyFriend() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__RefreshMyFriend_Void__Delegate", this);
    if (!first) return;
    ScheduleContactRepositions();
    first = false;
}

// --- tabs ---

void Pad_SocialInfo::OnToggleValueChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnToggleValueChanged_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    const std::string name = tog ? tog->gameObject()->name() : std::string();
    // A toggle also reports when it goes off, and other toggle groups may report too. Only one
    // that is now on and belongs to kMainGroup may change the tab index and the title picture.
    if (tog && tog->value() && tog->group == kMainGroup) {
        if (name == "Mail") {
            CurrentToggleIndex = 0;
            LoadTextrue("youjiantitle", TitleTex, false);
            if (SocialMailPage* page = MailPage(); page && page->MailGrid) page->MailGrid->Reposition();
        } else if (name == "Friend") {
            LoadTextrue("haoyoutitle", TitleTex, false);
            CurrentToggleIndex = 1;
        }
    }
    // Comes after the index is settled, as does the title text below, whose key is built from it:
    // "title0" for Mail, "title1" for Friend.
    SetChildPanel();
    if (TitleLab) TitleLab->SetText(common::GameTexts::Language("social", "title" + std::to_string(CurrentToggleIndex)));
    engine::Ref<Pad_SocialInfo> self(this);
    if (name == "Friend") {
        DelayAction(kLayoutFrames, [self] {
            if (self) self->RepositionContacts();
        });
        RefreshMyFriend();
    } else if (name == "Mail") {
        DelayAction(kLayoutFrames, [self] {
            // The page is looked up when the action fires, not when it is queued, so a page that
            // has gone in the meantime is simply skipped.
            SocialMailPage* page = self ? self->MailPage() : nullptr;
            if (page && page->MailScroll) page->MailScroll->ResetPosition();
        });
        PostUi(kShowMailNotice, false);
    }
    Click();
}

// Puts the talk side back to its empty state. ChatBg and TalkTips are switched as opposites, here
// and in SelectFriendAndChat; change one and the other must follow, or both or neither would show.
void Pad_SocialInfo::CloseChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__CloseChat_Void__Delegate", this);
    CurrentTalkCid = 0;
    Show(ChatBg, false);
    Show(TalkTips, true);
}

void Pad_SocialInfo::OnFriendToggleValueChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnFriendToggleValueChanged_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Switching tabs turns one toggle off and another on. Only the one now on goes further, so the
    // lists are refreshed once per switch.
    if (!tog || !tog->value() || tog->group != kFriendGroup) return;
    const std::string& name = tog->gameObject()->name();
    if (name == "Recent") {
        CurrentIndex = 0;
        Show(CurrentListObj, true);
        Show(ContactsObj, false);
        // NeedHoldChat, set by its own message, keeps an open chat across the switch to Recent.
        // CloseChat must run before UpdateCurrentList, because the latter selects the row matching
        // CurrentTalkCid and would otherwise mark the chat that is being closed.
        if (!NeedHoldChat) CloseChat();
        UpdateCurrentList();
    } else if (name == "Contacts") {
        CurrentIndex = 1;
        CurrentTalkCid = 0;
        Show(CurrentListObj, false);
        Show(ContactsObj, true);
        CloseChat();
        UpdateFriendPanel();
    }
    engine::Ref<Pad_SocialInfo> self(this);
    DelayAction(kLayoutFrames, [self] {
        if (self) self->ResetFriendScroll();
    });
    Click();
}

void Pad_SocialInfo::SetFriendToggles(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__SetFriendToggles_Int32_Void__Delegate", this, index);
    // Off first, so that the toggle turned on is the toolkit's current one when it notifies.
    for (size_t i = 0; i < FriendToggles.size(); ++i)
        if (FriendToggles[i] && int(i) != index) FriendToggles[i]->Set(false, true);
    // An index outside the list, such as -1, passes the loop above without a match, so all toggles
    // end up off and none is turned on.
    if (index >= 0 && size_t(index) < FriendToggles.size() && FriendToggles[size_t(index)])
        FriendToggles[size_t(index)]->Set(true, true);
}

// --- friend lists ---

void Pad_SocialInfo::UpdateFriendData(int which) {
    // 0 refreshes the recent list and 1 the contact groups; other values do nothing.
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateFriendData_Int32_Void__Delegate", this, which);
    if (which == 0) UpdateCurrentList();
    else if (which == 1) UpdateFriendPanel();
}

// Picks the row pool of a list kind, by reference, so that UpdateList grows the member itself.
// Kind 1 has no case of its own and falls to the default, _list. A new kind needs its own case:
// sharing _list would let two lists overwrite each other's rows, and UpdateLove and OnClickChat
// would search the wrong people.
std::vector<engine::Ref<tempFriend>>& Pad_SocialInfo::Pool(int kind) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<tempFriend>>&, "__Pad_SocialInfo__Pool_Int32_List__Delegate", this, kind);
    switch (kind) {
        case 2: return _Enemylist;
        case 3: return _BadFriendlist;
        case 5: return _Applylist;
        case kRecentKind: return _Currentlist;
        case 10: return _Searchlist;
        default: return _list;
    }
}

// Shows data in the pool of its kind, cloning rows only when there are too few and hiding the
// surplus instead of destroying it. With 5 rows pooled, 3 entries show rows 0 to 2 and hide 3 and
// 4; 7 entries add clones named "5" and "6". Callers pass either a grid (recent list) or a parent
// carrying a UITable (contact groups); if both are given the grid wins.
void Pad_SocialInfo::UpdateList(const BuddyList& data, engine::Ref<UIGrid> grid, engine::Ref<engine::Transform> parent,
                                engine::Ref<engine::GameObject> rowTemplate, int kind) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateList_List_UIGrid_Transform_GameObject_Int32_Void__Delegate",
                     this, &data, grid, parent, rowTemplate, kind);
    engine::Ref<engine::Transform> under = grid ? grid->transform() : parent;
    std::vector<engine::Ref<tempFriend>>& pool = Pool(kind);
    if (data.size() > pool.size()) {
        // Template and parent are needed only for growing, so a list that fits the pool is still
        // redrawn without them.
        if (!rowTemplate || !under) {
            engine::LogErrorF("Pad_SocialInfo: list {} has no row template or parent; not drawn", kind);
            return;
        }
        while (pool.size() < data.size()) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(rowTemplate, under);
            go->SetName(std::to_string(pool.size()));
            engine::Ref<tempFriend> row = go->GetComponent<tempFriend>();
            // The clone is destroyed before leaving, so that no stray object without a pool entry
            // stays under the list. Rows added in earlier rounds remain usable.
            if (!row) {
                engine::LogError("Pad_SocialInfo: the row template has no friend row");
                engine::Destroy(go);
                return;
            }
            // The row's way back to this panel; set before SetInfo below, so that it is already
            // there when the row is filled.
            row->social = engine::Ref<Pad_SocialInfo>(this);
            pool.push_back(row);
        }
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i]) continue;
        // Goes off first and comes back only for a real entry. A null entry therefore leaves its
        // row hidden while later rows keep their numbers: row i always stands for data[i], which
        // UpdateCurrentList depends on when it selects rows.
        pool[i]->gameObject()->SetActive(false);
        if (i < data.size() && data[i]) {
            pool[i]->gameObject()->SetActive(true);
            pool[i]->SetInfo(data[i], kind);
        }
    }
    auto byTalk = [](engine::Transform* a, engine::Transform* b) {
        auto ra = a->gameObject()->GetComponent<tempFriend>(), rb = b->gameObject()->GetComponent<tempFriend>();
        return SortCurrentTalk(ra.get(), rb.get());
    };
    auto byFriend = [](engine::Transform* a, engine::Transform* b) {
        auto ra = a->gameObject()->GetComponent<tempFriend>(), rb = b->gameObject()->GetComponent<tempFriend>();
        return SortFriend(ra.get(), rb.get());
    };
    if (grid) {
        // The comparator is set or cleared on each call. Sorting rearranges what the grid
        // displays; the pool itself stays in data order.
        grid->sorting = kind == kRecentKind ? UIGrid::Sorting::Custom : UIGrid::Sorting::None;
        grid->onCustomSort = kind == kRecentKind ? UIGrid::CustomSort(byTalk) : UIGrid::CustomSort();
        grid->Reposition();
    } else if (engine::Ref<UITable> table = parent ? parent->gameObject()->GetComponent<UITable>() : nullptr) {
        // Only kind 1 is ordered by SortFriend; the other contact groups get no custom order. A
        // parent without a UITable has its rows filled but not arranged.
        table->sorting = kind == 1 ? UITable::Sorting::Custom : UITable::Sorting::None;
        table->onCustomSort = kind == 1 ? UITable::CustomSort(byFriend) : UITable::CustomSort();
        table->Reposition();
    }
}

// Latest talk first: saved times of 200 for a and 100 for b give -1, which puts a ahead. A missing
// row or missing SocialData counts as time 0. The 64-bit times are compared, not subtracted, as
// the difference might not fit the int result.
int Pad_SocialInfo::SortCurrentTalk(const tempFriend* a, const tempFriend* b) {
    CORV_HOTFIX_HOOK(int, "__Pad_SocialInfo__SortCurrentTalk_Object_Object_Int32__Delegate", nullptr, a, b);
    SocialData* social = socialpanel::Social();
    const int64_t ta = social && a ? social->GetSaveChatTime(a->FriendCid) : 0;
    const int64_t tb = social && b ? social->GetSaveChatTime(b->FriendCid) : 0;
    return tb < ta ? -1 : tb > ta ? 1 : 0;
}

// Online state decides first, the higher value ahead, and love decides only between equals. An
// online friend with love 10 comes before an offline one with love 90; of two online friends with
// 50 and 80, the 80 comes first. Rows without a buddy compare as equal.
int Pad_SocialInfo::SortFriend(const tempFriend* a, const tempFriend* b) {
    CORV_HOTFIX_HOOK(int, "__Pad_SocialInfo__SortFriend_Object_Object_Int32__Delegate", nullptr, a, b);
    const msg_buddy* ba = a ? a->MyBuddy.get() : nullptr;
    const msg_buddy* bb = b ? b->MyBuddy.get() : nullptr;
    if (!ba || !bb) return 0;
    if (ba->online != bb->online) return bb->online < ba->online ? -1 : 1;
    return bb->love < ba->love ? -1 : bb->love > ba->love ? 1 : 0;
}

void Pad_SocialInfo::UpdateCurrentList() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateCurrentList_Void__Delegate", this);
    SocialData* social = socialpanel::Social();
    const BuddyList data = social ? socialpanel::List(*social, kRecentKind) : BuddyList();
    UpdateList(data, CurrentGrid, {}, FriendTemplate, kRecentKind);
    bool anyRed = false;
    // Bounded by both sizes, because UpdateList can give up early and leave the pool shorter than
    // the data.
    for (size_t i = 0; i < data.size() && i < _Currentlist.size(); ++i) {
        if (!data[i]) continue;
        anyRed = anyRed || data[i]->red;
        // Marks the row of the open chat again after the refill, but only while the recent list is
        // on screen; a refresh behind the Contacts view selects nothing.
        if (CurrentTalkCid >= 0 && int64_t(CurrentTalkCid) == int64_t(data[i]->fcid) && Visible(CurrentListObj) &&
            _Currentlist[i])
            _Currentlist[i]->Select();
    }
    Show(CurrentRed, anyRed);
}

void Pad_SocialInfo::UpdateFriendPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateFriendPanel_Void__Delegate", this);
    SocialData* social = socialpanel::Social();
    const size_t groups = ContactGroups.size();
    for (size_t g = 0; g < groups; ++g) {
        // Group g shows list kind g + 1: group 0 the friends, group 1 the enemies, group 2 the bad
        // friends. The order of ContactGroups in the layout must match these kinds.
        const BuddyList data = social ? socialpanel::List(*social, int(g) + 1) : BuddyList();
        engine::Ref<engine::Transform> parent = ContactGroups[g] ? ContactGroups[g]->transform() : nullptr;
        UpdateList(data, {}, parent, FriendTemplate, int(g) + 1);
        const std::string count = std::to_string(GetOnLineNum(data)) + "/" + std::to_string(data.size());
        // CountLabs holds two runs of labels, one after the other, each in group order. With 3
        // groups, the count of group 0 goes to labels 0 and 3, that of group 1 to labels 1 and 4.
        // The text is online over total, for example "3/10".
        for (size_t at : {g, g + groups})
            if (at < CountLabs.size() && CountLabs[at]) CountLabs[at]->SetText(count);
    }
    engine::Ref<Pad_SocialInfo> self(this);
    DelayAction(kLayoutFrames, [self] {
        if (self) self->RepositionContacts();
    });
}

// Works out the same dot as UpdateCurrentList but leaves the rows alone, which makes it the
// cheaper call when only the unread state has changed.
void Pad_SocialInfo::UpdateCurrentRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateCurrentRed_Void__Delegate", this);
    SocialData* social = socialpanel::Social();
    bool anyRed = false;
    if (social)
        for (const auto& b : socialpanel::List(*social, kRecentKind)) anyRed = anyRed || (b && b->red);
    Show(CurrentRed, anyRed);
}

int Pad_SocialInfo::GetOnLineNum(const BuddyList& list) {
    CORV_HOTFIX_HOOK(int, "__Pad_SocialInfo__GetOnLineNum_List_Int32__Delegate", nullptr, list);
    return int(std::count_if(list.begin(), list.end(), [](const auto& b) { return b && b->online == 1; }));
}

void Pad_SocialInfo::SelectFriendByID(int type, int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__SelectFriendByID_Int32_Int32_Void__Delegate", this, type, id);
    std::vector<engine::Ref<tempFriend>>* rows = nullptr;
    // The toggle has to switch before a row is picked: its handler refills the lists and closes
    // the open chat, so switching later would shut the chat just opened. Types 1 to 3 all live
    // behind the Contacts toggle and differ only in the pool searched.
    switch (type) {
        case 0: SetFriendToggles(0); rows = &_Currentlist; break;
        case 1: SetFriendToggles(1); rows = &_list; break;
        case 2: SetFriendToggles(1); rows = &_Enemylist; break;
        case 3: SetFriendToggles(1); rows = &_BadFriendlist; break;
        default: return;
    }
    // By now the tab has already changed, so a negative id serves to switch the view without
    // choosing anyone.
    if (id < 0) return;
    for (const engine::Ref<tempFriend>& row : *rows)
        if (row && row->FriendCid == id) {
            SelectFriendAndChat(*row);
            return;
        }
}

void Pad_SocialInfo::SelectFriendAndChat(tempFriend& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__SelectFriendAndChat_tempFriend_Void__Delegate", this, &row);
    CurrentTalkCid = row.FriendCid;
    if (SocialData* social = socialpanel::Social()) social->CheckCurrentList(CurrentTalkCid, false);
    // Copies the buddy's data, so the chat keeps its partner's details even if the row is later
    // filled with someone else.
    if (row.MyBuddy) CurrentBuddy = *row.MyBuddy;
    row.Select();
    Show(ChatBg, true);
    Show(TalkTips, false);
    // Comes last, once the talk id and buddy are set and the chat background is on.
    InitChatPad();
}

void Pad_SocialInfo::UpdateLove(int love, int playerID) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateLove_Int32_Int32_Void__Delegate", this, love, playerID);
    for (const engine::Ref<tempFriend>& row : _list)
        if (row && row->FriendCid == playerID) row->UpdateLove(love);
}

// Stands in for a tap on the friend's row, so it takes the same path as a real click. Only the
// friends pool is searched; an id found in another list alone does nothing.
void Pad_SocialInfo::OnClickChat(int playerID) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnClickChat_Int32_Void__Delegate", this, playerID);
    for (const engine::Ref<tempFriend>& row : _list)
        if (row && row->FriendCid == playerID) row->OnClick(row->gameObject());
}

void Pad_SocialInfo::OnClickContacts() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnClickContacts_Void__Delegate", this);
    UIButton* button = UIButton::current;
    int index = -1;
    if (button) {
        const std::string& name = button->gameObject()->name();
        // The digit test guards std::stoi, which throws on text that is no number. A button named
        // "2" gives index 2; an empty name or "Header" keeps -1 and is turned away below.
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            index = std::stoi(name);
    }
    if (index < 0 || size_t(index) >= ContactGroups.size() || !ContactGroups[size_t(index)]) {
        engine::LogErrorF("Pad_SocialInfo: a contact group header without a group index; ignored");
        return;
    }
    engine::Ref<Pad_SocialInfo> self(this);
    auto collapse = [](const engine::Ref<engine::GameObject>& group) {
        if (engine::Ref<TweenScale> tw = group ? group->GetComponent<TweenScale>() : nullptr) tw->PlayForward();
    };
    engine::Ref<engine::GameObject> tapped = ContactGroups[size_t(index)];
    // A vertical scale under 1 counts as folded, which includes a group still in the middle of
    // folding. Tapping such a group opens it and folds all the others, so at most one is left
    // open.
    if (tapped->transform()->localScale().y < 1.f) {
        for (size_t g = 0; g < ContactGroups.size(); ++g) {
            const engine::Ref<engine::GameObject>& group = ContactGroups[g];
            if (!group) continue;
            if (group == tapped) {
                // The tween is stopped before the scale is set, otherwise a fold still running
                // would shrink the group again.
                if (engine::Ref<TweenScale> tw = group->GetComponent<TweenScale>()) tw->SetEnabled(false);
                group->transform()->SetLocalScale(engine::Vector3::one());
            } else {
                collapse(group);
                // A header reads what its list shows: the groups this one folds read closed.
                if (g < ContactToggles.size() && ContactToggles[g]) ContactToggles[g]->Set(false, true);
            }
        }
        DelayAction(1, [self] {
            if (!self) return;
            for (const auto& group : self->ContactGroups)
                if (engine::Ref<UITable> t = group ? group->GetComponent<UITable>() : nullptr) t->Reposition();
        });
    } else {
        // The group was open, so the tap folds it and leaves the other groups as they are.
        collapse(tapped);
        if (size_t(index) < ContactToggles.size() && ContactToggles[size_t(index)])
            ContactToggles[size_t(index)]->Set(false, true);
        DelayAction(1, [self, index] {
            if (!self) return;
            const auto& group = self->ContactGroups[size_t(index)];
            if (engine::Ref<UITable> t = group ? group->GetComponent<UITable>() : nullptr) t->Reposition();
        });
    }
    // The layout works from the inside out: the group tables after 1 frame, the table around them
    // after 2, the scroll view after kLayoutFrames, that is 3. Each step measures what the one
    // before has placed, so the order of the delays matters.
    DelayAction(2, [self] {
        if (self) self->RepositionContacts();
    });
    DelayAction(kLayoutFrames, [self] {
        if (self) self->ResetFriendScroll();
    });
    Click();
}

void Pad_SocialInfo::AgreeAll() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__AgreeAll_Void__Delegate", this);
    if (SocialData* social = socialpanel::Social()) social->AgreeAllAsk();
}

void Pad_SocialInfo::RefuseAll() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__RefuseAll_Void__Delegate", this);
    if (SocialData* social = socialpanel::Social()) social->RefuseAllAsk();
}

// --- add-friend page ---

void Pad_SocialInfo::OpenAddFriendPanel() {
    // Only sends the request. The page appears when an UpdateAddFriendPanel message arrives with
    // its third value true.
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OpenAddFriendPanel_Void__Delegate", this);
    CServicesRelation::SendRelationRecommendFriend();
    Click();
}

void Pad_SocialInfo::OnClickChangeGroup() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnClickChangeGroup_Void__Delegate", this);
    CServicesRelation::SendRelationRecommendFriend();
    Click();
}

void Pad_SocialInfo::OnClickSearch() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnClickSearch_Void__Delegate", this);
    Click();
    // An empty field sends nothing, though the click still sounds.
    if (SearchInput && !SearchInput->value().empty()) CServicesRelation::SendRelationSearchFriend(SearchInput->value());
}

void Pad_SocialInfo::OnChangeSearchInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnChangeSearchInput_Void__Delegate", this);
    if (SearchInput && SearchInput->value().empty() && NoSearchTip) NoSearchTip->gameObject()->SetActive(false);
}

void Pad_SocialInfo::OnPopListChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnPopListChange_Void__Delegate", this);
    if (PopList && PopLab) PopLab->SetText(PopList->value());
    UpdateAddFriendPanel();
    Click();
}

void Pad_SocialInfo::CloseFriendPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__CloseFriendPanel_Void__Delegate", this);
    Show(AddFriendPanel, false);
    Click();
}

// Finds the option by its displayed text, so the three translated texts must differ: with two
// alike, the earlier position would always win. A missing list or an unknown text gives 0, which
// means no filter.
int Pad_SocialInfo::GetPopIndex() const {
    CORV_HOTFIX_HOOK(int, "__Pad_SocialInfo__GetPopIndex_Int32__Delegate", this);
    if (!PopList) return 0;
    auto it = std::find(PopList->items.begin(), PopList->items.end(), PopList->value());
    return it == PopList->items.end() ? 0 : int(it - PopList->items.begin());
}

// Option 1 keeps sex 0 and option 2 keeps sex 1. Option 0 returns the list unchanged, null entries
// included, while the filtered options drop them.
BuddyList Pad_SocialInfo::FilterSex(const BuddyList& list) const {
    CORV_HOTFIX_HOOK(BuddyList, "__Pad_SocialInfo__FilterSex_List_List__Delegate", this, list);
    const int option = GetPopIndex();
    if (option == 0) return list;
    BuddyList out;
    for (const auto& b : list)
        if (b && b->sex == uint32_t(option - 1)) out.push_back(b);
    return out;
}

void Pad_SocialInfo::UpdateAddFriendPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateAddFriendPanel_Void__Delegate", this);
    const BuddyList shown = FilterSex(AddFriendList);
    if (NoSearchTip) {
        // Judged on the filtered list, so the tip also shows when people were found but none of
        // the chosen sex.
        NoSearchTip->gameObject()->SetActive(shown.empty());
        NoSearchTip->SetText(common::GameTexts::Language("social", isSearch ? "NoSearchTipLab" : "NoSearchTipLab2"));
    }
    // The same growing pool as in UpdateList: rows are cloned when needed and hidden when not,
    // never removed. After this block there are at least as many rows as entries, which makes the
    // indexing below valid.
    if (shown.size() > AddFriendContainer.size()) {
        if (!SearchTemplate || !AddFriendGrid) {
            engine::LogError("Pad_SocialInfo: the add-friend page has no row template or grid; not drawn");
            return;
        }
        while (AddFriendContainer.size() < shown.size()) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(SearchTemplate, AddFriendGrid->transform());
            go->SetName(std::to_string(AddFriendContainer.size()));
            engine::Ref<tempSearchFriend> row = go->GetComponent<tempSearchFriend>();
            if (!row) {
                engine::LogError("Pad_SocialInfo: the search row template has no search row");
                engine::Destroy(go);
                return;
            }
            AddFriendContainer.push_back(row);
        }
    }
    for (const auto& row : AddFriendContainer)
        if (row) row->gameObject()->SetActive(false);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!AddFriendContainer[i]) continue;
        AddFriendContainer[i]->gameObject()->SetActive(true);
        AddFriendContainer[i]->SetInfo(shown[i], isSearch);
    }
    if (AddFriendGrid) AddFriendGrid->Reposition();
    engine::Ref<Pad_SocialInfo> self(this);
    // The scroll view is reset only after the toolkit has had time to lay out the new rows; done
    // now, it would measure the old content.
    DelayAction(kLayoutFrames, [self] {
        if (self && self->AddFriendScroll) self->AddFriendScroll->ResetPosition();
    });
}
