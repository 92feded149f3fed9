// The panel keys of "openui" links and the openers that only open a panel.
#include "ui/links/UrlTriggerOpeners.h"

#include <charconv>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/links/UrlTriggerOpenersPost.h"

using namespace UrlTriggerPost;

namespace {

// Names which request layout a plain panel gets: One carries a single true, Three carries the back
// flag and the callback, and Four carries those two plus the open type. The shape has to agree
// with the opener's signature: openers of Four rows take an OpenUiType from the link, while
// openers of Three rows have none to pass on.
enum class Shape : uint8_t { One, Three, Four };
// Kept as data because a callback object cannot sit in the constexpr table as simply as an enum;
// OpenPlain builds the real Act from it on each call.
enum class Done : uint8_t { None, Empty };  // no callback, or one that does nothing

// The openers that only open a panel: values after the key are ignored.
struct PlainRow {
    // Compared with case, so "FishActivity" and "lotteryNormal" must be spelled here just as their
    // openers pass them. The view points at a string literal, which lives as long as the program.
    std::string_view key;
    // Unsigned on purpose of range: ids such as 39098 lie above 32767 and would not fit a signed
    // 16-bit field.
    uint16_t request;  // GuiManagerEvents
    // Picks the branch of the switch in OpenPlain, and with it which of the other values are sent
    // at all.
    Shape shape;
    // Has an effect only for Three and Four; the One request has no back flag to clear.
    bool noBack;  // the request carries needBack false whatever the link says
    // Read only for Three and Four rows, since a One request carries no callback.
    Done done;
};

// One row for each key that an opener below hands to OpenPlain. The order is free while keys stay
// unique; with a duplicate the first row would win. A new plain panel needs three things: a row
// here, an opener that names the same key, and a row in kKeys. Without the kKeys row OpenPanel
// returns false; without the row here OpenPanel still returns true, but only an error is logged
// and no request is posted.
constexpr PlainRow kPlain[] = {
    {"crossshop", 39014, Shape::Four, false, Done::Empty},     // ShowPadCrossShop
    {"babieta", 39005, Shape::Four, false, Done::None},        // ShowPadBaBieTa
    {"kadian", 39025, Shape::Four, false, Done::None},         // ShowPadKaDian
    {"tanbao", 39051, Shape::Three, false, Done::None},        // ShowPadTanBao
    {"tanbaoshop", 39050, Shape::Four, false, Done::None},     // ShowPadTanBaoShop
    {"rank", 39019, Shape::Four, false, Done::None},           // ShowPadRank
    {"worldmap", 39020, Shape::Three, false, Done::None},      // ShowPadWorldMap
    {"drift", 39068, Shape::Three, false, Done::None},         // ShowPadDriftingBottle
    {"firstcharge", 39015, Shape::Three, false, Done::None},   // ShowPadFirstCharge
    {"map", 39016, Shape::Three, false, Done::None},           // ShowPadMap
    {"padstronger", 39026, Shape::Four, false, Done::None},    // ShowPadStronger
    {"card", 39032, Shape::Four, false, Done::Empty},          // ShowPadCard
    {"wing", 39033, Shape::Four, false, Done::Empty},          // ShowPadWing
    {"holyequip", 39035, Shape::Four, false, Done::Empty},     // ShowPadHolyEquip
    {"glove", 39042, Shape::Four, false, Done::Empty},         // ShowPadGlove
    {"luckybag", 39036, Shape::Three, false, Done::Empty},     // ShowPadLuckyBag
    {"collectword", 39037, Shape::Three, false, Done::None},   // ShowPadCollectWord
    {"logingift", 39040, Shape::Three, false, Done::None},     // ShowPadLoginGift
    {"challenge", 39048, Shape::Three, false, Done::None},     // ShowPadChallenge
    {"silver", 39072, Shape::Three, false, Done::None},        // ShowSilverCoin
    {"achivement", 39075, Shape::Four, false, Done::None},     // ShowAchievement
    {"mount", 39074, Shape::Four, false, Done::None},          // ShowMount
    {"FishActivity", 39079, Shape::Four, false, Done::None},   // ShowPadFishActivity
    {"chapter", 39084, Shape::Three, true, Done::None},        // ShowPadChapter
    {"lottery", 39088, Shape::Three, true, Done::Empty},       // ShowPadLottery
    {"richman", 39089, Shape::Three, true, Done::Empty},       // ShowPadRichman
    {"luckyegg", 39090, Shape::Three, true, Done::Empty},      // ShowPadLuckyEgg
    {"firework", 39091, Shape::Three, true, Done::Empty},      // ShowPadFirework
    {"festival", 39094, Shape::Three, true, Done::Empty},      // ShowPadFestival
    {"features", 39095, Shape::Three, true, Done::Empty},      // ShowPadFeatures
    {"flashsale", 39096, Shape::Three, true, Done::Empty},     // ShowPadFlashSale
    {"lotteryNormal", 39097, Shape::Three, true, Done::Empty}, // ShowPadLotteryNormal
    {"playcraps", 39098, Shape::Three, true, Done::Empty},     // ShowPad_PlayCraps
    {"photo", 39046, Shape::One, false, Done::None},           // ShowPadScreenCapture
};

// Turns a key into one posted request by a linear search through kPlain. For example, "rank" with
// needBack true finds 39019, Shape::Four and Done::None, so PostFour gets 39019, true, a default
// Act and the caller's open type. "lottery" finds 39088 with noBack set, so PostThree gets false
// and a callback that does nothing.
void OpenPlain(std::string_view key, OpenUiType openType, bool needBack) {
    for (const PlainRow& row : kPlain) {
        // The whole key is compared, so "map" does not stop at "worldmap" and "tanbao" does not
        // stop at "tanbaoshop".
        if (row.key != key) continue;
        // The table has the last word: a noBack row sends false even if a later change to its
        // opener starts passing true.
        const bool back = row.noBack ? false : needBack;
        // The two cases stay distinct: Done::Empty gives a callable object with an empty body,
        // Done::None a default-constructed Act that wraps no function. Merging them would change
        // what the request carries.
        Act done = row.done == Done::Empty ? Act([] {}) : Act();
        // Exactly one case runs per call, which is why done can be moved from in two of them.
        switch (row.shape) {
            // The true is a fixed part of this request and does not come from the link; back, done
            // and openType are all left out.
            case Shape::One: PostUi<OneShow>(row.request, true); break;
            // The open type is dropped here, so the OPENTYPE_DEFAULT that openers of Three rows
            // pass never reaches the request.
            case Shape::Three: PostThree(row.request, back, std::move(done)); break;
            // The only shape that forwards openType, so a panel that must know where it was opened
            // from needs a Four row and an opener that takes the type.
            case Shape::Four: PostFour(row.request, back, std::move(done), openType); break;
        }
        // Stops at the first match, so one call posts at most one request.
        return;
    }
    // Reached only when an opener's key and the table no longer agree. The caller is not told,
    // because the openers return nothing; this log line is the only sign.
    engine::LogErrorF("panel opener: no plain row for \"{}\"", key);
}

using Run = void (*)(OpenUiType, const Pieces&, bool);

// Binds a link key to its opener through one common signature. The lambdas in the table adapt it:
// they drop the arguments an opener does not take, and for "herotest" they also reorder them. They
// must stay free of captures, or they would no longer convert to the plain function pointer Run.
struct KeyRow {
    // Must be unique, because OpenPanel runs the first row that matches. Several keys may still
    // lead to one opener, as "skill" and "newskill" do.
    std::string_view key;
    // Gives no result back, so an opener that refuses cannot report it through this table.
    Run run;
};

// Every panel key, compared exactly ("skill" and "newskill" share one opener).
constexpr KeyRow kKeys[] = {
    // Openers that only open a panel.
    {"crossshop", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenCrossShop(t, p, b); }},
    {"babieta", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenBaBieTa(t, p, b); }},
    {"kadian", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenKadian(t, b); }},
    {"tanbao", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenTanbao(b); }},
    {"tanbaoshop", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenTanbaoShop(t, b); }},
    {"rank", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenRank(t, b); }},
    {"worldmap", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenWorldMap(b); }},
    {"drift", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenDrift(b); }},
    {"firstcharge", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenFirstCharge(b); }},
    {"map", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenMap(b); }},
    {"padstronger", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenPadStronger(t, b); }},
    {"card", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenCard(t, b); }},
    {"wing", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenWing(t, b); }},
    {"holyequip", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenHolyEquip(t, b); }},
    {"glove", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenGlove(t, p, b); }},
    {"luckybag", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenLuckBag(b); }},
    {"collectword", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenCollectWord(b); }},
    {"logingift", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenLoginGift(b); }},
    {"challenge", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenChallenge(b); }},
    {"silver", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenSilver(b); }},
    {"achivement", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenAchiveMent(t, b); }},
    {"mount", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenMount(t, b); }},
    {"FishActivity", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenFishActivity(t, b); }},
    {"chapter", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenChapter(); }},
    {"lottery", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenLottery(); }},
    {"richman", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenRichman(); }},
    {"luckyegg", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenLuckyEgg(); }},
    {"firework", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenFirework(); }},
    {"festival", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenFestival(); }},
    {"features", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenFeatures(); }},
    {"flashsale", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenFlashSale(); }},
    {"lotteryNormal", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenLotteryNormal(); }},
    {"playcraps", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::Openplaycraps(); }},
    {"photo", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenPhoto(); }},
    // Openers that select a tab, page or item once the panel is shown.
    {"social", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenSocial(t, p, b); }},
    {"task", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenTask(t, p, b); }},
    {"bag", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenBag(t, p, b); }},
    {"skill", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenSkill(t, p, b); }},
    {"newskill", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenSkill(t, p, b); }},
    {"systemset", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenSystemSet(t, p, b); }},
    {"transform", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenTransform(t, p, b); }},
    {"transfer", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenTrasnfer(t, p, b); }},
    {"boss", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenBoss(t, p, b); }},
    {"padteam", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPadTeam(t, p, b); }},
    {"notice", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPadNotice(t, p, b); }},
    {"copymap", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenCopymap(t, p, b); }},
    {"active", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenActive(t, p, b); }},
    {"lookinfo", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenLookInfo(t, p, b); }},
    {"chat", [](OpenUiType, const Pieces& p, bool b) { UrlTriggerOpeners::OpenChat(p, b); }},
    {"shop", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenShop(t, p, b); }},
    {"market", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenMarket(t, p, b); }},
    {"herotest", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenHeroTest(p, b, t); }},
    {"exchange", [](OpenUiType, const Pieces& p, bool b) { UrlTriggerOpeners::OpenExchange(p, b); }},
    {"prestige", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPrestige(t, p, b); }},
    {"shengzhuang", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenShengZhuang(t, p, b); }},
    {"shenghun", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenShengHun(t, p, b); }},
    {"fashion", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenFishion(t, p, b); }},
    {"shenqi", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenShenqi(t, p, b); }},
    {"changejob", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenChangeJob(t, p, b); }},
    {"getmarry", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenGetMarry(t, p, b); }},
    {"marry", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenMarry(t, p, b); }},
    {"chapterEffect", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPad_ChapterEffect(t, p, b); }},
    {"wellfare", [](OpenUiType, const Pieces& p, bool b) { UrlTriggerOpeners::OpenWellFare(p, b); }},
    // Openers with checks, refusals and special actions.
    {"buildequip", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenBuildEquip(t, p, b); }},
    {"elfpredict", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenElfpredict(t, b); }},
    {"ghua", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenGhua(t, b); }},
    {"dailycharge", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenDailyCharge(t, p, b); }},
    {"haoli", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenHaoli(t, p, b); }},
    {"tail", [](OpenUiType t, const Pieces&, bool b) { UrlTriggerOpeners::OpenTail(t, b); }},
    {"clan", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenClan(t, p, b); }},
    {"petfeed", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPetFeed(t, p, b); }},
    {"pet", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPet(t, p, b); }},
    {"pvp", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenPvp(t, p, b); }},
    {"treasure", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenTreasure(b); }},
    {"newserver", [](OpenUiType t, const Pieces& p, bool b) { UrlTriggerOpeners::OpenNewServer(t, p, b); }},
    {"divine", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenDivine(b); }},
    {"warletter", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenWarLetter(b); }},
    {"offline", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenOffline(b); }},
    {"giveflowers", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenGiveFlowers(b); }},
    {"fish", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenFish(b); }},
    {"redpacket", [](OpenUiType, const Pieces&, bool b) { UrlTriggerOpeners::OpenRedPacket(b); }},
    {"question", [](OpenUiType, const Pieces&, bool) { UrlTriggerOpeners::OpenQuetion(); }},
    {"xiwangshu", [](OpenUiType, const Pieces& p, bool b) { UrlTriggerOpeners::OpenXiwangshu(p, b); }},
    {"ShowItem", [](OpenUiType, const Pieces& p, bool) { UrlTriggerOpeners::OpenShowItem(p); }},
    {"compose", [](OpenUiType, const Pieces& p, bool) { UrlTriggerOpeners::OpenCompose(p); }},
};

}  // namespace

