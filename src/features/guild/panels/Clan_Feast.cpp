/*
 * Fills the feast page from two sources: the daily activity table gives the opening hours and
 * rewards, and ClanData gives the first player and that player's look. Awake sets the fixed
 * captions once, while OnEnable runs InitInfo on each showing, so the opening text is judged anew
 * against server time. InitInfo ends in UpdateModelData, which draws the model and stores the
 * player id that OnClickFirstPlayer sends later. The remaining click handlers send the request to
 * enter the territory or close the page.
 */
#include "features/guild/panels/Clan_Feast.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_fashion.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player_records.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GuiModelBag.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Clan_Feast, engine::Behaviour, Field("Name", &Clan_Feast::Name), Field("ActiveTime", &Clan_Feast::ActiveTime),
          Field("Model", &Clan_Feast::Model), Field("tempBagitem", &Clan_Feast::tempBagitem),
          Field("Grid", &Clan_Feast::Grid), Field("TogActive", &Clan_Feast::TogActive),
          Field("LeftTitle", &Clan_Feast::LeftTitle), Field("ActiveDes", &Clan_Feast::ActiveDes),
          Field("RewardTitle", &Clan_Feast::RewardTitle), Field("Condition", &Clan_Feast::Condition),
          Field("EnterBtnLab", &Clan_Feast::EnterBtnLab), Method("OnClickEnter", &Clan_Feast::OnClickEnter),
          Method("OnClickFirstPlayer", &Clan_Feast::OnClickFirstPlayer), Method("OnClose", &Clan_Feast::OnClose));

namespace {

constexpr std::string_view kGroup = "guildfeast";
constexpr int32_t kWeaponFashion = 1, kClothFashion = 2;

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Puts the colour in front and the closing "[-]" behind, so the colour ends with this piece and
// wrapped pieces can be nested.
std::string Red(const std::string& s) { return std::string(UIConst::Font_C17) + s + "[-]"; }

}  // namespace

void Clan_Feast::Awake() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__Awake_Void__Delegate", this);
    InitLanguage();
}

void Clan_Feast::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__OnEnable_Void__Delegate", this);
    InitInfo();
}

void Clan_Feast::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__InitLanguage_Void__Delegate", this);
    clanpage::Lang(LeftTitle, kGroup, "LeftTitle");
    clanpage::Lang(ActiveDes, kGroup, "ActiveDes");
    clanpage::Lang(RewardTitle, kGroup, "RewardTitle");
    clanpage::Lang(Condition, kGroup, "Condition");
    clanpage::Lang(EnterBtnLab, kGroup, "EnterBtnLab");
}

