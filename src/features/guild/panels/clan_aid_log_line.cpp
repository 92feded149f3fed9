/*
 * Writes one aid log entry into a single label, by filling a localized template with the elapsed
 * time, both names, the item name and the count.
 */
#include "features/guild/panels/clan_aid_log_line.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social_records.pb.h"
#include "uikit/UILabel.h"

CORV_TYPE(clan_aid_log_line, engine::Behaviour, engine::Field("text", &clan_aid_log_line::text));

void clan_aid_log_line::SetData(const Com::Message::GuildAskHelpInfoMsg& entry) {
    CORV_HOTFIX_HOOK(void, "__clan_aid_log_line__SetData_GuildAskHelpInfoMsg_Void__Delegate", this, &entry);
    if (!text) return;
    const std::string ago = ExtensionMethods::TimeGoOverFormat(entry.time());
    const std::string item = common::GameTexts::Language("ItemName", std::to_string(entry.itemid()));
    // The template's places are filled in this order: 0 the elapsed time, 1 the asking name, 2 the
    // target name, 3 the item, 4 the count.
    text->SetText(common::StringFormat::Format(common::GameTexts::Language("guildWelfare", "aidLogText"), ago,
                                               entry.askname(), entry.targetaskname(), item, entry.itemnum()));
}