// Tells whether the whole text is one decimal number that fits int32_t; the value itself is thrown
// away. "12", "+12" and "-3" pass. "12a" fails because parsing stops at the "a", " 5" fails
// because from_chars skips no white space, and "2147483648" fails because it is one above the
// largest int32_t.
bool UrlTriggerPost::IsNumber(std::string_view text) {
    // Must come first, since front() below may not be called on an empty view.
    if (text.empty()) return false;
    int32_t v = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so a plus is stepped over here. A lone "+"
    // then leaves an empty range, which from_chars reports as an error.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(begin, end, v);
    // Both tests are needed. An overflowing number is read to its end, so only ec reveals it,
    // while "12a" parses without an error and only the end position reveals the rest.
    return ec == std::errc() && p == end;
}

// Looks the key up in kKeys and runs its opener. The pieces hold the whole link, so the key is
// also at index 1 and values start at index 2: the recharge link calls this with "shop" and
// {"openui", "shop", "4"}, where "4" is the first value. The lookup asks neither the tab gate nor
// the menu gate; OpenuiFun asks them before it comes here.
bool UrlTriggerOpeners::OpenPanel(const std::string& key, PadConst::OpenUiType openType,
                                  const std::vector<std::string>& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(bool, "__UrlTrigger__OpenPanel_String_Object_List_Boolean_Boolean__Delegate", nullptr, key,
                     openType, pieces, needBack);
    // A linear search is enough for a short table that is read once per link; the comparison
    // respects case, although the tab gate lowers the key for its own lookup.
    for (const KeyRow& row : kKeys) {
        if (row.key != key) continue;
        row.run(openType, pieces, needBack);
        // True means that the key is known and its opener has run, not that a panel is on screen:
        // the opener may have refused or only logged an error.
        return true;
    }
    // OpenuiFun answers this by abandoning the link with a message that names the key.
    return false;
}

