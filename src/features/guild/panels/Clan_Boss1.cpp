/*
 * Presents the guild's fund boss: a model that can be turned, opening times, rewards, the fund and
 * weekly counters, the enter button and a drop log. Each showing picks the boss by the world
 * level, or replays the entrance of the model already loaded, then refreshes the texts from the
 * activity's config row and the guild message. The guild's boss state decides both the button's
 * look and what a press sends, so SetButtonName and OnClickEnter must keep the same cases. Drop
 * log rows are cached and filled from the shared guild data.
 */
#include "features/guild/panels/Clan_Boss1.h"

#include <string>

#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanBossModel.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/TempDropPlayerItem.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Registers the scene references and button handlers by name. The boss rows, parsed rewards,
// limits, opening times and log rows are run-time state and are not listed.
CORV_TYPE(Clan_Boss1, ClanPageBase, Field("textureBg", &Clan_Boss1::textureBg),
          Field("textureTitle", &Clan_Boss1::textureTitle), Field("mainClan", &Clan_Boss1::mainClan),
          Field("TogActive", &Clan_Boss1::TogActive), Field("ModeBag", &Clan_Boss1::ModeBag),
          Field("DragBg", &Clan_Boss1::DragBg), Field("BossName", &Clan_Boss1::BossName),
          Field("ActiveTime", &Clan_Boss1::ActiveTime), Field("JiJinNum", &Clan_Boss1::JiJinNum),
          Field("WeekNum", &Clan_Boss1::WeekNum), Field("RewdDes", &Clan_Boss1::RewdDes),
          Field("BtnDes1", &Clan_Boss1::BtnDes1), Field("TipsTitle", &Clan_Boss1::TipsTitle),
          Field("IconLab", &Clan_Boss1::IconLab), Field("Icon1Lab", &Clan_Boss1::Icon1Lab),
          Field("EnterButton", &Clan_Boss1::EnterButton), Field("FundAddTip", &Clan_Boss1::FundAddTip),
          Field("RewardGrid", &Clan_Boss1::RewardGrid), Field("BagItem", &Clan_Boss1::BagItem),
          Field("DropLogPanel", &Clan_Boss1::DropLogPanel), Field("NoLogPanl", &Clan_Boss1::NoLogPanl),
          Field("LogParent", &Clan_Boss1::LogParent), Field("TempDropLog", &Clan_Boss1::TempDropLog),
          Field("LabDes", &Clan_Boss1::LabDes), Method("OnClickEnter", &Clan_Boss1::OnClickEnter),
          Method("OnClose", &Clan_Boss1::OnClose), Method("OnClickOpenDropLog", &Clan_Boss1::OnClickOpenDropLog),
          Method("OnClickCloseDropLog", &Clan_Boss1::OnClickCloseDropLog),
          Method("OnOpenFundAddTips", &Clan_Boss1::OnOpenFundAddTips),
          Method("OnCloseFundAddTips", &Clan_Boss1::OnCloseFundAddTips),
          Method("OnClickAiXin", &Clan_Boss1::OnClickAiXin), Method("OnClickTask", &Clan_Boss1::OnClickTask));

namespace {

// Colour tags as the labels read them: a tag colours the text after it until "[-]" ends that
// colour.
constexpr const char* kRed = "[E74444]";
constexpr const char* kGreen = "[198F4E]";
constexpr const char* kCaption = "[2E5B90]";
// Caption colour, caption, value colour, value and limit. A fund of 300 against 500 gives the blue
// caption, then 300/500 in red.
constexpr const char* kCounterFormat = "{0}{1}[-]{2}{3}/{4}";

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The role may not be there yet. WorldLevel then gives 0, so callers need no check of their own.
const RoleInfo* Role() { return PlayerManager::characterInfo; }
uint32_t WorldLevel() { return Role() ? Role()->worldlvl : 0; }

// Null without guild data or without its base message; callers then use 0 for state, fund and week
// count. The guild data keeps ownership, so the pointer is for use within the call and not for
// storing.
const Com::Message::GuildMsg* Guild() {
    const ClanData* clan = clanpage::Clan();
    return clan ? clan->myGuild.baseData.get() : nullptr;
}

const GuiModelBag::ModelLoaded& LoadedCallback() {
    // A static object, so the reference returned stays valid after the call and each spawn gets
    // the same callback.
    static const GuiModelBag::ModelLoaded callback = &ClanBossModel::OnModelLoaded;
    return callback;
}

std::string D2(int v) { return common::NumberFormat::FormatInteger(v, 2); }

}  // namespace

