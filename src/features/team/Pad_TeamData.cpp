/*
 * Holds the client's team state: members, leader, follow and matching flags, and the models
 * members wear. Setters store a value and then post UI messages, so listeners that read back see
 * the new state. Facts from outside the team, such as the player's own id, positions and
 * friendships, come through callbacks that may be unset, and queries then give a negative or zero
 * answer. Member lists are built in _tempMate, reordered by RebuildLeaderFirst and announced by
 * PostMatesChanged. Appearance goes from GetTeamModelShow through the server's reply to
 * SetMateFacade, and is read with FindMateFacade.
 */
#include "features/team/Pad_TeamData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_team_aim.h"
#include "config/tables/T_base_team_employee.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "features/team/CServicesTeam.h"
#include "features/team/PadTeamEvents.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadDataManager.h"

namespace {

// Registers the class during static initialization. The key must be the one Instance looks up, or
// Instance would hand out its fallback object.
const PadDataManager::Registration<Pad_TeamData> kRegistration("_teamData");

// A squared distance, compared without a square root: 10 means a radius of about 3.16 units.
constexpr float kFollowSqrDistance = 10.0f;

void PostBool(PadTeamEvents id, bool value) {
    PostUi(uint16_t(id), value);
}

// Keeps empty pieces, so positions stay meaningful: "a,,b" gives "a", "" and "b", and a trailing
// comma adds a last empty piece. Even an empty input gives one empty piece, so the result is never
// an empty vector.
std::vector<std::string> SplitComma(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(',', start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

Pad_TeamData::Pad_TeamData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_TeamData& Pad_TeamData::Instance() {
    CORV_HOTFIX_HOOK(Pad_TeamData&, "__Pad_TeamData__get_Instance_Object__Delegate", nullptr);
    if (auto* d = PadDataManager::Get<Pad_TeamData>("_teamData")) return *d;
    // Only without the registry's factory (never in the client).
    static Pad_TeamData fallback("", "");
    return fallback;
}

// ---- queries ----

bool Pad_TeamData::IsLeader() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__get_IsLeader_Boolean__Delegate", this);
    // The test for an empty leader id keeps a team without a leader from matching an own id that
    // is also empty.
    if (_leaderFighterId.empty() || !OwnFighterId) return false;
    return _leaderFighterId == OwnFighterId();
}

bool Pad_TeamData::IsTeamMate(int32_t cid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__IsTeamMate_Int32_Boolean__Delegate", this, cid);
    // Ids are stored unsigned, so without this test -1 would be cast to 4294967295 and compared as
    // a real id.
    if (cid < 0) return false;
    return std::any_of(_listTeamMate.begin(), _listTeamMate.end(),
                       [cid](const team_teammate& m) { return m.cid == uint32_t(cid); });
}

bool Pad_TeamData::IsTeamMate(const std::string& fighterID) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__IsTeamMate_String_Boolean__Delegate", this, fighterID);
    return std::any_of(_listTeamMate.begin(), _listTeamMate.end(),
                       [&fighterID](const team_teammate& m) { return m.FighterId == fighterID; });
}

bool Pad_TeamData::IsTeamWithMate() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__IsTeamWithMate_Boolean__Delegate", this);
    // The callbacks are tested before they are called, and the id of the spouse is fetched only
    // once the player is known to be married and in a team.
    if (!IsMarried || !IsMarried() || _listTeamMate.empty() || !GetMarryMateId) return false;
    return IsTeamMate(GetMarryMateId());
}

bool Pad_TeamData::isEnterMap() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__isEnterMap_Boolean__Delegate", this);
    // Without the own-id callback self is empty, so the player is no longer skipped and must be in
    // view like the others. An empty team, or one holding just the player, gives true; a single
    // other member out of view gives false.
    const std::string self = OwnFighterId ? OwnFighterId() : std::string();
    for (const team_teammate& m : _listTeamMate) {
        if (m.FighterId == self) continue;
        if (!FighterInView || !FighterInView(m.FighterId)) return false;
    }
    return true;
}