// Lists the keys in table order, with "skill" and "newskill" as separate entries. Keys that
// OpenuiFun settles before it reaches OpenPanel, namely "checkTip", "GuildFreight" and "charge",
// are not among them. The views point at literals of the static table, so they stay valid after
// the call.
std::vector<std::string_view> UrlTriggerOpeners::PanelKeys() {
    CORV_HOTFIX_HOOK(std::vector<std::string_view>, "__UrlTrigger__PanelKeys_List__Delegate", nullptr);
    std::vector<std::string_view> keys;
    for (const KeyRow& row : kKeys) keys.push_back(row.key);
    return keys;
}

// The pieces go to the hook but not to the request, so "openui_crossshop_2" posts the same request
// as "openui_crossshop". The 2 still counts earlier, as the group index of the tab gate.
void UrlTriggerOpeners::OpenCrossShop(OpenUiType openType, const Pieces& pieces, bool needBack) {
    // The hook line stands before any other work in each opener here. It repeats the return type
    // and the arguments, and its text key spells the parameter types too, so a changed signature
    // has to be carried into both.
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenCrossShop_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr,
                     openType, pieces, needBack);
    OpenPlain("crossshop", openType, needBack);
}

// Takes pieces for the hook only, like OpenCrossShop, but its row has Done::None, so the request
// goes out without a callback.
void UrlTriggerOpeners::OpenBaBieTa(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenBaBieTa_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    OpenPlain("babieta", openType, needBack);
}

