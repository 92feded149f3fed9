#pragma once
// The social panel: the Mail tab (its page, SocialMailPage, answers its own messages) and the Friend tab
// with the recent contacts beside the private chat, the three contact groups, and the
// add-friend page. The relation data object holds every list; the panel only draws rows from
// pools that grow and are never destroyed while the panel lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "ui/PadBase.h"

class ChatEmoji;
class SocialMailPage;
class UIGrid;
class UIInput;
class UILabel;
class UIPopupList;
class UIScrollBar;
class UIScrollView;
class UITable;
class UITexture;
class UIToggle;
class tempFriend;
class tempSearchFriend;
namespace engine {
class GameObject;
class Transform;
}
namespace CorvEventFrame {
class MsgBase;
}

class Pad_SocialInfo : public PadBase {
public:
    // The main tabs' toggle group and the friend sub-tabs' group.
    static constexpr int kMainGroup = 1;
    static constexpr int kFriendGroup = 4;
    // Rows of the recent list look as selected only while the talk is with their player.
    static constexpr int kRecentKind = 8;
    // The delayed repositioning of the contacts table after a showing: six timers 500 ms apart.
    static constexpr int kRepositionSteps = 6;
    static constexpr int kRepositionStepMs = 500;
    // A line arriving with the talk scrolled at least this far follows it.
    static constexpr float kFollowScroll = 0.9f;

    // The panel while it is shown, else null.
    static Pad_SocialInfo* Shown();

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    // The hot-fix layer's veto point: false drops the message.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // --- friend lists ---
    void UpdateFriendData(int which);
    void UpdateCurrentList();
    void UpdateFriendPanel();
    void UpdateCurrentRed();
    void SetFriendToggles(int index);
    void SelectFriendByID(int type, int id);
    void SelectFriendAndChat(tempFriend& row);
    void UpdateLove(int love, int playerID);
    void OnClickChat(int playerID);
    static int GetOnLineNum(const BuddyList& list);
    // The one row-pool routine: rows under grid when given, else under parent.
    void UpdateList(const BuddyList& data, engine::Ref<UIGrid> grid,
                    engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> rowTemplate, int kind);
    std::vector<engine::Ref<tempFriend>>& Pool(int kind);
    // Most recent conversation first; online first, then highest intimacy first.
    static int SortCurrentTalk(const tempFriend* a, const tempFriend* b);
    static int SortFriend(const tempFriend* a, const tempFriend* b);
    void RefreshMyFriend();

    // --- buttons, toggles, the pop list ---
    void OnToggleValueChanged();
    void OnFriendToggleValueChanged();
    void OnClickContacts();
    void OpenAddFriendPanel();
    void OnClickChangeGroup();
    void OnClickSearch();
    void OnChangeSearchInput();
    void OnPopListChange();
    void CloseFriendPanel();
    void AgreeAll();
    void RefuseAll();
    void Close();

    // --- add-friend page ---
    void UpdateAddFriendPanel();
    int GetPopIndex() const;
    BuddyList FilterSex(const BuddyList& list) const;

    // --- private chat view ---
    void InitChatPad();
    void UpdateTalkList(int count);
    void AddChatPad(const TalkData& td);
    void UpdateTalk(int cid, const TalkData& td);
    void UpdateTalkScrollView();
    void SendTalkMsg();
    void DeleteChatData();
    void OnClickEmojiBtn();
    // The record key of the open conversation: own role id, "_", the other's.
    std::string ChatKey() const;

    // --- template fields ---
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UITexture> TitleTex;
    engine::Ref<engine::GameObject> MailRed, FriendRed, CurrentRed;
    std::vector<engine::Ref<UIToggle>> FriendToggles;
    engine::Ref<UIScrollView> FriendScroll;
    engine::Ref<engine::GameObject> CurrentListObj;
    engine::Ref<UIGrid> CurrentGrid;
    engine::Ref<engine::GameObject> ContactsObj;
    engine::Ref<UITable> ContactsTable;
    std::vector<engine::Ref<engine::GameObject>> ContactGroups;
    std::vector<engine::Ref<UIToggle>> ContactToggles;
    std::vector<engine::Ref<UILabel>> CountLabs;
    engine::Ref<engine::GameObject> FriendTemplate;
    engine::Ref<engine::GameObject> ChatBg, TalkTips;
    engine::Ref<UIScrollView> TalkScroll;
    engine::Ref<UIScrollBar> TalkScrollBar;
    // Lines that came while the talk view was scrolled away from its end.
    engine::Ref<UILabel> UnReadLab;
    engine::Ref<UITable> TalkTable;
    engine::Ref<engine::GameObject> TalkTemplate;
    engine::Ref<UIInput> ChatInput;
    engine::Ref<ChatEmoji> Emoji;
    engine::Ref<engine::GameObject> VoiceAnim, VoiceBtn;
    engine::Ref<engine::GameObject> AddFriendPanel;
    engine::Ref<UIScrollView> AddFriendScroll;
    engine::Ref<UIGrid> AddFriendGrid;
    engine::Ref<engine::GameObject> SearchTemplate;
    engine::Ref<UIInput> SearchInput;
    engine::Ref<UILabel> NoSearchTip;
    engine::Ref<UIPopupList> PopList;
    engine::Ref<UILabel> PopLab;

    // --- state ---
    int CurrentIndex = 0;
    bool first = true;
    bool NeedHoldChat = false;
    int CurrentTalkCid = 0;
    msg_buddy CurrentBuddy;
    engine::Ref<tempFriend> CurSelect;
    std::vector<engine::Ref<tempFriend>> _Currentlist, _list, _Enemylist, _BadFriendlist, _Applylist, _Searchlist;
    BuddyList AddFriendList;
    bool isSearch = false;
    std::vector<engine::Ref<tempSearchFriend>> AddFriendContainer;
    ::SaveChatData CurrentChatData;
    int CurrentTalkCount = 0;
    std::vector<engine::Ref<engine::GameObject>> _talkList;
    int UnReadCount = 0;

private:
    SocialMailPage* MailPage() const;
    void ScheduleContactRepositions();
    void RepositionContacts();
    void ResetFriendScroll();
    void CloseChat();
    void FillTalkRow(engine::GameObject& row, const TalkData& td);
    void ShowUnRead();
    void Click();
};
