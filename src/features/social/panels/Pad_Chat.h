#pragma once
// The chat panel (template "Pad_Chat", opened by ShowPad_Chat and "openui_chat_<page>"): nine
// channel pages chosen by the left toggles, each with up to 30 reused line views filled from the
// chat data; the input with its per-page cooldown, the position line, the function panel (emoji
// grid, bubble list), the broadcast panel and the horn, bubble, emoji and question views, and
// the cross-server area of the first page. It only reads the chat data and sends through the
// chat senders.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/social/ChatData.h"
#include "ui/PadBase.h"

class ChatBubble;
class ChatEmoji;
class ChatQuestion;
class KingdomHorn;
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UITable;
class UIToggle;
class UIWidget;
class template_bubble;
class template_chat;

class Pad_Chat : public PadBase {
public:
    static constexpr int kPageCount = 9;
    static constexpr int kMaxInputLength = 30;
    static constexpr int kMaxBroadcastLength = 100;
    static constexpr float kScrollFollowLimit = -152.f;

    Pad_Chat();

    // --- settings and state ---
    int ChatType = 0;  // the current page (0 to 8), not a channel
    int LevelLimit = 20;
    int _crossItem = 145002;
    int _maxInputLength = kMaxInputLength;
    std::array<int, 10> ChatCD{5, 5, 0, 0, 0, 0, 0, 5, 0, 0};
    std::array<float, 10> ChatLastSendTime{};
    std::vector<std::vector<engine::Ref<template_chat>>> ChatArray;
    std::vector<engine::Ref<UITable>> ChatTables;
    std::vector<engine::Ref<UIScrollView>> ChatScrollView;
    std::vector<engine::Ref<UIProgressBar>> ChatScrollBar;
    int _maxChatObjCount = 30;
    // Frames after the grow animation ends at which the current page repositions once more.
    static constexpr int kLateRepositionFrames = 1000;
    int NoReadCount = 0;
    bool IsLockScreen = false;
    int CurFunToggleIndex = 0;
    std::vector<engine::Ref<template_bubble>> BubbleList;
    int _labaID = 145000;
    int _dianCost = 50;
    int CurBoradCastCostIndex = 0;
    std::vector<engine::Ref<template_chat>> _crossList;

    // --- template objects ---
    engine::Ref<template_chat> ChatTemplate;
    engine::Ref<template_bubble> BubbleTemplate;
    engine::Ref<engine::GameObject> Lvllimit, CrossTips, CrossItem, NoTeamTips, NoJuntuanTips;
    engine::Ref<UILabel> LvllimitTips, CantSayTips;
    engine::Ref<engine::GameObject> redPack, BubbleRed, ClanRed, TeamRed;
    engine::Ref<engine::GameObject> NoReadNotice;
    engine::Ref<UILabel> NoReadContent;
    engine::Ref<UIToggle> LoackScreen, InputStyle;
    engine::Ref<UIInput> Input;
    engine::Ref<UIScrollView> InputScrollView;
    engine::Ref<engine::GameObject> SendBtn, SendPosBtn, AddBtn, CloseBtn, GreyBtn;
    engine::Ref<engine::GameObject> FunPanel, FunPanelMask;
    std::vector<engine::Ref<engine::GameObject>> FunChildPanel;
    engine::Ref<UIGrid> BubbleGrid, EmojiGrid;
    engine::Ref<engine::GameObject> RedPack, BroadCast;
    engine::Ref<engine::GameObject> BroadCastPanel;
    engine::Ref<UIInput> BroadCastInput;
    engine::Ref<UIScrollView> BroadCastScrollView;
    engine::Ref<UILabel> LabaNum, DianNum;
    engine::Ref<engine::GameObject> BroadCastSendBtn, BroadCastFunPanel, BroadCastEmojiMask;
    engine::Ref<UIGrid> BroadCastEmojiGrid;
    engine::Ref<engine::GameObject> HoldVoice, VoiceAnim;
    engine::Ref<KingdomHorn> Horn;
    engine::Ref<ChatBubble> Bubble;
    engine::Ref<ChatEmoji> Emoji;
    engine::Ref<ChatQuestion> QustionPanel;
    engine::Ref<engine::GameObject> CrossGo;
    engine::Ref<UIToggle> CrossTog;
    engine::Ref<UITable> CrossTable;
    engine::Ref<UIScrollView> CrossSv;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;

    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // --- pages ---
    void OnToggleValueChange();
    void UpdateChatShow();
    bool CheckCrossLimit();
    void UpdateChatContent(int type);
    void UpdateChatContent(bool IgnoreLock);
    void UpdateChat(int page, const ChatMessageList& list, bool IgnoreLock);
    int GetLackCount(int page, const ChatMessageList& list) const;
    bool ScrollViewCanMove(int page) const;
    // Whether the shown line views together are at least as tall as the scroll view's area.
    static bool LinesFill(const std::vector<engine::Ref<template_chat>>& views, const engine::Ref<UIScrollView>& sv);
    void SetScrollView(bool NeedCheckNoRead);
    void OnClickNoReadNotice();
    void OnClickLoackScreen();
    void OnDragChat(engine::Ref<engine::GameObject> go);
    // The line list a page shows; none for pages 0 and 6.
    static const ChatMessageList* PageList(int page);

    // --- sending ---
    void OnClickSendBtn();
    void OnChangeInput();
    void ChangeInputStyle();
    void OnClickSendPosition();
    std::string CheckEmojiActive(const std::string& text) const;
    // The channel a page sends on.
    static int PageChannel(int page);

    // --- function panel, broadcast and views ---
    void OpenFunPanel();
    void CloseFunPanel();
    void OnChangeFunPanelToggles();
    void UpdateBubbleList();
    void InitEmoji();
    void InitBroadCastEmoji();
    void OnClickAddBtn();
    void OpenEmojiPanel();
    void OpenHornPanel();
    void OpenBubblePanel();
    void OnClickRedPack();
    void ShowPad_Emoticon();
    // The red-packet mark: shown while the player has an own packet still to send.
    void CheckRedPacket();
    void OnClickBroadCast();
    void OpenBroadCastPanel();
    void CloseBroadCastPanel();
    void OnChangeBroadCastToggle();
    void OnChangeBroadCastInput();
    void OnClickSendBroadCast();
    void OnClickBroadCastAddBtn();

    // --- cross-server area and other buttons ---
    void OnChangeCrossTog();
    void UpdateCrossChat();
    void OnClickOpenSocialPad();
    void OnClickSearchTeam();
    void OnClickCreateTeam();
    void OnClickJoinClan();
    void OnClickPhoto();
    void OnClickAutoPlayVoice();
    void OnClickCloseBtn();

private:
    void LevelRule();
    bool CooldownPassed(int page, bool record);
    void AlignAndReset(engine::Ref<UIScrollView> view, int page);
    void BuildEmojiGrid(engine::Ref<UIGrid> grid, bool forBroadcast);
    void OnClickEmojiCell(engine::Ref<engine::GameObject> cell, bool forBroadcast);
    void RepositionLater(int page, int frames);
    // Ends of the panel's scale animation: grown (shown) and shrunk (then switched off).
    void OnGrown();
    void OnShrunk();
};
