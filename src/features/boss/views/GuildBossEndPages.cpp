/*
 * Runs three result pages for guild boss fights on top of one shared countdown and exit. Each Show
 * takes the battle result, starts the count, sets the win or loss look, fills rewards and texts
 * and activates the page; OnEnable supplies the fixed captions. Update then ticks the count about
 * once a second, and when it runs out the page and its panel are hidden and a request to quit the
 * map is sent. Two of the pages also post to guild chat, and the boss tower page can go straight
 * to another floor.
 */
#include "features/boss/views/GuildBossEndPages.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/FrameTimerHeap.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_guildboss.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_message.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_skill_buff.h"
#include "config/tables/T_base_yuanzheng.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/views/BossViewKit.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/guild_task.pb.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/social/CServicesChat.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

// The base type is registered without fields, so each of the three pages lists the shared ones
// through this macro. C must have all of these members, its own or inherited.
#define CORV_GUILD_END_FIELDS(C)                                                                                        \
    Field("Bg", &C::Bg), Field("WinBg", &C::WinBg), Field("WinTitle", &C::WinTitle), Field("TweenPos", &C::TweenPos), \
        Field("time", &C::time), Field("RewardLab", &C::RewardLab), Field("ButtonLab", &C::ButtonLab)

CORV_TYPE(GuildBossEndPage, PageBase);
CORV_TYPE(GS_YuanGuBossEnd, GuildBossEndPage, CORV_GUILD_END_FIELDS(GS_YuanGuBossEnd),
          Field("ValuationLab", &GS_YuanGuBossEnd::ValuationLab), Field("EmailLab", &GS_YuanGuBossEnd::EmailLab),
          Field("ScoreNum", &GS_YuanGuBossEnd::ScoreNum), Field("BagItem", &GS_YuanGuBossEnd::BagItem),
          Field("RewardGrid", &GS_YuanGuBossEnd::RewardGrid), Method("OnClickExit", &GS_YuanGuBossEnd::OnClickExit));
CORV_TYPE(GS_FengYingBossEnd, GuildBossEndPage, CORV_GUILD_END_FIELDS(GS_FengYingBossEnd),
          Field("OverTime", &GS_FengYingBossEnd::OverTime), Field("BuffDes", &GS_FengYingBossEnd::BuffDes),
          Field("OverTimeLab", &GS_FengYingBossEnd::OverTimeLab), Field("FirstLab", &GS_FengYingBossEnd::FirstLab),
          Field("NextButtonLab", &GS_FengYingBossEnd::NextButtonLab), Field("AgainButtonLab", &GS_FengYingBossEnd::AgainButtonLab),
          Field("ExitButtonObj", &GS_FengYingBossEnd::ExitButtonObj), Field("NextButtonObj", &GS_FengYingBossEnd::NextButtonObj),
          Field("AgainButtonObj", &GS_FengYingBossEnd::AgainButtonObj), Field("WinInfoObj", &GS_FengYingBossEnd::WinInfoObj),
          Field("BagItem", &GS_FengYingBossEnd::BagItem), Field("RewardGrid", &GS_FengYingBossEnd::RewardGrid),
          Method("OnClickExit", &GS_FengYingBossEnd::OnClickExit), Method("OnAgainMap", &GS_FengYingBossEnd::OnAgainMap),
          Method("OnNextMap", &GS_FengYingBossEnd::OnNextMap));
CORV_TYPE(GS_FundBossEnd, GuildBossEndPage, CORV_GUILD_END_FIELDS(GS_FundBossEnd), Field("Stars", &GS_FundBossEnd::Stars),
          Field("TweenAla", &GS_FundBossEnd::TweenAla), Field("TweenScl", &GS_FundBossEnd::TweenScl),
          Field("gift", &GS_FundBossEnd::gift), Field("giftParent", &GS_FundBossEnd::giftParent),
          Field("ValuationLab", &GS_FundBossEnd::ValuationLab), Field("EmailLab", &GS_FundBossEnd::EmailLab),
          Method("OnClickExit", &GS_FundBossEnd::OnClickExit));

