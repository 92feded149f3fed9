// The openers that select a tab, page or item once their panel is shown. The callbacks read
// the pieces of their own link (a copy), so a later link changes nothing of them.
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "hotfix/Hook.h"
#include "ui/links/UrlTriggerOpeners.h"
#include "ui/links/UrlTriggerOpenersPost.h"
#include "world/player/AutoGameManager.h"

using namespace UrlTriggerPost;

namespace {

// Requests (GuiManagerEvents).
constexpr uint16_t kShowPadTask = 39004, kShowPadShengZhuang = 39007, kShowPadTeam = 39010, kShowPadNotice = 39011,
                   kShowPadSystemSet = 39012, kShowPadSocial = 39013, kShowPadChat = 39017, kShowPadBag = 39022,
                   kShowPadSkill = 39024, kShowPadShoppingMall = 39027, kShowPadMarket = 39029,
                   kShowPadHeroTest = 39031, kShowPadCopyMap = 39044, kShowPadLookInfo = 39047,
                   kShowPadTransform = 39049, kShowPadPrestige = 39055, kShowPadActive = 39056,
                   kShowPadFashion = 39059, kShowPadBoss = 39060, kShowChangeJob = 39062, kShowNewWellfare = 39065,
                   kShowPadExchange = 39077, kShowPadGetMarry = 39081, kShowPadMarry = 39082,
                   kShowPadShenQi = 39085, kShowPadTransfer = 39086, kShowPadChapterEffect = 39092;

// Follow-ups of the opened panels.
constexpr uint16_t kSocialSetCurrentToggle = 39313, kSocialSetFriendToggle = 39314;
// The follow-up ids below are valid only for the panel their opener requests. An id must be sent
// from that panel's callback, not from another opener's.
constexpr uint16_t kTaskSetCurrentToggle = 39270, kTaskOpenTalkEntrust = 39271;
constexpr uint16_t kBagShowPanelByType = 39939, kBagOpenTitleIndex = 39933;
// Compared with piece 2 in OpenBag; only on this page does piece 3 have a meaning.
constexpr int32_t kBagTitlePage = 3;  // BagTogEnum.TITLE
constexpr uint16_t kSkillSetCurrentToggle = 39473, kSkillSetChildToggle = 39474;
constexpr uint16_t kSystemOpenHeadShow = 40141, kSystemOpenChangeName = 40142;
constexpr uint16_t kTransformOpenChild = 39637;
constexpr uint16_t kTransferOpenSubPanel = 40286;
constexpr uint16_t kBossSetToggle = 39901, kBossSelectMonByID = 39902;
constexpr uint16_t kTeamSetCurtSrcIdToggle = 39256;
constexpr uint16_t kNoticeShowNotice = 40382;
constexpr uint16_t kCopyMapSetToggle = 39549;
constexpr uint16_t kActiveSetToggle = 39825;
constexpr uint16_t kChatSetToggle = 39347;
constexpr uint16_t kShopSetCurrentToggle = 39428, kShopSetCurrentToggleAndChild = 39429,
                   kShopSetCurrentToggleAndValues = 39430;
constexpr uint16_t kMarketSetMarketTog = 39454, kMarketSearchByID = 39453;
constexpr uint16_t kHeroTestSetToggle = 40174, kHeroTestOpenMystery = 40175;
constexpr uint16_t kExchangeSetCurrentNpcShop = 40211;
constexpr uint16_t kShengZhuangSetCurrentToggle = 40360, kShengZhuangOpenFuYinStrengthen = 40371,
                   kShengZhuangOpenShengHun = 40373, kShengZhuangOpenStrengthen = 40374;
constexpr uint16_t kFashionSetSelectIndex = 39842;
constexpr uint16_t kShenQiShowShenQiPanel = 40243;
constexpr uint16_t kChangeJobOpenPanelByType = 39922;
constexpr uint16_t kMarrySetToggle = 40227;
constexpr uint16_t kChapterShowSetChapterData = 40346;
constexpr uint16_t kNewWellFareSetToggle = 40020;
// Counted in the units of doFrameOnce, which OpenWellFare uses; it does not delay the show request
// itself, only the tab message.
constexpr int kWellFareFrameDelay = 1000;  // frame-counted timer units

// A follow-up with one value when the link has piece n.
void SendIf(const Pieces& pieces, size_t n, uint16_t id) {
    // Sends nothing when the piece is absent, so the panel keeps its own starting selection. Use
    // it where absence must differ from an explicit 0; OpenMarry, in contrast, sends its value
    // either way.
    if (Has(pieces, n)) Send(id, Value(pieces, n));
}

}  // namespace

