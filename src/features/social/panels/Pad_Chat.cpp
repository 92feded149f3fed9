/*
 * Runs the chat panel: it switches between message pages, fills them with reused line views, sends
 * typed text, positions and broadcasts, and opens the emoji, bubble and horn sub-panels. Messages
 * live in ChatData; an update event reaches ProcessEvent, UpdateChat adds the lines the open page
 * lacks, and SetScrollView either follows the newest line or counts it as unread. ChatType is the
 * shared page index for views, tables, scroll views and cooldowns. Awake must size those arrays
 * before a page is filled. Layout settles some frames after lines are added, so repositioning and
 * scrolling are often delayed.
 */
#include "features/social/panels/Pad_Chat.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "config/GeneralValues.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/social/CServicesPhoto.h"
#include "features/social/PadChatEvents.h"
#include "features/social/Pad_Emoticon.h"
#include "features/social/panels/ChatBubble.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/ChatQuestion.h"
#include "features/social/panels/KingdomHorn.h"
#include "features/social/panels/template_bubble.h"
#include "features/social/panels/template_chat.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/links/UrlTrigger.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIDragScrollView.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_chatbubble.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/TweenScale.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"
#include "uikit/UIWidget.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"

using engine::Field;
using engine::Method;
using E = PadChatEvents;

// Awake binds the plain clicks in code, while handlers such as OnToggleValueChange and
// OnChangeInput are registered by name here. Renaming one means keeping this string in step with
// whatever refers to it.
CORV_TYPE(Pad_Chat, PadBase, Field("ChatTables", &Pad_Chat::ChatTables), Field("ChatScrollView", &Pad_Chat::ChatScrollView),
          Field("ChatScrollBar", &Pad_Chat::ChatScrollBar), Field("ChatTemplate", &Pad_Chat::ChatTemplate),
          Field("BubbleTemplate", &Pad_Chat::BubbleTemplate), Field("Lvllimit", &Pad_Chat::Lvllimit),
          Field("LvllimitTips", &Pad_Chat::LvllimitTips), Field("CrossTips", &Pad_Chat::CrossTips),
          Field("CrossItem", &Pad_Chat::CrossItem), Field("CantSayTips", &Pad_Chat::CantSayTips),
          Field("NoTeamTips", &Pad_Chat::NoTeamTips), Field("NoJuntuanTips", &Pad_Chat::NoJuntuanTips),
          Field("redPack", &Pad_Chat::redPack), Field("BubbleRed", &Pad_Chat::BubbleRed), Field("ClanRed", &Pad_Chat::ClanRed),
          Field("TeamRed", &Pad_Chat::TeamRed), Field("NoReadNotice", &Pad_Chat::NoReadNotice),
          Field("NoReadContent", &Pad_Chat::NoReadContent), Field("LoackScreen", &Pad_Chat::LoackScreen),
          Field("InputStyle", &Pad_Chat::InputStyle), Field("Input", &Pad_Chat::Input),
          Field("InputScrollView", &Pad_Chat::InputScrollView), Field("SendBtn", &Pad_Chat::SendBtn),
          Field("SendPosBtn", &Pad_Chat::SendPosBtn), Field("AddBtn", &Pad_Chat::AddBtn), Field("CloseBtn", &Pad_Chat::CloseBtn),
          Field("GreyBtn", &Pad_Chat::GreyBtn), Field("FunPanel", &Pad_Chat::FunPanel),
          Field("FunPanelMask", &Pad_Chat::FunPanelMask), Field("FunChildPanel", &Pad_Chat::FunChildPanel),
          Field("BubbleGrid", &Pad_Chat::BubbleGrid), Field("EmojiGrid", &Pad_Chat::EmojiGrid), Field("RedPack", &Pad_Chat::RedPack),
          Field("BroadCast", &Pad_Chat::BroadCast), Field("BroadCastPanel", &Pad_Chat::BroadCastPanel),
          Field("BroadCastInput", &Pad_Chat::BroadCastInput), Field("BroadCastScrollView", &Pad_Chat::BroadCastScrollView),
          Field("LabaNum", &Pad_Chat::LabaNum), Field("DianNum", &Pad_Chat::DianNum),
          Field("BroadCastSendBtn", &Pad_Chat::BroadCastSendBtn), Field("BroadCastFunPanel", &Pad_Chat::BroadCastFunPanel),
          Field("BroadCastEmojiGrid", &Pad_Chat::BroadCastEmojiGrid),
          Field("BroadCastEmojiMask", &Pad_Chat::BroadCastEmojiMask), Field("HoldVoice", &Pad_Chat::HoldVoice),
          Field("VoiceAnim", &Pad_Chat::VoiceAnim), Field("Horn", &Pad_Chat::Horn), Field("Bubble", &Pad_Chat::Bubble),
          Field("Emoji", &Pad_Chat::Emoji), Field("QustionPanel", &Pad_Chat::QustionPanel), Field("CrossGo", &Pad_Chat::CrossGo),
          Field("CrossTog", &Pad_Chat::CrossTog), Field("CrossTable", &Pad_Chat::CrossTable), Field("CrossSv", &Pad_Chat::CrossSv),
          Method("OnToggleValueChange", &Pad_Chat::OnToggleValueChange),
          Method("OnClickLoackScreen", &Pad_Chat::OnClickLoackScreen), Method("OnChangeCrossTog", &Pad_Chat::OnChangeCrossTog),
          Method("OnChangeFunPanelToggles", &Pad_Chat::OnChangeFunPanelToggles),
          Method("OnChangeBroadCastToggle", &Pad_Chat::OnChangeBroadCastToggle),
          Method("OnChangeBroadCastInput", &Pad_Chat::OnChangeBroadCastInput), Method("OnChangeInput", &Pad_Chat::OnChangeInput),
          Method("OnClickSendBtn", &Pad_Chat::OnClickSendBtn), Method("OnClickSendBroadCast", &Pad_Chat::OnClickSendBroadCast),
          Method("OpenHornPanel", &Pad_Chat::OpenHornPanel),
          Method("OpenBubblePanel", &Pad_Chat::OpenBubblePanel),
          Method("ShowPad_Emoticon", &Pad_Chat::ShowPad_Emoticon),
          Method("OnClickPhoto", &Pad_Chat::OnClickPhoto),
          Method("OnClickOpenSocialPad", &Pad_Chat::OnClickOpenSocialPad),
          Method("ChangeInputStyle", &Pad_Chat::ChangeInputStyle),
          Method("OpenEmojiPanel", &Pad_Chat::OpenEmojiPanel),
          Method("OnClickAddBtn", &Pad_Chat::OnClickAddBtn),
          Method("OnClickSendPosition", &Pad_Chat::OnClickSendPosition),
          Method("OnClickCloseBtn", &Pad_Chat::OnClickCloseBtn),
          Method("OpenFunPanel", &Pad_Chat::OpenFunPanel),
          Method("CloseBroadCastPanel", &Pad_Chat::CloseBroadCastPanel),
          Method("OnClickBroadCastAddBtn", &Pad_Chat::OnClickBroadCastAddBtn),
          Method("OnClickAutoPlayVoice", &Pad_Chat::OnClickAutoPlayVoice),
          Method("OnClickSearchTeam", &Pad_Chat::OnClickSearchTeam),
          Method("OnClickCreateTeam", &Pad_Chat::OnClickCreateTeam),
          Method("OnClickJoinClan", &Pad_Chat::OnClickJoinClan));