// Picks one of four texts for ActiveTime, testing the weekday first, then the server's age in
// days, then the hour. The first obstacle found is the one shown, so a wrong weekday hides the
// other two. Without a table row the time and rewards stay as they were, but the model is still
// updated.
void Clan_Feast::InitInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__InitInfo_Void__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(kActivityId) : nullptr;
    if (row) {
        START_HOUR = row->START_HOUR;
        START_MIN = row->START_MIN;
        END_HOUR = row->END_HOUR;
        END_MIN = row->END_MIN;
        const common::DateTime now = TimerManager::Main().GetServerTime();
        const common::DateTime day = now.Date();
        // Hours and minutes become milliseconds counted from midnight of the server's day: 20:30
        // is (20 * 60 + 30) * 60000 = 73,800,000.
        const common::DateTime start = day.AddMilliseconds((int64_t(START_HOUR) * 60 + START_MIN) * 60000);
        const common::DateTime end = day.AddMilliseconds((int64_t(END_HOUR) * 60 + END_MIN) * 60000);
        const std::vector<std::string> days = config::SplitKeep(row->DATE, ',');
        // DATE counts weekdays from 1 while DayOfWeek() counts from 0, so a DayOfWeek() of 2 is
        // looked up as "3". The loop below takes the 1 off again before asking for the day's name.
        const std::string today = std::to_string(now.DayOfWeek() + 1);
        const RoleInfo* role = PlayerManager::characterInfo;
        const int32_t openDays = role ? role->OpenServiceDays : 0;
        std::string text;
        if (std::find(days.begin(), days.end(), today) == days.end()) {
            std::string names;
            for (const std::string& d : days) {
                if (!names.empty()) names += "、";
                names += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
            }
            text = std::string(UIConst::Font_C17) +
                   common::StringFormat::Format(Lang("Pvp", "PvpMultipItemOpenTime"), names);
        } else if (openDays < row->OPEN_DAY) {
            // The number shown is the days still to wait: with OPEN_DAY 7 on a server open for 5
            // days it is 2.
            text = common::StringFormat::Format(Red(Lang("activeitem", "openday")),
                                                Red(std::to_string(row->OPEN_DAY - openDays)));
        } else if (now < start || now > end) {
            text = common::StringFormat::Format(
                Red(Lang("activeitem", "opentime")),
                Red(fmt::format("{:02}:{:02}-{:02}:{:02}", START_HOUR, START_MIN, END_HOUR, END_MIN)));
        } else {
            text = std::string(UIConst::Font_C7) + Lang("activeitem", "opendoor") + "[-]";
        }
        clanpage::Text(ActiveTime, text);
        UtilityTools::AddRewardToGrid(tempBagitem, row->REWARD_INFO, Grid, false, false, "", false);
    }
    UpdateModelData();
}

// Changes just the two style fields of info and leaves its job and sex alone. It needs no page
// instance, hence the null passed to the hook.
void Clan_Feast::ApplyFashions(const Com::Message::PlayerFacadeMsg& face, ModelEquipInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__ApplyFashions_Object_ModelEquipInfo_Void__Delegate", nullptr, &face, &info);
    const auto* fashions = LoadConfigManager::FashionContainer;
    for (int32_t id : face.fashionidlist()) {
        const T_base_fashion* f = fashions ? fashions->dict.Get(id) : nullptr;
        if (!f) continue;
        if (f->TYPE == kWeaponFashion) info.RightWeaponStyle = f->STYLE;
        else if (f->TYPE == kClothFashion) info.ClothStyle = f->STYLE;
    }
}

// Needs both the player record and the face record. If either is missing it returns before
// touching the name, the id or the model.
void Clan_Feast::UpdateModelData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__UpdateModelData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (!clan || !clan->FeastPlayer || !clan->FeastPlayerFace) return;
    const Com::Message::BasePlayerMsg& player = *clan->FeastPlayer;
    clanpage::Text(Name, player.name());
    _firstPlayerId = player.playerid();
    ModelEquipInfo info;
    info.Job = player.career();
    info.Sex = player.gender();
    // Must come before the spawn below, which takes its weapon and cloth styles from info.
    ApplyFashions(*clan->FeastPlayerFace, info);
    if (Model) Model->SpawnGuiCharModel(info, float(kModelScale), {}, 0, 0);
}

void Clan_Feast::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__OnClickEnter_Void__Delegate", this);
    // Without the territory's resources the check offers their download instead.
    if (!SectionUpdateManager::isContainsMapRes(kTerritoryMap)) return;
    // Reached when the map check has passed; a click refused there sends nothing and makes no
    // sound.
    CServicesGuild::SendEnterGuildFief();
    clanpage::ClickSound();
}

void Clan_Feast::OnClickFirstPlayer() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__OnClickFirstPlayer_Void__Delegate", this);
    // The id stays 0 until UpdateModelData has seen a first player, so a click before that plays
    // the sound and sends no request.
    if (_firstPlayerId > 0) CServicesPlayer::SendSelectBasePlayer(_firstPlayerId, kFirstPlayerSource);
    clanpage::ClickSound();
}

void Clan_Feast::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Feast__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    clanpage::ClickSound();
}
