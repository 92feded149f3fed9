/*
 * Gives world objects their head plates and minimap icons when their model loads and takes them
 * away when they leave. OnModelLoaded picks a path by object type, finds the name anchor on the
 * model, asks HeadsDisplay for a plate and stores the returned index in the controller. That index
 * is the only link to the plate: a negative value means none, and it is meaningful only together
 * with the group the plate was made in. RemovePlates therefore has to work out the same group
 * again through GroupOf. NPC plates can also be shown and hidden on their own in between.
 */
#include "world/effects/headwords/HeadDisplayOwners.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/marry/MarryData.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/objects/MonsterController.h"
#include "world/objects/NpcManager.h"
#include "world/objects/RemotePlayerManager.h"

namespace {

// An empty result means the model has no name point; callers then make no plate.
engine::Ref<engine::GameObject> NameAnchor(BaseController& bc) {
    if (!bc.cacheModelInfo || !bc.cacheModelInfo->nameTrans) return {};
    return engine::Ref<engine::GameObject>(bc.cacheModelInfo->nameTrans->gameObject());
}

// The guild line text of another player's record: the guild name, the position mark and the
// position text, read as the unsigned post that other players' records carry (3 elite, 4 member).
std::string GuildLine(const BaseAttrInfo& a) {
    // Without a guild name the whole line is empty, so the mark and position never appear alone.
    if (a.clanName.empty()) return {};
    return a.clanName + "\xE5\x80\xAA" + ExtensionMethods::GetClanJob(static_cast<uint32_t>(a.clanc));
}

// Collects the player's data into one HeadTitleInfo, obtains the plate, then completes it. The own
// player reads PlayerManager's record and others read RemotePlayerManager's, so either may be
// missing and attr may be null throughout.
void LendPlayerPlate(HeadsDisplay& hd, BaseController& bc, engine::Ref<engine::GameObject> anchor) {
    const bool major = bc.ObType == eObjectType::MajorCharacter;
    const BaseAttrInfo* attr = nullptr;
    const RemotePlayerInfo* remote = nullptr;
    std::vector<int32_t> titles;
    if (major) {
        attr = PlayerManager::characterInfo;
        if (PlayerManager::characterInfo) titles = PlayerManager::characterInfo->achs;
    } else if (RemotePlayerManager* rm = RemotePlayerManager::Instance()) {
        // The record the object reads, else the view record.
        remote = rm->Find(bc.FighterID);
        if (!remote) remote = rm->FindView(bc.FighterID);
        attr = remote;
        if (remote) titles = remote->titles;
    }
    HeadTitleInfo info;
    // With no record the plate is still made, using the controller's own name, camp 0 and guild id
    // 0.
    info.Playername = attr ? attr->name : bc.Name();
    info.ForceId = attr ? attr->camp : 0;
    // Any positive end time sets the flag; it is not compared with the current time here.
    if (major && PlayerManager::characterInfo) info.Vip = PlayerManager::characterInfo->vipEndTime > 0;
    if (remote) {
        info.Vip = remote->vipEndTime > 0;
        info.MateName = remote->MateName;
        info.MateGender = remote->MateGender;
        info.MateFlag = remote->MateFlag;
    }
    info.Vipkind = -1;
    info.Titleids = titles;
    info.hasTitleids = true;
    info.ClanId = attr ? attr->clanid : 0;
    if (major) {
        // The own plate: the guild's name as it stands, the mate's details as the marriage
        // data holds them.
        if (attr) info.School = attr->clanName;
        if (const MarryData* marry = MarryData::Get(); marry && marry->MateDetialInfo) {
            info.MateName = marry->MateDetialInfo->playermsg().name();
            info.MateGender = marry->MateDetialInfo->playermsg().gender();
            info.MateFlag = marry->MateDetialInfo->mateflag();
        }
    } else if (attr && attr->clanid != 0) {
        // Reached only for other players with a guild; without one School keeps its default.
        info.School = ClanData::getClanHead(&bc, GuildLine(*attr), int32_t(attr->clanid), attr->opt);
    }
    // The index must be stored before the calls below, which receive the controller and work on
    // its plate. On -1 the name is not enabled, and a later OnModelLoaded can try again because
    // the index is still negative.
    bc.mHeadInfoIndex = hd.SetHeadInfo(anchor, bc.ObType, info);
    if (bc.mHeadInfoIndex == -1) return;
    // The configured text is in thousandths, so "1500" raises the offset to 1.5; a missing text
    // counts as "0".
    if (HeadTexInfo* plate = hd.PlayerPlate(bc.mHeadInfoIndex))
        plate->yOffset =
            float(ExtensionMethods::ToInt(common::GameTexts::General("playerHeadYOffset").value_or("0"))) / 1000.0f;
    if (major) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // The guild data is asked for the player's own entry only if there is a guild and the data
        // lookup has been set; the cast yields null for an object of another type.
        if (role && role->clanid != 0 && DataRedCheckCommond::GameDataObject)
            if (auto* clan = dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))) clan->GetSelfInfo();
        // The end time is cut to its low 32 bits before it is passed on: 4294967301 would arrive
        // as 5.
        if (PlayerManager* players = PlayerManager::Instance(); players && role)
            players->SetVipName(&bc, int(uint32_t(uint64_t(role->vipEndTime))), !role->isVip());
        // The own plate passes server number 0 and no buffs, and takes its realm from wuxunId
        // where the remote path below uses realm_id.
        hd.UpdateHeadDisplay(&bc, role ? Pad_PrestigeData::GetRealmStr(role->wuxunId) : std::string(), std::string(), 0,
                             nullptr);
        bc.SetCanShowName(true);
        return;
    }
    const int64_t serverNo = attr ? BaseAttrInfo::ServerNumber(attr->playerid) : 0;
    // A remote player's line carries its realm and the buffs shown over its head.
    const std::string realm = remote ? Pad_PrestigeData::GetRealmStr(remote->realm_id) : std::string();
    // Without a remote record the realm is empty and the buff pointer null, while the name is
    // still enabled afterwards.
    hd.UpdateHeadDisplay(&bc, realm, std::string(), serverNo, remote ? &remote->ShowBuffList : nullptr);
    bc.SetCanShowName(true);
}