// The last of the plain openers whose signature still has the pieces; a tab value in the link does
// not reach the panel from here.
void UrlTriggerOpeners::OpenGlove(OpenUiType openType, const Pieces& pieces, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenGlove_OpenUiType_String_arr__Boolean_Void__Delegate", nullptr, openType,
                     pieces, needBack);
    OpenPlain("glove", openType, needBack);
}

// Has no pieces parameter, so the lambda in kKeys drops them; the open type and the back flag both
// travel on to a Four request.
void UrlTriggerOpeners::OpenKadian(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenKadian_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("kadian", openType, needBack);
}

// Posts 39050, next to but separate from the 39051 of OpenTanbao, and unlike that one it forwards
// the open type.
void UrlTriggerOpeners::OpenTanbaoShop(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTanbaoShop_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("tanbaoshop", openType, needBack);
}

void UrlTriggerOpeners::OpenRank(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenRank_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("rank", openType, needBack);
}

void UrlTriggerOpeners::OpenPadStronger(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPadStronger_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("padstronger", openType, needBack);
}

// The row carries Done::Empty, as do those of OpenWing, OpenHolyEquip and OpenGlove, so these
// requests hold a callback that does nothing rather than none.
void UrlTriggerOpeners::OpenCard(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenCard_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("card", openType, needBack);
}

void UrlTriggerOpeners::OpenWing(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenWing_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("wing", openType, needBack);
}

