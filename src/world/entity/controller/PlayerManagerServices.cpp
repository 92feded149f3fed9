// The fighter registry's services over the registered world objects.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/Util.h"
#include "config/tables/T_base_biaoqing.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_drop.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

// The main screen's role values and skill release times (messages without values).
constexpr auto kUpdateRoleValue = MainGuiEvents::UpdateRoleValue;
constexpr auto kResetSkillReleaseTime = MainGuiEvents::ResetSkillReleaseTime;

// Looks the key up in the "common" texts and floats the result over the screen. Without a tooltip
// manager the text goes to the log, so a refusal still leaves a trace.
void FloatMessage(const char* key) {
    const std::string text = common::GameTexts::Language("common", key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    else
        engine::LogInfo("PK mode refused: " + text);
}

// Calling an empty std::function throws, so the hook is tested first; unset, nobody counts as a
// team mate.
bool IsTeamMate(const std::string& id) { return FighterRegistryHooks::IsTeamMate && FighterRegistryHooks::IsTeamMate(id); }

}  // namespace

// Fills the hooks through which PlayerManagerHooks reaches this code; until it has run, neither
// the alliance refresh nor the minimap step is connected. The alliance hook looks the manager up
// at call time, so installing does not need an instance to exist.
void PlayerManager::InstallServices() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__InstallServices_Void__Delegate", nullptr);
    PlayerManagerHooks::UpdateAlliance = [] {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->UpdateControllersAllianceType();
    };
    // Only objects on the move or fighting report: standing ones keep their minimap place.
    PlayerManagerHooks::AfterFrame = [](PlayerManager& pm) { pm.UpdateMiniMapPos(); };
}

void PlayerManager::UpdateMiniMapPos() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__UpdateMiniMapPos_Void__Delegate", this);
    // Tested before the walk, so that without a minimap the per-frame step costs no pass over the
    // table.
    if (!FighterRegistryHooks::MiniMapUpdatePos) return;
    for (const auto& [id, bc] : Recipients)
        if (bc && (bc->ObState == ObjectState::Run || bc->ObState == ObjectState::Attack) && bc->IsValid())
            FighterRegistryHooks::MiniMapUpdatePos(*bc);
}

// Asks the server for another PK mode, or floats the reason for refusing. The role's own pk_state
// is not touched here, so UpdateControllersAllianceType goes on using the old mode until that
// field changes.
void PlayerManager::SendChangePKState(int mode) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__SendChangePKState_Int32_Void__Delegate", this, mode);
    const MapManager* maps = MapManager::Instance();
    // No map manager counts as mode 0 and is refused. That also makes the use of maps below sound:
    // mode 2 can only have come from a manager that exists.
    const int pkMode = maps ? maps->PkMode : 0;
    if (pkMode == 0) return FloatMessage("qiangzhianquan");
    // Map mode 2 refuses only inside a save area; outside it, or in other non-zero modes, the
    // request is sent.
    if (pkMode == 2 && maps->IsInSaveArea()) return FloatMessage("bukeqiehuan");
    CServicesMap::SendChangePkMode(mode);
}

std::string PlayerManager::GetAtkName(const Com::Message::S_PLAYER_DEAD& msg) {
    CORV_HOTFIX_HOOK(std::string, "__PlayerManager__GetAtkName_Object_String__Delegate", nullptr, &msg);
    // An id of 1 or more means a monster did the killing, and its name comes from the text table:
    // id 1001 looks up "1001" in "MonsterName". Otherwise the message carries the name itself.
    if (msg.scenemonsterid() >= 1) return common::GameTexts::Language("MonsterName", std::to_string(msg.scenemonsterid()));
    return msg.atkname();
}

void PlayerManager::OnPlayerDie(const Com::Message::S_PLAYER_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__OnPlayerDie_S_PLAYER_DEAD_Void__Delegate", this, msg);
    const RoleInfo* role = characterInfo;
    // The empty-id test keeps a message without an id from matching a role whose fighterId is
    // still empty. With no role loaded, the death goes to the remote-player hook.
    const bool main = role && !msg.figherid().empty() && msg.figherid() == role->fighterId;
    if (!main) {
        if (FighterRegistryHooks::RemotePlayerDie) FighterRegistryHooks::RemotePlayerDie(msg);
        return;
    }
    const std::string killer = GetAtkName(msg);
    if (FighterRegistryHooks::MajorDead) FighterRegistryHooks::MajorDead(killer);
    // Zeroed before the posts, so that the refreshed role values read the death.
    // CheckPlayerDieState depends on it too. MajorDead, called just above, still sees the earlier
    // HP.
    characterInfo->HP = 0;
    PostUi(kUpdateRoleValue);
    PostUi(kResetSkillReleaseTime);
}