namespace {

// The page, broadcast and function handlers all read UIToggle::current, so each compares the
// toggle's group with its own number to ignore changes that belong to another set.
constexpr int kToggleGroupPages = 10;
constexpr int kToggleGroupBroadcast = 11;
constexpr int kToggleGroupFun = 12;
constexpr auto kShowClanChatTip = MainGuiEvents::ShowClanChatTip;  // main screen: the guild line tip
constexpr uint16_t kShowPadScreenCapture = 39046;
constexpr uint16_t kCopyGuideSetDisable = 39705;
constexpr int kEmojiCells = 31;
constexpr int kEmojiCellSize = 54;
constexpr const char* kEmojiAtlas = "emotion_atlas";

ChatData* Chat() { return PadDataManager::Get<ChatData>("chatData"); }
const RoleInfo* Role() { return PlayerManager::characterInfo; }
// Without a role the level is 0, so a positive LevelLimit keeps the input closed.
int RoleLevel() { return Role() ? int(Role()->level_()) : 0; }
bool HasGuild() { return Role() && Role()->clanid != 0; }
bool HasTeam() { return Pad_TeamData::Instance().TeamId != 0; }

std::string ChatText(std::string_view key) { return common::GameTexts::Language("chat", key); }

// Skips a missing object and one already in the wanted state, so callers can pass optional fields
// and call it repeatedly. It compares the object's own flag, whereas Shown below also requires the
// parents to be active.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) Show(w->gameObject(), on);
}
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void OpenLink(const std::string& url) { UrlTrigger::Linkfun(url, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT); }

// The cast gives null when the message carries other payload types, so ProcessEvent skips a badly
// typed message instead of misreading it. The type list must match the sender's exactly: an int64
// payload does not pass as int32.
template <class... T>
const MsgParams<T...>* As(CorvEventFrame::MsgBase& msg) {
    return dynamic_cast<const MsgParams<T...>*>(&msg);
}

std::optional<int> IntOf(CorvEventFrame::MsgBase& msg) {
    if (const auto* m = As<int32_t>(msg)) return m->Data();
    return std::nullopt;
}

}  // namespace

Pad_Chat::Pad_Chat() = default;

// ---------------------------------------------------------------- lifecycle

void Pad_Chat::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_chat";
    // One view list per toggle, indexed later by ChatType. UpdateChat ignores a page beyond this
    // size, so the number of toggles limits which pages can show lines.
    ChatArray.assign(Toggles.size(), {});
    Show(FunPanel, false);
    engine::Ref<Pad_Chat> self(this);
    using Click = void (Pad_Chat::*)();
    const std::pair<engine::Ref<engine::GameObject>, Click> clicks[] = {
        {RedPack, &Pad_Chat::OnClickRedPack},       {BroadCast, &Pad_Chat::OnClickBroadCast},
        {NoReadNotice, &Pad_Chat::OnClickNoReadNotice}, {GreyBtn, &Pad_Chat::OnClickCloseBtn},
        {FunPanelMask, &Pad_Chat::CloseFunPanel},   {BroadCastEmojiMask, &Pad_Chat::OnClickBroadCastAddBtn},
        {CloseBtn, &Pad_Chat::OnClickCloseBtn},     {SendBtn, &Pad_Chat::OnClickSendBtn},
        {SendPosBtn, &Pad_Chat::OnClickSendPosition}, {AddBtn, &Pad_Chat::OnClickAddBtn},
        {BroadCastSendBtn, &Pad_Chat::OnClickSendBroadCast},
    };
    // Buttons the template wires by their place.
    const std::pair<const char*, Click> placed[] = {
        {"Bottom/Lvllimit/FunBtn", &Pad_Chat::OpenFunPanel},
        {"Bottom/NoTeamTips/SearchTeamBtn", &Pad_Chat::OnClickSearchTeam},
        {"Bottom/NoTeamTips/CreateTeamBtn", &Pad_Chat::OnClickCreateTeam},
        {"Bottom/NoJuntuanTips/JoinClanBtn", &Pad_Chat::OnClickJoinClan},
        {"BroadCastPanel/CloseBtn", &Pad_Chat::CloseBroadCastPanel},
        {"BroadCastPanel/AddBtn", &Pad_Chat::OnClickBroadCastAddBtn},
    };
    // Binds only objects that exist. The handler looks the panel up through a Ref when the click
    // comes and does nothing if that yields null.
    const auto bind = [&self](const engine::Ref<engine::GameObject>& go, Click fn) {
        if (!go) return;
        UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
            if (Pad_Chat* p = self.get()) (p->*fn)();
        };
    };
    for (const auto& [go, fn] : clicks) bind(go, fn);
    for (const auto& [path, fn] : placed)
        if (engine::Ref<engine::Transform> t = transform()->Find(path)) bind(t->gameObject(), fn);
    if (HoldVoice) {
        engine::Ref<engine::GameObject> anim = VoiceAnim;
        UIEventListener::Get(HoldVoice)->onPress = [anim](engine::Ref<engine::GameObject>, bool pressed) { Show(anim, pressed); };
    }
    ChatLastSendTime.fill(0.f);
    // Seconds between sends, indexed by page and not by channel: pages 0, 1 and 7 wait five
    // seconds, the others not at all. Pages 0 and 1 both send to the world channel but keep
    // separate times.
    ChatCD = {5, 5, 0, 0, 0, 0, 0, 5, 0, 0};
    InitBroadCastEmoji();
    // The member's initial value stays in force when the constant is not defined.
    if (config::GeneralValues::HasCommonConstant(2423)) _crossItem = config::GeneralValues::GetCommonConstant(2423);
}

void Pad_Chat::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        // The text keys count from 1 while the vector counts from 0, so Toggles[0] takes
        // "LeftTog1". Reordering the toggles therefore also changes their captions.
        const std::string text = ChatText("LeftTog" + std::to_string(i + 1));
        for (const engine::Ref<UILabel>& l : Toggles[i]->gameObject()->GetComponentsInChildren<UILabel>(true)) l->SetText(text);
    }
    const auto set = [](const engine::Ref<UILabel>& l, std::string_view key) {
        if (l) l->SetText(ChatText(key));
    };
    set(LvllimitTips, "lvllimit");
    set(CantSayTips, "cantsay");
    if (NoTeamTips) set(NoTeamTips->GetComponent<UILabel>(), "noteam");
    if (NoJuntuanTips) set(NoJuntuanTips->GetComponent<UILabel>(), "nojuntuan");
    if (CrossTips) set(CrossTips->GetComponent<UILabel>(), "nocrossitem");
    if (SendBtn) set(SendBtn->GetComponentInChildren<UILabel>(true), "SendBtnLab");
    if (BroadCastSendBtn) set(BroadCastSendBtn->GetComponentInChildren<UILabel>(true), "SendBtnLab");
    if (Input) Input->SetDefaultText(ChatText("InputDefaultLab"));
    if (BroadCastInput) BroadCastInput->SetDefaultText(ChatText("BroadCastDefaultInput"));
    if (LoackScreen) set(LoackScreen->gameObject()->GetComponentInChildren<UILabel>(true), "LockScreenLab");
    // Captions the template places without a field of their own.
    static constexpr std::pair<const char*, const char*> placed[] = {
        {"AutoPlayVoice/AutoPlayVoiceLab", "AutoPlayVoiceLab"},
        {"FunPanel/Emoji/Label", "FunTog1"},
        {"FunPanel/Bubble/Label", "FunTog2"},
        {"FunPanel/RedPack/Label", "FunTog3"},
        {"FunPanel/BroadCast/Label", "FunTog4"},
        {"Bottom/NoTeamTips/SearchTeamBtn/Label", "SearchTeamLab"},
        {"Bottom/NoTeamTips/CreateTeamBtn/Label", "CreateTeamLab"},
        {"Bottom/NoJuntuanTips/JoinClanBtn/Label", "JoinClanLab"},
        {"BroadCastPanel/BroadCastTitle", "BroadCastTitle"},
        {"BroadCastPanel/LabaCost/Label", "BroadCastCostLaba"},
        {"BroadCastPanel/DianCost/Label", "BroadCastCostDian"},
        {"Bottom/HoldVoice/HoldVoiceLab", "HoldVoiceLab"},
        {"Bottom/HoldVoice/VoiceAnim/VoiceTitle", "VoiceTitle"},
        {"Bottom/HoldVoice/VoiceAnim/VoiceTips", "VoiceTips"},
    };
    // A path that is not found is skipped, and set ignores an object without a label, so a
    // template may leave out any of these captions.
    for (const auto& [path, key] : placed)
        if (engine::Ref<engine::Transform> t = transform()->Find(path)) set(t->gameObject()->GetComponent<UILabel>(), key);
}