// Piece 2 picks the main toggle and piece 3 the friend toggle. The main one goes first, so the
// inner choice lands on the page already selected.
void UrlTriggerOpeners::OpenSocial(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenSocial_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadSocial, needBack, [pieces] {
        SendIf(pieces, 2, kSocialSetCurrentToggle);
        SendIf(pieces, 3, kSocialSetFriendToggle);
    }, openType);
}

void UrlTriggerOpeners::OpenTask(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTask_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    // Shows the three steps in order: the tab, the entrust dialogue, then the auto-game command.
    PostFour(kShowPadTask, needBack, [pieces] {
        SendIf(pieces, 2, kTaskSetCurrentToggle);
        // Only the presence of piece 3 counts; its value is not read.
        if (Has(pieces, 3)) Send(kTaskOpenTalkEntrust);
        // Runs for every task link once the panel is shown, even for one that names no tab.
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::LineTalkReward);
    }, openType);
}

void UrlTriggerOpeners::OpenBag(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenBag_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadBag, needBack, [pieces] {
        SendIf(pieces, 2, kBagShowPanelByType);
        // A title index is sent only on the title page. Values 3 and 5 open index 5 there, while
        // with values 1 and 5 the second number is ignored.
        if (Has(pieces, 3) && Value(pieces, 2) == kBagTitlePage) Send(kBagOpenTitleIndex, Value(pieces, 3));
    }, openType);
}

// Selects a skill tab and, optionally, a child tab inside it, judging by the exact number of
// pieces.
void UrlTriggerOpeners::OpenSkill(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenSkill_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadSkill, needBack, [pieces] {
        // Links of another length still open the panel but select nothing, so an extra piece drops
        // the tab as well. The test also guarantees that piece 2 exists for the Send below.
        if (pieces.size() != 3 && pieces.size() != 4) return;
        Send(kSkillSetCurrentToggle, Value(pieces, 2));
        if (pieces.size() == 4) Send(kSkillSetChildToggle, Value(pieces, 3));
    }, openType);
}

// Here piece 2 is a word, not a number. The callback is chosen before posting, so it needs no copy
// of the pieces.
void UrlTriggerOpeners::OpenSystemSet(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenSystemSet_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // An absent piece matches neither word below. As with an unknown word, done then stays empty
    // and the link just opens the panel.
    const std::string view = Has(pieces, 2) ? pieces[2] : std::string();
    Act done;
    if (view == "headshow")
        done = [] { Send(kSystemOpenHeadShow); };
    else if (view == "changename")
        done = [] { Send(kSystemOpenChangeName); };
    // The callback is moved because done is not used again after this call.
    PostFour(kShowPadSystemSet, needBack, std::move(done), openType);
}

void UrlTriggerOpeners::OpenTransform(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTransform_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // A link without piece 2 opens the panel and leaves its child page alone.
    PostFour(kShowPadTransform, needBack, [pieces] { SendIf(pieces, 2, kTransformOpenChild); }, openType);
}

// The spelling of this name also appears in the hook string, so a rename has to cover the
// declaration, the hook and the opener table together.
void UrlTriggerOpeners::OpenTrasnfer(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTrasnfer_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadTransfer, needBack, [pieces] { SendIf(pieces, 2, kTransferOpenSubPanel); }, openType);
}

void UrlTriggerOpeners::OpenBoss(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenBoss_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadBoss, needBack, [pieces] {
        // The toggle is sent before the monster id, so that the monster is selected on the page
        // the link asked for. Each is optional on its own.
        SendIf(pieces, 2, kBossSetToggle);
        SendIf(pieces, 3, kBossSelectMonByID);
    }, openType);
}

void UrlTriggerOpeners::OpenPadTeam(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPadTeam_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // Piece 2 goes on as the value of the team panel's toggle message. Nothing is checked here, so
    // the number reaches the panel as the link gave it.
    PostFour(kShowPadTeam, needBack, [pieces] { SendIf(pieces, 2, kTeamSetCurtSrcIdToggle); }, openType);
}

void UrlTriggerOpeners::OpenPadNotice(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPadNotice_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadNotice, needBack, [pieces] { SendIf(pieces, 2, kNoticeShowNotice); }, openType);
}