bool Pad_TeamData::IsFollowerDistance() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__IsFollowerDistance_Boolean__Delegate", this);
    if (_leaderFighterId.empty() || !RemotePlayerPosition || !MainPlayerPosition) return false;
    const std::optional<engine::Vector3> self = MainPlayerPosition();
    if (!self) return false;
    const std::optional<engine::Vector3> leader = RemotePlayerPosition(_leaderFighterId);
    if (!leader) return false;
    // Height is ignored: only x and z count. Offsets of 1 and 3 give 1 + 9 = 10, which is still
    // within the limit, while 2 and 3 give 13 and fail.
    const float dx = leader->x - self->x, dz = leader->z - self->z;
    return dx * dx + dz * dz <= kFollowSqrDistance;
}

int32_t Pad_TeamData::GetTeamNum(int32_t srcId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__GetTeamNum_Int32_Int32__Delegate", this, srcId);
    // The table is parsed on first use and kept. If the config row is missing the pointer stays
    // null, so the next call tries again and this one answers 5.
    if (!TeamNumDic) {
        if (const T_base_general* row = LoadConfigManager::GetGeneralConfig("pvp_team_num")) {
            TeamNumDic = std::make_shared<std::map<int32_t, int32_t>>();
            size_t start = 0;
            const std::string& value = row->VALUE;
            while (start <= value.size()) {
                // find gives npos when no ';' is left, and min turns that into the end of the
                // text. For "1,5;2,10;" the entries are "1,5", "2,10" and an empty one: start
                // reaches 9, equal to the length, which the loop still accepts, then 10, which
                // ends it.
                const size_t end = std::min(value.find(';', start), value.size());
                const std::string entry = value.substr(start, end - start);
                start = end + 1;
                const size_t comma = entry.find(',');
                if (comma == std::string::npos) {
                    // A trailing ';' leaves an empty entry: nothing to read there.
                    if (!entry.empty()) engine::LogWarningF("pvp_team_num: entry '{}' has no size; skipped", entry);
                    continue;
                }
                // emplace keeps the first entry when a srcId appears twice.
                TeamNumDic->emplace(ExtensionMethods::ToInt(entry.substr(0, comma)),
                                    ExtensionMethods::ToInt(entry.substr(comma + 1)));
            }
        }
    }
    if (!TeamNumDic) return 5;
    const auto it = TeamNumDic->find(srcId);
    // A srcId that is not listed gets the same default of 5 as a missing table.
    return it == TeamNumDic->end() ? 5 : it->second;
}

int32_t Pad_TeamData::GetInstanceidBySrc(int32_t srcid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__GetInstanceidBySrc_Int32_Int32__Delegate", this, srcid);
    const auto* t = LoadConfigManager::teamAimContainer;
    // The same table has two indexes: dictSrc is keyed by srcid here, while GetTeamSrcByInstanceid
    // goes the other way through dict. Both answer 0 when the table or the row is missing.
    const T_base_team_aim* row = t ? t->dictSrc.Get(srcid) : nullptr;
    return row ? row->INSTANCE : 0;
}

int32_t Pad_TeamData::GetTeamSrcByInstanceid(int32_t instanceid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TeamData__GetTeamSrcByInstanceid_Int32_Int32__Delegate", this, instanceid);
    const auto* t = LoadConfigManager::teamAimContainer;
    const T_base_team_aim* row = t ? t->dict.Get(instanceid) : nullptr;
    return row ? row->SRC_ID : 0;
}

const std::vector<const T_base_team_employee*>* Pad_TeamData::RandomRobotByInstanceidList(int32_t instanceid) const {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_team_employee*>*,
                     "__Pad_TeamData__RandomRobotByInstanceidList_Int32_List__Delegate", this, instanceid);
    const auto* t = LoadConfigManager::TeamEmployeeContainer;
    // The list belongs to the config table, so the caller must not free it. Null means that the
    // table isn't loaded or has no robots for this instance.
    return t ? t->dict.Find(instanceid) : nullptr;
}