void Pad_Chat::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadChatEvents>();
    ChatData* chat = Chat();
    // The dots are drawn from flags kept in ChatData, so a message that arrived while the panel
    // was off still shows its mark on opening.
    Show(ClanRed, chat && chat->ClanRed);
    Show(TeamRed, chat && chat->TeamRed);
    Show(BubbleRed, chat && chat->CheckBubbleRed());
    PostUi(kShowClanChatTip, false);
    // Opening counts as catching up: withheld lines are added, the unread count goes back to zero
    // and a scroll lock left on is released.
    OnClickNoReadNotice();
    PlatformSdkManager::SDKEventPoint("custom_social", "open_chat", "1");
}

void Pad_Chat::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->CheckChatRed();
    // The sub-panels are closed along with the chat, so that they do not reappear by themselves
    // when it is next switched on.
    Show(Emoji, false);
    if (Horn) Horn->Close();
}

// Opening switches the object on first and then plays the grow tween; closing plays the tween
// backwards and leaves the switch-off to OnShrunk. Without a tween, or when the object is already
// off, the base call does the whole job at once.
void Pad_Chat::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__ShowPad_Boolean_Void__Delegate", this, isShow);
    engine::Ref<TweenScale> tween = gameObject() ? gameObject()->GetComponent<TweenScale>() : engine::Ref<TweenScale>();
    // The panel shrinks away before its object goes off, so a close waits for the shrink.
    if (!isShow && tween && gameObject()->activeSelf()) {
        // The close takes its return entry now, as the base close does, so the panel it came from
        // opens again; the object goes off after the shrink, its own switch-off taking none.
        if (!PadBase::IsAutoDisable()) PopCallBack();
        // The joystick comes back as the shrink starts, so the player can move without waiting for
        // the animation.
        if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
        engine::Ref<Pad_Chat> self(this);
        // The same tween serves both directions, so the earlier callback must go first. Otherwise
        // a close would also run OnGrown, or a reopening would run OnShrunk and switch the panel
        // off again.
        tween->onFinished.clear();
        tween->AddOnFinished(EventDelegate([self] {
            if (Pad_Chat* pad = self.get()) pad->OnShrunk();
        }));
        tween->PlayReverse();
        return;
    }
    PadBase::ShowPad(isShow);
    // The joystick would steer the player under the panel.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(!isShow);
    if (!isShow) return;
    if (tween) {
        engine::Ref<Pad_Chat> self(this);
        tween->onFinished.clear();
        tween->AddOnFinished(EventDelegate([self] {
            if (Pad_Chat* pad = self.get()) pad->OnGrown();
        }));
        tween->PlayForward();
    } else {
        // With no tween there is no OnGrown to wait for, so the lines are laid out right here.
        RepositionLater(ChatType, 0);
    }
    // The bool argument selects the overload that refreshes the open page. Passing 0 instead would
    // select the int overload, which treats it as a channel.
    UpdateChatContent(false);
    CheckRedPacket();
    // Guild, team, level or held items may have changed while the panel was closed, so the input
    // area is decided anew.
    UpdateChatShow();
}

bool Pad_Chat::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Chat__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Chat::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (E(msg.msgId)) {
        case E::UpdateChatContent:
            // The int overload is meant here: the value is the channel that received a line, not a
            // page to open.
            if (std::optional<int> type = IntOf(msg)) UpdateChatContent(*type);
            break;
        case E::UpdateBubble:
            if (Bubble && Bubble->gameObject()->activeInHierarchy()) Bubble->UpdateBubble();
            break;
        case E::UpdateHornNum:
            if (Horn) Horn->UpdateHornNum();
            break;
        // The question panel belongs to the guild page, number 2, and is told to hide on the
        // others.
        case E::UpdateQuestion:
            if (QustionPanel) QustionPanel->Show(ChatType == 2);
            break;
        case E::UpdateChatShow: UpdateChatShow(); break;
        // A posted message brings its own channel and text and goes straight to the service,
        // without the cooldown and length test that OnClickSendBtn applies to typed text.
        case E::SendChat:
            if (const auto* m = As<int32_t, std::string, int32_t>(msg))
                CServicesChat::SendChat(m->Data(), m->DataTwo(), m->DataThree(), 0, 0, 0, 0);
            break;
        case E::SetToggle:
            if (std::optional<int> page = IntOf(msg)) SetCurrentToggle(*page);
            break;
        case E::SetInput:
            if (const auto* m = As<std::string>(msg))
                if (Input) Input->SetValue(m->Data());
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- pages

void Pad_Chat::LevelRule() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__LevelRule_Void__Delegate", this);
    // A negative LevelLimit means no limit. Exactly one of the two objects ends up shown: with a
    // limit of 30, level 29 sees the tip and level 30 the input area, which is what Lvllimit holds
    // despite its name.
    const bool open = LevelLimit < 0 || RoleLevel() >= LevelLimit;
    Show(Lvllimit, open);
    Show(LvllimitTips, LevelLimit >= 0 && RoleLevel() < LevelLimit);
}