void Clan_Boss1::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__Start_Void__Delegate", this);
    if (DragBg) {
        Ref<Clan_Boss1> self(this);
        // Drags on the background are passed to the page, which turns the model. The page
        // reference is tested first, as the listener sits on another object.
        UIEventListener::Get(DragBg)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    }
    clanpage::Lang(TipsTitle, "guild", "fund1");
    clanpage::Lang(IconLab, "guild", "fund2");
    clanpage::Lang(Icon1Lab, "guild", "fund3");
    clanpage::Lang(RewdDes, "guild", "fund4");
    jiJinCount = LoadConfigManager::GetCommonConstant("2021");
    weekCount = LoadConfigManager::GetCommonConstant("2022");
    // The label's index picks its text, from "droplog0" upwards, so the order of LabDes in the
    // layout matters.
    for (size_t i = 0; i < LabDes.size(); ++i) clanpage::Lang(LabDes[i], "guildboss", "droplog" + std::to_string(i));
    // The counters compare against the two limits, so this has to come after both are read.
    SetCount();
    LoadTextureUi(textureTitle, kTitleTexture, true, {});
}

// A model is reused only if the world level is unchanged and the model is really there. If the
// last load gave none, the next showing tries again even at the same level.
void Clan_Boss1::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnEnable_Void__Delegate", this);
    const uint32_t level = WorldLevel();
    if (level == _OldWorldLevel && ModeBag && ModeBag->BaseModel) {
        ClanBossModel::PlayEntrance(ModeBag->BaseModel);
    } else {
        _OldWorldLevel = level;
        LoadMonsterCof();
    }
    // Runs in both cases, since time, guild state and counters can change while the world level
    // stays the same.
    InitInfo();
}

// The boss rows are pointers into the config table, so they are dropped, not deleted. The title
// texture loaded in Start and the model are released here, before the base class cleans up.
void Clan_Boss1::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnDestroy_Void__Delegate", this);
    monsterCof.clear();
    monsterCof.shrink_to_fit();
    curnBossCof = nullptr;
    DynamicUIManager::UnLoadDynamicUI(kTitleTexture, eUnLoadSource::ReleaseResource);
    if (ModeBag) ModeBag->DestroyOld();
    ClanPageBase::OnDestroy();
}

// Collects the rows of this boss's scene type, then takes the last one whose level has been
// reached. That is the highest only if the table lists levels in rising order: with rows 0, 50 and
// 80 at world level 60, row 50 wins.
void Clan_Boss1::LoadMonsterCof() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__LoadMonsterCof_Void__Delegate", this);
    monsterCof.clear();
    curnBossCof = nullptr;
    if (const auto* table = LoadConfigManager::SceneMonsterContainer)
        for (const T_base_scene_monster& row : table->list)
            if (row.SCENE_TYPE == kFundBossSceneType) monsterCof.push_back(&row);
    // Signed comparison: a negative level matches every world level.
    const int64_t level = WorldLevel();
    for (const T_base_scene_monster* row : monsterCof)
        if (int64_t(row->WORLD_LEVEL) <= level) curnBossCof = row;
    // With no matching row nothing is spawned, and the name label keeps its text.
    if (!curnBossCof) return;
    SpawnMonster(curnBossCof);
    SetBossName(std::to_string(curnBossCof->SCENE_MONSTER_ID), curnBossCof->WORLD_LEVEL);
}

// The level shown is that of the chosen config row, not the current world level: at world level 60
// with a row for 50, the label reads "Lv.50".
void Clan_Boss1::SetBossName(const std::string& id, int level) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__SetBossName_String_Int32_Void__Delegate", this, id, level);
    clanpage::Text(BossName, common::StringFormat::Format("Lv.{0} {1}", level, Lang("MonsterName", id)));
}