std::string Pad_TeamData::GetApplyTeamLaderName(int32_t id) const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_TeamData__GetApplyTeamLaderName_Int32_String__Delegate", this, id);
    if (id < 0) return {};
    // Searches current members only, so anyone outside the team gives an empty name, as does a
    // negative id.
    for (const team_teammate& m : _listTeamMate)
        if (m.cid == uint32_t(id)) return m.name;
    return {};
}

bool Pad_TeamData::CheckLeaderIsFriend() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__CheckLeaderIsFriend_Boolean__Delegate", this);
    // The first member with the leader's id decides, and without the friend callback the answer is
    // false.
    for (const team_teammate& m : _listTeamMate)
        if (m.FighterId == _leaderFighterId) return CheckIsFriend && CheckIsFriend(int32_t(m.cid));
    return false;
}

// ---- states ----

void Pad_TeamData::SetFollowTeamLeaderState(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetFollowTeamLeaderState_Int32_Void__Delegate", this, value);
    // The value is stored first because the message carries the result of isFollowTeamLeaderState,
    // which would otherwise describe the old state. The message goes out even when the value did
    // not change.
    _FollowTeamLeaderState = value;
    PostBool(PadTeamEvents::SetFollowleaderState, isFollowTeamLeaderState());
}

void Pad_TeamData::SetFollowState(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetFollowState_Int32_Void__Delegate", this, value);
    _FollowState = value;
    PostBool(PadTeamEvents::SetFollowState, isFollowState());
    // The second message reaches beyond the team panel: the main screen shows the follow state
    // too.
    PostUi(kSetMainTeamInfo);
}

void Pad_TeamData::SetTeamMateState(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetTeamMateState_Int32_Void__Delegate", this, value);
    _TeamMateState = value;
    PostBool(PadTeamEvents::SetToPlayerState, isTeamMateState());
    // Only this setter also announces a change in matching; SetMateState posts to the panel alone.
    PostUi(kUpdateMatchingState);
}

void Pad_TeamData::SetMateState(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetMateState_Int32_Void__Delegate", this, value);
    _MateState = value;
    PostBool(PadTeamEvents::SetToTeamState, isMateState());
}

// ---- commands ----

void Pad_TeamData::AtouSrcLeve(int32_t srcid) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__AtouSrcLeve_Int32_Void__Delegate", this, srcid);
    const auto* t = LoadConfigManager::TeamSrcContainer;
    const T_base_team_src* row = t ? t->dict.Get(srcid) : nullptr;
    if (!row) return;
    const std::vector<std::string> levels = SplitComma(row->LEVEL_AREA);
    // The range is taken from the first and fourth levels, so four pieces are needed before index
    // 3 may be read. "10,20,30,40" sends 10 and 40; the middle two are not used here.
    if (levels.size() < 4) {
        engine::LogWarningF("team target {}: LEVEL_AREA '{}' holds fewer than four levels; no range sent", srcid,
                            row->LEVEL_AREA);
        return;
    }
    CServicesTeam::SendChangeTeamInfo(srcid, ExtensionMethods::ToInt(levels[0]), ExtensionMethods::ToInt(levels[3]));
}

void Pad_TeamData::AddLeaderFriend() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__AddLeaderFriend_Void__Delegate", this);
    // The request goes by name, not by id, and nothing is sent when no member carries the leader's
    // id.
    for (const team_teammate& m : _listTeamMate)
        if (m.FighterId == _leaderFighterId && SendRelationAddFriend) SendRelationAddFriend(m.name);
}

void Pad_TeamData::GetTeamData() { CORV_HOTFIX_HOOK(void, "__Pad_TeamData__GetTeamData_Void__Delegate", this); }

