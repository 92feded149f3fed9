/*
 * Shows the guild battle page in two stages. ShowPage asks the server for the battle info and at
 * once fills what is known locally: the opening text worked out from the activity row, and the
 * player's own card. SetBattleInfo and SetPlayerMsg then draw from the shared PvpData, so they
 * must run after the matching reply has been stored there. SetBattleInfo itself starts the second
 * request, for the chairman's details, whose reply SetPlayerMsg turns into a model.
 */
#include "features/pvp/panel/PvpGuild.h"

#include <string>

#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_general.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/ModelEquipInfo.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// The opening hours and the cached activity row are left out of the registered fields; ShowPage
// and OpenText fill them at run time.
CORV_TYPE(PvpGuild, PageBase, Field("ModelMgr", &PvpGuild::ModelMgr), Field("opentime", &PvpGuild::opentime),
          Field("PlayerIcon", &PvpGuild::PlayerIcon), Field("PlayerName", &PvpGuild::PlayerName),
          Field("PlayerComt", &PvpGuild::PlayerComt), Field("PlayerClan", &PvpGuild::PlayerClan),
          Field("PlayerAddNum", &PvpGuild::PlayerAddNum), Field("WinNum", &PvpGuild::WinNum),
          Field("WinGuildIcon", &PvpGuild::WinGuildIcon), Field("WinGuild", &PvpGuild::WinGuild),
          Field("WinGuildLeader", &PvpGuild::WinGuildLeader), Field("EnterBtn", &PvpGuild::EnterBtn));

namespace {

// Colour tags for label text: put in front of a string, they tint what follows.
constexpr const char* kRed = "[E74444]";
constexpr const char* kGreen = "[68FF54]";

// Pads 0 to 9 with a zero, so hour 9 and minute 5 read 09:05; other values, negative ones
// included, pass unchanged.
std::string D2(int v) { return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

void PvpGuild::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    if (!EnterBtn) return;
    Ref<PvpGuild> self(this);
    // The handler is appended, not assigned, so running this method twice would send the enter
    // request twice per click.
    EnterBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickEnterCorpsBattle();
        },
        this));
}

void PvpGuild::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // The row is looked up until it is found and then kept, even when the page is being hidden.
    // The pointer is borrowed from the config table, so it relies on that table staying loaded.
    if (!_curnCof)
        if (const auto* table = LoadConfigManager::DailyActivityContainer) _curnCof = table->dict.Get(kActivityId);
    if (!isShow) return;
    // The lines below do not wait for the reply; they use local data alone.
    CservicesDailyActivity::SendCorpsBattleInfo();
    initData();
    SetMyInfo();
}

// Tests run from the widest limit to the narrowest: days since the server opened, then weekday,
// then hour. The first one that fails decides the red text, and green needs all three to pass.
std::string PvpGuild::OpenText(const T_base_daily_activity& row, const common::DateTime& now, int openServiceDays) {
    CORV_HOTFIX_HOOK(std::string, "__PvpGuild__OpenText_Object_DateTime_Int32_String__Delegate", this, &row, &now,
                     openServiceDays);
    // With OPEN_DAY 7 and openServiceDays 5 the text gets 2, the days still to wait. Returning
    // here leaves the four hour fields at their earlier values.
    if (openServiceDays < row.OPEN_DAY)
        return kRed + common::StringFormat::Format(Text("activeitem", "openday"),
                                                   std::to_string(row.OPEN_DAY - openServiceDays));
    START_HOUR = row.START_HOUR;
    START_MIN = row.START_MIN;
    END_HOUR = row.END_HOUR;
    END_MIN = row.END_MIN;
    const common::DateTime day = now.Date();
    // Both limits are offsets from midnight of the same day: 20:30 gives (72000 + 1800) * 1000 =
    // 73800000 ms. A window that runs past midnight cannot be expressed this way.
    const common::DateTime start = day.AddMilliseconds((int64_t(START_HOUR) * 3600 + START_MIN * 60) * 1000);
    const common::DateTime end = day.AddMilliseconds((int64_t(END_HOUR) * 3600 + END_MIN * 60) * 1000);
    // DATE counts weekdays one higher than DayOfWeek, so a DayOfWeek of 0 matches "1". The entries
    // are compared as text, so "01" would not match.
    const std::string today = std::to_string(now.DayOfWeek() + 1);
    const std::vector<std::string> days = ExtensionMethods::StringSplit(row.DATE, ",");
    bool openToday = false;
    for (const std::string& d : days) openToday = openToday || d == today;
    if (!openToday) {
        std::string names;
        for (const std::string& d : days) {
            if (!names.empty()) names += "、";
            // Takes the one off again, since ToWeekDay is given the zero-based day.
            names += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
        }
        return kRed + common::StringFormat::Format(Text("Pvp", "PvpMultipItemOpenTime"), names);
    }
    // Both ends are inclusive: the exact start and end moments count as open.
    if (start <= now && now <= end) return kGreen + Text("activeitem", "opendoor");
    return kRed +
           common::StringFormat::Format(Text("activeitem", "opentime"),
                                        D2(START_HOUR) + ":" + D2(START_MIN) + "-" + D2(END_HOUR) + ":" + D2(END_MIN));
}