void UrlTriggerOpeners::OpenHolyEquip(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenHolyEquip_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("holyequip", openType, needBack);
}

void UrlTriggerOpeners::OpenMount(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenMount_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("mount", openType, needBack);
}

// The key is spelled "achivement" in both tables and here; correcting it in one place alone would
// break the lookup.
void UrlTriggerOpeners::OpenAchiveMent(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenAchiveMent_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("achivement", openType, needBack);
}

// The capitals in the key matter. "fish" is a different key with its own opener and has no row in
// kPlain.
void UrlTriggerOpeners::OpenFishActivity(OpenUiType openType, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFishActivity_OpenUiType_Boolean_Void__Delegate", nullptr, openType, needBack);
    OpenPlain("FishActivity", openType, needBack);
}

// First of the openers without an open type. The default passed here only fills OpenPlain's
// parameter, because a Three row never sends it; the back flag is sent as given.
void UrlTriggerOpeners::OpenTanbao(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenTanbao_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("tanbao", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenWorldMap(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenWorldMap_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("worldmap", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenDrift(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenDrift_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("drift", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenFirstCharge(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFirstCharge_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("firstcharge", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

// Opens request 39016, while OpenWorldMap opens 39020; the two keys are independent and neither
// falls back to the other.
void UrlTriggerOpeners::OpenMap(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenMap_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("map", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

// The method name and the key differ by a letter; the link and both tables use "luckybag". Among
// the Three rows that respect the back flag, this is the one with a callback that does nothing.
void UrlTriggerOpeners::OpenLuckBag(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLuckBag_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("luckybag", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenCollectWord(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenCollectWord_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("collectword", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenLoginGift(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLoginGift_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("logingift", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenChallenge(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenChallenge_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("challenge", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

void UrlTriggerOpeners::OpenSilver(bool needBack) {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenSilver_Boolean_Void__Delegate", nullptr, needBack);
    OpenPlain("silver", OpenUiType::OPENTYPE_DEFAULT, needBack);
}

// The only One row. The default type and the false are there to satisfy OpenPlain and have no
// effect, so a back mark in the link changes nothing in this request.
void UrlTriggerOpeners::OpenPhoto() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenPhoto_Void__Delegate", nullptr);
    OpenPlain("photo", OpenUiType::OPENTYPE_DEFAULT, false);
}

// First of the openers that take no back flag: the lambda in kKeys drops it, false is passed here,
// and noBack in the row clears it once more. To let this panel honour a back link, all three
// places must change. It is also the only noBack row without a callback.
void UrlTriggerOpeners::OpenChapter() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenChapter_Void__Delegate", nullptr);
    OpenPlain("chapter", OpenUiType::OPENTYPE_DEFAULT, false);
}

// Uses the same path as OpenChapter, but its row adds a callback that does nothing, as do the rows
// of the openers that follow.
void UrlTriggerOpeners::OpenLottery() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLottery_Void__Delegate", nullptr);
    OpenPlain("lottery", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenRichman() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenRichman_Void__Delegate", nullptr);
    OpenPlain("richman", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenLuckyEgg() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLuckyEgg_Void__Delegate", nullptr);
    OpenPlain("luckyegg", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenFirework() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFirework_Void__Delegate", nullptr);
    OpenPlain("firework", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenFestival() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFestival_Void__Delegate", nullptr);
    OpenPlain("festival", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenFeatures() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFeatures_Void__Delegate", nullptr);
    OpenPlain("features", OpenUiType::OPENTYPE_DEFAULT, false);
}

void UrlTriggerOpeners::OpenFlashSale() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenFlashSale_Void__Delegate", nullptr);
    OpenPlain("flashsale", OpenUiType::OPENTYPE_DEFAULT, false);
}

// "lotteryNormal" posts 39097 and "lottery" posts 39088; since keys are compared whole, the shared
// beginning does not mix them up.
void UrlTriggerOpeners::OpenLotteryNormal() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__OpenLotteryNormal_Void__Delegate", nullptr);
    OpenPlain("lotteryNormal", OpenUiType::OPENTYPE_DEFAULT, false);
}

// The method name has a small "p", and the kKeys lambda calls it by that spelling; the link key is
// "playcraps", all in lower case.
void UrlTriggerOpeners::Openplaycraps() {
    CORV_HOTFIX_HOOK(void, "__UrlTrigger__Openplaycraps_Void__Delegate", nullptr);
    OpenPlain("playcraps", OpenUiType::OPENTYPE_DEFAULT, false);
}