namespace {

// The main screen's auto-play stop, its alpha and its parts.
constexpr auto kEndStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kEndChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kEndShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
// The message table row that FloorNotice uses for both its wording and its link parameters.
constexpr int32_t kFloorNoticeRow = 916;

std::string EndText(std::string_view key) { return bossview::Text("copyend", key); }

// Sorts a reward list and joins it again with ';', without a leading or trailing separator. No
// entries give an empty string.
std::string JoinSorted(const std::string& list) {
    endpage::Rewards rewards;
    rewards.AddConfigured(list);
    std::string joined;
    for (const std::string& e : rewards.Sorted()) joined += (joined.empty() ? "" : ";") + e;
    return joined;
}

void ResetViewOf(const engine::Ref<UIGrid>& grid) {
    if (!grid) return;
    engine::Ref<UIScrollView> view = grid->gameObject()->GetComponent<UIScrollView>();
    // The scroll view may sit on the grid itself or on its parent; the parent is tried only when
    // the grid has none.
    if (!view && grid->transform()->parent()) view = grid->transform()->parent()->gameObject()->GetComponent<UIScrollView>();
    if (view) view->ResetPosition();
}

void GuildChat(const std::string& text) { CServicesChat::SendChat(ChatData::Clan, text, 1, 0, 0, 0, 0); }

// A borrowed pointer that can be null, so callers check it before use.
ClanData* Clan() { return GameDataManager::clanData.get(); }

}  // namespace

// ---------------------------------------------------------------- shared

void GuildBossEndPage::StartCount(engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__StartCount_Object_Void__Delegate", this, panel);
    copyEndPanle = panel;
    remainTime = float(_holdTime);
    isCounting = true;
    // The first second is measured from the opening. With the time of an earlier showing left in
    // place, the first Tick would take a second off at once.
    cacheTime = engine::Time().realtimeSinceStartup();
}

// The title is a texture name chosen by the caller, while win picks only the background sprite;
// the two are independent, so a page can use one title for both outcomes.
void GuildBossEndPage::Look(bool win, const char* title) {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__Look_Boolean_String_Void__Delegate", this, win, title);
    if (WinBg) WinBg->SetSpriteName(win ? "胜利底" : "失败底");
    if (WinTitle) LoadTextureUi(WinTitle, title, true, {});
    if (TweenPos) {
        // Rewinding first makes the slide play in full when the page is shown again.
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
}

void GuildBossEndPage::HideAll() {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__HideAll_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
}

// Counts in whole seconds and takes off one per call, however long the gap was. With a hold time
// of 3 the label shows 2, then 1, and the third step exits without writing a 0.
void GuildBossEndPage::Tick(float now) {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__Tick_Single_Void__Delegate", this, now);
    if (now - cacheTime <= 1.0f || !isCounting) return;
    remainTime -= 1;
    if (remainTime > 0) {
        bossview::SetText(time, endpage::CountdownText(int32_t(remainTime)));
    } else {
        // Without a panel the count ends quietly and nobody is sent out. Clearing isCounting in
        // either case keeps the exit from being repeated on later ticks.
        if (copyEndPanle) ExitMap();
        isCounting = false;
    }
    cacheTime = now;
}

void GuildBossEndPage::Update() {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__Update_Void__Delegate", this);
    Tick(engine::Time().realtimeSinceStartup());
}

void GuildBossEndPage::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__ExitMap_Void__Delegate", this);
    remainTime = 0;
    HideAll();
    CServicesMap::SendQuitMap();
}

void GuildBossEndPage::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GuildBossEndPage__OnClickExit_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    HideAll();
}

// ---------------------------------------------------------------- expedition boss

void GS_YuanGuBossEnd::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_YuanGuBossEnd__OnEnable_Void__Delegate", this);
    // Fixed captions, written each time the page is enabled; whatever depends on the battle result
    // is written by Show.
    bossview::SetText(ValuationLab, EndText("atknum"));
    bossview::SetText(RewardLab, EndText("rewardlab"));
    bossview::SetText(ButtonLab, EndText("exitbutton"));
}