void UrlTriggerOpeners::OpenCopymap(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenCopymap_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadCopyMap, needBack, [pieces] {
        // Both values travel in one message, and piece 3 is read even when the link stops at piece
        // 2. Compare OpenFishion, which sends a shorter message in that case.
        if (Has(pieces, 2)) Send(kCopyMapSetToggle, Value(pieces, 2), Value(pieces, 3));
    }, openType);
}

void UrlTriggerOpeners::OpenActive(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenActive_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadActive, needBack, [pieces] {
        // Same form as OpenCopymap: piece 2 decides whether a message is sent at all, and piece 3
        // goes along as its second value.
        if (Has(pieces, 2)) Send(kActiveSetToggle, Value(pieces, 2), Value(pieces, 3));
    }, openType);
}

// Has no after-load callback, because both numbers travel inside the show request itself.
void UrlTriggerOpeners::OpenLookInfo(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLookInfo_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // The order differs from the link's: piece 3 comes before needBack and piece 2 after it. A
    // link with values 7 and 2 posts (true, 2, needBack, 7, openType), so swapping the reads would
    // exchange their roles.
    PostUi<FiveShowInt>(kShowPadLookInfo, true, int(Value(pieces, 3)), needBack, int(Value(pieces, 2)), openType);
}

void UrlTriggerOpeners::OpenChat(const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenChat_String_arr__Boolean_Void__Delegate", nullptr, pieces, needBack);
    // Chat takes no open type, so it uses the three-part request. The other pieces-and-back-link
    // openers here do the same.
    PostThree(kShowPadChat, needBack, [pieces] { SendIf(pieces, 2, kChatSetToggle); });
}

// The number of pieces chooses one of three messages: tab, tab with child, or tab with child and
// shop id. A link with fewer than three pieces opens the mall without a selection.
void UrlTriggerOpeners::OpenShop(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenShop_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadShoppingMall, needBack, [pieces] {
        // Only the sub-tab and the shop id must be numbers; a word there selects nothing.
        if (pieces.size() == 3) {
            Send(kShopSetCurrentToggle, Value(pieces, 2));
        } else if (pieces.size() == 4) {
            // When piece 3 is a word, not even the tab from piece 2 is sent; the mall opens on its
            // own starting page.
            if (IsNumber(pieces[3])) Send(kShopSetCurrentToggleAndChild, Value(pieces, 2), Value(pieces, 3));
        } else if (pieces.size() >= 5) {
            // Both have to be numbers or nothing is sent. Pieces after the fifth are ignored, so
            // values 1, 2, 30 and 9 send (1, 2, 30).
            if (IsNumber(pieces[3]) && IsNumber(pieces[4]))
                Send(kShopSetCurrentToggleAndValues, Value(pieces, 2), Value(pieces, 3), Value(pieces, 4));
        }
    }, openType);
}

void UrlTriggerOpeners::OpenMarket(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenMarket_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    PostFour(kShowPadMarket, needBack, [pieces] {
        // The market page is chosen first and the search by id follows, so the search is not sent
        // ahead of the page change. A link may leave out the search.
        SendIf(pieces, 2, kMarketSetMarketTog);
        SendIf(pieces, 3, kMarketSearchByID);
    }, openType);
}

void UrlTriggerOpeners::OpenHeroTest(const Pieces& pieces, bool needBack, OpenUiType openType) {
    // The parameter order differs from the other openers: the pieces come first and the open type
    // last. The hook name and its arguments follow that order, and so must the caller.
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenHeroTest_String_arr__Boolean_OpenUiType_Void__Delegate", nullptr, pieces,
                     needBack, openType);
    PostFour(kShowPadHeroTest, needBack, [pieces] {
        SendIf(pieces, 2, kHeroTestSetToggle);
        // Piece 3 is a keyword and must match exactly, including case. Any other word leaves only
        // the toggle from piece 2.
        if (Has(pieces, 3) && pieces[3] == "OpenMystery") Send(kHeroTestOpenMystery);
    }, openType);
}

void UrlTriggerOpeners::OpenExchange(const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenExchange_String_arr__Boolean_Void__Delegate", nullptr, pieces, needBack);
    // The shop number is optional; without it the exchange panel opens and no shop is selected
    // from here.
    PostThree(kShowPadExchange, needBack, [pieces] { SendIf(pieces, 2, kExchangeSetCurrentNpcShop); });
}

void UrlTriggerOpeners::OpenPrestige(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPrestige_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // The page number goes into the request, so there is nothing left to do after loading and the
    // callback is empty. The number is read even when the link has no piece 2.
    PostUi<FiveShowAct>(kShowPadPrestige, true, int(Value(pieces, 2)), needBack, Act(), openType);
}