void Pad_Chat::OnToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnToggleValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // Only the toggle that has just been switched on counts, so the one going off in the same
    // change does not load its page as well.
    if (!t || !t->value() || t->group != kToggleGroupPages) return;
    // Everything at the bottom is hidden first, so the branches below only have to show what their
    // page needs and nothing is left over from the previous page.
    for (const engine::Ref<engine::GameObject>& go : {Lvllimit, CrossTips, NoTeamTips, NoJuntuanTips}) Show(go, false);
    Show(LvllimitTips, false);
    Show(CantSayTips, false);
    // The page is chosen by the toggle object's name, so these names are part of the template's
    // contract. They map to ChatType 0 zonghe, 1 shijie, 2 juntuan, 3 duiwu, 4 laba, 5 xitong, 6
    // huodong, 7 cross and 8 employ.
    const std::string& name = t->gameObject()->name();
    ChatData* chat = Chat();
    if (name == "zonghe") {
        ChatType = 0;
        LevelRule();
        UpdateCrossChat();
    } else if (name == "shijie" || name == "laba" || name == "huodong") {
        ChatType = name == "shijie" ? 1 : name == "laba" ? 4 : 6;
        LevelRule();
    } else if (name == "juntuan" || name == "duiwu") {
        const bool clan = name == "juntuan";
        ChatType = clan ? 2 : 3;
        const bool member = clan ? HasGuild() : HasTeam();
        Show(Lvllimit, member);
        Show(clan ? NoJuntuanTips : NoTeamTips, !member);
        // LevelRule may hide the input again for a member below the limit. It must not run for a
        // non-member, because it would show the input beside the join tip.
        if (member) LevelRule();
        // The stored flag is cleared together with the visible dot; otherwise OnEnable would bring
        // the dot back the next time the panel opens.
        if (chat) (clan ? chat->ClanRed : chat->TeamRed) = false;
        Show(clan ? ClanRed : TeamRed, false);
    } else if (name == "xitong" || name == "employ") {
        ChatType = name == "xitong" ? 5 : 8;
        Show(Lvllimit, false);
        Show(CantSayTips, true);
    } else if (name == "cross") {
        ChatType = 7;
        CheckCrossLimit();
    } else {
        return;
    }
    CurrentToggleIndex = ChatType;
    SetChildPanel(ChatType);
    UpdateChatContent(false);
    // Passing false takes the catch-up path, which also resets NoReadCount. That counter is shared
    // by the pages, so a count from the previous page must not carry over.
    SetScrollView(false);
    if (QustionPanel) QustionPanel->Show(ChatType == 2);
    ClickSound();
}

// Decides the input area again for the page already open, without reloading lines or moving the
// scroll. The pages follow the rules of OnToggleValueChange: guild and team need membership before
// the level is looked at, and page 7 needs its item.
void Pad_Chat::UpdateChatShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateChatShow_Void__Delegate", this);
    Show(Lvllimit, false);
    Show(LvllimitTips, false);
    switch (ChatType) {
        case 2:
        case 3: {
            const bool clan = ChatType == 2;
            const bool member = clan ? HasGuild() : HasTeam();
            Show(Lvllimit, member);
            Show(clan ? NoJuntuanTips : NoTeamTips, !member);
            if (member) LevelRule();
            break;
        }
        case 5: break;
        case 7: CheckCrossLimit(); break;
        default: LevelRule(); break;
    }
}

// Returns true only when the level is reached and at least one cross item is held. The level is
// tested first, so a player failing both sees only the level tip. Nothing is used up here; it only
// decides what is shown.
bool Pad_Chat::CheckCrossLimit() {
    CORV_HOTFIX_HOOK(bool, "__Pad_Chat__CheckCrossLimit_Void__Delegate", this);
    if (LevelLimit >= 0 && RoleLevel() < LevelLimit) {
        Show(LvllimitTips, true);
        Show(Lvllimit, false);
        Show(CrossTips, false);
        return false;
    }
    const int n = BagPacks::Instance().GetItemCount(_crossItem);
    Show(Lvllimit, n > 0);
    Show(CrossTips, n <= 0);
    if (n <= 0 && CrossItem) {
        CrossItem->SetName(std::to_string(_crossItem));
        // The slot is an item cell showing the item the page asks for, none of it held.
        if (engine::Ref<GuiBagItem> cell = CrossItem->GetComponent<GuiBagItem>())
            cell->SetValue(_crossItem, BagItemType::Generic, 0, false);
        // This branch runs only with none held, so the count is written as a fixed 0.
        if (engine::Ref<UILabel> count = CrossItem->GetComponentInChildren<UILabel>(true))
            count->SetText(std::string(UIConst::Font_C17) + "0");
    }
    return n > 0;
}

// Maps a page number to the message list ChatData owns; callers read it and do not copy it. Pages
// without a list, such as 0, give null, which callers take as nothing to fill. Page 0 shows its
// cross lines through UpdateCrossChat instead.
const ChatMessageList* Pad_Chat::PageList(int page) {
    CORV_HOTFIX_HOOK(const ChatMessageList*, "__Pad_Chat__PageList_Int32_List__Delegate", nullptr, page);
    ChatData* chat = Chat();
    if (!chat) return nullptr;
    switch (page) {
        case 1: return &chat->_message_World;
        case 2: return &chat->_message_Clan;
        case 3: return &chat->_message_Team;
        case 4: return &chat->_message_Horn;
        case 5: return &chat->_message_Syst;
        case 7: return &chat->_message_Cross;
        case 8: return &chat->_message_Employ;
        default: return nullptr;
    }
}

void Pad_Chat::UpdateChatContent(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateChatContent_Int32_Void__Delegate", this, type);
    // On page 0 a cross line arriving while the cross area is switched off turns the switch on.
    // Filling the area is the job of OnChangeCrossTog, so nothing more is done here.
    if (type == ChatData::Cross && ChatType == 0 && CrossTog && !CrossTog->value()) {
        CrossTog->Set(true, true);
        return;
    }
    if (ChatType == 0) return;
    bool refreshed = false;
    // Only the open page is refreshed. A line for another channel stays in ChatData and is picked
    // up by GetLackCount when its page is opened.
    if ((type == ChatData::World || type == ChatData::Clan || type == ChatData::Team || type == ChatData::Horn) &&
        ChatType == type) {
        refreshed = true;
    } else if (type == ChatData::System && ChatType == 5) {
        refreshed = true;
    } else if ((type == ChatData::Cross && ChatType == 7) || (type == ChatData::Employ && ChatType == 8)) {
        refreshed = true;
    }
    if (refreshed) {
        // Passing false respects the lock and the reader's scroll position, so UpdateChat may add
        // nothing. SetScrollView(true) below then raises the unread count for the line.
        if (const ChatMessageList* list = PageList(ChatType)) UpdateChat(ChatType, *list, false);
        if (ChatType == 7 || ChatType == 8) CheckCrossLimit();
    }
    if (refreshed || ((type == 6 || type == 7 || type == 8) && ChatType == type)) SetScrollView(true);
}

void Pad_Chat::UpdateChatContent(bool IgnoreLock) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateChatContent_Boolean_Void__Delegate", this, IgnoreLock);
    if (const ChatMessageList* list = PageList(ChatType)) UpdateChat(ChatType, *list, IgnoreLock);
}

// Tells how many lines at the end of the list have no view yet. It walks back from the newest and
// matches by message identity, not by text: with 12 lines and the newest shown one at index 9, the
// result is 12 - 1 - 9 = 2. If no view matches, the whole list counts as missing.
int Pad_Chat::GetLackCount(int page, const ChatMessageList& list) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Chat__GetLackCount_Int32_List_Int32__Delegate", this, page, list);
    if (page < 0 || page >= int(ChatArray.size()) || ChatArray[size_t(page)].empty()) return int(list.size());
    // The lines after the newest one some view shows.
    for (int i = int(list.size()) - 1; i >= 0; --i)
        for (const engine::Ref<template_chat>& view : ChatArray[size_t(page)])
            if (view && view->Config == list[size_t(i)]) return int(list.size()) - 1 - i;
    return int(list.size());
}