// Follows the boss id to its scene monster row, and that row's MONSTER_ID to the monster row with
// the full HP. 250,000 of 1,000,000 HP gives 25, while 1,000 of 1,000,000 would be 0.1 and is
// raised to 1. There is no upper limit.
float GS_YuanGuBossEnd::HpPercent(int32_t bossId, int64_t bossHp) {
    CORV_HOTFIX_HOOK(float, "__GS_YuanGuBossEnd__HpPercent_Int32_Int64_Single__Delegate", nullptr, bossId, bossHp);
    const auto* scenes = LoadConfigManager::SceneMonsterContainer;
    const auto* monsters = LoadConfigManager::MonsterContainer;
    const T_base_scene_monster* sm = scenes ? scenes->dict.Get(config::DecKey(bossId)) : nullptr;
    const T_base_monster* mon = sm && monsters ? monsters->dict.Get(config::DecKey(sm->MONSTER_ID)) : nullptr;
    // Without the boss's rows (or its HP) the share counts as the least, 1 %.
    const double share = mon && mon->HP > 0 ? double(bossHp) / double(mon->HP) : 0.0;
    return float(std::max(share, 0.01) * 100.0);
}

void GS_YuanGuBossEnd::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_YuanGuBossEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result, panel);
    // The page keeps its own copy, because the reference belongs to the caller.
    _data = result;
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", false, {});
    StartCount(panel);
    PostUi(kEndStopAutoGame);
    // One look for a win and a loss.
    Look(true, "copyend_over");
    const auto* rows = LoadConfigManager::YuanZhengContainer;
    if (const T_base_yuanzheng* row = rows ? rows->dict.Get(result.yzid()) : nullptr) {
        tempCof = row;
        std::string text = row->REWARD_INFO;
        // The kill reward counts only for a nonzero killstate; otherwise the list is REWARD_INFO
        // alone.
        const std::string kill = result.killstate() == 0 ? std::string() : row->REWARD_INFO_KILL;
        if (!text.empty() && !kill.empty()) text += ";" + kill;
        if (RewardGrid && BagItem) UtilityTools::AddRewardToGrid(BagItem, JoinSorted(text), RewardGrid, false, false, "", false);
        // Done after the cells are added, so the list opens at its start.
        ResetViewOf(RewardGrid);
    }
    bossview::SetText(ScoreNum, common::StringFormat::Format("{0}{1}", EndText("scorenum"), UIUtility::GetSuitBagItemNum(result.slpoing())));
    // On this page EmailLab carries the result's bosshp figure; on the fund boss page the same
    // field holds a fixed caption.
    bossview::SetText(EmailLab, UIUtility::GetSuitBagItemNum(result.bosshp()));
    gameObject()->SetActive(true);
    GuildChat(common::StringFormat::Format(bossview::Text("chatmsgyuangu", "endyuangu"),
                                           bossview::Text("MonsterName", std::to_string(result.bossid())),
                                           common::NumberFormat::FormatCustom(HpPercent(result.bossid(), result.bosshp()), "0.0#"),
                                           UIUtility::GetSuitBagItemNum(result.slpoing())));
}

// ---------------------------------------------------------------- boss tower floor

void GS_FengYingBossEnd::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_FengYingBossEnd__OnEnable_Void__Delegate", this);
    bossview::SetText(RewardLab, EndText("rewardlab"));
    bossview::SetText(ButtonLab, EndText("exitbutton"));
    bossview::SetText(NextButtonLab, EndText("nextbutton"));
    bossview::SetText(AgainButtonLab, EndText("againbutton"));
    bossview::SetText(OverTimeLab, EndText("overtime"));
}

// Both values are stored in hundredths and grow with the number of passes: 3 passes at 150 give
// 4.5, and 2 passes at 150 give 3, with no trailing zero. Below one pass the text for no effect is
// returned.
std::string GS_FengYingBossEnd::BuffText(int32_t passCount, int32_t a, int32_t b) {
    CORV_HOTFIX_HOOK(std::string, "__GS_FengYingBossEnd__BuffText_Int32_Int32_Int32_String__Delegate", nullptr,
                     passCount, a, b);
    if (passCount < 1) return bossview::Text("copymap", "nobuffeffect");
    return common::StringFormat::Format(bossview::Text("copymap", "buffeffect"),
                                        common::NumberFormat::FormatCustom(passCount * a * 0.01, "0.#"),
                                        common::NumberFormat::FormatCustom(passCount * b * 0.01, "0.#"));
}