// Makes a plate only for monsters whose is_collect is 21 and for dart cars; for others
// mHeadInfoIndex stays as it was. GroupOf relies on this split.
void LendMonsterPlate(HeadsDisplay& hd, MonsterController& mc, engine::Ref<engine::GameObject> anchor) {
    const std::string colour = hd.GetAllianceColor(&mc);
    const MonsterInfo* info = mc.Moninfo();
    // A local copy, empty when there is no monster info. Its address is passed below, so it is
    // valid only until this function returns.
    const std::vector<int32_t> buffs = info ? info->BuffList : std::vector<int32_t>{};
    if (mc.is_collect == 21) {
        mc.mHeadInfoIndex = hd.AddHeadInfo_general(anchor, eObjectType::Monster, mc.Name(), &colour,
                                                   GeneralHeadInfoGroup::collectedMonster, mc.SceneMonsterId,
                                                   &buffs);
    } else if (mc.MonsterType == eMonsterType::Dartcar) {
        std::string name = common::GameTexts::Language("guildbiaoche", "textdes4");
        // Puts the owner's name in place of the first "{0}", which is three characters long: "{0}
        // cart" with owner Ann becomes "Ann cart". Without monster info the placeholder is just
        // removed, and a text lacking it stays unchanged.
        if (size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, (info ? info->OtherPlayerDartcarName : std::string()));
        mc.mHeadInfoIndex = hd.AddHeadInfo_general(anchor, eObjectType::Monster, name, &colour,
                                                   GeneralHeadInfoGroup::normal, 0, &buffs);
        if (HeadTexInfo* plate = hd.GetGeneralHeadinfo(GeneralHeadInfoGroup::normal, mc.mHeadInfoIndex))
            plate->yOffset = 0.5f;
    }
}

