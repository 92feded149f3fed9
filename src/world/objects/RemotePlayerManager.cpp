#include "world/objects/RemotePlayerManager.h"
#include "config/GeneralValues.h"
#include <charconv>

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/objects/ObjectRegistry.h"
#include "world/objects/RemotePlayerController.h"
#include "world/scene/MapManager.h"

namespace {

// Item sub types of which a player wears one at a time.
constexpr int32_t kSingleSubTypes[] = {100, 200, 1801};
constexpr int32_t kStarEquipKind = 4;

void CopyFacade(RemotePlayerInfo& p, const Com::Message::PlayerFacadeMsg& f) {
    p.equips.assign(f.equipidlist().begin(), f.equipidlist().end());
    p.titles.assign(f.titleidlist().begin(), f.titleidlist().end());
    p.fashions.assign(f.fashionidlist().begin(), f.fashionidlist().end());
    p.extEquips.assign(f.extequipidlist().begin(), f.extequipidlist().end());
    p.starPrecious = f.starprecious();
    p.equipPos.clear();
    for (const auto& e : f.playerposinfomsglist()) p.equipPos.push_back({e.pos(), e.level(), e.isputon() == 1});
}

bool EraseValue(std::vector<int32_t>& list, int32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The player's object: registered, placed, its model through the throttled loader.
engine::Ref<BaseController> SpawnRemote(const RemotePlayerInfo& p) {
    PlayerManager* registry = ObjectRegistry();
    if (!registry) return {};
    // One object per fighter id: a record arriving again replaces the one in the scene.
    if (BaseController* old = registry->GetRecipient(p.fighterId)) {
        if (auto* rp = dynamic_cast<RemotePlayerController*>(old))
            rp->OnLeave();
        else
            WorldObjectSpawner::Despawn(engine::Ref<BaseController>(old));
        registry->RemoveRecipients(p.fighterId);
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(p.fighterId, registry->transform());
    go->SetLayer(9);
    engine::Ref<RemotePlayerController> rp = go->AddComponent<RemotePlayerController>();
    rp->FighterID = p.fighterId;
    rp->ObType = eObjectType::RemoteCharacter;
    // The object keeps its own copy of the record's attributes (the table's records move as it grows).
    auto attr = std::make_shared<BaseAttrInfo>(static_cast<const BaseAttrInfo&>(p));
    attr->fighterId = p.fighterId;
    if (attr->Max_HP <= 0) attr->Max_HP = attr->HP;
    rp->ownAttr = attr;
    registry->AddRecipients(p.fighterId, rp.get());
    rp->Spawn(p.fighterId, p.CAREER, int32_t(p.sex), p.posX, p.posY, int32_t(p.dirction));
    if (rp->components && rp->components->attr) {
        rp->components->attr->mBaseAttrib = attr.get();
        rp->components->attr->AttributeChange(attr.get());
    }
    // A player coming into view takes its alliance type under the current PK mode.
    registry->UpdateControllersAllianceType();
    return rp;
}

}  // namespace

bool RemotePlayerManager::OnRemotePlayerLeave(std::string_view fighterId) {
    RemotePlayerInfo* p = Find(fighterId);
    if (!p) return false;
    if (auto* rp = dynamic_cast<RemotePlayerController*>(p->controller.get())) {
        if (PlayerManager* registry = PlayerManager::Instance())
            if (registry->GetRecipient(rp->FighterID) == rp) registry->RemoveRecipients(rp->FighterID);
        rp->OnLeave();
        p->controller = {};
    }
    return Remove(fighterId);
}

void RemotePlayerInfo::UpdateEquiPosStrongData(int32_t pos, int32_t isWear, int32_t lvl) {
    for (RemoteEquipPos& e : equipPos) {
        if (e.Pos == pos) {
            e.isPutOn = isWear == 1;
            return;
        }
    }
    if (isWear == 1) equipPos.push_back({pos, lvl, true});
}

namespace {

// The record's values from the server's player data.
void SetValues(RemotePlayerInfo& p, const Com::Message::PlayerDataMsg& msg) {
    p.fighterId = msg.fighterid();
    p.BaseAttrInfo::fighterId = msg.fighterid();
    p.posX = msg.posx();
    p.posY = msg.posy();
    p.cid = uint32_t(msg.playerid());
    p.playerid = msg.playerid();
    p.name = msg.name();
    p.CAREER = msg.career();
    p.sex = uint32_t(msg.gender());
    p.level = uint32_t(msg.level());
    p.HP = msg.hp();
    p.Max_HP = msg.maxhp();
    p.dirction = uint32_t(std::max(0, msg.direction()));
    p.mountState = msg.mountstate();
    p.sleeping = msg.sleeping();
    p.bedId = msg.usebedid();
    if (msg.has_playerfacademsg()) CopyFacade(p, msg.playerfacademsg());
}

// The spawned player follows its refreshed record: shown at the record's place and facing,
// its attributes re-read.
void UpdateRemotePlayer(const RemotePlayerInfo& p) {
    auto* rp = dynamic_cast<RemotePlayerController*>(p.controller.get());
    if (!rp) return;
    if (p.posX >= 0 && p.posY >= 0) rp->EnterShow(uint32_t(p.posX), uint32_t(p.posY), p.dirction);
    if (!rp->ownAttr) return;
    BaseAttrInfo& a = *rp->ownAttr;
    a.name = p.name;
    a.level = p.level;
    a.HP = p.HP;
    a.Max_HP = p.Max_HP > 0 ? p.Max_HP : p.HP;
    if (rp->components && rp->components->attr) rp->components->attr->AttributeChange(&a);
}

}  // namespace

void RemotePlayerManager::InitNotSpwanMaps(bool lowMemory) {
    if (!lowMemory || NotSpwanMaps) return;
    const std::string value = config::GeneralValues::GetStringValue("noRemoteplayerMapIds");
    std::vector<int32_t> ids;
    bool ok = !value.empty() || config::GeneralValues::Has("noRemoteplayerMapIds");
    size_t start = 0;
    while (ok && start <= value.size()) {
        const size_t end = std::min(value.find(';', start), value.size());
        int32_t id = 0;
        const auto [ptr, ec] = std::from_chars(value.data() + start, value.data() + end, id);
        if (ec != std::errc() || ptr != value.data() + end) ok = false;
        ids.push_back(id);
        start = end + 1;
    }
    if (!ok) {
        engine::LogError("generalContainer: noRemoteplayerMapIds error");
        return;
    }
    NotSpwanMaps = std::move(ids);
}

bool RemotePlayerManager::CheckCanSpwan() const {
    if (!NotSpwanMaps) return true;
    const MapManager* maps = MapManager::Instance();
    const int32_t map = maps ? maps->currentId : 0;
    return std::find(NotSpwanMaps->begin(), NotSpwanMaps->end(), map) == NotSpwanMaps->end();
}

RemotePlayerInfo* RemotePlayerManager::AddPlayer(const Com::Message::PlayerDataMsg& msg) {
    if (!CheckCanSpwan()) return nullptr;
    // A player already in the scene is refreshed in place: no second object, no model reload.
    if (RemotePlayerInfo* held = msg.fighterid().empty() ? nullptr : Find(msg.fighterid()); held && held->controller) {
        SetValues(*held, msg);
        UpdateRemotePlayer(*held);
        return held;
    }
    RemotePlayerInfo* placed = PlaceFrom(msg, "remote player");
    if (!placed) return nullptr;
    RemotePlayerInfo& p = *placed;
    SetValues(p, msg);
    p.controller = SpawnRemote(p);
    return &p;
}

void RemotePlayerManager::AddViewPlayer(const Com::Message::PlayerDataMsg& msg) {
    if (msg.fighterid().empty() || !CheckCanSpwan()) return;
    SetValues(DicViewInfo[msg.fighterid()], msg);
}

void RemotePlayerManager::AddViewPlayer(const RemotePlayerInfo& info) {
    if (info.fighterId.empty() || !CheckCanSpwan()) return;
    RemotePlayerInfo& v = DicViewInfo[info.fighterId];
    v = info;
    v.controller = {};  // the view record holds no object
}

void RemotePlayerManager::RemoveViewPlayer(std::string_view fighterId) {
    const auto it = DicViewInfo.find(fighterId);
    if (it == DicViewInfo.end()) return;
    updateRemotePlayerMountState(fighterId, 0);
    DicViewInfo.erase(it);
}

const RemotePlayerInfo* RemotePlayerManager::FindView(std::string_view fighterId) const {
    const auto it = DicViewInfo.find(fighterId);
    return it == DicViewInfo.end() ? nullptr : &it->second;
}

void RemotePlayerManager::updateRemotePlayerMountState(std::string_view fighterId, int32_t mountState) {
    if (const auto it = DicViewInfo.find(fighterId); it != DicViewInfo.end()) it->second.mountState = mountState;
    if (RemotePlayerInfo* p = Find(fighterId)) p->mountState = mountState;
}

RemotePlayerInfo* RemotePlayerManager::AddArenaPlayer(const Com::Message::MonsterDataMsg& msg) {
    const auto& look = msg.arenafacade();
    RemotePlayerInfo* placed = PlaceFrom(msg, "arena opponent");
    if (!placed) return nullptr;
    RemotePlayerInfo& p = *placed;
    p.BaseAttrInfo::fighterId = p.fighterId;
    p.fromArenaMonster = true;
    p.name = look.name();
    p.level = uint32_t(look.level());
    p.CAREER = look.career();
    p.sex = uint32_t(look.gender());
    p.Max_HP = look.maxhp();
    p.HP = msg.hp();
    if (look.has_playerfacademsg()) CopyFacade(p, look.playerfacademsg());
    p.controller = SpawnRemote(p);
    return &p;
}

void RemotePlayerManager::UpdateEquipPosStrong(int32_t pos, int32_t iswear, int32_t lvl, std::string_view fighterID) {
    if (RemotePlayerInfo* p = Find(fighterID)) p->UpdateEquiPosStrongData(pos, iswear, lvl);
}

void RemotePlayerManager::UpdataTitle(int32_t id, bool operation, std::string_view fighterID) {
    RemotePlayerInfo* p = Find(fighterID);
    if (!p) return;
    if (operation)
        p->titles.push_back(id);
    else
        EraseValue(p->titles, id);
}

void RemotePlayerManager::UpdateRemotePlayerStyle(int32_t itemId, bool isOperation, std::string_view fighterId,
                                                  int32_t type) {
    RemotePlayerInfo* p = Find(fighterId);
    if (!p) return;
    if (!isOperation) {
        EraseValue(p->fashions, itemId);
        EraseValue(p->equips, itemId);
        EraseValue(p->extEquips, itemId);
        p->starPrecious = 0;
        return;
    }
    if (type == kStarEquipKind) {
        p->starPrecious = itemId;
        return;
    }
    bool fashionHandled = false;
    const auto* fashions = LoadConfigManager::FashionContainer;
    if (const T_base_fashion* f = fashions ? fashions->dict.Get(itemId) : nullptr) {
        fashionHandled = true;
        auto same = std::find_if(p->fashions.begin(), p->fashions.end(), [&](int32_t worn) {
            const T_base_fashion* w = fashions->dict.Get(worn);
            return w && w->TYPE == f->TYPE;
        });
        if (same != p->fashions.end())
            *same = itemId;
        else
            p->fashions.push_back(itemId);
    }
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId));
    if (!item || std::find(std::begin(kSingleSubTypes), std::end(kSingleSubTypes), item->SUB_TYPE) ==
                     std::end(kSingleSubTypes))
        return;
    auto same = std::find_if(p->equips.begin(), p->equips.end(), [&](int32_t worn) {
        const T_base_item* w = LoadConfigManager::GetItemBaseConfig(config::DecKey(worn));
        return w && w->SUB_TYPE == item->SUB_TYPE;
    });
    if (same != p->equips.end())
        *same = itemId;
    else if (!fashionHandled)
        p->equips.push_back(itemId);
}

void RemotePlayerManager::ClientDisconnectClear() {
    for (const std::string& id : items_.Keys()) RemovePlayer(id);
    DicViewInfo.clear();
}
