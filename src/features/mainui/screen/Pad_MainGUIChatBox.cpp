// The main screen's chat box: its lines, small and big size, the channel filter, the voice-channel
// offer and cycle and the hold-to-talk key, the horn line and the mail, social and flower marks.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIPivot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include <algorithm>
#include "config/GeneralValues.h"
#include "engine/Clock.h"
#include "engine/object/Objects.h"
#include "features/social/template_mainchat.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "ui/widgets/RichText.h"

using namespace mainscreen;

namespace {

void UIClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// These texts double as the channel's state: the current choice is known only by the text on
// CurVoiceChose. The three must therefore differ from each other in every language.
std::string Voice(int n) { return common::GameTexts::Language("chat", "VoiceChose" + std::to_string(n)); }

bool InTeam() { return Pad_TeamData::Instance().SelfHasTeam(); }
// A clan id of 0 means no guild, as does a missing role.
bool InGuild() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->clanid != 0;
}

void ShowLabel(const engine::Ref<UILabel>& l, bool show) {
    if (l && l->gameObject()->activeSelf() != show) l->gameObject()->SetActive(show);
}

// Bottom-right when the lines are taller than the view (the newest line then sits at the
// bottom), else top-left.
void PivotFor(const engine::Ref<UIScrollView>& view) {
    if (!view) return;
    engine::Ref<UIPanel> panel = view->panel();
    if (!panel) return;
    // The scroll view caches its bounds; without this the height would be that of the lines before
    // the last change.
    view->InvalidateBounds();
    const float content = view->bounds().size().y;
    view->contentPivot = content > panel->GetViewSize().y ? UIPivot::BottomRight : UIPivot::TopLeft;
}

// The newest line at the bottom once the lines overflow the box, else the first at the top; the
// bar follows. Without this a new line past the box's height stays clipped out of sight.
void FollowNewestLine(const engine::Ref<UIScrollView>& view, const engine::Ref<UIProgressBar>& bar) {
    if (!view) return;
    view->InvalidateBounds();
    const bool overflow = view->shouldMoveVertically();
    if (bar) bar->SetValue(overflow ? 1.f : 0.f);
    view->contentPivot = overflow ? UIPivot::BottomRight : UIPivot::TopLeft;
    // Comes last because the view aligns its content by the pivot just chosen.
    view->ResetPosition();
}

}  // namespace

// Swaps the small and the big box. Which one is open is not stored anywhere: the small box's
// active flag is the state, and it is read before either box is switched.
void Pad_MainGUI::OnClickChatArrow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickChatArrow_Void__Delegate", this);
    BindBarNodes();
    const bool smallShown = ChatSmall && ChatSmall->activeSelf();
    if (ChatBig) ChatBig->SetActive(smallShown);
    if (ChatSmall) ChatSmall->SetActive(!smallShown);
    // From here on the name says what is now open: the big box, if the small one was shown before
    // the click.
    const bool big = smallShown;
    // One set of lines: they stand in the table of the box that is shown.
    if (engine::Ref<UITable> shown = big && ChatTableBig ? ChatTableBig : ChatTable)
        for (const auto& row : ChatList)
            if (row) row->gameObject()->transform()->SetParent(shown->gameObject()->transform(), false);
    // Both tables are laid out again, since one has lost the rows and the other received them.
    // This has to precede PivotFor, which measures the height of the lines.
    if (ChatTable) ChatTable->Reposition();
    if (ChatTableBig) ChatTableBig->Reposition();
    PivotFor(big ? ChatScrollViewBig : ChatScrollView);
    if (engine::Ref<UISprite> bg = ChatBg ? ChatBg->GetComponent<UISprite>() : engine::Ref<UISprite>())
        bg->SetHeight(big ? 200 : 100);
    // The background grows from 100 to 200, so the horn line moves up by the same 100, from 115 to
    // 215, to stay above it.
    if (HornBg) HornBg->transform()->SetLocalPosition(big ? engine::Vector3(-25, 215, 0) : engine::Vector3(-25, 115, 0));
    if (ChatApp) ChatApp->SetLocalPosition(big ? engine::Vector3(0, 100, 0) : engine::Vector3(0, 0, 0));
    engine::Ref<UIScrollView> view = big ? ChatScrollViewBig : ChatScrollView;
    // The reset is put off until the moved rows have settled. The view is captured by value, so a
    // later toggle does not redirect it to the other box.
    DelayAction(3, [view] {
        if (view) view->ResetPosition();
    });
    UIClick();
}

// Loads the saved channel settings into the toggles before the panel opens, so changes left
// unconfirmed last time do not reappear. A toggle's index is its channel's index.
void Pad_MainGUI::OnClickChatSet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickChatSet_Void__Delegate", this);
    BindBarNodes();
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData"))
        for (size_t k = 0; k < ChannelSettingTogs.size(); ++k)
            if (ChannelSettingTogs[k]) ChannelSettingTogs[k]->Set(chat->ChannelSettingOf(int(k)), false);
    if (ChatSettingPanel) ChatSettingPanel->SetActive(true);
    UIClick();
}

