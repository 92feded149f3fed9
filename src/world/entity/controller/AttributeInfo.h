#pragma once
// The attribute component: the record of the object's kind and its base record, and the
// health refresh whenever a record is set.
#include <functional>
#include <memory>

#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/Components.h"

class RoleInfo;
struct MonsterInfo;
struct CompanionInfo;  // partner and summon records
struct RemotePlayerInfo;
class NPCInfo;
struct ElfInfo;

class AttributeInfo : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    // The kind records of monsters, NPCs, partners, summons and remote players are set with
    // their base record by their kinds (the world-object managers) through the generic form.
    template <class Kind>
    void SetKindAttr(Kind*& slot, Kind* info, BaseAttrInfo* base, bool refreshHealth) {
        slot = info;
        mBaseAttrib = base;
        if (refreshHealth) AttributeChange(base);
    }
    void SetPlayerAttribValue(RoleInfo* playerInfo);
    // A remote player's record is its base record too. Defined with the remote player
    // (world/objects/RemotePlayerController.cpp).
    void SetPlayerAttribValue(::RemotePlayerInfo* playerInfo);
    // A monster's record is its base record too; it also gives the shield points. Defined with
    // the monster record (world/objects/MonsterController.cpp).
    void SetMonsterAttr(MonsterInfo* info);
    // The same record again, without reading its shield points afresh.
    void SetMonsterAttribValue(MonsterInfo* mi);
    // An NPC's record is its base record too; NPCs have no health display to refresh. Defined
    // with the NPC record (world/objects/NpcManager.cpp).
    void SetNpcInfo(NPCInfo* info);
    // A partner's or summon's record with the base record built from it.
    void SetPartnerAttribValue(CompanionInfo* info, BaseAttrInfo* attr) {
        CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetPartnerAttribValue_CompanionInfo_BaseAttrInfo_Void__Delegate", this,
                         info, attr);
        SetKindAttr(partnerinfo, info, attr, true);
    }
    void SetSummonAttribValue(CompanionInfo* info, BaseAttrInfo* attr) {
        CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetSummonAttribValue_CompanionInfo_BaseAttrInfo_Void__Delegate", this,
                         info, attr);
        SetSummonInfo(info);
        mBaseAttrib = attr;
        AttributeChange(attr);
    }
    void SetElfInfo(ElfInfo* info) {
        CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetElfInfo_ElfInfo_Void__Delegate", this, info);
        elfInfo = info;
    }
    void SetSummonInfo(CompanionInfo* info) {
        CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetSummonInfo_CompanionInfo_Void__Delegate", this, info);
        summonInfo = info;
    }
    // A monster's shield points (fh) for the health refresh: read from its record at each
    // refresh (the monster layer knows the record), else the values last set here.
    struct ShieldPoints {
        int max = 0, current = 0;
    };
    static inline std::function<ShieldPoints(const MonsterInfo&)> MonsterShield;
    int monsterMaxFh = 0, monsterCurrentFh = 0;
    void AttributeChange(BaseAttrInfo* changeAttrib);
    void Clear() override;

    MonsterInfo* monsterInfo = nullptr;
    CompanionInfo* partnerinfo = nullptr;
    CompanionInfo* summonInfo = nullptr;
    RoleInfo* characterInfo = nullptr;
    BaseAttrInfo* mBaseAttrib = nullptr;
    ::RemotePlayerInfo* RemotePlayerInfo = nullptr;
    NPCInfo* npcInfo = nullptr;
    ElfInfo* elfInfo = nullptr;
};