// Offers revival when the stored HP is exactly 0, the value OnPlayerDie leaves behind. It reads
// only the role record, so it can be asked at a later time than the death message.
void PlayerManager::CheckPlayerDieState() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__CheckPlayerDieState_Void__Delegate", this);
    const RoleInfo* role = characterInfo;
    if (!role || role->HP != 0) return;
    // A cross-server battle map (the role's battle type) offers no revival here.
    if (role->IsInCrossServer()) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The two button actions are made once and reused.
    static const std::function<void()> sure = [] { CServicesBattle::SendPlayerRevival(1, 0); };
    // Neither action captures anything, so keeping them for the life of the program holds no
    // reference to a manager or a role.
    static const std::function<void()> cancel = [] { CServicesBattle::SendPlayerRevival(2, 0); };
    tips->ShowDeathTip(sure, cancel, "", 0);
}

// Works out afresh how each remote player in view stands to the main player under the current PK
// mode, then brings the head display in line. It should run after a change to the mode, the team
// or the clan data, because the types are stored on the controllers and not derived when read.
void PlayerManager::UpdateControllersAllianceType() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__UpdateControllersAllianceType_Void__Delegate", this);
    const RoleInfo* role = characterInfo;
    if (!role) return;
    for (const auto& [id, bc] : Recipients) {
        if (!bc || bc->ObType != eObjectType::RemoteCharacter) continue;
        // Players in view only: a sleeper on a bed keeps the type it was made with.
        if (FighterRegistryHooks::IsRemotePlayerInView && !FighterRegistryHooks::IsRemotePlayerInView(id)) continue;
        const BaseAttrInfo* attr = bc->BaseAttr();
        // Clan, opt and player id all come from this record, so a controller without one keeps its
        // present type.
        if (!attr) continue;
        // The stored type: a cart robber only reads as a friend while it robs, so that reading
        // must never be written back.
        const ::AllianceType before = bc->allianceType;
        ::AllianceType now = before;
        switch (PKStateType(role->pk_state)) {
            // Peace and Team differ only for strangers: a player outside the team is neutral in
            // Peace and an enemy in Team. Whole makes enemies even of team mates.
            case PKStateType::Peace: now = IsTeamMate(id) ? AllianceType::TeammateCharacter : AllianceType::Neutrality; break;
            case PKStateType::Whole: now = AllianceType::EnemyCharacter; break;
            case PKStateType::Team: now = IsTeamMate(id) ? AllianceType::TeammateCharacter : AllianceType::EnemyCharacter; break;
            case PKStateType::School:
                if (role->IsInCrossBossCopy || role->IsInCrossSingleCopy) {
                    // In these cross-server copies clanid packs server and clan together. If
                    // CrossNumber were 1000, a clanid of 7042 would split into server 7 and clan
                    // 42. Both parts must match ours, since two servers can use the same clan
                    // number.
                    const int64_t n = BaseAttrInfo::CrossNumber();
                    if (int64_t(attr->clanid) / n != (FighterRegistryHooks::ServerId ? FighterRegistryHooks::ServerId() : 0) || int64_t(attr->clanid) % n != int64_t(role->clanid))
                        now = AllianceType::EnemyCharacter;
                } else if (attr->clanid != role->clanid) {
                    now = AllianceType::EnemyCharacter;
                }
                break;
            case PKStateType::Force:
                // Here opt alone decides; team and clan play no part.
                now = attr->opt == role->opt ? AllianceType::TeammateCharacter : AllianceType::EnemyCharacter;
                break;
            default: now = AllianceType::Neutrality; break;
        }
        bc->SetAllianceType(now);
        // A changed type redraws the plate in its new colour, keeping the buffs it shows.
        if (now != before && FighterRegistryHooks::UpdateHeadBuffs) {
            // Fetched only when the type has changed, as the head display is redrawn just then.
            // Without the buff hook an empty list is passed.
            const std::vector<int32_t> buffs =
                FighterRegistryHooks::RemoteShowBuffs ? FighterRegistryHooks::RemoteShowBuffs(id) : std::vector<int32_t>{};
            FighterRegistryHooks::UpdateHeadBuffs(*bc, BaseAttrInfo::ServerNumber(attr->playerid), buffs);
        }
        // Outside the change test above: the guild line depends on clan data, which can differ
        // while the alliance type stays the same.
        if (FighterRegistryHooks::UpdateSchool)
            FighterRegistryHooks::UpdateSchool(*bc, attr->clanName + "倪" + ExtensionMethods::GetClanJob(static_cast<uint32_t>(attr->clanc)),
                                               attr->clanid, attr->opt);
    }
}