// Adds up the heights of the visible lines and compares them with the view's height; an exact fit
// already counts as full. Lines hidden by a channel switch add nothing, and a missing scroll view
// or panel gives false.
bool Pad_Chat::LinesFill(const std::vector<engine::Ref<template_chat>>& views, const engine::Ref<UIScrollView>& sv) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Chat__LinesFill_List_Object_Boolean__Delegate", nullptr, views, sv);
    if (!sv) return false;
    float height = 0;
    for (const engine::Ref<template_chat>& view : views)
        if (view && view->gameObject()->activeSelf() && view->DragBg) height += float(view->DragBg->height());
    engine::Ref<UIPanel> panel = sv->panel();
    return panel && height >= panel->GetViewSize().y;
}

bool Pad_Chat::ScrollViewCanMove(int page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Chat__ScrollViewCanMove_Int32_Boolean__Delegate", this, page);
    if (page < 0 || page >= int(ChatArray.size()) || page >= int(ChatScrollView.size())) return false;
    return LinesFill(ChatArray[size_t(page)], ChatScrollView[size_t(page)]);
}

// Adds only the missing tail of the list instead of rebuilding the page. Views are created up to
// _maxChatObjCount and then recycled from the oldest, so after a long absence the newest lines are
// the ones that remain.
void Pad_Chat::UpdateChat(int page, const ChatMessageList& list, bool IgnoreLock) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateChat_Int32_List_Boolean_Void__Delegate", this, page, &list, IgnoreLock);
    if (page < 0 || page >= int(ChatArray.size()) || page >= int(ChatTables.size()) || !ChatTables[size_t(page)]) return;
    // Adding lines would shift the text under someone reading older ones, so a full page that is
    // locked or scrolled away is left as it is. The lines wait in ChatData until a call with
    // IgnoreLock, as OnClickNoReadNotice makes, brings them in. A page that is not yet full takes
    // them regardless.
    if (!IgnoreLock && ScrollViewCanMove(page)) {
        const engine::Ref<UIScrollView>& sv = ChatScrollView[size_t(page)];
        if (IsLockScreen || (sv && sv->transform()->localPosition().y <= kScrollFollowLimit)) return;
    }
    const int lack = GetLackCount(page, list);
    if (lack <= 0 || !ChatTemplate) return;
    std::vector<engine::Ref<template_chat>>& views = ChatArray[size_t(page)];
    ChatData* chat = Chat();
    engine::Ref<Pad_Chat> self(this);
    // With 12 lines and a lack of 2, this covers indexes 10 and 11. Going from old to new keeps
    // the views in message order.
    for (size_t i = list.size() - size_t(lack); i < list.size(); ++i) {
        engine::Ref<template_chat> view;
        if (int(views.size()) < _maxChatObjCount) {
            engine::Ref<engine::GameObject> go =
                UITools::AddChild(ChatTables[size_t(page)]->gameObject(), ChatTemplate->gameObject());
            go->SetActive(true);
            view = go->GetComponent<template_chat>();
            views.push_back(view);
        } else {
            // The oldest view is reused for the newest line.
            view = views.front();
            views.erase(views.begin());
            views.push_back(view);
            // The child order is changed along with the vector order, so a layout that follows the
            // children puts the reused row at the end and not at the top.
            view->transform()->SetAsLastSibling();
        }
        if (!view) continue;
        view->SetInfo(list[i], self);
        // A line from a switched-off channel still gets a view and is merely hidden. Were it
        // skipped, GetLackCount would not find it and would report it as missing on the next
        // update.
        view->gameObject()->SetActive(!chat || chat->GetChannelSwitch(list[i]->MessageType));
    }
    const int p = page;
    // The layout waits three frames for the new rows, and the colliders are updated after it. The
    // page is captured by value because the player may switch pages in the meantime.
    DelayAction(3, [self, p] {
        Pad_Chat* pad = self.get();
        if (!pad || p >= int(pad->ChatTables.size())) return;
        if (pad->ChatTables[size_t(p)]) pad->ChatTables[size_t(p)]->Reposition();
        for (const engine::Ref<template_chat>& v : pad->ChatArray[size_t(p)])
            if (v) v->UpdateCollider();
    });
}

void Pad_Chat::OnGrown() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnGrown_Void__Delegate", this);
    // Line heights settle once the panel has its full size; the late pass catches views whose
    // labels were laid out after that.
    RepositionLater(ChatType, 0);
    RepositionLater(ChatType, kLateRepositionFrames);
}

void Pad_Chat::OnShrunk() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnShrunk_Void__Delegate", this);
    // The object may be gone by the time the tween reports its end.
    if (!gameObject()) return;
    // The close took its return entry when it began: the switch-off after the shrink takes none.
    PadBase::SetIsAutoDisable(true);
    // The flag has to be reset even when the base call throws. Left on, it would make the next
    // close in ShowPad skip PopCallBack, and the panel it came from would not return.
    try {
        PadBase::ShowPad(false);
    } catch (...) {
        PadBase::SetIsAutoDisable(false);
        throw;
    }
    PadBase::SetIsAutoDisable(false);
}

// Lays out one page's table, at once within this call when frames is 0 or less, otherwise after
// that many frames. The page is fixed at the time of the call, and the table is checked again when
// the action runs.
void Pad_Chat::RepositionLater(int page, int frames) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__RepositionLater_Int32_Int32_Void__Delegate", this, page, frames);
    engine::Ref<Pad_Chat> self(this);
    const auto act = [self, page] {
        Pad_Chat* pad = self.get();
        if (pad && page >= 0 && page < int(pad->ChatTables.size()) && pad->ChatTables[size_t(page)])
            pad->ChatTables[size_t(page)]->Reposition();
    };
    if (frames <= 0)
        act();
    else
        DelayAction(frames, act);
}

void Pad_Chat::AlignAndReset(engine::Ref<UIScrollView> view, int page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__AlignAndReset_Object_Int32_Void__Delegate", this, view, page);
    if (!view) return;
    // A full page is anchored at the bottom so the newest line is in sight, and a short one at the
    // top so its few lines do not hang at the lower edge. The pivot must be set before
    // ResetPosition, which places the content by it.
    view->contentPivot = ScrollViewCanMove(page) ? UIPivot::Bottom : UIPivot::Top;
    view->ResetPosition();
}

// Runs after lines may have been added. With false it jumps to the newest line whatever the lock
// says; with true it follows only a reader who is already near the end, and otherwise raises the
// unread notice.
void Pad_Chat::SetScrollView(bool NeedCheckNoRead) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__SetScrollView_Boolean_Void__Delegate", this, NeedCheckNoRead);
    RepositionLater(ChatType, 3);
    if (!NeedCheckNoRead) {
        OnClickNoReadNotice();
        return;
    }
    const int page = ChatType;
    engine::Ref<UIScrollView> sv = page < int(ChatScrollView.size()) ? ChatScrollView[size_t(page)] : engine::Ref<UIScrollView>();
    // This mirrors the test in UpdateChat: whoever is unlocked and past the limit gets the new
    // line and follows it.
    if (!IsLockScreen && sv && sv->transform()->localPosition().y > kScrollFollowLimit) {
        engine::Ref<Pad_Chat> self(this);
        // Ten frames leave room for the three-frame layout passes to finish first, since the
        // alignment depends on the final line heights.
        DelayAction(10, [self, sv, page] {
            if (Pad_Chat* pad = self.get()) pad->AlignAndReset(sv, page);
        });
    } else if (ScrollViewCanMove(page)) {
        // Counts update events, one for each call, and not the lines GetLackCount would report.
        // The count grows until OnClickNoReadNotice resets it.
        ++NoReadCount;
        Show(NoReadNotice, true);
        if (NoReadContent) NoReadContent->SetText(common::StringFormat::Format(ChatText("NoReadContent"), NoReadCount));
    }
}

