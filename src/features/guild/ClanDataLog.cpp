// The guild log's pages made into dated lines, and the guild line over players' heads.
#include "features/guild/ClanData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/AllianceType.h"

namespace {

// Collects the guild log page by page, turns each record into a dated line and groups the lines by
// day; it also builds the coloured guild line over players' heads. WhenGetLog drives the fetch:
// each page asks for the next one, and the UI hears of the log only after the last. The head line
// travels as one string, the guild name, a mark and the position, which UpdateClanPlayerHead joins
// and getClanHead takes apart again.
constexpr uint16_t kHandleClanLogList = uint16_t(PadClanEvents::handleClanLogList);
// GuildTitle in ClanDataMembership.cpp writes the same character as a literal, so the two must
// change together.
const std::string kJobMark = "\xE5\x80\xAA";  // U+502A between the guild name and the position

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A field the log's kind reads; a short record is logged once and reads as empty.
std::string_view FieldOf(const std::vector<std::string>& fields, size_t i, int32_t type) {
    // The view points into the caller's vector, which must outlive it.
    if (i < fields.size()) return fields[i];
    engine::LogErrorF("guild log record of type {} has {} fields, reads field {}", type, fields.size(), i);
    return {};
}

std::string Hint(std::string_view key) { return common::GameTexts::TextHint(key).value_or(std::string()); }

}  // namespace

void ClanData::setCurLogPage(int32_t page_) {
    CORV_HOTFIX_HOOK(void, "__ClanData__setCurLogPage_Int32_Void__Delegate", this, page_);
    _currentLogPage = page_;
}

void ClanData::WhenGetLog(const Com::Message::S_GUILD_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenGetLog_S_GUILD_LOG_Void__Delegate", this, &msg);
    // The first page starts a new log. Its own record count serves as the page size: 25 records in
    // total with 10 on this page give q = 2, and as 20 is less than 25, three pages.
    if (_currentLogPage == 1) {
        myGuildLogs.Clear();
        const int32_t n = msg.loglist_size();
        if (n > 0) {
            const int32_t q = msg.size() / n;
            _maxLogPage = q * n < msg.size() ? q + 1 : q;
        } else {
            // An empty first page counts as the only one, which also avoids the division by zero
            // above; the UI is then told at once.
            _maxLogPage = 1;
        }
    }
    // The later pages of one fetch add to the first, so the whole log shows.
    if (_currentLogPage < 1) myGuildLogs.Clear();
    for (const auto& record : msg.loglist()) {
        // Dividing and multiplying by 1000 cuts the time to whole seconds, 1999 to 1000 for
        // instance. The month and day form the key, so all records of one day end up in one list.
        const std::string day =
            common::DateTime::LocalFromUtcMillis(record.createtime() / 1000 * 1000).Format("MM-dd");
        myGuildLogs.GetOrAdd(day).push_back(FormatClanLog(record));
    }
    // The page number must move on together with the request, because the next answer is judged by
    // _currentLogPage and not by anything in the message. The early return holds back the event
    // while pages are still to come.
    if (_currentLogPage < _maxLogPage) {
        CServicesGuild::SendGuildLog(_currentLogPage + 1);
        setCurLogPage(_currentLogPage + 1);
        return;
    }
    PostUi(kHandleClanLogList);
}