// An NPC whose table row carries a link shows its title (language group "NpcTitle") under
// the name.
void LendNpcTitle(HeadsDisplay& hd, const BaseController& bc) {
    // Any missing link in this chain, from controller type to table row, ends in no title. Run it
    // after LendNpcPlate has succeeded, since the title is attached through mHeadInfoIndex.
    const auto* npc = dynamic_cast<const NPCController*>(&bc);
    const NPCInfo* info = npc ? npc->npcInfo() : nullptr;
    const auto* table = LoadConfigManager::NpcContainer;
    const T_base_npc* row = info && table ? table->dict.Get(info->NpcID) : nullptr;
    if (!row || row->LINK.empty()) return;
    const std::string title = common::GameTexts::Language("NpcTitle", std::to_string(info->NpcID));
    if (!title.empty()) hd.AddNpcTitle(bc.mHeadInfoIndex, title, GeneralHeadInfoGroup::npc);
}

// Must name the group in which the plate was created, or removal would address a different plate
// with the same index. Monsters other than dart cars map to collectedMonster because no other
// monster plate is made; partners, summons and followers fall through to normal.
int GroupOf(const BaseController& bc) {
    if (bc.ObType == eObjectType::Monster)
        return bc.MonsterType == eMonsterType::Dartcar ? GeneralHeadInfoGroup::normal
                                                       : GeneralHeadInfoGroup::collectedMonster;
    if (bc.ObType == eObjectType::Npc) return GeneralHeadInfoGroup::npc;
    return GeneralHeadInfoGroup::normal;
}

// An NPC's name plate in its own group, in the NPC colour, shown.
bool LendNpcPlate(HeadsDisplay& hd, BaseController& bc, engine::Ref<engine::GameObject> anchor) {
    // Returns false when no plate was obtained, leaving the index negative and the name not
    // enabled. The title is left to the caller.
    const std::string colour = hd.GetAllianceColor(&bc);
    bc.mHeadInfoIndex =
        hd.AddHeadInfo_general(anchor, eObjectType::Npc, bc.Name(), &colour, GeneralHeadInfoGroup::npc, 0, nullptr);
    if (bc.mHeadInfoIndex < 0) return false;
    if (HeadTexInfo* plate = hd.GetGeneralHeadinfo(GeneralHeadInfoGroup::npc, bc.mHeadInfoIndex))
        plate->objectType = eObjectType::Npc;
    bc.SetCanShowName(true);
    return true;
}

}  // namespace

// Can be called again for the same object: each plate branch requires a negative index, so an
// existing plate is kept. The minimap call at the end has no such check.
void HeadDisplayOwners::OnModelLoaded(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__OnModelLoaded_BaseController_Void__Delegate", nullptr, &bc);
    // Partners, summons and followers carry a name plate only, no minimap icon.
    if (bc.ObType == eObjectType::Partner || bc.ObType == eObjectType::Summon || bc.ObType == eObjectType::Elf) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        engine::Ref<engine::GameObject> anchor = hd ? NameAnchor(bc) : nullptr;
        // Also covers a missing display, because the anchor is then empty; hd can be used without
        // a check from here on.
        if (!anchor || bc.mHeadInfoIndex >= 0) return;
        const std::string name = bc.Name();
        if (bc.ObType == eObjectType::Partner) {
            const std::string colour = hd->GetAllianceColor(&bc);
            // The type passed to the display differs from the object's own: partners are entered
            // as Summon, and summons further down as Elf. Removal is unaffected, as GroupOf looks
            // at bc.ObType.
            bc.mHeadInfoIndex = hd->AddHeadInfo_general(anchor, eObjectType::Summon, name, &colour,
                                                        GeneralHeadInfoGroup::normal, 0, nullptr);
            bc.SetCanShowName(true);
        } else if (bc.ObType == eObjectType::Elf) {
            // A follower's plate: its name in the general group, no colour.
            bc.mHeadInfoIndex = hd->AddHeadInfo_general(anchor, eObjectType::Elf, name, nullptr,
                                                        GeneralHeadInfoGroup::normal, 0, nullptr);
            bc.SetCanShowName(true);
        } else if (!name.empty()) {
            // A summon whose owner is not known yet has no name and no plate.
            bc.mHeadInfoIndex = hd->AddHeadInfo_general(anchor, eObjectType::Elf, name, nullptr,
                                                        GeneralHeadInfoGroup::normal, 0, nullptr);
        }
        return;
    }
    if (HeadsDisplay* hd = HeadsDisplay::Instance()) {
        // A model without an anchor skips the plate but still gets its minimap icon below.
        if (engine::Ref<engine::GameObject> anchor = NameAnchor(bc)) {
            if (bc.ObType == eObjectType::MajorCharacter || bc.ObType == eObjectType::RemoteCharacter) {
                if (bc.mHeadInfoIndex < 0) LendPlayerPlate(*hd, bc, anchor);
            } else if (auto* mc = dynamic_cast<MonsterController*>(&bc); mc && mc->mHeadInfoIndex < 0) {
                LendMonsterPlate(*hd, *mc, anchor);
            } else if (bc.ObType == eObjectType::Npc && bc.mHeadInfoIndex < 0) {
                if (LendNpcPlate(*hd, bc, anchor)) LendNpcTitle(*hd, bc);
            }
        }
    }
    // Independent of the plates, but it needs the cached transform for a position. OnLeave removes
    // the icon with the same GUID and types, so these must not change in between.
    if (MiniMap* mm = MiniMap::instance(); mm && bc.CacheTrans)
        mm->AddMiniMapIcon(bc.GUID, bc.ObType, bc.MonsterType, bc.CacheTrans->position());
}