// Puts the recorded titles back over the main player and the remote players. Only type 0 does
// this; any other value returns at once.
void PlayerManager::RefreshHead(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__RefreshHead_Boolean_Int32_Void__Delegate", this, show, type);
    if (type != 0 || !FighterRegistryHooks::UpdateTitles) return;
    for (const auto& [id, bc] : Recipients) {
        if (!bc) continue;
        // The main player's titles come from its own role record, those of the others from the
        // remote-player hook. Other object types match neither branch and are left as they are.
        if (bc->ObType == eObjectType::MajorCharacter && characterInfo)
            FighterRegistryHooks::UpdateTitles(*bc, characterInfo->achs);
        else if (bc->ObType == eObjectType::RemoteCharacter && FighterRegistryHooks::RemoteTitles)
            FighterRegistryHooks::UpdateTitles(*bc, FighterRegistryHooks::RemoteTitles(id));
    }
}

// Shows the given titles without storing them in a record, so for a player a later RefreshHead
// with type 0 puts the recorded ones back.
void PlayerManager::SetTitleByID(BaseController* bc, const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__SetTitleByID_BaseController_List_Void__Delegate", this, bc, ids);
    if (bc && FighterRegistryHooks::UpdateTitles) FighterRegistryHooks::UpdateTitles(*bc, ids);
}

// Returns the ids of characters, NPCs, partners and summons, nearest first. The result refers to
// the member bclist, which the next call overwrites, so a caller that needs it longer must copy
// it.
const std::vector<std::string>& PlayerManager::SortBcsByToDisUp(engine::Vector3 position) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__PlayerManager__SortBcsByToDisUp_Vector3_List__Delegate", this,
                     position);
    // Keys computed once: a strict order even when an object's transform goes mid-sort. Ties keep
    // the table's order (the index breaks them), and the buffers are kept from call to call, so a
    // periodic sort allocates nothing once the crowd is in.
    struct Keyed {
        float d;
        uint32_t at;
        // Points at a key inside Recipients, which spares a string copy per object. It is good
        // only while the table keeps that entry, so it must not be used beyond this call.
        const std::string* id;
    };
    static thread_local std::vector<Keyed> keyed;
    // Drops the last call's entries, whose id pointers may no longer be valid, while keeping the
    // capacity.
    keyed.clear();
    // Room with a margin, so that a crowd a few larger than before still fits.
    const size_t room = Recipients.size() + Recipients.size() / 2 + 16;
    // Compared with the crowd and not with room, so a buffer grows only once it is outgrown. A
    // crowd of 40 reserves 40 + 20 + 16 = 76 places, enough until a 77th object arrives.
    if (keyed.capacity() < Recipients.size()) keyed.reserve(room);
    if (bclist.capacity() < Recipients.size()) bclist.reserve(room);
    for (const auto& [id, bc] : Recipients) {
        if (!bc || !bc->IsValid() || !bc->CacheTrans) continue;
        switch (bc->ObType) {
            case eObjectType::MajorCharacter:
            case eObjectType::RemoteCharacter:
            case eObjectType::Npc:
            case eObjectType::Partner:
            case eObjectType::Summon: break;
            // Inside the switch, continue goes on with the next object of the loop, while break
            // above leads to the distance step. Monsters are among the types dropped here.
            default: continue;
        }
        float d = Util::Get2DSqrDistance(bc->Position(), position);
        // Halving a squared distance favours NPCs by a factor of about 1.41. An NPC 10 units away
        // has 100 halved to 50 and so comes before a player 8 units away, who has 64.
        if (bc->ObType == eObjectType::Npc) d *= 0.5f;
        // The size before the push is this entry's own index, which serves as the tie-breaker in
        // the sort.
        keyed.push_back({d, uint32_t(keyed.size()), &id});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.d < b.d || (a.d == b.d && a.at < b.at); });
    // Assigned over the strings already there: their room is reused.
    bclist.resize(keyed.size());
    // Ids are copied out only after sorting, so the sort moves small records and not strings.
    for (size_t i = 0; i < keyed.size(); ++i) bclist[i] = *keyed[i].id;
    return bclist;
}

