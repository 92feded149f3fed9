/*
 * Turns link strings such as "openui_chat_2" into game actions: the text is cut at underscores,
 * the first piece picks an entry of the keyword table, and the entry's function takes what it
 * needs from the rest. Label taps, rows of the link table and the chat shortcut go through the
 * string form of Linkfun, which stops auto-play unless the keyword is in DontStopUrl, closes an
 * open item tip and then runs the action. DontStopUrl is static, so InitDontStopUrl has to run
 * before the first link. Actions that read numbers with StrictInt log and stop at a bad piece.
 */
#include "ui/links/UrlTrigger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/ToolActivityTip.h"
#include "features/guild/ClanData.h"
#include "features/instance/CServicesInstance.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/social/ChatData.h"
#include "features/social/template_mainchat.h"
#include "features/task/MissionPosts.h"
#include "hotfix/Hook.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "resources/downloads/LoadResPanelState.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// Members are registered under text names that stand apart from the C++ identifiers, so renaming a
// member here does not rename its string.
CORV_TYPE(UrlTrigger, engine::Behaviour, Field("IsTriggerOnClickEmpty", &UrlTrigger::IsTriggerOnClickEmpty),
          Field("TestUrl", &UrlTrigger::TestUrl), Method("OnClick", &UrlTrigger::OnClick),
          Method("Execute", &UrlTrigger::Execute), Method("UrlTest", &UrlTrigger::UrlTest),
          Method("ExecuteDailyTaskRefreshStar", &UrlTrigger::ExecuteDailyTaskRefreshStar));