// Catches the open page up and ends the scroll lock. Besides the tap on the notice, OnEnable and
// SetScrollView(false) use it as the common way to jump to the end.
void Pad_Chat::OnClickNoReadNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickNoReadNotice_Void__Delegate", this);
    Show(NoReadNotice, false);
    NoReadCount = 0;
    // The lock is still set at this point, so true is needed to let the withheld lines in.
    UpdateChatContent(true);
    const int page = ChatType;
    engine::Ref<UIScrollView> sv = page < int(ChatScrollView.size()) ? ChatScrollView[size_t(page)] : engine::Ref<UIScrollView>();
    engine::Ref<Pad_Chat> self(this);
    DelayAction(10, [self, sv, page] {
        if (Pad_Chat* pad = self.get()) pad->AlignAndReset(sv, page);
    });
    // The handler must run while the toggle is still on: it sets IsLockScreen to the opposite,
    // false, and the toggle then follows. In reverse order the page would stay locked with the
    // toggle showing off.
    if (LoackScreen && LoackScreen->value()) {
        OnClickLoackScreen();
        LoackScreen->Set(false, true);
    }
}

void Pad_Chat::OnClickLoackScreen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickLoackScreen_Void__Delegate", this);
    // Callers that change the toggle run this first, so the lock ends equal to the new value.
    if (LoackScreen) IsLockScreen = !LoackScreen->value();
    ClickSound();
}

void Pad_Chat::OnDragChat(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnDragChat_GameObject_Void__Delegate", this, go);
    if (!go || !LoackScreen) return;
    engine::Ref<UIScrollView> sv = go->GetComponentInParent<UIScrollView>();
    // The cross area inside page 0 is left out, as the lock concerns the page lists only. A list
    // too short to scroll cannot lock either.
    if (!sv || sv->gameObject()->name() == "CrossSv" || !sv->canMoveVertically() || !sv->verticalScrollBar) return;
    const float v = sv->verticalScrollBar->value();
    // The bar value is 1 at the very end, and 0.99 leaves a small tolerance. Dragging away from
    // the end locks the page and dragging back releases it; testing the toggle as well makes this
    // happen once per crossing and not on each drag step.
    if (v < 0.99f && !LoackScreen->value()) {
        OnClickLoackScreen();
        LoackScreen->Set(true, true);
    } else if (v >= 0.99f && LoackScreen->value()) {
        OnClickLoackScreen();
        LoackScreen->Set(false, true);
    }
}

// ---------------------------------------------------------------- sending

int Pad_Chat::PageChannel(int page) {
    CORV_HOTFIX_HOOK(int, "__Pad_Chat__PageChannel_Int32_Int32__Delegate", nullptr, page);
    // Page 0 has no channel of its own and speaks to the world, and the cross page uses ChatData's
    // number for it. The remaining page numbers go out unchanged, so they must stay equal to the
    // channel numbers.
    if (page == 7) return ChatData::Cross;
    if (page == 0) return ChatData::World;
    return page;
}

// Removes the tokens of emoticons the player has not activated: if 012 is inactive, "hi@ef012ok"
// becomes "hiok". The scan reads the unchanged text while the erasing works on the copy, so
// positions stay valid. Without chat data the text is returned as it is.
std::string Pad_Chat::CheckEmojiActive(const std::string& text) const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Chat__CheckEmojiActive_String_String__Delegate", this, text);
    ChatData* chat = Chat();
    std::string out = text;
    size_t at = text.find("@ef");
    // A piece shorter than an id after "@ef" is left alone.
    while (at != std::string::npos) {
        const size_t idAt = at + 3;
        if (idAt + 3 <= text.size()) {
            const std::string id = text.substr(idAt, 3);
            bool digits = id.find_first_not_of("0123456789") == std::string::npos;
            if (digits && chat && !chat->EmojiIsActiveByID(std::stoi(id))) {
                const std::string token = "@ef" + id;
                // The search restarts from the beginning after each removal, so a token formed by
                // the joined remains goes too: "@ef0@ef01212" first becomes "@ef012" and is then
                // emptied.
                for (size_t p = out.find(token); p != std::string::npos; p = out.find(token)) out.erase(p, token.size());
            }
        }
        at = text.find("@ef", idAt);
    }
    return out;
}

// Says whether the page may send again, and shows the remaining time if not. With record set, a
// pass also starts the next wait, so call it that way only when the message is about to go out.
// The page must be a valid index into both cooldown arrays.
bool Pad_Chat::CooldownPassed(int page, bool record) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Chat__CooldownPassed_Int32_Boolean_Boolean__Delegate", this, page, record);
    const float now = engine::Time().time();
    const float passed = now - ChatLastSendTime[size_t(page)];
    if (passed >= float(ChatCD[size_t(page)])) {
        if (record) ChatLastSendTime[size_t(page)] = now;
        return true;
    }
    // The part of a second still left is rounded up: 3.2 of 5 seconds passed leaves 1.8, shown as
    // 2. An exact remainder also gains one, so 2.0 is shown as 3.
    const int left = int(float(ChatCD[size_t(page)]) - passed) + 1;
    Tip(common::StringFormat::Format(ChatText("speakcd"), left));
    return false;
}

void Pad_Chat::OnClickSendBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickSendBtn_Void__Delegate", this);
    ClickSound();
    if (!Input || Input->value().empty()) return;
    if (ChatType == 7 && !LoginSession::IsCrossServer) {
        Tip(ChatText("crossChatNotOpen"));
        return;
    }
    // Tokens are removed before the length is measured, so emoticons that will not be sent do not
    // count against the limit. The cleaned text goes back into the field, so after a refusal the
    // player sees what would be sent.
    const std::string text = CheckEmojiActive(Input->value());
    if (text != Input->value()) Input->SetValue(text);
    if (common::Utf16::Length(text) > size_t(_maxInputLength)) {
        Tip(ChatText("Contenttoolong"));
        return;
    }
    // This comes last because it records the send time: a text refused for its length must not
    // start the wait.
    if (!CooldownPassed(ChatType, true)) return;
    CServicesChat::SendChatWithCheck(PageChannel(ChatType), text, 0, 0, 0, 0, 0);
    Input->SetValue("");
    if (InputScrollView) InputScrollView->ResetPosition();
}

void Pad_Chat::OnChangeInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnChangeInput_Void__Delegate", this);
    if (!Input || Input->value().empty()) return;
    if (InputScrollView) InputScrollView->ResetPosition();
    // Length and cut are both taken in UTF-16 units, the same measure OnClickSendBtn uses, so a
    // text trimmed here passes its length test.
    if (common::Utf16::Length(Input->value()) > size_t(_maxInputLength))
        Input->SetValue(common::Utf16::Left(Input->value(), size_t(_maxInputLength)));
}

void Pad_Chat::ChangeInputStyle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__ChangeInputStyle_Void__Delegate", this);
    if (InputStyle) InputStyle->Set(!InputStyle->value(), true);
}

