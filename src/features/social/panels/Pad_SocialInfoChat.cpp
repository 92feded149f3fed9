// The private chat view of the social panel: the conversation with the selected player, the
// input with send, emoji and clear-history buttons.
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "features/social/panels/Pad_SocialInfo.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/SocialPanelData.h"
#include "features/social/panels/TemplateTalkCtr.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "world/entity/PlayerManager.h"

namespace {
// Frames to wait before the scroll view is reset, so that rows added or refilled in this frame are
// laid out first.
constexpr int kLayoutFrames = 3;
}  // namespace

// Depends on CurrentTalkCid at the moment of the call, so the id must be set before InitChatPad or
// DeleteChatData asks for a record.
std::string Pad_SocialInfo::ChatKey() const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_SocialInfo__ChatKey_String__Delegate", this);
    return SocialData::ChatKey(CurrentTalkCid);
}

// Opens the conversation of CurrentTalkCid from its stored record; no record gives an empty view.
// CurrentBuddy must be set too, because FillTalkRow hands it to each row.
void Pad_SocialInfo::InitChatPad() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__InitChatPad_Void__Delegate", this);
    ::SaveChatData loaded;
    if (SocialData* social = socialpanel::Social())
        if (auto stored = social->GetChatData(ChatKey())) loaded = *stored;
    // Hides the rows of the previous talk first. After a talk of 12 lines, one of 5 shows rows 0
    // to 4 while the other seven stay in the pool.
    UpdateTalkList(0);
    CurrentTalkCount = 0;
    CurrentChatData = loaded;
    // This stamp is static, shared by all rows, so it is cleared before the first row is filled;
    // otherwise the last talk's value would carry over.
    TemplateTalkCtr::CurrentTimeStamp = 0;
    if (!CurrentChatData.talkList.empty()) {
        CurrentTalkCount = int(CurrentChatData.talkList.size());
        UpdateTalkList(CurrentTalkCount);
        for (int i = 0; i < CurrentTalkCount; ++i)
            if (_talkList[size_t(i)]) FillTalkRow(*_talkList[size_t(i)], CurrentChatData.talkList[size_t(i)]);
    }
    // The rows got their texts after UpdateTalkList had laid the table out, so a new layout is
    // requested.
    if (TalkTable) TalkTable->SetRepositionNow(true);
    UpdateTalkScrollView();
    UnReadCount = 0;
    ShowUnRead();
}

// Makes exactly the first count rows visible and grows the pool when it is too short; it never
// shrinks. With 8 rows and count 3, rows 0 to 2 show and 3 to 7 are hidden. Texts and
// CurrentTalkCount are left to the caller.
void Pad_SocialInfo::UpdateTalkList(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateTalkList_Int32_Void__Delegate", this, count);
    // Without a template or table no row can be created, so count drops to what the pool already
    // has and the loop below does not run.
    if (int(_talkList.size()) < count && (!TalkTemplate || !TalkTable)) {
        engine::LogError("Pad_SocialInfo: the talk view has no row template or table; lines not drawn");
        count = int(_talkList.size());
    }
    while (int(_talkList.size()) < count) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TalkTemplate, TalkTable->transform());
        go->SetName(std::to_string(_talkList.size()));
        go->transform()->SetLocalScale(engine::Vector3::one());
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        _talkList.push_back(go);
    }
    if (TalkTable) TalkTable->Reposition();
    for (size_t i = 0; i < _talkList.size(); ++i)
        if (_talkList[i]) _talkList[i]->SetActive(int(i) < count);
}