// Builds the chat line for a cleared floor. An empty result means there is nothing to announce,
// and the caller tests for it before sending.
std::string GS_FengYingBossEnd::FloorNotice(int32_t floor) {
    CORV_HOTFIX_HOOK(std::string, "__GS_FengYingBossEnd__FloorNotice_Int32_String__Delegate", nullptr, floor);
    const auto* messages = LoadConfigManager::MessageContainer;
    const T_base_message* row = messages ? messages->dict.Get(config::DecKey(kFloorNoticeRow)) : nullptr;
    if (!row) {
        engine::LogError(common::StringFormat::Format("Message表不包含{0}", std::to_string(kFloorNoticeRow)));
        return {};
    }
    // Only floors 5, 10, 15 and so on are announced. Zero needs its own test because it also
    // divides by 5 without a remainder.
    if (floor == 0 || floor % 5 != 0) return {};
    const BossRoleFacts role = BossLinks::Role();
    // The name is wrapped in a url tag that carries the player's id, so the chat line identifies
    // the player and not just the name.
    const std::string who = common::StringFormat::Format("[url=openui_checkTip_{0}]{1}[/url]", role.cid, role.name);
    std::string link;
    // Expects two ';' parts, the second with four ',' fields, of which the third is the link's
    // argument and the fourth the link table id. With "x;p,q,7,12" the argument is 7 and the id
    // 12. Any other shape leaves the link empty, and the notice still goes out.
    const auto parts = config::SplitKeep(row->PARAM_TYPE, ';');
    if (parts.size() == 2) {
        const auto fields = config::SplitKeep(parts[1], ',');
        const auto* links = LoadConfigManager::LinkContainer;
        const int32_t linkId = fields.size() == 4 ? common::NumberFormat::ParseInt32(fields[3]).value_or(0) : 0;
        if (const T_base_link* l = links && fields.size() == 4 ? links->Dic.Get(linkId) : nullptr) {
            std::string pattern = l->LINK;
            // Puts a placeholder just before the closing tag so that the argument ends the visible
            // link text: "[url=a]Go[/url]" with 7 becomes "[url=a]Go7[/url]". A pattern without
            // that tag is used unchanged.
            if (size_t at = pattern.find("[/url]"); at != std::string::npos) pattern.replace(at, 6, "{0}[/url]");
            link = common::StringFormat::Format(pattern, fields[2]);
        }
    }
    return common::StringFormat::Format(bossview::Text("TBaseMessage", std::to_string(row->ID)), who, std::to_string(floor), link);
}