void Pad_MainGUI::OnClickConfirmChatSet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickConfirmChatSet_Void__Delegate", this);
    BindBarNodes();
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) {
        std::vector<bool> values;
        // A missing toggle is stored as false instead of being skipped, so the later values keep
        // their channel index.
        for (const auto& t : ChannelSettingTogs) values.push_back(t && t->value());
        chat->UpdateChannelSetting(values);
    }
    if (ChatSettingPanel) ChatSettingPanel->SetActive(false);
    UpdateMainChat();
    UIClick();
}

// Fills the labels offering the channels other than the current one. With a team but no guild, and
// channel 1 chosen, the first label offers channel 2 and the second is hidden; with both groups
// and channel 2 chosen, they offer 1 and 3.
void Pad_MainGUI::UpdateVoiceChose() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateVoiceChose_Void__Delegate", this);
    BindBarNodes();
    std::vector<std::string> texts{Voice(1), Voice(2), Voice(3)};
    const std::string current = CurVoiceChose ? CurVoiceChose->text() : std::string();
    const bool team = InTeam(), guild = InGuild();
    ShowLabel(VoiceChose1, team || guild);
    ShowLabel(VoiceChose2, team && guild);
    // Without a team or a guild there is nothing to switch to, and both labels have just been
    // hidden.
    if (!(team || guild)) return;
    if (!(team && guild)) texts = {Voice(1), team ? Voice(2) : Voice(3)};
    bool first = true;
    for (const std::string& t : texts) {
        if (t == current) continue;
        if (first) {
            if (VoiceChose1) VoiceChose1->SetText(t);
            first = false;
        } else if (VoiceChose2) {
            VoiceChose2->SetText(t);
        }
    }
}

// Steps to the next channel open to the player, going 1, 2, 3 and back to 1, where 2 needs a team
// and 3 a guild. With a guild alone it alternates between 1 and 3. A text that matches none of the
// three is left as it is.
void Pad_MainGUI::ChangeVoiceChose(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeVoiceChose_GameObject_Void__Delegate", this, go);
    if (!CurVoiceChose) return;
    const std::string current = CurVoiceChose->text();
    const bool team = InTeam(), guild = InGuild();
    std::string next = current;
    if (current == Voice(1))
        next = team ? Voice(2) : guild ? Voice(3) : Voice(1);
    else if (current == Voice(2))
        next = guild ? Voice(3) : Voice(1);
    else if (current == Voice(3))
        next = Voice(1);
    CurVoiceChose->SetText(next);
}

void Pad_MainGUI::PressVoiceChose(engine::Ref<engine::GameObject> go, bool ispress) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PressVoiceChose_GameObject_Boolean_Void__Delegate", this, go,
                     ispress);
    if (ispress) {
        // Zero marks a press that has just begun; -1, set on release, marks that no key is held.
        _pressVoiceTime = 0;
        return;
    }
    _pressVoiceTime = -1;
    if (VoiceAnim && VoiceAnim->activeSelf()) VoiceAnim->SetActive(false);
}

void Pad_MainGUI::InitChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitChat_Void__Delegate", this);
    // Has to be the text that Voice(1) returns, since the other voice methods recognise the
    // channel by comparing it.
    SetText(CurVoiceChose, common::GameTexts::Language("chat", "VoiceChose1"));
    // A missing row, an empty value or a non-number all keep the box at its usual five lines.
    maxChatObjCount = config::GeneralValues::TryGetInt("chatbarshowcounts").value_or(5);
}

// Rows shown by the newest message a row holds; all messages when no row shows one.
int Pad_MainGUI::GetLackCount(const std::vector<std::shared_ptr<ChatMessage>>& list) const {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__GetLackCount_List_Int32__Delegate", this, list);
    // Starts below any shown number, so a result of -1 tells that no row holds a message yet.
    int64_t shown = -1;
    for (const auto& row : ChatList)
        if (row) shown = std::max(shown, row->messageSeq);
    if (shown < 0) return int(list.size());
    // With rows up to number 12 and messages 10 to 14 in the list, the result is 2. UpdateMainChat
    // takes that many from the end, so it relies on the list being in rising order.
    return int(std::count_if(list.begin(), list.end(), [shown](const std::shared_ptr<ChatMessage>& m) { return m && m->Seq > shown; }));
}