// Collects the ids for one photo category, in table order and not by distance. The returned
// pointer refers to a member list, and a type outside 0 to 4 gives null, so the caller must test
// it.
const std::vector<std::string>* PlayerManager::SortBcsByToDisUpPhoto(bool arg0 /*show*/, int photoType) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>*,
                     "__PlayerManager__SortBcsByToDisUpPhoto_Boolean_Int32_List__Delegate", this, arg0, photoType);
    // All five lists are emptied, whichever is asked for. A pointer kept from a call with another
    // photoType therefore sees its list go empty.
    for (auto* l : {&bcNpc, &bcMonster, &bcPasserby, &bcSelf, &bcPet}) l->clear();
    for (const auto& [id, bc] : Recipients) {
        if (!bc || !bc->IsValid() || !bc->CacheTrans) continue;
        const eObjectType t = bc->ObType;
        switch (photoType) {
            case 0: if (t == eObjectType::Npc) bcNpc.push_back(id); break;
            case 1: if (t == eObjectType::Monster) bcMonster.push_back(id); break;
            case 2:
                // Sitting players are left out of this list, as the main player is in case 3.
                if (t == eObjectType::RemoteCharacter && bc->ObState != ObjectState::Sit) bcPasserby.push_back(id);
                break;
            case 3:
                if (t == eObjectType::MajorCharacter && bc->ObState != ObjectState::Sit) bcSelf.push_back(id);
                break;
            case 4:
                // The ids gathered here are those of players, the main player included, and
                // sitting ones count too.
                if (t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter) bcPet.push_back(id);
                break;
            default: break;
        }
    }
    switch (photoType) {
        case 0: return &bcNpc;
        case 1: return &bcMonster;
        case 2: return &bcPasserby;
        case 3: return &bcSelf;
        case 4: return &bcPet;
        default: return nullptr;
    }
}

namespace {
// Shared by AddEmoticon and RemoveEmoticon. Objects are matched by the cid in their attributes and
// not by table key, so the whole table is walked and several objects may match.
void Emoticon(PlayerManager& pm, const T_base_biaoqing& row, int64_t id, bool add) {
    if (!FighterRegistryHooks::UpdateEmoticon) return;
    bool shownOnRemote = false;
    for (const auto& [fid, bc] : pm.Recipients) {
        if (!bc || !bc->BaseAttr()) continue;
        const bool match = int64_t(bc->BaseAttr()->cid) == id;
        if (!match) continue;
        if (bc->ObType == eObjectType::RemoteCharacter) {
            // Added over the first match only, removed from every one.
            if (add && shownOnRemote) continue;
            // Set by remote matches only. With the main player and two remote players sharing a
            // cid, adding reaches the main player and the first remote one, while removing reaches
            // all three.
            shownOnRemote = true;
            FighterRegistryHooks::UpdateEmoticon(*bc, row.ID, add);
        } else if (bc->ObType == eObjectType::MajorCharacter) {
            FighterRegistryHooks::UpdateEmoticon(*bc, row.ID, add);
        }
    }
}
}  // namespace

void PlayerManager::AddEmoticon(const T_base_biaoqing& row, int64_t id) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__AddEmoticon_Object_Int64_Void__Delegate", this, &row, id);
    Emoticon(*this, row, id, true);
}
void PlayerManager::RemoveEmoticon(const T_base_biaoqing& row, int64_t id) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__RemoveEmoticon_Object_Int64_Void__Delegate", this, &row, id);
    Emoticon(*this, row, id, false);
}

void PlayerManager::ChangeMaigcWeapon(const std::string& id, bool on, int avatarId) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__ChangeMaigcWeapon_String_Boolean_Int32_Void__Delegate", this, id, on,
                     avatarId);
    BaseController* bc = GetRecipient(id);
    // An object whose components are not yet set up is passed over, and the request is not kept
    // for later; a caller that still wants the change must ask again.
    if (!bc || !bc->IsCompInitialed_get() || !FighterRegistryHooks::MagicWeapon) return;
    FighterRegistryHooks::MagicWeapon(*bc, on, avatarId);
}

void PlayerManager::SetVipName(BaseController* bc, int vipLevel, bool remove) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__SetVipName_BaseController_Int32_Boolean_Void__Delegate", this, bc, vipLevel,
                     remove);
}