std::string ClanData::FormatClanLog(const Com::Message::GuildLogMsg& logData) {
    CORV_HOTFIX_HOOK(std::string, "__ClanData__FormatClanLog_GuildLogMsg_String__Delegate", this, &logData);
    const int32_t type = logData.type();
    // The fields live in this vector until the line is finished; the views that the lambda below
    // returns point into it.
    const std::vector<std::string> f = config::SplitKeep(logData.param(), ',');
    const auto at = [&](size_t i) { return FieldOf(f, i, type); };
    std::string event;
    switch (type) {
        case 1: {
            // Field 2 picks the text, fields 1 and 3 fill it. For "a,b,15,200" the text is
            // newDonateyb with b and 200. An unknown kind is logged and leaves the line with its
            // date only.
            const std::string_view kind = at(2);
            const char* key = kind == "1" ? "newDonategold" : kind == "15" ? "newDonateyb" : kind == "6" ? "newDonatezml" : nullptr;
            if (!key) {
                engine::LogError("未知的捐献种类");
                break;
            }
            event = DebugTrace::Printf(Text("LGUIClanImpl", key), at(1), at(3));
            break;
        }
        case 2: engine::LogError(logData.param()); break;
        case 3: event = DebugTrace::Printf(Text("guild", "guildLogUpgrade"), at(0), at(1)); break;
        case 4: {
            const std::string job = ExtensionMethods::GetClanJob(ExtensionMethods::ToInt(at(2)));
            event = DebugTrace::Printf(Text("guild", "guildLogChange"), at(0), at(1), job);
            break;
        }
        // This type and types 7 and 8 use the whole parameter as one name, so a comma in it does
        // not split it.
        case 5: event = DebugTrace::Printf(Text("LGUIClanImpl", "newLeader"), logData.param()); break;
        case 7: event = DebugTrace::Printf(Text("guild", "guildLogJoin"), logData.param()); break;
        case 8: event = DebugTrace::Printf(Text("guild", "guildLogLeave"), logData.param()); break;
        // The text takes field 1 before field 0, the reverse of the other types.
        case 10: event = DebugTrace::Printf(Text("guild", "guildLogKick"), at(1), at(0)); break;
        default: break;
    }
    const std::string date = common::DateTime::LocalFromUtcMillis(logData.createtime() / 1000 * 1000).Format("yyyy/MM/dd");
    // A type without a text still gives a line: the date followed by two spaces.
    return date + "  " + event;
}

std::string ClanData::GetClanColor(const IHeadDisplay* owner, int32_t clanid, int32_t opt) {
    CORV_HOTFIX_HOOK(std::string, "__ClanData__GetClanColor_IHeadDisplay_Int32_Int32_String__Delegate", nullptr, owner, clanid, opt);
    if (!owner) return "[ffffff]";
    // The red name colour goes before everything else, for the own character as well; an empty
    // answer means that the usual colours apply.
    if (RedNameColor) {
        if (std::string red = RedNameColor(owner); !red.empty()) return red;
    }
    switch (owner->ObType_HeadDisplay()) {
        case eObjectType::MajorCharacter: return Hint("SelfName");
        case eObjectType::RemoteCharacter:
            // Only remote characters are coloured by alliance. Enemies and criminals share one
            // colour, and an alliance that is not listed stays at the default.
            switch (owner->AllianceType_HeadDisplay()) {
                case AllianceType::TeammateCharacter: return Hint("TeammatePlayer");
                case AllianceType::EnemyCharacter:
                case AllianceType::Crime: return Hint("CrimeName");
                case AllianceType::Frat: return Hint("FratName");
                case AllianceType::WantedOne: return Hint("WantedOneName");
                case AllianceType::Wanted: return Hint("WantedName");
                default: return "[ffffff]";
            }
        default: return "[ffffff]";
    }
}

std::string ClanData::getClanHead(const IHeadDisplay* bc, const std::string& school, int32_t clanId, int32_t opt) {
    CORV_HOTFIX_HOOK(std::string, "__ClanData__getClanHead_IHeadDisplay_String_Int32_Int32_String__Delegate", nullptr, bc, school, clanId, opt);
    if (school.empty()) return {};
    const size_t at = school.find(kJobMark);
    // Without a mark there is no position to show: "Ares" becomes the colour followed by
    // "<Ares>[-]". With a mark, the name goes inside the brackets and the position after them.
    if (at == std::string::npos) return GetClanColor(bc, clanId, opt) + "<" + school + ">[-]";
    const std::string name = school.substr(0, at);
    std::string job = school.substr(at + kJobMark.size());
    // A second mark ends the position, so of three parts only the first two are shown.
    if (const size_t more = job.find(kJobMark); more != std::string::npos) job.resize(more);
    // A mark with nothing before or after it gives no line at all, not half of one.
    if (name.empty() || job.empty()) return {};
    return GetClanColor(bc, clanId, opt) + "<" + name + ">" + job + "[-]";
}

void ClanData::UpdateClanPlayerHead(int32_t playerid, int32_t position) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateClanPlayerHead_Int32_Int32_Void__Delegate", this, playerid, position);
    if (!SetRemotePlayerClanLine) return;
    // The callback gets the player's guild name and returns the new line. Position -1 means that
    // the player has left the guild and empties it. The position is captured by value, so the
    // callback does not depend on this call still running.
    SetRemotePlayerClanLine(playerid, [position](const std::string& clanName) {
        return position == -1 ? std::string() : clanName + kJobMark + ExtensionMethods::GetClanJob(position);
    });
}