void PvpGuild::initData() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__initData_Void__Delegate", this);
    if (!_curnCof) return;
    const RoleInfo* role = Role();
    // The text is worked out once per showing and does not change by itself when the start time
    // passes. Without a role the day count is 0, so a row with a positive OPEN_DAY reads as still
    // waiting.
    SetLabel(opentime, OpenText(*_curnCof, TimerManager::Main().GetServerTime(), role ? role->OpenServiceDays : 0));
}

void PvpGuild::SetMyInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__SetMyInfo_Void__Delegate", this);
    // Set before the role test, so the icon is requested even when the labels below have no role
    // to read.
    if (PlayerIcon) PlayerIcon->SetSelfIcon();
    const RoleInfo* role = Role();
    if (!role) return;
    SetLabel(PlayerName, role->name);
    SetLabel(PlayerComt, std::to_string(role->combpt));
    SetLabel(PlayerClan, role->clanName);
}

void PvpGuild::SetBattleInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__SetBattleInfo_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // An id of 0 stands for no chairman, so no request is sent; the labels below are filled either
    // way, without waiting for the player info.
    if (pvp.WinGuildChairmanId() != 0) GetPlayerInfo(pvp.WinGuildChairmanId());
    SetLabel(PlayerAddNum, common::StringFormat::Format(Text("Pvp", "pvpguildcount"), std::to_string(pvp.CorpsNum())));
    SetLabel(WinNum, common::StringFormat::Format(Text("Pvp", "pvpguildwin"), std::to_string(pvp.WinNum())));
    SetLabel(WinGuild, common::StringFormat::Format(Text("Pvp", "pvpguildmainguild"), pvp.WinGuild()));
    // A logo key without its row leaves the sprite as it was.
    if (const T_base_general* logo = LoadConfigManager::GetGeneralConfig(pvp.WinGuildLogo()); logo && WinGuildIcon)
        WinGuildIcon->SetSpriteName(logo->VALUE);
    SetLabel(WinGuildLeader, common::StringFormat::Format(Text("Pvp", "pvpguildmain"), pvp.WinGuildChairman()));
}

void PvpGuild::GetPlayerInfo(int cid) {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__GetPlayerInfo_Int32_Void__Delegate", this, cid);
    // The callback captures nothing of the page and writes to PvpData, so the reply can arrive
    // after the page is gone. Drawing it is left to SetPlayerMsg.
    CServicesPlayer::SendShowPlayerInfo(
        cid, 1, 4, [](const Com::Message::S_SHOW_PLAYER_INFO& msg) { PvpData::Instance().SetPlayerInfo(msg); });
}

void PvpGuild::SetPlayerMsg() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__SetPlayerMsg_Void__Delegate", this);
    const auto& info = PvpData::Instance().PlayerInfo();
    // Without stored player info there is nothing to dress, and the model already shown stays.
    if (!info || !ModelMgr) return;
    ModelEquipInfo m;
    m.Job = info->playermsg().career();
    m.Sex = info->playermsg().gender();
    // The fashions alone dress the chairman; a later one of a kind wins.
    if (const auto* fashions = LoadConfigManager::FashionContainer)
        for (int32_t id : info->playerfacademsg().fashionidlist()) {
            const T_base_fashion* row = fashions->dict.Get(id);
            // An id missing from the fashion table is skipped and the remaining ones still apply.
            if (!row) continue;
            // Each TYPE fills one slot of the model; a slot no fashion touches keeps the default
            // of ModelEquipInfo.
            switch (row->TYPE) {
                case 1:
                    m.RightWeaponStyle = row->STYLE;
                    break;
                case 2:
                    m.ClothStyle = row->STYLE;
                    break;
                case 3:
                    m.ToufaStyle = row->STYLE;
                    break;
                case 4:
                    m.WingsStyle = row->STYLE;
                    break;
                default:
                    break;
            }
        }
    ModelMgr->SpawnGuiCharModel(m, 200, {}, 0, 0);
}

void PvpGuild::OnClickEnterCorpsBattle() {
    CORV_HOTFIX_HOOK(void, "__PvpGuild__OnClickEnterCorpsBattle_Void__Delegate", this);
    // Only the request goes out here; the page's labels and visibility stay as they are.
    CservicesDailyActivity::SendEnterCorpsBattle();
}
