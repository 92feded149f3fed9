/*
 * Shows one kind of guild donation and sends a donation of that kind when tapped. The table row
 * from SetData and the count from UpdateTimes may arrive in either order: each is stored and leads
 * to ShowTimes, which draws nothing until the row is there. The limit shown is the row's own
 * maximum plus the extra that VipExtra reads from the player's privilege text. A tap sends the
 * request without comparing the count with that limit.
 */
#include "features/guild/panels/template_donation_btn.h"

#include <charconv>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_guild_donate.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Btn = template_donation_btn;

CORV_TYPE(template_donation_btn, engine::Behaviour, Field("donation_num", &Btn::donation_num),
          Field("DonationTitle", &Btn::DonationTitle), Field("times_title", &Btn::times_title),
          Field("times_value", &Btn::times_value), Field("RedPoint", &Btn::RedPoint), Field("BagItem", &Btn::BagItem),
          Field("RewardGrid", &Btn::RewardGrid), Method("OnClickHouse", &Btn::OnClickHouse));

namespace {

// Accepts a text only if all of it, apart from outer spaces, is one number: " 3 " gives 3, while
// "3x" and "+3" fail. For "3x" out has already been set to 3 when false is returned, so callers
// must go by the result and not by out.
bool ReadInt(std::string_view text, int32_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int32_t template_donation_btn::VipExtra(std::string_view privilege, int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__template_donation_btn__VipExtra_String_Int32_Int32__Delegate", nullptr, privilege,
                     type);
    int32_t extra = 0;
    if (privilege.empty()) return extra;
    // The count is assigned and not summed: for kind 1, "1,2;2,3;1,5" gives 5, not 7.
    for (const std::string& piece : config::SplitKeep(privilege, ';')) {
        const std::vector<std::string> fields = config::SplitKeep(piece, ',');
        int32_t kind = 0, count = 0;
        // The size test must come first, as it guards both index reads. Fields after the second
        // are ignored.
        if (fields.size() < 2 || !ReadInt(fields[0], kind) || !ReadInt(fields[1], count)) {
            engine::LogErrorF("guild donation: VIP donation piece '{}' is not 'kind,count'; skipped", piece);
            continue;
        }
        if (kind == type) extra = count;
    }
    return extra;
}

void template_donation_btn::Start() {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__Start_Void__Delegate", this);
    Init();
}

void template_donation_btn::Init() {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__Init_Void__Delegate", this);
    clanpage::Lang(times_title, "guild", "dailyDonateTimes");
    clanpage::Lang(DonationTitle, "guild", "dailyDonateTimes");
}

void template_donation_btn::SetData(const T_base_guild_donate* row) {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__SetData_T_base_guild_donate_Void__Delegate", this, row);
    _data = row;
    UpdateData();
}

void template_donation_btn::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__UpdateData_Void__Delegate", this);
    if (!_data) return;
    const std::string amount = common::GameTexts::Language("guildDonateNumType", std::to_string(_data->TYPE));
    // The language text of the kind is itself a format pattern, which the formatted amount then
    // fills.
    clanpage::Text(donation_num, common::StringFormat::Format(amount, UIUtility::FormatNum(_data->NUM, 0)));
    if (!_data->REWARD_SHOW.empty())
        UtilityTools::AddRewardToGrid(BagItem, _data->REWARD_SHOW, RewardGrid, true, false, "", false);
    ShowTimes();
}

void template_donation_btn::UpdateTimes(int32_t times) {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__UpdateTimes_Int32_Void__Delegate", this, times);
    _times = times;
    ShowTimes();
}

void template_donation_btn::ShowTimes() {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__ShowTimes_Void__Delegate", this);
    // A count that arrives before the row stays in _times and is drawn once SetData brings the
    // row.
    if (!_data) return;
    int32_t extra = 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without the table, the role or a row for the VIP level, extra stays 0 and the plain limit is
    // shown.
    if (const auto* vip = LoadConfigManager::VipPrivilegeContainer; vip && role)
        if (const T_base_vip_privilege* row = vip->dict.Get(config::DecKey(role->viplvl)))
            extra = VipExtra(row->GUILD_DONATE_NUM, _data->TYPE);
    // With 1 donation made, a MAX_NUM of 3 and an extra of 2, this shows "1/5".
    clanpage::Text(times_value, std::to_string(_times) + "/" + std::to_string(_data->MAX_NUM + extra));
    clanpage::Show(RedPoint, false);
}

void template_donation_btn::OnClickHouse() {
    CORV_HOTFIX_HOOK(void, "__template_donation_btn__OnClickHouse_Void__Delegate", this);
    if (!_data) return;
    CServicesGuild::SendGuildDonate(_data->TYPE, 1);
    clanpage::ClickSound();
}