// Piece 2 selects the page and piece 3 means something different on each page, so the page is read
// once and then decides which message carries piece 3.
void UrlTriggerOpeners::OpenShengZhuang(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenShengZhuang_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadShengZhuang, needBack, [pieces] {
        // Without a page the callback stops, since piece 3 cannot be interpreted without knowing
        // the page.
        if (!Has(pieces, 2)) return;
        const int32_t page = Value(pieces, 2);
        Send(kShengZhuangSetCurrentToggle, page);
        if (!Has(pieces, 3)) return;
        // Values 1 and 4 send toggle 1 and then this message with 4; values 0 and 4 use the next
        // message instead. On page 2 or higher, piece 3 is ignored.
        if (page == 1) Send(kShengZhuangOpenFuYinStrengthen, Value(pieces, 3));
        if (page == 0) Send(kShengZhuangOpenStrengthen, Value(pieces, 3));
    }, openType);
}

// Requests the same panel as OpenShengZhuang, but ends in the ShengHun view instead of a
// strengthen view.
void UrlTriggerOpeners::OpenShengHun(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenShengHun_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadShengZhuang, needBack, [pieces] {
        // The ShengHun view also depends on piece 2. Without it the shared panel opens on its own
        // starting page.
        if (!Has(pieces, 2)) return;
        Send(kShengZhuangSetCurrentToggle, Value(pieces, 2));
        Send(kShengZhuangOpenShengHun);
    }, openType);
}

void UrlTriggerOpeners::OpenFishion(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFishion_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    PostFour(kShowPadFashion, needBack, [pieces] {
        // The longer form is tested first and covers every link with four or more pieces. With
        // exactly three, the one-value message is used, so no second index is made up.
        if (pieces.size() >= 4)
            Send(kFashionSetSelectIndex, Value(pieces, 2), Value(pieces, 3));
        else if (pieces.size() == 3)
            Send(kFashionSetSelectIndex, Value(pieces, 2));
    }, openType);
}

void UrlTriggerOpeners::OpenShenqi(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenShenqi_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    // Passes piece 2 to the panel once it is shown; without that piece no panel message follows.
    PostFour(kShowPadShenQi, needBack, [pieces] { SendIf(pieces, 2, kShenQiShowShenQiPanel); }, openType);
}

void UrlTriggerOpeners::OpenChangeJob(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenChangeJob_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // The type in piece 2 is handed on unchecked. Whether the player may change job is not tested
    // in this opener.
    PostFour(kShowChangeJob, needBack, [pieces] { SendIf(pieces, 2, kChangeJobOpenPanelByType); }, openType);
}

void UrlTriggerOpeners::OpenGetMarry(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenGetMarry_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // Like OpenPrestige, this puts piece 2 into the show request and leaves the callback empty.
    PostUi<FiveShowAct>(kShowPadGetMarry, true, int(Value(pieces, 2)), needBack, Act(), openType);
}

void UrlTriggerOpeners::OpenMarry(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenMarry_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    const int32_t tab = Value(pieces, 2);  // read now: the callback posts the stored value
    // Sends the toggle for every link, even one without piece 2, where SendIf would stay silent.
    // Only the number is captured, not the pieces.
    PostFour(kShowPadMarry, needBack, [tab] { Send(kMarrySetToggle, tab); }, openType);
}

void UrlTriggerOpeners::OpenPad_ChapterEffect(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPad_ChapterEffect_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    // The chapter data is set only when the link names it, and only after the panel is shown,
    // because the message goes to the panel itself.
    PostFour(kShowPadChapterEffect, needBack, [pieces] { SendIf(pieces, 2, kChapterShowSetChapterData); }, openType);
}

// Selects the tab in two stages: the show request's callback starts a timer, and the timer sends
// the toggle.
void UrlTriggerOpeners::OpenWellFare(const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenWellFare_String_arr__Boolean_Void__Delegate", nullptr, pieces, needBack);
    // Read before posting and copied into both callbacks, because the inner one runs long after
    // this function and its pieces are gone. The toggle is sent even when the link names no tab.
    const int32_t tab = Value(pieces, 2);
    PostThree(kShowNewWellfare, needBack, [tab] {
        // The tab message follows on a frame-counted one-shot; a panel closed before then
        // hears nothing.
        TimerManager::Main().doFrameOnce(kWellFareFrameDelay,
                                         common::Action([tab] { Send(kNewWellFareSetToggle, tab); }));
    });
}