namespace {

constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;

// One call of a keyword's action: everything the dispatcher hands over.
struct LinkCall {
    // The references point at the dispatcher's own arguments and locals and last only as long as
    // the call; an action that defers work must copy what it needs.
    const std::string& url;
    const UrlTrigger::Action& action;
    PadConst::OpenUiType openType;
    // The whole split link, keyword included: pieces[0] is the keyword and arguments start at
    // index 1.
    const UrlTrigger::Pieces& pieces;
};

using KeywordAction = void (*)(const LinkCall&);

struct Keyword {
    std::string_view key;
    // A plain function pointer, so the table's lambdas must capture nothing; whatever an action
    // needs has to arrive through LinkCall.
    KeywordAction run;
};

using P = UrlTrigger::Pieces;
using U = UrlTrigger;

// The keyword table, compared exactly (letter case included).
constexpr Keyword kKeywords[] = {
    {"fishEvents", [](const LinkCall& c) { U::DoFishEvents(c.pieces); }},
    {"SubmitYaBiao", [](const LinkCall& c) { U::DoSubmitYaBiao(c.pieces); }},
    {"enterinstance", [](const LinkCall& c) { U::DoEnterInstance(c.pieces); }},
    {"MoveToNpc", [](const LinkCall& c) { U::DoMoveToNpc(c.pieces); }},
    {"MoveToPos", [](const LinkCall& c) { U::DoMoveToPos(c.pieces, 0, 0); }},
    {"MoveRand", [](const LinkCall& c) { U::DoMoveRand(c.pieces); }},
    {"MoveToBoss", [](const LinkCall& c) { U::MoveToBoss(c.pieces); }},
    {"MapTransferNow", [](const LinkCall& c) { U::MapTransferNow(c.pieces, 0); }},
    {"CampFight", [](const LinkCall& c) { U::CampFight(c.pieces); }},
    {"AutoMis", [](const LinkCall& c) { U::AutoMis(c.pieces); }},
    {"DailyTask", [](const LinkCall& c) { U::DailyTask(c.pieces); }},
    {"asksell", [](const LinkCall& c) { U::Asksell(c.pieces); }},
    {"SubmitDailyTask", [](const LinkCall& c) { U::SubmitDailyTask(c.pieces); }},
    {"SubmitTask", [](const LinkCall& c) { U::SubmitTask(c.pieces); }},
    {"transnpc", [](const LinkCall&) {}},
    {"transMis", [](const LinkCall&) {}},
    {"autokillmon", [](const LinkCall&) {}},
    {"killmon", [](const LinkCall& c) { U::killmon(c.pieces); }},
    {"LeaveCopyMap", [](const LinkCall&) { U::LeaveCopyMap(); }},
    {"EnterMiJing", [](const LinkCall&) { U::EnterMiJing(); }},
    {"openui", [](const LinkCall& c) { U::OpenuiFun(c.url, c.action, c.openType, c.pieces); }},
    {"showitem", [](const LinkCall& c) { U::ShowItem(c.url); }},
    {"showpartner", [](const LinkCall& c) { U::ShowPartner(c.url); }},
    {"enternextzldt", [](const LinkCall& c) { U::EnterNextZldt(c.pieces); }},
    {"JoinClan", [](const LinkCall& c) { U::JoinClan(c.pieces); }},
    {"ActivityTip", [](const LinkCall& c) { U::ActivityTip(c.pieces); }},
    {"ShowBuyTipPad", [](const LinkCall& c) { U::ShowBuyTipPad(c.pieces); }},
    {"acceptmis", [](const LinkCall& c) { U::AcceptMis(c.pieces); }},
    {"ApplyTeam", [](const LinkCall& c) { U::ApplyTeam(c.pieces); }},
    {"Chuangong", [](const LinkCall&) { U::Chuangong(); }},
    {"ClanSALARY", [](const LinkCall&) { U::ClanSalary(); }},
    {"OpenBuyGoldTool", [](const LinkCall&) { U::OpenBuyGold(); }},
    {"SendTaskQiuZhu", [](const LinkCall& c) { U::SendTaskHelp(c.pieces); }},
    {"UseItem", [](const LinkCall& c) { U::OpenUseItem(c.pieces); }},
    {"ShowDialog", [](const LinkCall& c) { U::OpenDialog(c.pieces); }},
};

// Scans the table in order, so the first of two equal keys would win. A key with an empty action,
// such as "transnpc", is still found: the link ends without the unknown-keyword error, after the
// steps before the lookup have run. The pointer refers to the static table and stays valid.
const Keyword* FindKeyword(std::string_view key) {
    for (const Keyword& k : kKeywords)
        if (k.key == key) return &k;
    return nullptr;
}

// Position of the first "url=" in any letter case, npos when none.
size_t FindUrlMark(const std::string& text) {
    // Kept in lower case, since only the text's characters are lowered before the comparison.
    static constexpr std::string_view kMark = "url=";
    if (text.size() < kMark.size()) return std::string::npos;
    for (size_t i = 0; i + kMark.size() <= text.size(); ++i) {
        bool same = true;
        // The cast matters: tolower is undefined for negative values, which a plain char can hold
        // for the bytes of non-ASCII text.
        for (size_t j = 0; j < kMark.size() && same; ++j)
            same = std::tolower(static_cast<unsigned char>(text[i + j])) == kMark[j];
        if (same) return i;
    }
    return std::string::npos;
}

// Hides the item tip only when it exists and is visible, so a link run without the tips layer, or
// with the tip already hidden, does nothing here.
void CloseItemTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolTipItem) return;
    engine::Behaviour* tip = tips->ToolTipItem.get();
    if (!tip->gameObject() || !tip->gameObject()->activeInHierarchy()) return;
    // The tip is held as a plain Behaviour and reached through the ItemTipCalls interface; a
    // component that does not implement it is left as it is.
    if (auto* item = dynamic_cast<ItemTipCalls*>(tip)) item->Show({}, false, false);
}

}  // namespace

UrlTrigger::PanelOpenLimit UrlTrigger::openLimit;

// Every new component refills the shared list with the same keywords, so creating one leaves the
// list's contents unchanged.
UrlTrigger::UrlTrigger() { InitDontStopUrl(); }

void UrlTrigger::InitDontStopUrl() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__InitDontStopUrl_Void__Delegate", nullptr);
    // Clearing first keeps repeated calls, one per component built, from piling up duplicates.
    DontStopUrl.clear();
    // Entries are bare keywords compared with the first piece of a link, so "openui" covers
    // "openui_chat_2" and every other openui link.
    DontStopUrl.push_back("openui");
    DontStopUrl.push_back("UseItem");
    DontStopUrl.push_back("ApplyTeam");
    DontStopUrl.push_back("OpenBuyGoldTool");
}