void GS_FengYingBossEnd::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_FengYingBossEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result, panel);
    _data = result;
    ClanData* clan = Clan();
    if (clan) {
        // Set before the rest of the page is filled, because the pass count and the floor notice
        // below read curnBossFloor.
        clan->curnBossFloor = result.floor();
        clan->passedBossFloor = result.floor() + 1;
    }
    const auto* floors = LoadConfigManager::ClanBossContainer;
    if (const T_base_guildboss* row = floors ? floors->dict.Get(result.floor()) : nullptr) tempCof = row;
    // Stays null when the table has no row for the following floor, which OnNextMap takes to mean
    // that the top is reached.
    nextTempCof = floors ? floors->dict.Get(result.floor() + 1) : nullptr;
    const BossRoleFacts role = BossLinks::Role();
    // Three wordings for the player named in the result: id 0 means there is none, the player's
    // own id gets a personal text, and anyone else is shown by name.
    if (result.playerid() == 0)
        bossview::SetText(FirstLab, EndText("zanwuwanjia"));
    else if (result.playerid() == role.cid)
        bossview::SetText(FirstLab, EndText("myfirstover"));
    else
        bossview::SetText(FirstLab, common::StringFormat::Format(EndText("otherfirstover"), result.playername()));
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", false, {});
    StartCount(panel);
    const bool win = result.iswin() == 1;
    int32_t passCount = 0;
    if (clan)
        if (const auto* info = clan->clanBossInfo.Find(clan->curnBossFloor); info && *info) passCount = (*info)->pastcount() + 1;
    int32_t a = 0, b = 0;
    if (const T_base_instance* inst = endpage::CurrentInstanceRow()) {
        const auto* buffs = LoadConfigManager::SkillBuffContainer;
        if (const T_base_skill_buff* buff = buffs ? buffs->dict.Get(inst->ADD_BUFF_ID) : nullptr) {
            // The two buff values are the second ',' field of the first two ';' parts:
            // "1,150;2,200" gives a = 150 and b = 200. With fewer than two parts both stay 0, and
            // a field that is missing or not a number counts as 0.
            const auto parts = config::SplitKeep(buff->EFFECT_VALUE, ';');
            auto second = [](const std::string& part) {
                const auto f = config::SplitKeep(part, ',');
                return f.size() > 1 ? common::NumberFormat::ParseInt32(f[1]).value_or(0) : 0;
            };
            if (parts.size() >= 2) {
                a = second(parts[0]);
                b = second(parts[1]);
            }
        }
    }
    // A win shows the button for the next floor and puts the exit button to the left at x -53. A
    // loss hides the next button, moves exit to x 53 and blanks the time and buff texts, which
    // could otherwise remain from an earlier win.
    if (win) {
        endpage::MoveTo(ExitButtonObj, -53, -281);
        bossview::SetActive(NextButtonObj, true);
        bossview::SetText(OverTime, UtilityTools::ConvertIntToTimeFormat(result.costtime(), 1));
        bossview::SetText(BuffDes, BuffText(passCount, a, b));
    } else {
        endpage::MoveTo(ExitButtonObj, 53, -281);
        bossview::SetActive(NextButtonObj, false);
        bossview::SetText(OverTime, "");
        bossview::SetText(BuffDes, "");
    }
    Look(win, win ? "copyend_winlable" : "copyend_loselable");
    bossview::SetActive(WinInfoObj, win);
    if (win && tempCof && RewardGrid && BagItem) {
        std::string list = tempCof->RELEASE_REWARD;
        size_t firsts = 0;
        // When the player named in the result is this one, the first-clear rewards are put in
        // front of the regular ones and counted. FIRST_REWARD "a;b" with RELEASE_REWARD "c" gives
        // "a;b;c" and firsts = 2. The empty cases avoid a stray ';' in the list.
        if (result.playerid() == role.cid) {
            firsts = tempCof->FIRST_REWARD.empty() ? 0 : config::SplitKeep(tempCof->FIRST_REWARD, ';').size();
            list = tempCof->FIRST_REWARD.empty() ? tempCof->RELEASE_REWARD
                   : tempCof->RELEASE_REWARD.empty() ? tempCof->FIRST_REWARD
                                                     : tempCof->FIRST_REWARD + ";" + tempCof->RELEASE_REWARD;
        }
        // The list is passed on unsorted, unlike on the expedition page: the loop below labels
        // cells by position, so the first-clear rewards have to stay in front.
        UtilityTools::AddRewardToGrid(BagItem, list, RewardGrid, true, false, "", false);
        engine::Ref<engine::Transform> cells = RewardGrid->transform();
        // Labels only the leading first-clear cells, and stops early if the grid holds fewer cells
        // than that.
        for (int i = 0; i < cells->childCount() && size_t(i) < firsts; ++i)
            if (engine::Ref<GuiBagItem> cell = cells->GetChild(i)->gameObject()->GetComponent<GuiBagItem>())
                cell->SetLable(true, bossview::Text("bagitem", "lableDes1"), -1);
    }
    gameObject()->SetActive(true);
    if (win) {
        // Sent only for a win, and only on the floors for which FloorNotice returns a text.
        const std::string notice = FloorNotice(clan ? clan->curnBossFloor : result.floor());
        if (!notice.empty()) GuildChat(notice);
    }
}

void GS_FengYingBossEnd::OnAgainMap() {
    CORV_HOTFIX_HOOK(void, "__GS_FengYingBossEnd__OnAgainMap_Void__Delegate", this);
    remainTime = 0;
    HideAll();
    if (!tempCof) return;
    PostUi<bool>(kEndChangeAlpha, true);
    // No quit is sent on this path: the page closes and the same floor is requested directly by
    // its COPY_ID.
    CServicesGuild::SendSingleBossNext(tempCof->COPY_ID);
}