void Pad_Chat::OnClickSendPosition() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickSendPosition_Void__Delegate", this);
    ClickSound();
    // The visible input area stands for permission to speak. LevelRule, CheckCrossLimit and the
    // membership tests have already decided it, so they are not repeated here.
    if (!Shown(Lvllimit)) {
        Tip(ChatText("cantchat"));
        return;
    }
    if (!CooldownPassed(ChatType, true)) return;
    PlayController* player = PlayController::Instance();
    const RoleInfo* role = Role();
    if (!player || !role) return;
    BaseController* vehicle = player->GetVehicle();
    // While riding, the position is taken from the vehicle instead of the player.
    BaseController* who = vehicle ? vehicle : player;
    const engine::Vector3 p = who->transform() ? who->transform()->position() : engine::Vector3{};
    const std::string mapName = common::GameTexts::Language("MapName", std::to_string(role->map_id));
    const std::string text = common::StringFormat::Format(ChatText("sendpos"), mapName, int(p.x), int(p.z));
    // The visible text shows plain world coordinates, while the link carries them multiplied by
    // Astar::Scale. The cut to whole numbers comes after the multiplication: at a scale of 2, x =
    // 10.7 reads as 10 but links to 21.
    const std::string content = common::StringFormat::Format("[url=MoveToPos_{0}_{1}_{2}]{3}[/url]", role->map_id,
                                                             int(p.x * Astar::Scale), int(p.z * Astar::Scale), text);
    CServicesChat::SendChat(PageChannel(ChatType), content, 0, 0, 0, 0, 0);
}

// ---------------------------------------------------------------- function panel and broadcast

void Pad_Chat::OpenFunPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OpenFunPanel_Void__Delegate", this);
    // Both child lists are made ready before the panel is shown. The bubbles are refreshed on
    // every opening, whereas the emoji grid is built only while it is empty.
    UpdateBubbleList();
    InitEmoji();
    Show(FunPanel, true);
}

void Pad_Chat::CloseFunPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__CloseFunPanel_Void__Delegate", this);
    Show(FunPanel, false);
}

void Pad_Chat::OnChangeFunPanelToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnChangeFunPanelToggles_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kToggleGroupFun) return;
    const std::string& name = t->gameObject()->name();
    if (name == "Emoji")
        CurFunToggleIndex = 0;
    else if (name == "Bubble")
        CurFunToggleIndex = 1;
    else
        return;
    // CurFunToggleIndex is also the position in FunChildPanel, so the emoji page must come first
    // there and the bubble page second.
    for (size_t i = 0; i < FunChildPanel.size(); ++i) Show(FunChildPanel[i], int(i) == CurFunToggleIndex);
}

void Pad_Chat::UpdateBubbleList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateBubbleList_Void__Delegate", this);
    // The chosen bubble is checked before the rows are filled, so they do not start from a choice
    // that has run out.
    if (ChatData* chat = Chat()) chat->CheckCurBubbleValid();
    const auto* table = LoadConfigManager::ChatBubbleContainer;
    if (!table || !BubbleGrid || !BubbleTemplate) return;
    // Rows are created once and kept. Those beyond the table's size stay hidden by the pass below,
    // so repeated openings add no objects.
    while (BubbleList.size() < table->list.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(BubbleGrid->gameObject(), BubbleTemplate->gameObject());
        BubbleList.push_back(go->GetComponent<template_bubble>());
    }
    for (const auto& row : BubbleList) Show(row, false);
    for (size_t i = 0; i < table->list.size(); ++i) {
        if (!BubbleList[i]) continue;
        BubbleList[i]->SetInfo(&table->list[i]);
        Show(BubbleList[i], true);
    }
    BubbleGrid->Reposition();
}

void Pad_Chat::BuildEmojiGrid(engine::Ref<UIGrid> grid, bool forBroadcast) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__BuildEmojiGrid_Object_Boolean_Void__Delegate", this, grid, forBroadcast);
    // A grid that has children counts as built, which makes repeated calls harmless. A child
    // placed there beforehand would therefore keep the cells from being created.
    if (!grid || grid->transform()->childCount() > 0) return;
    engine::Ref<Pad_Chat> self(this);
    // The cells draw from the emoji atlas the panel declares.
    const std::shared_ptr<UIAtlas> atlas = GetSelfUIAtlas(kEmojiAtlas);
    if (!atlas) engine::LogErrorF("chat panel declares no atlas {}: the emoji cells stay blank", kEmojiAtlas);
    for (int i = 1; i <= kEmojiCells; ++i) {
        // A cell is named by its emoticon's code ("f001"), the four characters a sent "@e" code
        // carries: a shorter name would take the next typed character into the code.
        const std::string name = ChatEmoji::CellName(i);
        engine::Ref<UISprite> cell = UITools::AddWidget<UISprite>(grid->gameObject());
        cell->gameObject()->SetName(name);
        cell->SetAtlas(atlas);
        cell->SetSpriteName(name);
        cell->SetDimensions(kEmojiCellSize, kEmojiCellSize);
        // The collider lets the cell receive clicks, and the drag component passes a swipe that
        // starts on a cell to the scroll view around it.
        UITools::AddWidgetCollider(cell->gameObject());
        cell->gameObject()->AddComponent<UIDragScrollView>();
        UIEventListener::Get(cell->gameObject())->onClick = [self, forBroadcast](engine::Ref<engine::GameObject> go) {
            if (Pad_Chat* p = self.get()) p->OnClickEmojiCell(go, forBroadcast);
        };
    }
    grid->Reposition();
}

void Pad_Chat::OnClickEmojiCell(engine::Ref<engine::GameObject> cell, bool forBroadcast) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickEmojiCell_GameObject_Boolean_Void__Delegate", this, cell, forBroadcast);
    const engine::Ref<UIInput>& input = forBroadcast ? BroadCastInput : Input;
    if (!cell || !input) return;
    // A cell named "f001" adds "@ef001", the form CheckEmojiActive looks for: "@ef" and three
    // digits. The code is appended at the end of the text, not at the cursor.
    input->SetValue(input->value() + "@e" + cell->name());
    if (!forBroadcast && InputScrollView) InputScrollView->ResetPosition();
}

void Pad_Chat::InitEmoji() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__InitEmoji_Void__Delegate", this);
    BuildEmojiGrid(EmojiGrid, false);
}

void Pad_Chat::InitBroadCastEmoji() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__InitBroadCastEmoji_Void__Delegate", this);
    BuildEmojiGrid(BroadCastEmojiGrid, true);
}

void Pad_Chat::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickAddBtn_Void__Delegate", this);
    OpenEmojiPanel();
}

void Pad_Chat::OpenEmojiPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OpenEmojiPanel_Void__Delegate", this);
    if (Emoji) Emoji->Show(PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_Chat::OpenHornPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OpenHornPanel_Void__Delegate", this);
    Show(Horn, true);
}

void Pad_Chat::OpenBubblePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OpenBubblePanel_Void__Delegate", this);
    Show(Bubble, true);
    ClickSound();
}

void Pad_Chat::OnClickRedPack() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickRedPack_Void__Delegate", this);
    OpenLink("openui_redpacket");
}