// _dragRotate is shared with OnDragObject, so spawning and turning work on the same rotation
// member.
void Clan_Boss1::SpawnMonster(const T_base_scene_monster* mon) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__SpawnMonster_T_base_scene_monster_Void__Delegate", this, mon);
    ClanBossModel::Spawn(ModeBag, mon, LastMonID, _dragRotate, ClanBossModel::kPageScale, LoadedCallback());
}

void Clan_Boss1::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    ClanBossModel::Turn(ModeBag, _dragRotate, delta, ClanBossModel::RotationFind::TakeOrAdd);
}

// Looks up the activity row before calling ShowOpenTime and ShowRewards, because both use the
// table and the row without a check. The button and the counters depend on guild data, so they are
// refreshed even when the row is missing.
void Clan_Boss1::InitInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__InitInfo_Void__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (const T_base_daily_activity* row = table ? table->dict.Get(kActivityId) : nullptr) {
        START_HOUR = row->START_HOUR;
        START_MIN = row->START_MIN;
        END_HOUR = row->END_HOUR;
        END_MIN = row->END_MIN;
        ShowOpenTime();
        ShowRewards();
    } else {
        engine::LogErrorF("Clan_Boss1: no activity row {}", kActivityId);
    }
    SetButtonName();
    SetCount();
}

// Shows the first reason why the boss is closed, tested in this order: wrong weekday, server too
// young, outside the hours. If none applies it shows the open text. Call it only when the activity
// row exists.
void Clan_Boss1::ShowOpenTime() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__ShowOpenTime_Void__Delegate", this);
    const T_base_daily_activity* row = LoadConfigManager::DailyActivityContainer->dict.Get(kActivityId);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const common::DateTime day = now.Date();
    // The window is counted from midnight of the server's current day: 19:30 becomes 70200
    // seconds, or 70200000 milliseconds.
    const common::DateTime start = day.AddMilliseconds((int64_t(START_HOUR) * 3600 + START_MIN * 60) * 1000);
    const common::DateTime end = day.AddMilliseconds((int64_t(END_HOUR) * 3600 + END_MIN * 60) * 1000);
    // DATE numbers its days one higher than DayOfWeek: day 3 there is entry 4 here. The n - 1
    // below converts back for the day's name.
    const int today = now.DayOfWeek() + 1;
    bool openToday = false;
    std::string names;
    for (const std::string& d : ExtensionMethods::StringSplit(row->DATE, ",")) {
        // Empty pieces, as a trailing comma can leave, are passed over so they add no day name.
        if (d.empty()) continue;
        const int n = ExtensionMethods::ToInt(d);
        if (n == today) openToday = true;
        if (!names.empty()) names += "、";
        names += ExtensionMethods::ToWeekDay(n - 1);
    }
    std::string text;
    const int32_t days = Role() ? Role()->OpenServiceDays : 0;
    if (!openToday) {
        // Lists all the days of DATE, so the player sees when the boss opens and not just that it
        // is closed today.
        text = kRed + common::StringFormat::Format(Lang("Pvp", "PvpMultipItemOpenTime"), names);
    } else if (days < row->OPEN_DAY) {
        // Shows the days still missing: an OPEN_DAY of 7 on service day 5 gives 2.
        text = common::StringFormat::Format(std::string(kRed) + Lang("activeitem", "openday") + "[-]",
                                            std::string(kRed) + std::to_string(row->OPEN_DAY - days) + "[-]");
    } else if (now < start || now > end) {
        const std::string window = std::string(kRed) + D2(START_HOUR) + ":" + D2(START_MIN) + "-" + D2(END_HOUR) +
                                   ":" + D2(END_MIN) + "[-]";
        text = common::StringFormat::Format(std::string(kRed) + Lang("activeitem", "opentime") + "[-]", window);
    } else {
        text = std::string(kGreen) + Lang("activeitem", "opendoor") + "[-]";
    }
    clanpage::Text(ActiveTime, text);
}