// Appends one line to the open talk. The count is raised first, so the new row is count - 1: a
// fifth line goes to index 4.
void Pad_SocialInfo::AddChatPad(const TalkData& td) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__AddChatPad_TalkData_Void__Delegate", this, &td);
    CurrentTalkCount += 1;
    if (CurrentTalkCount >= int(_talkList.size())) UpdateTalkList(CurrentTalkCount);
    const size_t at = size_t(CurrentTalkCount - 1);
    if (at < _talkList.size() && _talkList[at]) {
        _talkList[at]->SetActive(true);
        FillTalkRow(*_talkList[at], td);
    }
    if (TalkTable) TalkTable->Reposition();
    // A reader near the end follows the new line and has nothing unread: a bar at 0.95 scrolls,
    // one at 0.4 turns 1 unread into 2. When the talk fits its view there is nothing to scroll, so
    // the count stays.
    if (TalkScrollBar && TalkScrollBar->value() >= kFollowScroll) {
        UpdateTalkScrollView();
        UnReadCount = 0;
    } else if (TalkScroll && TalkScroll->shouldMoveVertically()) {
        UnReadCount += 1;
    }
    ShowUnRead();
}

void Pad_SocialInfo::ShowUnRead() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__ShowUnRead_Void__Delegate", this);
    if (!UnReadLab) return;
    UnReadLab->SetText(UnReadCount > 0 ? common::StringFormat::Format(
                                             common::GameTexts::Language("social", "UnReadTalk"), UnReadCount)
                                       : std::string());
}

// Only a line of the open conversation is drawn. Lines of other talks just refresh list 0, and
// InitChatPad reads the stored talk when one of them is opened.
void Pad_SocialInfo::UpdateTalk(int cid, const TalkData& td) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateTalk_Int32_TalkData_Void__Delegate", this, cid, &td);
    UpdateFriendData(0);
    if (cid == CurrentTalkCid) AddChatPad(td);
    else UpdateFriendData(0);
}

void Pad_SocialInfo::UpdateTalkScrollView() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__UpdateTalkScrollView_Void__Delegate", this);
    // The panel can go away during the delay, so the action holds a Ref and tests it, and the
    // scroll view, when it runs.
    engine::Ref<Pad_SocialInfo> self(this);
    DelayAction(kLayoutFrames, [self] {
        if (self && self->TalkScroll) self->TalkScroll->ResetPosition();
    });
}

// The receiver comes from CurrentBuddy, not CurrentTalkCid, so both must describe the same player.
// No row is drawn here; AddChatPad does that for an arriving line.
void Pad_SocialInfo::SendTalkMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__SendTalkMsg_Void__Delegate", this);
    if (!ChatInput || ChatInput->value().empty()) return;
    if (SocialData* social = socialpanel::Social())
        social->SendTalkMsg2(ChatInput->value(), int(CurrentBuddy.fcid), CurrentBuddy.UserName, CurrentBuddy.name);
    ChatInput->SetValue("");
}

void Pad_SocialInfo::DeleteChatData() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__DeleteChatData_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<Pad_SocialInfo> self(this);
    // The key is fixed when the question opens, so confirming deletes the record of the player it
    // names, even if CurrentTalkCid has changed since.
    const std::string key = ChatKey();
    tips->ShowDialogTip("是否清空与[53ff6b]" + CurrentBuddy.name + "[-]的聊天记录", [self, key] {
        // The record is deleted even if the panel is gone by then; only the view steps below need
        // it.
        if (SocialData* social = socialpanel::Social()) social->DeleteChatData(key);
        if (!self) return;
        self->UpdateTalkList(0);
        self->CurrentTalkCount = 0;
        if (self->TalkScroll) self->TalkScroll->SetDragAmount(0, 0, false);
        self->UnReadCount = 0;
        self->ShowUnRead();
    }, [] {});  // the cancel button only closes the question
}

// The sender's details come from CurrentBuddy, so a row filled before that is updated would show
// the wrong player.
void Pad_SocialInfo::FillTalkRow(engine::GameObject& row, const TalkData& td) {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__FillTalkRow_GameObject_Object_Void__Delegate", this, &row, &td);
    engine::Ref<TemplateTalkCtr> talk = row.GetComponent<TemplateTalkCtr>();
    if (!talk) {
        engine::LogError("Pad_SocialInfo: a talk row without its line view; line not drawn");
        return;
    }
    talk->ShowTalk(CurrentBuddy, td);
}

void Pad_SocialInfo::OnClickEmojiBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_SocialInfo__OnClickEmojiBtn_Void__Delegate", this);
    if (Emoji) Emoji->Show(PadConst::OpenUiType::OPENTYPE_HEADMENU);
}