// ---- members ----

team_teammate Pad_TeamData::MemberFrom(const Com::Message::TeamPlayerMsg& tpm) {
    CORV_HOTFIX_HOOK(team_teammate, "__Pad_TeamData__MemberFrom_Object_Object__Delegate", nullptr, &tpm);
    // The player's data sits in a nested message, while online state and fighter id come from the
    // outer one. Fields not assigned here, such as isRobot, keep the defaults of team_teammate.
    const Com::Message::BasePlayerMsg& b = tpm.baseplayermsg();
    team_teammate m;
    m.cid = uint32_t(b.playerid());
    m.carr = uint32_t(b.career());
    m.sex = uint32_t(b.gender());
    m.camp = uint32_t(b.camp());
    m.level = uint32_t(b.level());
    m.name = b.name();
    m.combat = int32_t(b.combat());
    m.hp = int32_t(b.hp());
    m.maxHp = int32_t(b.maxhp());
    m.marryId = int32_t(b.marryid());
    m.havecustomhead = b.playercustomheadshow() == 1;
    m.headicon = b.wearheadshowid();
    m.headframe = b.wearheadshowframid();
    m.online = tpm.state();
    m.FighterId = tpm.fighterid();
    return m;
}

std::optional<team_teammate> Pad_TeamData::RobotMember(int32_t employeeId) const {
    CORV_HOTFIX_HOOK(std::optional<team_teammate>, "__Pad_TeamData__RobotMember_Int32_Object__Delegate", this,
                     employeeId);
    const auto* t = LoadConfigManager::TeamEmployeeContainer;
    if (!t) return std::nullopt;
    // The list is scanned because the table's dict is keyed by instance, not by robot id. A
    // missing table gives nullopt silently; a missing row also logs a warning.
    for (const T_base_team_employee& row : t->list) {
        if (row.ID != employeeId) continue;
        team_teammate m;
        // The offset sets a robot's member id apart from its table id, so code that goes back to
        // the table has to subtract it. FighterId is not assigned and keeps its default.
        m.cid = uint32_t(employeeId + _EmployeeOffIndex);
        m.carr = uint32_t(row.CAREER);
        m.sex = uint32_t(row.SEX);
        m.camp = 1;
        m.level = uint32_t(row.LEVEL);
        m.name = row.NAME;
        m.combat = row.MARK;
        // hp and maximum are equal, so a robot appears at full health.
        m.hp = m.maxHp = 999999;
        m.isRobot = true;
        m.robotStyle = row.STYLE;
        m.online = 1;
        return m;
    }
    engine::LogWarningF("team robot {}: no row in the robot table; not added", employeeId);
    return std::nullopt;
}

void Pad_TeamData::RebuildLeaderFirst() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__RebuildLeaderFirst_Void__Delegate", this);
    // Two passes over _tempMate put the leader first and keep the others in order: A, B, L, C with
    // leader L becomes L, A, B, C. If nobody matches the leader id, the order is unchanged.
    // _tempMate is left alone, so the rebuild can be repeated after a change of leader.
    _listTeamMate.clear();
    for (const team_teammate& m : _tempMate)
        if (m.FighterId == _leaderFighterId) _listTeamMate.push_back(m);
    for (const team_teammate& m : _tempMate)
        if (m.FighterId != _leaderFighterId) _listTeamMate.push_back(m);
}

void Pad_TeamData::PostMatesChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__PostMatesChanged_Void__Delegate", this);
    // Call this after _listTeamMate is final, as listeners read the list. The first message is for
    // the team panel, the second for the main screen.
    PostUi(uint16_t(PadTeamEvents::RefreshSelfTeamMates));
    PostUi(kSetMainTeamInfo);
}