// Cuts at each underscore and keeps empty pieces: "openui_chat_2" gives "openui", "chat", "2", and
// "a__b" gives "a", "", "b". The result is never empty, since an empty string yields one empty
// piece. An argument cannot itself contain an underscore, as it would be cut in two.
UrlTrigger::Pieces UrlTrigger::Split(const std::string& url) {
    CORV_HOTFIX_HOOK(UrlTrigger::Pieces, "__UrlTrigger__Split_String_List__Delegate", nullptr, url);
    Pieces out;
    size_t start = 0;
    for (;;) {
        const size_t cut = url.find('_', start);
        out.push_back(url.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) return out;
        start = cut + 1;
    }
}

// Only logs and throws nothing, so the caller still has to return by itself to end the link.
void UrlTriggerOpeners::Abandon(const std::string& why) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Abandon_String_Void__Delegate", nullptr, why);
    engine::LogError(why);
}

// Reads one piece as a whole decimal int, or logs the reason and returns nullopt. Callers must
// test the optional itself, because 0 is a valid result. For "JoinClan_15", index 1 gives 15;
// "JoinClan" has no piece 1, and "JoinClan_15x" stops before the x, so both give nullopt.
std::optional<int> UrlTrigger::StrictInt(const Pieces& pieces, size_t index) {
    CORV_HOTFIX_HOOK(std::optional<int>, "__UrlTrigger__StrictInt_List_Int32_Int32__Delegate", nullptr, pieces, index);
    if (index >= pieces.size()) {
        Abandon("text link " + (pieces.empty() ? std::string() : pieces[0]) + ": piece " + std::to_string(index) +
                " is missing; the link is abandoned");
        return std::nullopt;
    }
    const std::string& s = pieces[index];
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (b != e && *b == '+') ++b;
    int v = 0;
    const auto [p, ec] = std::from_chars(b, e, v);
    // Three refusals in one test: no digits to read, a parse error or a value outside int, and
    // characters left over after the number.
    if (b == e || ec != std::errc() || p != e) {
        Abandon("text link " + pieces[0] + ": piece " + std::to_string(index) + " \"" + s +
                "\" is not a number; the link is abandoned");
        return std::nullopt;
    }
    return v;
}

// Same parsing as StrictInt, but a missing, malformed or overflowing piece silently becomes 0, so
// the caller cannot tell it from a written 0. It suits optional arguments whose default is 0.
int UrlTrigger::LenientInt(const Pieces& pieces, size_t index) {
    CORV_HOTFIX_HOOK(int, "__UrlTrigger__LenientInt_List_Int32_Int32__Delegate", nullptr, pieces, index);
    if (index >= pieces.size()) return 0;
    const std::string& s = pieces[index];
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b != e && *b == '+') ++b;
    int v = 0;
    const auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && p == e ? v : 0;
}