// Adds the messages newer than those already shown. Rows are created up to maxChatObjCount; after
// that the oldest row is rewritten and moved to the end. A first call with 20 messages and a limit
// of 5 creates five rows and reuses them until the last five messages remain.
void Pad_MainGUI::UpdateMainChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateMainChat_Void__Delegate", this);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat) return;
    const auto& list = chat->_message_Main;
    // The newest message alone decides this, and only if its channel is switched on; otherwise the
    // previous type stays.
    if (!list.empty() && chat->GetChannelSwitch(list.back()->MessageType)) lastChatType = list.back()->MessageType;
    const int n = std::min<int>(GetLackCount(list), int(list.size()));
    if (n <= 0) return;
    BindBarNodes();
    const bool small = ChatSmall && ChatSmall->activeSelf();
    // New lines go to the table of the box that is shown (the small one's unless the big one is open).
    const engine::Ref<UITable> table = small || !ChatTableBig ? ChatTable : ChatTableBig;
    for (size_t i = list.size() - size_t(n); i < list.size(); ++i) {
        const ChatMessage& msg = *list[i];
        // A message from a switched-off channel still takes a row, just a hidden one, so fewer
        // lines than the limit may be visible.
        const bool on = chat->GetChannelSwitch(msg.MessageType);
        if (int(ChatList.size()) < maxChatObjCount) {
            if (!mainchatTemplate || !table) break;
            engine::Ref<engine::GameObject> go =
                engine::Instantiate(mainchatTemplate->gameObject(), table->gameObject()->transform(), false);
            engine::Ref<template_mainchat> row = go ? go->GetComponent<template_mainchat>() : engine::Ref<template_mainchat>();
            if (!row) break;
            row->SetInfo(msg);
            ChatList.push_back(row);
            go->SetActive(on);
        } else {
            if (ChatList.empty()) break;
            engine::Ref<template_mainchat> row = ChatList.front();
            // ChatList runs from oldest to newest, so the front row is the one to reuse; it is
            // pushed to the back once it is filled.
            ChatList.erase(ChatList.begin());
            if (!row) continue;
            row->SetInfo(msg);
            // Keeps the order among the siblings equal to the order in ChatList, so the table lays
            // the reused row out last.
            row->gameObject()->transform()->SetAsLastSibling();
            row->gameObject()->SetActive(on);
            ChatList.push_back(row);
        }
    }
    if (table) table->Reposition();
    const engine::Ref<UIScrollView> view = small ? ChatScrollView : ChatScrollViewBig;
    const engine::Ref<UIProgressBar> bar = small ? ChatScrollBar : ChatScrollBarBig;
    // Put off so that the new rows are laid out before their height is measured. View and bar are
    // captured by value and stay those of the box that was open.
    DelayAction(3, [view, bar] { FollowNewestLine(view, bar); });
}

void Pad_MainGUI::ShowHornContent(const std::string& content, const std::string& head, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowHornContent_String_String_String_Void__Delegate", this, content, head,
                     name);
    // The horn's text goes through its emoticon label, so "@e" codes show as pictures.
    if (auto* rich = dynamic_cast<RichText*>(HornContent.get())) rich->SetText(content);
    else SetText(HornContent, content);
    SetText(HornName, name);
    if (HornHead) HornHead->SetSpriteName(head);
    // A new horn restarts the time, so it replaces the current one and does not wait for it to
    // end.
    HornShowTime = 5;
    if (HornBg) HornBg->SetActive(true);
}

// Moves the mark in or out and restarts its animated dots; ShowClanChat does the same for the
// guild's mark with a counter of its own.
void Pad_MainGUI::ShowOtherChat(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOtherChat_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(OtherChat, show);
    _otherChatPoint = 0;  // the dots start again
}

void Pad_MainGUI::ShowClanChat(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowClanChat_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(ClanChatTip, show);
    _clanChatPoint = 0;
}

void Pad_MainGUI::ShowMailNotice(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowMailNotice_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(MailNotice, show);
}

void Pad_MainGUI::UpDateSocialNotice(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateSocialNotice_Int32_Void__Delegate", this, type);
    // Any type other than 0 lights the mark. The value is captured by copy because the condition
    // may be evaluated after this call has returned.
    SetRedIcon(AppType::Friend, [type] { return type != 0; });
    // Comes after the friend mark is set, so the combined marks are worked out from the new state.
    SetHeadAndUpRightRed();
}

void Pad_MainGUI::ShowHiddleFlower(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowHiddleFlower_Boolean_Void__Delegate", this, show);
    if (HideFlowerBtn) HideFlowerBtn->SetActive(show);
    // A shown button hides itself again after the delay, and the icon row is laid out once more
    // then to close the gap.
    if (show)
        DelayAction(230, [this] {
            if (HideFlowerBtn) HideFlowerBtn->SetActive(false);
            ResetDownIconTable();
        });
    // Laid out at once as well, in both directions, since the button has just appeared in the row
    // or left it.
    ResetDownIconTable();
}

// Despite its name it tests nothing: it moves the red mark out of view each time it is called.
void Pad_MainGUI::CheckChatRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckChatRed_Void__Delegate", this);
    MoveOutOrBack(ChatRed, false);
}

