/*
 * Fills one ranking row from a guild member: background, place, name and total contribution. The
 * place comes from the index and not from the member, so the caller must pass members already in
 * order.
 */
#include "features/guild/panels/clan_donation_line.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/UILabel.h"

using engine::Field;
using Line = clan_donation_line;

CORV_TYPE(clan_donation_line, engine::Behaviour, Field("rank", &Line::rank), Field("memberName", &Line::memberName),
          Field("value", &Line::value), Field("bg1", &Line::bg1), Field("bg2", &Line::bg2));

void clan_donation_line::SetData(const std::shared_ptr<Com::Message::GuildPlayerMsg>& member, int index) {
    CORV_HOTFIX_HOOK(void, "__clan_donation_line__SetData_GuildPlayerMsg_Int32_Void__Delegate", this, member, index);
    if (!member) return;
    // The index counts from 0: index 0 shows bg1 and place 1, index 3 shows bg2 and place 4.
    clanpage::Show(bg1, index % 2 == 0);
    clanpage::Show(bg2, index % 2 != 0);
    clanpage::Text(rank, std::to_string(index + 1));
    clanpage::Text(memberName, member->playername());
    clanpage::Text(value, std::to_string(member->totalcontribution()));
}