// Takes the text after the first "url=" up to the next closing bracket. In
// "[url=openui_bag]Bag[/url]" the mark is at 1, the link starts at 5 and the bracket is at 15,
// giving "openui_bag". Without a bracket the rest of the text is the link. "[url=]" gives an empty
// string, which differs from nullopt.
std::optional<std::string> UrlTrigger::FirstLinkOf(const std::string& text) {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__UrlTrigger__FirstLinkOf_String_String__Delegate", nullptr, text);
    const size_t mark = FindUrlMark(text);
    if (mark == std::string::npos) return std::nullopt;
    // Skips the four characters of "url=".
    const size_t from = mark + 4;
    const size_t end = text.find(']', from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Gives the same text as the first piece of Split without building the list. With no underscore,
// find returns npos and the whole link is the keyword.
std::string UrlTrigger::KeywordOf(const std::string& link) {
    CORV_HOTFIX_HOOK(std::string, "__UrlTrigger__KeywordOf_String_String__Delegate", nullptr, link);
    return link.substr(0, link.find('_'));
}

// Removes the tags of links whose keyword is not listed and leaves their inner text. With "openui"
// listed, "[url=openui_bag]A[/url] [url=killmon_3]B[/url]" becomes "[url=openui_bag]A[/url] B".
// Tags are matched in lower case only, unlike in FirstLinkOf.
std::string UrlTrigger::PlainLinksExcept(const std::string& text, const std::vector<std::string>& keywords) {
    CORV_HOTFIX_HOOK(std::string, "__UrlTrigger__PlainLinksExcept_String_List_String__Delegate", nullptr, text,
                     keywords);
    static constexpr std::string_view kOpen = "[url=", kClose = "[/url]";
    std::string out;
    out.reserve(text.size());
    // One entry per link open at this point: whether its closing tag stays.
    std::vector<bool> kept;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, kOpen.size(), kOpen) == 0) {
            const size_t end = text.find(']', at + kOpen.size());
            // An opening tag with no closing bracket is not treated as a link: it falls through
            // and is copied as ordinary text.
            if (end != std::string::npos) {
                const std::string link = text.substr(at + kOpen.size(), end - at - kOpen.size());
                const bool keep = std::find(keywords.begin(), keywords.end(), KeywordOf(link)) != keywords.end();
                // Pushed for removed links too, so each closing tag meets the entry of its own
                // opening tag, even when links are nested.
                kept.push_back(keep);
                if (keep) out.append(text, at, end + 1 - at);
                at = end + 1;
                continue;
            }
        }
        // A closing tag with no link open is copied as plain text, and the test also keeps back()
        // off an empty list.
        if (text.compare(at, kClose.size(), kClose) == 0 && !kept.empty()) {
            if (kept.back()) out.append(kClose);
            kept.pop_back();
            at += kClose.size();
            continue;
        }
        out.push_back(text[at++]);
    }
    return out;
}

// ---------------------------------------------------------------- the component

void UrlTrigger::Execute() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Execute_Void__Delegate", this);
    if (!gameObject()) return;
    engine::Ref<UILabel> label = gameObject()->GetComponentInChildren<UILabel>(true);
    if (!label) return;
    // The position is that of the latest UI hit, so the result is meaningful only while that tap
    // is being handled.
    std::string link = label->GetUrlAtPosition(UICamera::lastHit.point);
    if (IsTriggerOnClickEmpty) {
        if (link.empty()) {
            // The tap missed the link text itself, so the label's first link stands in and the
            // whole label acts as a button.
            std::optional<std::string> first = FirstLinkOf(label->text());
            if (!first) return;
            link = *first;
        }
        // An empty AllowedKeywords means no restriction. The check comes before Linkfun, so a
        // refused link neither stops auto-play nor closes the item tip.
        if (!AllowedKeywords.empty() &&
            std::find(AllowedKeywords.begin(), AllowedKeywords.end(), KeywordOf(link)) == AllowedKeywords.end()) {
            engine::LogWarning("text link \"" + link + "\" on " + gameObject()->name() +
                               ": not a link kind this label runs; nothing runs");
            return;
        }
        Linkfun(link, {}, OpenUiType::OPENTYPE_DEFAULT);
        return;
    }
    engine::Ref<engine::Transform> parent = transform()->parent();
    if (!parent) return;
    engine::Ref<template_mainchat> row = parent->gameObject()->GetComponent<template_mainchat>();
    // Without a chat row on the parent, -1 makes ShowChatPanel fall back to the last channel used.
    ShowChatPanel(row ? row->MessageType : -1);
}

void UrlTrigger::OnClick() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OnClick_Void__Delegate", this);
    // Moved out first: the action may set a new one for the next tap.
    if (Action once = std::move(ClickOverAc)) {
        // A moved-from function is not guaranteed to be empty, so it is cleared explicitly. This
        // has to come before the call, or it would wipe an action set by the callback.
        ClickOverAc = nullptr;
        once();
    }
    // The tap's own link runs after the one-time action, and that action has run even if no link
    // is found here.
    Execute();
}

void UrlTrigger::UrlTest() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__UrlTest_Void__Delegate", this);
    Linkfun(TestUrl, {}, OpenUiType::OPENTYPE_DEFAULT);
}