void Clan_Boss1::ShowRewards() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__ShowRewards_Void__Delegate", this);
    // REWARD_INFO is parsed once and kept for later showings. Entries are split by ";" and each
    // reads "level,key", where the key leads to the reward text in the general config.
    if (tempRewardIds.empty()) {
        const T_base_daily_activity* row = LoadConfigManager::DailyActivityContainer->dict.Get(kActivityId);
        tempRewardIds = ExtensionMethods::StringSplit(row->REWARD_INFO, ";");
        for (const std::string& entry : tempRewardIds) {
            const std::vector<std::string> parts = ExtensionMethods::StringSplit(entry, ",");
            if (parts.size() < 2) {
                if (!entry.empty()) engine::LogErrorF("Clan_Boss1: reward entry \"{}\" has no key", entry);
                // A malformed entry is skipped and the rest still load. An empty one is passed
                // over without a log line.
                continue;
            }
            // A key without a config row leaves its level out, so a lower level's reward applies
            // there.
            if (const T_base_general* general = LoadConfigManager::GetGeneralConfig(parts[1]))
                tempAllReward.Set(ExtensionMethods::ToInt(parts[0]), general->VALUE);
        }
    }
    const int64_t level = WorldLevel();
    std::string record;
    // The last reached level in the map's order wins. With entries for 1, 50 and 80 at world level
    // 60, the reward for 50 is shown. If none is reached, record stays empty and is passed on like
    // that.
    for (const auto& [min, value] : tempAllReward)
        if (int64_t(min) <= level) record = value;
    UtilityTools::AddRewardToGrid(BagItem ? BagItem->gameObject() : Ref<engine::GameObject>(), record, RewardGrid,
                                  false, false, "", false);
}

// A leader facing an unopened boss gets the caption for opening it, on a lit button. Everyone else
// gets the enter caption, greyed until the state is no longer 0.
void Clan_Boss1::SetButtonName() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__SetButtonName_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    const Com::Message::GuildMsg* guild = Guild();
    const int32_t state = guild ? guild->guildbossstate() : 0;
    if (clan && clan->selfIsClanLeader() && state == 0) {
        if (EnterButton) ExtensionMethods::SetGray(EnterButton, false);
        clanpage::Lang(BtnDes1, "guildboss", "leaderbuttonname");
        return;
    }
    clanpage::Lang(BtnDes1, "guildboss", "buttonname");
    if (EnterButton) ExtensionMethods::SetGray(EnterButton, state == 0);
    if (BtnDes1) BtnDes1->SetEffectStyle(state != 0 ? UILabel::Effect::Shadow : UILabel::Effect::None);
}

// The two colours run opposite ways. The fund is a minimum, so 500 of 500 is green; the weekly
// number is a maximum, so 3 of 3 is red.
void Clan_Boss1::SetCount() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__SetCount_Void__Delegate", this);
    const Com::Message::GuildMsg* guild = Guild();
    const int32_t fund = guild ? guild->fund() : 0;
    const int32_t week = guild ? guild->guildbossweeknum() : 0;
    clanpage::Text(JiJinNum, common::StringFormat::Format(kCounterFormat, kCaption, Lang("guildboss", "battleneedcount"),
                                                          fund < jiJinCount ? kRed : kGreen, fund, jiJinCount));
    clanpage::Text(WeekNum, common::StringFormat::Format(kCounterFormat, kCaption, Lang("guildboss", "battlenum"),
                                                         week < weekCount ? kGreen : kRed, week, weekCount));
}

void Clan_Boss1::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClickEnter_Void__Delegate", this);
    clanpage::ClickSound();
    // Without the boss map's resources the press ends here, before a request that would lead into
    // the map.
    if (!SectionUpdateManager::isContainsMapRes(kFundBossMap)) return;
    const ClanData* clan = clanpage::Clan();
    const Com::Message::GuildMsg* guild = Guild();
    // The state is read again at the press, since it may have changed after the button was drawn.
    // At 0 a leader opens the boss and a member gets a tip; at other values both enter.
    const int32_t state = guild ? guild->guildbossstate() : 0;
    // Funds and the weekly count are the server's to check.
    if (clan && clan->selfIsClanLeader() && state == 0) CServicesGuild::SendOpenChallengeGuildBossOne();
    else if (state != 0) CServicesGuild::SendEnterGuildBossOne();
    else clanpage::Tip(Lang("clanfundboss", "entertips"));
}

void Clan_Boss1::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    // The activities tab shows its common part again once this page is hidden.
    if (TogActive) TogActive->SetCommonShow(true);
    clanpage::ClickSound();
}