// Shows the name without title or icon. The type is not checked, so pass an NPC: the plate goes
// into the npc group regardless. An existing plate is kept, as overwriting its index would lose
// track of it.
void HeadDisplayOwners::ShowNpcPlate(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__ShowNpcPlate_BaseController_Void__Delegate", nullptr, &bc);
    HeadsDisplay* hd = HeadsDisplay::Instance();
    if (!hd || bc.mHeadInfoIndex >= 0) return;
    if (engine::Ref<engine::GameObject> anchor = NameAnchor(bc)) LendNpcPlate(*hd, bc, anchor);
}

void HeadDisplayOwners::HideNpcPlate(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__HideNpcPlate_BaseController_Void__Delegate", nullptr, &bc);
    if (HeadsDisplay* hd = HeadsDisplay::Instance(); hd && bc.mHeadInfoIndex >= 0)
        hd->RemoveHeadInfo_general(bc.mHeadInfoIndex, GeneralHeadInfoGroup::npc);
    // Reset even when there is no display, so the next ShowNpcPlate is not blocked by an old
    // index.
    bc.mHeadInfoIndex = -1;
}

void HeadDisplayOwners::OnLeave(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__OnLeave_BaseController_Void__Delegate", nullptr, &bc);
    RemovePlates(bc);
    if (MiniMap* mm = MiniMap::instance()) mm->RemoveMiniMapIcon(bc.GUID, bc.ObType, bc.MonsterType);
}

// Name plate and speech plate have separate indices and are removed independently. Without a
// display both indices are left untouched.
void HeadDisplayOwners::RemovePlates(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__RemovePlates_BaseController_Void__Delegate", nullptr, &bc);
    if (HeadsDisplay* hd = HeadsDisplay::Instance()) {
        hd->ForgetOwner(bc.GUID);
        if (bc.mHeadInfoIndex >= 0) {
            if (bc.ObType == eObjectType::MajorCharacter || bc.ObType == eObjectType::RemoteCharacter) {
                hd->RemoveHeadInfo(bc.mHeadInfoIndex);
                bc.mHeadInfoIndex = -1;
            } else {
                // The general removal returns the value to store as the new index, whereas the
                // player branch above has to reset it by hand.
                bc.mHeadInfoIndex = hd->RemoveHeadInfo_general(bc.mHeadInfoIndex, GroupOf(bc));
            }
        }
        if (bc.mHeadSpeakIndex >= 0)
            bc.mHeadSpeakIndex = hd->RemoveHeadInfo_general(bc.mHeadSpeakIndex, GeneralHeadInfoGroup::generalSpeak);
    }
}

// Uses the same update call as plate creation but supplies only the server number; the realm, the
// second text and the buffs are passed as empty. It does nothing without a display.
void HeadDisplayOwners::RefreshName(BaseController& bc, long long serverNo) {
    CORV_HOTFIX_HOOK(void, "__HeadDisplayOwners__RefreshName_BaseController_Int64_Void__Delegate", nullptr, &bc,
                     serverNo);
    if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateHeadDisplay(&bc, std::string(), std::string(), serverNo, nullptr);
}