void UrlTrigger::ShowChatPanel(int chatType) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ShowChatPanel_Int32_Void__Delegate", nullptr, chatType);
    // Values below 1 stand for no particular channel and take the last one used.
    if (chatType < 1) chatType = Pad_MainGUI::lastChatType;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
    const int index = ChatData::GetChatToggleIndex(chatType);
    // Opening by link text sends it through the dispatcher: with a toggle index of 2 it is
    // "openui_chat_2", which closes the item tip but keeps auto-play, as "openui" is in
    // DontStopUrl.
    Linkfun("openui_chat_" + std::to_string(index), {}, OpenUiType::OPENTYPE_DEFAULT);
}

// ---------------------------------------------------------------- the dispatcher

UrlTrigger::OpenUiType UrlTrigger::InitOpenType(OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(OpenUiType, "__UrlTrigger__InitOpenType_OpenUiType_OpenUiType__Delegate", nullptr,
                     isFromHeadMenu);
    // NODE is the one value kept from the caller; anything else is replaced according to
    // Pad_MainGUI::IsShowApp, so a passed head-menu type can become the default.
    if (isFromHeadMenu == OpenUiType::NODE) return OpenUiType::NODE;
    return Pad_MainGUI::IsShowApp() ? OpenUiType::OPENTYPE_HEADMENU : OpenUiType::OPENTYPE_DEFAULT;
}

bool UrlTrigger::ExtralLinkFunc(const std::string& keyStr, const std::string& url, OpenUiType isFromHeadMenu,
                                const Pieces& splitStr) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__ExtralLinkFunc_String_String_OpenUiType_String_arr__Boolean__Delegate",
                     nullptr, keyStr, url, isFromHeadMenu, splitStr);
    // False lets the keyword table decide. A true answer would end the link before the lookup,
    // though after auto-play and the item tip have been dealt with.
    return false;
}

bool UrlTrigger::Linkfun(const char* url, Action action, OpenUiType isFromHeadMenu) {
    // Building a std::string from a null pointer is undefined, so null is turned away before the
    // conversion.
    if (!url) return false;
    return Linkfun(std::string(url), std::move(action), isFromHeadMenu);
}

// Runs one link string. For "MoveToNpc_12" the pieces are "MoveToNpc" and "12"; the keyword is not
// in DontStopUrl, so auto-play stops, the item tip closes, and DoMoveToNpc gets the pieces. The
// true result means the string was taken, not that its action succeeded: unknown keywords and
// abandoned links return it too.
bool UrlTrigger::Linkfun(const std::string& url, Action action, OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__Linkfun_String_Action_OpenUiType_Boolean__Delegate", nullptr, url, action,
                     isFromHeadMenu);
    // Every link string takes the steps before the lookup, whether or not a keyword runs: the
    // download key, the auto-play stop and the closed item tip do not wait on the keyword.
    LoadResPanelState::currentDownLoadKey = url;
    // Split returns at least one piece, so the reads of pieces[0] below hold even for an empty
    // url.
    const Pieces pieces = Split(url);
    const OpenUiType openType = InitOpenType(isFromHeadMenu);
    if (std::find(DontStopUrl.begin(), DontStopUrl.end(), pieces[0]) == DontStopUrl.end()) {
        // Stopping comes before the action, so movement or fighting that the action starts is not
        // cut short. The UI event is posted even when there is no major AI.
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
        PostUi(kStopAutoGame);
    }
    // Has to precede the action, otherwise a tip opened by the link itself would be closed at
    // once.
    CloseItemTip();
    if (ExtralLinkFunc(pieces[0], url, openType, pieces)) return true;
    const Keyword* k = FindKeyword(pieces[0]);
    if (!k) {
        engine::LogError(url.empty() ? std::string("text link: the link string is empty; nothing runs")
                                     : "text link \"" + url + "\": no action for the keyword \"" + pieces[0] +
                                           "\"; nothing runs");
        return true;
    }
    // An abandoned action has logged why; the caller is not told. An exception from what an
    // action calls ends the link, never the caller.
    try {
        k->run(LinkCall{url, action, openType, pieces});
    } catch (const std::exception& e) {
        engine::LogError("text link " + url + " failed: " + e.what());
    }
    return true;
}