// The model is hidden while the log is open, and OnClickCloseDropLog has to undo both changes. The
// request draws nothing itself: ShowDropLogItem fills the rows from the guild data, and earlier
// rows stay visible until it runs.
void Clan_Boss1::OnClickOpenDropLog() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClickOpenDropLog_Void__Delegate", this);
    clanpage::Show(ModeBag, false);
    clanpage::Show(DropLogPanel, true);
    CServicesGuild::SendGetGuildDropLog();
    clanpage::ClickSound();
}

void Clan_Boss1::OnClickCloseDropLog() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClickCloseDropLog_Void__Delegate", this);
    clanpage::Show(ModeBag, true);
    clanpage::Show(DropLogPanel, false);
    clanpage::ClickSound();
}

// Gives an empty reference if the template or the parent is missing, or if the copy has no row
// behaviour, so callers must test the result.
Ref<TempDropPlayerItem> Clan_Boss1::CreateLogItem(Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(Ref<TempDropPlayerItem>, "__Clan_Boss1__CreateLogItem_Transform_TempDropPlayerItem__Delegate",
                     this, parent);
    if (!TempDropLog || !parent) return {};
    Ref<engine::GameObject> go = UITools::AddChild(parent->gameObject(), TempDropLog->gameObject());
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return go->GetComponent<TempDropPlayerItem>();
}

void Clan_Boss1::ShowDropLogItem() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__ShowDropLogItem_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    // Without guild data the log keeps its last look.
    if (!clan) return;
    const auto& log = clan->GuildDropItemLogMsg;
    clanpage::Show(NoLogPanl, log.empty());
    while (drop_logs.size() < log.size()) {
        Ref<TempDropPlayerItem> row = CreateLogItem(LogParent);
        if (!row) {
            engine::LogError("Clan_Boss1: the drop log row template is missing");
            // Stops at the first failed row, as the list would otherwise never reach the log's
            // size. The rows made so far are still filled below.
            break;
        }
        drop_logs.push_back(row);
    }
    for (size_t i = 0; i < drop_logs.size(); ++i) {
        if (!drop_logs[i]) continue;
        // Covers surplus rows and empty log entries alike: with 5 cached rows and 3 entries, rows
        // 3 and 4 are hidden.
        const bool shown = i < log.size() && log[i];
        drop_logs[i]->gameObject()->SetActive(shown);
        if (shown) drop_logs[i]->SetData(*log[i], int(i));
    }
    // The grid is looked up on the parent's own object, and a parent without one just gets no new
    // layout. It runs last because visibility has changed above.
    if (LogParent)
        if (Ref<UIGrid> grid = LogParent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

void Clan_Boss1::OnOpenFundAddTips() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnOpenFundAddTips_Void__Delegate", this);
    clanpage::Show(FundAddTip, true);
    clanpage::ClickSound();
}

void Clan_Boss1::OnCloseFundAddTips() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnCloseFundAddTips_Void__Delegate", this);
    clanpage::Show(FundAddTip, false);
    clanpage::ClickSound();
}

void Clan_Boss1::OnClickAiXin() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClickAiXin_Void__Delegate", this);
    // Closes the tip before leaving, so it isn't still open when the player returns to this page.
    clanpage::Show(FundAddTip, false);
    if (mainClan) {
        // Switches the main panel to the welfare tab first, then has that tab open its donation
        // entry.
        mainClan->SetCurrentToggle(kWelfareTab);
        if (mainClan->TogWelfare) mainClan->TogWelfare->AdjustShow(kDonationEntry, 0);
    }
    clanpage::ClickSound();
}

// Works like OnClickAiXin, but leads to the guild tasks on the activities tab.
void Clan_Boss1::OnClickTask() {
    CORV_HOTFIX_HOOK(void, "__Clan_Boss1__OnClickTask_Void__Delegate", this);
    clanpage::Show(FundAddTip, false);
    if (mainClan) {
        mainClan->SetCurrentToggle(kActiveTab);
        if (mainClan->TogActive) mainClan->TogActive->AdjustShow(kTaskEntry, 0);
    }
    clanpage::ClickSound();
}