void GS_FengYingBossEnd::OnNextMap() {
    CORV_HOTFIX_HOOK(void, "__GS_FengYingBossEnd__OnNextMap_Void__Delegate", this);
    // Tested before anything is hidden, so at the top floor the player gets the tip while the page
    // stays open and its countdown goes on.
    if (!nextTempCof) {
        bossview::Tip("towermax", "guild");
        return;
    }
    remainTime = 0;
    HideAll();
    PostUi<bool>(kEndChangeAlpha, true);
    PostUi(kEndShowMainGuiParts, true, nullptr);
    CServicesGuild::SendSingleBossNext(nextTempCof->COPY_ID);
}

// ---------------------------------------------------------------- fund boss

void GS_FundBossEnd::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_FundBossEnd__OnEnable_Void__Delegate", this);
    bossview::SetText(RewardLab, EndText("rewardlab"));
    bossview::SetText(ValuationLab, EndText("valuation"));
    bossview::SetText(EmailLab, EndText("email"));
    bossview::SetText(ButtonLab, EndText("exitbutton"));
}

void GS_FundBossEnd::Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_FundBossEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &result, panel);
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", false, {});
    StartCount(panel);
    const bool win = result.iswin() == 1;
    Look(win, win ? "copyend_winlable" : "copyend_loselable");
    endpage::Rewards rewards;
    // The rewards come from the drops in the result, not from a config table as on the other two
    // pages.
    rewards.AddDrops(result.insdroplist());
    const std::vector<std::string> entries = rewards.Sorted();
    if (giftParent) endpage::FillCells(gifts, gift, giftParent->transform(), 1.0f, entries);
    gameObject()->SetActive(true);
    const int32_t valuation = result.valuation();
    // Switches off the stars that were not earned: a valuation of 2 turns off index 2, and 0 turns
    // off all three. The lower bound of 0 keeps a negative valuation from becoming a bad index.
    for (int32_t i = std::max(valuation, 0); i < 3 && size_t(i) < Stars.size(); ++i)
        if (Stars[size_t(i)]) bossview::SetActive(Stars[size_t(i)]->gameObject(), false);
    // The timer can fire after the page is gone, so it holds a Ref that is tested first rather
    // than a bare this. The valuation is captured by value because the result belongs to the
    // caller.
    engine::Ref<GS_FundBossEnd> self(this);
    Tavik::Util::FrameTimerHeap::AddTimer(500, 0, [self, valuation] {
        if (self) self->LightStars(valuation);
    });
}

void GS_FundBossEnd::LightStars(int32_t valuation) {
    CORV_HOTFIX_HOOK(void, "__GS_FundBossEnd__LightStars_Int32_Void__Delegate", this, valuation);
    // At most three stars are lit, however high the valuation; zero or less lights none. The star
    // and tween lists are checked separately, since they may differ in length or have empty slots.
    for (int32_t i = 0; i < std::min(valuation, 3) && size_t(i) < Stars.size(); ++i) {
        if (Stars[size_t(i)]) bossview::SetActive(Stars[size_t(i)]->gameObject(), true);
        if (size_t(i) < TweenAla.size() && TweenAla[size_t(i)]) {
            TweenAla[size_t(i)]->ResetToBeginning();
            TweenAla[size_t(i)]->PlayForward();
        }
        if (size_t(i) < TweenScl.size() && TweenScl[size_t(i)]) {
            TweenScl[size_t(i)]->ResetToBeginning();
            TweenScl[size_t(i)]->PlayForward();
        }
    }
}

// Adds a request for the guild's info to the shared exit, sent after the quit request.
void GS_FundBossEnd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_FundBossEnd__ExitMap_Void__Delegate", this);
    GuildBossEndPage::ExitMap();
    CServicesGuild::SendGuildGetInfo();
}

void GS_FundBossEnd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_FundBossEnd__OnClickExit_Void__Delegate", this);
    // Sends the same two requests as ExitMap without calling it, so a change to what leaving must
    // send has to be made in both methods.
    HideAll();
    CServicesMap::SendQuitMap();
    CServicesGuild::SendGuildGetInfo();
}