void UrlTrigger::Linkfun(int linkid, Action action, OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Linkfun_Int32_Action_OpenUiType_Void__Delegate", nullptr, linkid, action,
                     isFromHeadMenu);
    // Drops the result; callers that need to know whether the row held a link use RunLinkRow.
    RunLinkRow(linkid, std::move(action), isFromHeadMenu);
}

// Finds the row, takes the first link out of its LINK text and runs it like a tapped one. False
// means no table, no such row or no "url=" in it, and in those cases auto-play and the item tip
// are untouched.
bool UrlTrigger::RunLinkRow(int linkid, Action action, OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__RunLinkRow_Int32_Action_Object_Boolean__Delegate", nullptr, linkid, action,
                     isFromHeadMenu);
    const auto* table = LoadConfigManager::LinkContainer;
    const T_base_link* row = table ? table->Dic.Get(linkid) : nullptr;
    if (!row) {
        engine::LogError("text link: the link table has no row " + std::to_string(linkid) + "; nothing runs");
        return false;
    }
    std::optional<std::string> link = FirstLinkOf(row->LINK);
    if (!link) {
        engine::LogError("text link: row " + std::to_string(linkid) + " of the link table holds no \"url=\" (\"" +
                         row->LINK + "\"); nothing runs");
        return false;
    }
    return Linkfun(*link, std::move(action), isFromHeadMenu);
}

// ---------------------------------------------------------------- actions run here

void UrlTrigger::ShowItem(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ShowItem_String_Void__Delegate", nullptr, url);
    const Pieces p = Split(url);
    const std::optional<int> player = StrictInt(p, 1);
    if (!player) return;
    // The values are not used here; the checks only keep a link with missing or non-numeric pieces
    // from the decoder, which is given the whole string.
    if (!StrictInt(p, 2)) return;
    ExtensionMethods::Decode_show_item(url);
}

void UrlTrigger::ShowPartner(const std::string& url) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ShowPartner_String_Void__Delegate", nullptr, url);
    const Pieces p = Split(url);
    // The checks stop at the first bad piece, so a link with several bad numbers logs only one
    // error.
    if (!StrictInt(p, 1) || !StrictInt(p, 2) || !StrictInt(p, 3)) return;
    ExtensionMethods::Decode_show_partner(url);
}

void UrlTrigger::EnterNextZldt(const Pieces& arg0) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__EnterNextZldt_List_Void__Delegate", nullptr, arg0);
    // The link's arguments are not read: the request carries 0 whatever follows the keyword.
    CServicesInstance::SendEnterNextZLDT(0);
}

void UrlTrigger::JoinClan(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__JoinClan_List_Void__Delegate", nullptr, pieces);
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return;
    // The lookup is a hook that may not be set. An unset hook, a null object and an object of
    // another type all give null and share the error below.
    auto* clan = DataRedCheckCommond::GameDataObject
                     ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                     : nullptr;
    if (!clan) {
        engine::LogError("text link JoinClan: no guild data");
        return;
    }
    clan->JoinGuild(*id);
}

void UrlTrigger::ActivityTip(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ActivityTip_List_Void__Delegate", nullptr, pieces);
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Without the tips layer or its activity tip the link ends silently, unlike a bad id, which
    // StrictInt logs.
    if (!tips || !tips->ToolActivityTip) return;
    if (auto* tip = dynamic_cast<::ToolActivityTip*>(tips->ToolActivityTip.get())) tip->Show(true, *id);
}

void UrlTrigger::ShowBuyTipPad(const Pieces& pieces) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ShowBuyTipPad_List_Void__Delegate", nullptr, pieces);
    const std::optional<int> id = StrictInt(pieces, 1);
    if (!id) return;
    // The id is checked first, so a malformed link is logged even when there is no tips layer to
    // show anything.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, *id, true);
}

void UrlTrigger::ShowMidMessage(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__ShowMidMessage_String_Void__Delegate", nullptr, text);
    // Logged before the layer is looked up, so the message leaves a trace even when it cannot be
    // shown.
    engine::LogInfo("text link message: " + text);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