void Pad_Chat::CheckRedPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__CheckRedPacket_Void__Delegate", this);
    Pad_RedPacketData* packets = Pad_RedPacketData::Get();
    // redPack, the object shown here, and RedPack, the button bound in Awake, are two fields that
    // differ only in case.
    Show(redPack, packets && packets->IsHaveNoSendRedPacket());
}

void Pad_Chat::ShowPad_Emoticon() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__ShowPad_Emoticon_Void__Delegate", this);
    // The main screen's own shortcut: its click sound, then its emoticon picker.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance())
        gui->RunShortcut("ShowPad_Emoticon");
    else
        engine::LogWarning("chat panel: no main screen to show the emoticon picker");
}

void Pad_Chat::OnClickBroadCast() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickBroadCast_Void__Delegate", this);
    OpenBroadCastPanel();
    Show(FunPanel, false);
}

void Pad_Chat::OpenBroadCastPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OpenBroadCastPanel_Void__Delegate", this);
    Show(BroadCastPanel, true);
    const int n = BagPacks::Instance().GetItemNum(_labaID);
    // The number takes another colour once fewer than one item is held, as one broadcast costs
    // one: with none the label reads "0/1".
    if (LabaNum) LabaNum->SetText(std::string(n < 1 ? UIConst::Font_C17 : UIConst::Font_C7) + std::to_string(n) + "/1");
    if (DianNum) DianNum->SetText(std::to_string(_dianCost));
}

void Pad_Chat::CloseBroadCastPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__CloseBroadCastPanel_Void__Delegate", this);
    Show(BroadCastPanel, false);
}

void Pad_Chat::OnChangeBroadCastToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnChangeBroadCastToggle_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kToggleGroupBroadcast) return;
    // The index names the payment: 0 for the item, 1 for the diamond price. OnClickSendBroadCast
    // checks the matching balance and passes the same index on to the service.
    if (t->gameObject()->name() == "LabaCost") CurBoradCastCostIndex = 0;
    if (t->gameObject()->name() == "DianCost") CurBoradCastCostIndex = 1;
}

void Pad_Chat::OnChangeBroadCastInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnChangeBroadCastInput_Void__Delegate", this);
    if (!BroadCastScrollView || !BroadCastInput || !BroadCastInput->label) return;
    const int lines = BroadCastInput->label->lineCount();
    // Up to five lines stay anchored at the top; from the sixth on the view holds to the bottom,
    // so the line being typed remains visible.
    BroadCastScrollView->contentPivot = lines < 6 ? UIPivot::Top : UIPivot::Bottom;
    BroadCastScrollView->ResetPosition();
}

void Pad_Chat::OnClickSendBroadCast() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickSendBroadCast_Void__Delegate", this);
    if (!BroadCastInput || BroadCastInput->value().empty()) return;
    const std::string text = BroadCastInput->value();
    if (common::Utf16::Length(text) > size_t(kMaxBroadcastLength)) {
        Tip(ChatText("Contenttoolong"));
        return;
    }
    // Only the chosen payment is checked, and a balance equal to the price is enough. Nothing is
    // deducted here; the index sent along says how to pay.
    if (CurBoradCastCostIndex == 1) {
        const RoleInfo* role = Role();
        if (!role || role->bndyb < int64_t(_dianCost)) {
            Tip(ChatText("nodiamond"));
            return;
        }
    } else if (BagPacks::Instance().GetItemNum(_labaID) <= 0) {
        Tip(ChatText("nolaba"));
        return;
    }
    CServicesChat::SendChatWithCheck(ChatData::Horn, text, 0, 0, CurBoradCastCostIndex, 0, 0);
    BroadCastInput->SetValue("");
}

void Pad_Chat::OnClickBroadCastAddBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickBroadCastAddBtn_Void__Delegate", this);
    // The add button and the mask behind the emoji panel both come here, so a tap on the mask
    // while the panel is open closes it.
    if (BroadCastFunPanel) Show(BroadCastFunPanel, !BroadCastFunPanel->activeSelf());
}

// ---------------------------------------------------------------- cross-server area and other buttons

void Pad_Chat::OnChangeCrossTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnChangeCrossTog_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // This toggle is recognised by name and not by group. Unlike the page toggles it also has to
    // react when switched off, to hide the area.
    if (!t || t->gameObject()->name() != "crossswitch") return;
    Show(CrossGo, t->value());
    // The area must be shown first, because UpdateCrossChat returns early while CrossGo is not
    // visible.
    if (t->value()) UpdateCrossChat();
    ClickSound();
}

void Pad_Chat::UpdateCrossChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__UpdateCrossChat_Void__Delegate", this);
    ChatData* chat = Chat();
    if (!chat || !Shown(CrossGo) || !CrossTable || !ChatTemplate) return;
    const ChatMessageList& lines = chat->_message_Cross;
    // One row is kept for each line, paired by index, and every row is filled again on each
    // update. Rows are not removed: when the list gets shorter, the loop below hides the surplus.
    while (_crossList.size() < lines.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(CrossTable->gameObject(), ChatTemplate->gameObject());
        go->SetActive(true);
        _crossList.push_back(go->GetComponent<template_chat>());
    }
    engine::Ref<Pad_Chat> self(this);
    for (size_t i = 0; i < _crossList.size(); ++i) {
        if (!_crossList[i]) continue;
        if (i < lines.size()) {
            Show(_crossList[i], true);
            _crossList[i]->SetInfo(lines[i], self);
        } else {
            Show(_crossList[i], false);
        }
    }
    CrossTable->Reposition();
    // Colliders and scroll position wait for the laid-out line heights. LinesFill skips the hidden
    // rows, so surplus ones do not make a short list look full.
    DelayAction(3, [self] {
        Pad_Chat* pad = self.get();
        if (!pad) return;
        for (const engine::Ref<template_chat>& v : pad->_crossList)
            if (v) v->UpdateCollider();
        if (!pad->CrossSv) return;
        // Lines taller than the area keep the newest in sight; fewer start at the top.
        pad->CrossSv->contentPivot = LinesFill(pad->_crossList, pad->CrossSv) ? UIPivot::Bottom : UIPivot::Top;
        pad->CrossSv->ResetPosition();
    });
}

void Pad_Chat::OnClickOpenSocialPad() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickOpenSocialPad_Void__Delegate", this);
    OpenLink("openui_social_1");
}

void Pad_Chat::OnClickSearchTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickSearchTeam_Void__Delegate", this);
    OpenLink("openui_padteam");
}

void Pad_Chat::OnClickCreateTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickCreateTeam_Void__Delegate", this);
    CServicesTeam::SendCreateTeam(1001, 0);
}

void Pad_Chat::OnClickJoinClan() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickJoinClan_Void__Delegate", this);
    OpenLink("openui_clan");
}

void Pad_Chat::OnClickPhoto() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickPhoto_Void__Delegate", this);
    CServicesPhoto::SendRequestPhotoInfo();
    for (uint16_t id : {kShowPadScreenCapture, kCopyGuideSetDisable}) {
        PostUi(id, true);
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
}

void Pad_Chat::OnClickAutoPlayVoice() { CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickAutoPlayVoice_Void__Delegate", this); }

void Pad_Chat::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chat__OnClickCloseBtn_Void__Delegate", this);
    // Closing through ShowPad keeps the return entry, the joystick and the shrink in one place;
    // switching the object off directly would skip them.
    ShowPad(false);
}