bool Pad_TeamData::RemoveByFighter(std::vector<team_teammate>& list, const std::string& fighterId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TeamData__RemoveByFighter_List_String_Boolean__Delegate", this, list, fighterId);
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&fighterId](const team_teammate& m) { return m.FighterId == fighterId; });
    // Only the first match is removed, and false tells the caller that nothing changed. Erasing
    // shifts later members, so pointers and indexes into the list must not be kept across this
    // call.
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// ---- appearance ----

void Pad_TeamData::GetTeamModelShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__GetTeamModelShow_Void__Delegate", this);
    // With no players listed no request is sent, and so no RefreshAllModel follows from it. The
    // constant passed here is what SetMateFacade compares with the reply's from field to tell
    // which screen asked.
    if (!tempPlayerList.empty()) CServicesPlayer::SendSelectPlayerFacade(tempPlayerList, kFromTeamModels);
}

void Pad_TeamData::SetMateFacade(const Com::Message::S_SELECT_PLAYER_FACADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__SetMateFacade_S_SELECT_PLAYER_FACADE_Void__Delegate", this, &msg);
    const int ids = msg.playeridlist_size();
    const int looks = msg.facademsglist_size();
    if (ids != looks)
        engine::LogWarningF("S_SELECT_PLAYER_FACADE with {} ids and {} looks; only the paired ones are kept", ids, looks);
    // Ids and looks are matched by index, so the loop stops at the shorter list: three ids with
    // two looks update two players.
    for (int i = 0; i < std::min(ids, looks); ++i) {
        const int32_t id = msg.playeridlist(i);
        auto it = MateFacadContainer.find(id);
        // A known player's map is zeroed and refilled in place. For a new player the defaults are
        // copied into the container, which matters because the returned map is a shared one that
        // the next call clears.
        StyleMap& styles = it != MateFacadContainer.end() ? GetPlayerDefaultStyle(&it->second)
                                                          : (MateFacadContainer[id] = GetPlayerDefaultStyle(nullptr));
        InitPlayerStyle(msg.facademsglist(i), styles);
    }
    const int32_t first = ids > 0 ? msg.playeridlist(0) : 0;
    if (msg.from() == kFromPlayerView) {
        // The viewed player is set before the message is posted, so a listener already finds the
        // right id. An empty reply gives id 0.
        if (SetLookPlayerId) SetLookPlayerId(first);
        PostUi(kRefrehModel, int(first));
    } else if (msg.from() == kFromTeamModels) {
        PostUi(uint16_t(PadTeamEvents::RefreshAllModel));
    }
}

Pad_TeamData::StyleMap& Pad_TeamData::GetPlayerDefaultStyle(StyleMap* modelData) {
    CORV_HOTFIX_HOOK(Pad_TeamData::StyleMap&, "__Pad_TeamData__GetPlayerDefaultStyle_Dictionary_Dictionary__Delegate",
                     this, modelData);
    if (modelData) {
        // Zeroing the existing keys removes parts worn before but absent from the new look. The
        // keys are collected in AllKey first, and no key is added.
        AllKey.clear();
        for (const auto& [pos, style] : *modelData) AllKey.push_back(pos);
        for (eModelPositionType pos : AllKey) (*modelData)[pos] = 0;
        return *modelData;
    }
    // The reference points to one map per thread, reused by each call with null; copy it before
    // calling again.
    static thread_local StyleMap fresh;
    fresh.clear();
    for (int32_t p = int32_t(eModelPositionType::BaseModel); p <= int32_t(eModelPositionType::WarSoul); ++p)
        fresh[eModelPositionType(p)] = 0;
    return fresh;
}

void Pad_TeamData::InitPlayerStyle(const Com::Message::PlayerFacadeMsg& playerInfo, StyleMap& modelData) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__InitPlayerStyle_PlayerFacadeMsg_Dictionary_Void__Delegate", this,
                     &playerInfo, &modelData);
    using P = eModelPositionType;
    // Sources are applied from weakest to strongest: equipment, then wing, tail and glove, then
    // fashion, each overwriting the slot it shares. Cloth of style 5 with a type 2 fashion of
    // style 9 ends as 9. The order of these blocks therefore decides what is seen.
    if (const auto* items = LoadConfigManager::ItemContainer) {
        for (int32_t id : playerInfo.equipidlist()) {
            // The item table is keyed by text, hence the conversion. Unknown ids are skipped and
            // leave the slot as it was.
            const T_base_item* item = items->dict.Get(std::to_string(id));
            if (!item) continue;
            switch (item->SUB_TYPE) {
                case 100: modelData[P::RightWeapon] = item->STYLE; break;
                case 110:
                case 111: modelData[P::LeftWeapon] = item->STYLE; break;
                case 200: modelData[P::Cloth] = item->STYLE; break;
                case 1500: modelData[P::Hair] = item->STYLE; break;
                case 1900: modelData[P::Wing] = item->STYLE; break;
                default: break;
            }
        }
    }
    // Assigned unconditionally, so it replaces a wing style set by equipment, even with 0. A type
    // 4 fashion further down can still replace it.
    modelData[P::Wing] = GetWingModel ? GetWingModel(playerInfo.wingid()) : 0;
    int32_t tailLevel = 0, gloveId = 0, gloveLevel = 0;
    for (const auto& prop : playerInfo.propertylist()) {
        if (prop.key() == 36) {
            tailLevel = prop.value();
        } else if (prop.key() == 50) {
            // Key 46 is read only once key 50 has given a non-zero glove id, so the order of the
            // properties matters.
            gloveId = prop.value();
        } else if (prop.key() == 46 && gloveId != 0) {
            const std::vector<std::string> levels = SplitComma(prop.strvalue());
            // Glove ids count from 1 and list positions from 0: glove 2 with "3,7,1" takes index
            // 1, level 7. An id past the end of the list leaves the level at 0.
            if (gloveId >= 1 && size_t(gloveId - 1) < levels.size())
                gloveLevel = ExtensionMethods::ToInt(levels[size_t(gloveId - 1)]);
        }
    }
    modelData[P::Tail] = GetTailModel ? GetTailModel(tailLevel) : 0;
    modelData[P::RightGlove] = GetEquipRightModelID ? GetEquipRightModelID(gloveId, gloveLevel) : 0;
    // Runs last so that fashion covers equipment. Within the list a later id wins over an earlier
    // one for the same slot, as with types 1 and 10, which share the right weapon.
    if (const auto* fashions = LoadConfigManager::FashionContainer) {
        for (int32_t id : playerInfo.fashionidlist()) {
            const T_base_fashion* f = fashions->dict.Get(id);
            if (!f) continue;
            switch (f->TYPE) {
                case 1:
                case 10: modelData[P::RightWeapon] = f->STYLE; break;
                case 2: modelData[P::Cloth] = f->STYLE; break;
                case 3: modelData[P::Hair] = f->STYLE; break;
                case 4: modelData[P::Wing] = f->STYLE; break;
                case 7: modelData[P::LeftWeapon] = f->STYLE; break;
                case 8: modelData[P::RightGlove] = f->STYLE; break;
                case 11: modelData[P::WarSoul] = f->STYLE; break;
                default: break;
            }
        }
    }
}

const Pad_TeamData::StyleMap* Pad_TeamData::FindMateFacade(int32_t playerId) const {
    CORV_HOTFIX_HOOK(const Pad_TeamData::StyleMap*, "__Pad_TeamData__FindMateFacade_Int32_Dictionary__Delegate", this,
                     playerId);
    const auto it = MateFacadContainer.find(playerId);
    // Null means that no look has arrived for this player. The map stays owned by the container,
    // and a later reply for the same player rewrites it in place, so copy it if the old look must
    // be kept.
    return it == MateFacadContainer.end() ? nullptr : &it->second;
}
