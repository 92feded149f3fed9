/*
 * Runs the drops lying on the ground, from the monster's death to their removal. AddDropItem finds
 * a free spot through a layout kept per monster, then Spawn builds the controller and gives it a
 * time for automatic picking. LateUpdate drives the timed work: name refresh, expiry and automatic
 * picks. A pick only sends ids to the server; FectchKillMonsReward handles the reply, starts the
 * flight to the player and removes the drop when that flight ends. Layouts come from pools and go
 * back through Dispose, so DropPoss must lose an entry when its layout is disposed.
 */
#include "world/player/DropItemManager.h"

#include <cmath>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameConst.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/combat_drop.pb.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"

CORV_TYPE(DropItemManager, engine::Behaviour, engine::Field("ControllerParent", &DropItemManager::ControllerParent));

namespace {

float GameNow() { return engine::Time().time(); }
const GameConst* Consts() { return GameServices::GameConst; }

// Ground distance, ignoring height: the record's y holds the world z, hence d.y against p.z.
float Dist2D(const dropItem& d, engine::Vector3 p) {
    const float dx = d.x - p.x, dz = d.y - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The position picks are measured from: the vehicle while the player has one, otherwise the
// player. Without a player it is the origin, so a caller that must not pick around the origin has
// to check for the player first.
engine::Vector3 VehiclePos() {
    PlayController* p = PlayController::Instance();
    if (!p) return {};
    BaseController* v = p->GetVehicle();
    return (v ? v : p)->Position();
}

}  // namespace

// ---------------------------------------------------------------- layouts

void DropItemManager::DropPiontPosContainer::AddRing() {
    // Appends the next square ring of slots around the monster, widthCount being the ring's
    // number. Ring 1 has just its four corners; ring n above that has 8n slots, 2n - 1 per side
    // plus four corners. With width 0.5, ring 2 lies at distance 1 and starts (1, 0), (1, 0.5),
    // (1, -0.5). The width must be set after Allocate, which zeroes it, or each slot falls on the
    // centre.
    ++widthCount;
    const float h = width;
    const int n = widthCount;
    const float R = float(n) * h;
    auto add = [this](float x, float z) { allPos.push_back({std::string(), engine::Vector3(x, 0, z), false}); };
    if (n == 1) {
        add(h, h);
        add(-h, h);
        add(-h, -h);
        add(h, -h);
        return;
    }
    // The i > 0 test keeps the middle of the side from being added twice, as 0 and -0 are the same
    // spot. The loop stops short of n because the corners are added on their own.
    for (int i = 0; i < n; ++i) {
        add(R, float(i) * h);
        if (i > 0) add(R, -float(i) * h);
    }
    add(R, R);
    for (int i = 0; i < n; ++i) {
        add(float(i) * h, R);
        if (i > 0) add(-float(i) * h, R);
    }
    add(-R, R);
    for (int i = 0; i < n; ++i) {
        add(-R, float(i) * h);
        if (i > 0) add(-R, -float(i) * h);
    }
    add(-R, -R);
    for (int i = 0; i < n; ++i) {
        add(float(i) * h, -R);
        if (i > 0) add(-float(i) * h, -R);
    }
    add(R, -R);
}

// Lends the first free slot to the drop and returns its offset from the monster. Slots are
// searched from the inside out, so a spot freed by a pick is reused before the pile spreads
// further.
engine::Vector3 DropItemManager::DropPiontPosContainer::GetDropPos(const std::string& dropId) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__DropItemManager_DropPiontPosContainer__GetDropPos_String_Vector3__Delegate", this,
                     dropId);
    // Four drops fill ring 1, so the fifth arrives with posIndex 4 and 4 slots, and ring 2 brings
    // the total to 20.
    if (posIndex >= int(allPos.size())) AddRing();
    int chosen = 0;
    for (size_t i = 0; i < allPos.size(); ++i)
        if (!allPos[i].IsUsed) {
            chosen = int(i);
            break;
        }
    // posIndex stays beyond the highest slot in use and moves only when the chosen slot reaches
    // it. With slots 0 to 2 taken it is 3; if slot 0 is freed and lent again, 1 is below 3 and it
    // stays 3.
    if (chosen + 1 >= posIndex) ++posIndex;
    if (posIndex > int(allPos.size())) return {};
    allPos[size_t(chosen)].IsUsed = true;
    allPos[size_t(chosen)].DropFightID = dropId;
    return allPos[size_t(chosen)].DropPos;
}

// Frees the slot lent to this drop, and does nothing for an id that holds none. The caller can
// therefore offer the id to a layout without knowing which monster it came from.
void DropItemManager::DropPiontPosContainer::RemoveDropPos(const std::string& dropId) {
    for (DropPosData& p : allPos)
        if (p.IsUsed && p.DropFightID == dropId) {
            p.IsUsed = false;
            p.DropFightID.clear();
        }
}

common::ObjectPool<DropItemManager::DropPiontPosContainer> DropItemManager::DropPiontPosContainer::sPool(20, 10);

DropItemManager::DropPiontPosContainer* DropItemManager::DropPiontPosContainer::Allocate() {
    CORV_HOTFIX_HOOK(DropPiontPosContainer*,
                     "__DropItemManager_DropPiontPosContainer__Allocate_DropPiontPosContainer__Delegate", nullptr);
    // A pooled container may have served another monster, so its slots and counters are reset
    // before use. The width is left at 0 for the caller to fill in.
    DropPiontPosContainer* c = sPool.Take();
    c->allPos.clear();
    c->posIndex = c->widthNum = c->widthCount = 0;
    c->width = 0;
    return c;
}

void DropItemManager::DropPiontPosContainer::Release(DropPiontPosContainer* container) {
    if (!container) return;
    container->allPos.clear();
    container->posIndex = container->widthNum = container->widthCount = 0;
    container->width = 0;
    sPool.GiveBack(container);
}

// Hands the container itself back to the pool, after which the caller must drop its pointer: the
// next Allocate may lend the same object to another monster.
void DropItemManager::DropPiontPosContainer::Dispose() { Release(this); }

// The two pile centres, spaceDic to either side of the monster along x. They are built on first
// use, so spaceDic must be set by then; a later change has no effect until the container is reset.
// An index above 1 falls back to centre 0.
engine::Vector3 DropItemManager::DropFourPointPosContainer::GetDefaultPos(int index) {
    if (defaaultPos.empty()) {
        defaaultPos[0] = engine::Vector3(spaceDic, 0, 0);
        defaaultPos[1] = engine::Vector3(-spaceDic, 0, 0);
    }
    return defaaultPos[index > 1 ? 0 : index];
}

// Deals drops alternately to two piles. The counter rises first, so with a spacing of 3 the first
// drop goes to pile 1 at (-3, 0, 0) and the second lands around pile 0 at (3, 0, 0). The drop id
// is not stored here.
engine::Vector3 DropItemManager::DropFourPointPosContainer::GetDropPos(const std::string& dropId) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__DropItemManager_DropFourPointPosContainer__GetDropPos_String_Vector3__Delegate",
                     this, dropId);
    ++allIndex;
    listIndex = allIndex % 2;
    posIndex = allIndex / 2;
    if (allPos.empty()) {
        // Indexing the map creates the two empty lists which the loop below fills.
        allPos[0];
        allPos[1];
    }
    const float W = dropWidth_;
    for (int key = 0; key < 2; ++key) {
        std::vector<engine::Vector3>& list = allPos[key];
        // Both lists are checked on each call, not just the one being dealt from. A list still
        // longer than posIndex needs no new points; an empty one gets its centre point first.
        if (posIndex < int(list.size())) continue;
        if (list.empty()) {
            list.emplace_back(0, 0, 0);
            width = W * 0.5f;
            widthNum = 1;
            continue;
        }
        ++widthNum;
        const int k = widthNum;
        const float w = W * float(k) - 1;
        width = w;
        list.emplace_back(-w / 2, 0, w / 2);
        // One growth step appends the corner above and then four points for each m, 1 + 4 * (2k -
        // 2) in all: 9 points for k = 2.
        for (int m = 1; m <= 2 * k - 2; ++m) {
            const float mw = float(m) * W;
            list.emplace_back(-w / 2, 0, mw - w / 2);
            list.emplace_back(mw - w / 2, 0, w / 2);
            list.emplace_back(w / 2, 0, w / 2 - mw);
            list.emplace_back(w / 2 - mw, 0, -w / 2);
        }
    }
    ++posIndex;
    const engine::Vector3 centre = GetDefaultPos(listIndex);
    const std::vector<engine::Vector3>& list = allPos[listIndex];
    // Past the end of the list the bare centre is used. The first drop takes this way: its list
    // has one entry and posIndex has already moved to 1.
    if (int(list.size()) > posIndex) return list[size_t(posIndex)] + centre;
    return centre;
}

common::ObjectPool<DropItemManager::DropFourPointPosContainer> DropItemManager::DropFourPointPosContainer::sPool(2, 1);

DropItemManager::DropFourPointPosContainer* DropItemManager::DropFourPointPosContainer::Allocate(float spacing) {
    CORV_HOTFIX_HOOK(DropFourPointPosContainer*,
                     "__DropItemManager_DropFourPointPosContainer__Allocate_Single_DropFourPointPosContainer__Delegate",
                     nullptr, spacing);
    DropFourPointPosContainer* c = sPool.Take();
    c->allPos.clear();
    c->defaaultPos.clear();
    c->allIndex = c->listIndex = c->posIndex = c->widthNum = 0;
    c->width = 0;
    // The spacing is stored before GetDefaultPos first runs, since the centres are computed from
    // it only once. The caller still has to set dropWidth_.
    c->spaceDic = spacing;
    return c;
}

void DropItemManager::DropFourPointPosContainer::Release(DropFourPointPosContainer* container) {
    if (!container) return;
    container->allPos.clear();
    container->defaaultPos.clear();
    container->allIndex = container->listIndex = container->posIndex = container->widthNum = 0;
    container->width = 0;
    container->spaceDic = 0;
    sPool.GiveBack(container);
}

void DropItemManager::DropFourPointPosContainer::Dispose() { Release(this); }

// ---------------------------------------------------------------- life cycle

void DropItemManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__Awake_Void__Delegate", this);
    // The map scene is loaded before the login and outlives the scene loads of the role steps.
    if (gameObject() && !gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // The map table is read once, here. If the constants are not available at this moment it stays
    // empty and each map counts as one with automatic picking.
    if (const GameConst* gc = Consts())
        for (const DropDicNoAutoPick& d : gc->NotAutoPickMapIDs()) notAutoPickMap.Set(d.mapID, d);
    s_instance = engine::RefOf(*this);
}

void DropItemManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__OnDestroy_Void__Delegate", this);
    // Clears the shared instance only when it is this object, so that a manager destroyed late
    // does not wipe out its successor.
    if (s_instance.get() == this) s_instance.reset();
}

void DropItemManager::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__LateUpdate_Void__Delegate", this);
    // The pick-all waits that are over ask now (each its own request).
    for (size_t i = 0; i < pickAllAt_.size();) {
        if (GameNow() < pickAllAt_[i]) {
            ++i;
            continue;
        }
        // Erasing moves the next wait into position i, so i is not advanced here.
        pickAllAt_.erase(pickAllAt_.begin() + std::ptrdiff_t(i));
        PickDropItems();
    }
    // The waits above are checked each frame; the periodic work runs at most about ten times a
    // second.
    if (GameNow() <= lastCheckTime) return;
    lastCheckTime = GameNow() + 0.1f;
    PeriodicWork();
}

void DropItemManager::PeriodicWork() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__PeriodicWork_Void__Delegate", this);
    if (GameNow() > lastAutoShowNameTime) {
        lastAutoShowNameTime = GameNow() + 2;
        // Two passes every two seconds: the first has each drop run CalcuteDropItemDic, and only
        // then does the second call ShowName, so no drop shows its name before the whole set has
        // been worked out.
        for (auto& [id, c] : DropItems)
            if (c) c->CalcuteDropItemDic();
        for (auto& [id, c] : DropItems)
            if (c) c->ShowName();
    }
    // Expired drops go first, so the automatic pick below does not ask the server for them.
    AutoRemoveBytime();
    if (IsAutoPickMap()) AutoPickByTime();
}

// Picking is automatic unless the current map is listed in notAutoPickMap; with no map manager the
// answer is also yes. The answer decides the layout, the pick range and whether the timed pick
// runs.
bool DropItemManager::IsAutoPickMap() const {
    CORV_HOTFIX_HOOK(bool, "__DropItemManager__IsAutoPickMap_Boolean__Delegate", this);
    const MapManager* maps = MapManager::Instance();
    return !(maps && notAutoPickMap.ContainsKey(maps->currentId));
}

// ---------------------------------------------------------------- adding

void DropItemManager::AddDropItem(std::shared_ptr<dropItem> data) {
    // Places a new drop and spawns it. The drop is discarded when MonsterPlace is unset or does
    // not know the monster, because there is then no position to start from.
    CORV_HOTFIX_HOOK(void, "__DropItemManager__AddDropItem_dropItem_Void__Delegate", this, data);
    if (!data) return;
    if (!MonsterPlace || !MonsterPlace(data->FighterID)) return;
    const engine::Vector3 p = GetPosByScene(*data);
    // The incoming x and y are overwritten with the chosen ground position; y takes the world z,
    // which Dist2D relies on.
    data->x = p.x;
    data->y = p.z;
    if (!IsAutoPickMap()) data->isBornFormMonster = true;
    Spawn(std::move(data));
}

// True means the spot is blocked, so the caller must not use it.
bool DropItemManager::CheckDropitemPos(engine::Vector3 p) {
    CORV_HOTFIX_HOOK(bool, "__DropItemManager__CheckDropitemPos_Vector3_Boolean__Delegate", nullptr, p);
    return Astar::IsBlock(p.x / 25.0f, p.z / 25.0f, Astar::Scale);
}

engine::Vector3 DropItemManager::GetPosByScene(dropItem& data) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__DropItemManager__GetPosByScene_dropItem_Vector3__Delegate", this, data);
    const auto where = MonsterPlace ? MonsterPlace(data.FighterID) : std::nullopt;
    const engine::Vector3 record = where ? where->recordPos : engine::Vector3();
    const bool hasController = where && where->hasController;
    // The live controller's position is preferred over the recorded one. A controller still at
    // exactly the origin is taken as not placed yet, and the record is used instead.
    engine::Vector3 base = hasController ? where->controllerPos : record;
    if (base.x == 0 && base.y == 0 && base.z == 0) base = record;
    const GameConst* gc = Consts();
    const float dropWidth = gc ? gc->DropWidth() : 1;
    engine::Vector3 pos;
    if (!IsAutoPickMap()) {
        // The layout is kept under the monster's id, so that its later drops continue the same
        // pattern instead of landing on the first one.
        DropPosBase** layout = DropPoss.Find(data.FighterID);
        if (!layout) {
            DropFourPointPosContainer* c = DropFourPointPosContainer::Allocate(gc ? gc->DropSpaceWidth() : 0);
            c->dropWidth_ = dropWidth;
            layout = &DropPoss.Set(data.FighterID, c);
        }
        const engine::Vector3 off = (*layout)->GetDropPos(data.DropID);
        pos = engine::Vector3(base.x + off.x, base.y, base.z + off.z);
    } else if (hasController) {
        DropPosBase** layout = DropPoss.Find(data.FighterID);
        if (!layout) {
            DropPiontPosContainer* c = DropPiontPosContainer::Allocate();
            // Half the drop width is the ring unit. With a drop width of 1 the first four drops
            // land at plus or minus 0.5 on both axes, which leaves neighbours 1 apart.
            c->width = dropWidth * 0.5f;
            layout = &DropPoss.Set(data.FighterID, c);
        }
        pos = base + (*layout)->GetDropPos(data.DropID);
    }
    // A blocked spot is replaced by the monster's recorded position, so such drops may lie on top
    // of each other.
    if (CheckDropitemPos(pos)) pos = record;
    return pos;
}

// Hands out the time from which a drop may be picked automatically, so that a heap is collected in
// small groups and not all at once. With T = 2, Lasttime 0 and no drops, a call at time 100 gives
// 102; with drops present, the next group gets 102.25. The method changes Lasttime and lastCount,
// so each call uses up a place.
float DropItemManager::GetLastTime() {
    CORV_HOTFIX_HOOK(float, "__DropItemManager__GetLastTime_Single__Delegate", this);
    const GameConst* gc = Consts();
    const float T = gc ? gc->AutoPickSpaceTime() : 2;
    const float now = GameNow();
    const size_t count = DropItems.Count();
    if (count == 0) {
        lastCount = 0;
        Lasttime += T;
        if (Lasttime < now) Lasttime = now + T;
        return Lasttime;
    }
    // lastCount includes the call that set it: after a 3, two more calls share the same time and
    // the third opens a new group an eighth of T later. Bigger heaps get bigger groups.
    if (--lastCount <= 0) {
        if (Lasttime < now) Lasttime = now;
        Lasttime += T * 0.125f;
        if (count < 10)
            lastCount = engine::Random::Range(1, 3);
        else if (count < 20)
            lastCount = engine::Random::Range(3, 5);
        else
            lastCount = engine::Random::Range(10, 20);
        if (Lasttime < now) Lasttime = now + T;
    }
    return Lasttime;
}

void DropItemManager::Spawn(std::shared_ptr<dropItem> data) {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__Spawn_dropItem_Void__Delegate", this, data);
    // A drop id that already has a controller only gets its record refreshed, which avoids a
    // second object for the same drop.
    if (DropItemController** existing = DropItems.Find(data->DropID); existing && *existing) {
        (*existing)->RefreshData(std::move(data));
        return;
    }
    int modelId = -1;
    std::string sound;
    const GameConst* gc = Consts();
    const auto* items = LoadConfigManager::ItemContainer;
    if (const T_base_item* row = items ? items->dict.Get(std::to_string(data->ItemID)) : nullptr) {
        data->DropItemType = eDropItemType(row->DROP_MODE);
        if (gc && gc->DropTypeInfor()) {
            modelId = gc->DropTypeInfor()->GetModelIDByType(row->DROP_MODE);
            sound = gc->DropTypeInfor()->GetAudioNameByType(row->DROP_MODE);
        }
    } else {
        // An id without a row in the item table, which includes money with its id 0, is shown as
        // gold.
        data->DropItemType = eDropItemType::Golden;
        if (gc && gc->GoldenDropInfo()) {
            modelId = gc->GoldenDropInfo()->dropIID;
            sound = gc->GoldenDropInfo()->dropAudioName;
        }
    }
    auto go = engine::GameObject::Create(data->DropID);
    // Under the scene's drop parent when it names one, else under the manager itself.
    go->transform()->SetParent(ControllerParent ? ControllerParent : gameObject()->transform(), true);
    auto controller = go->AddComponent<DropItemController>();
    controller->Spawn(std::move(data), modelId, sound, GetLastTime());
}

// ---------------------------------------------------------------- picks

void DropItemManager::SendPick(const std::vector<std::string>& ids) {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__SendPick_List_Void__Delegate", this, ids);
    Com::Message::C_FETCH_KILL_MONS_REWARD msg;
    for (const std::string& id : ids) msg.add_id(id);
    CServicesBattle::SendFetchKillMonsReward(msg);
    pickRequests += int(ids.size());
}

// Searches by the id in the record. The pointer belongs to the controller's record and must not be
// kept after the drop is removed or refreshed.
dropItem* DropItemManager::GetDropItemByDropID(const std::string& id) {
    CORV_HOTFIX_HOOK(dropItem*, "__DropItemManager__GetDropItemByDropID_String_dropItem__Delegate", this, id);
    for (auto& [key, c] : DropItems)
        if (c && c->dpitem && c->dpitem->DropID == id) return c->dpitem.get();
    return nullptr;
}

void DropItemManager::PlayPickSound() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__PlayPickSound_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("getprops");
}

// Requests a single drop. True means that the request was sent, not that the server granted it. A
// range of 0 or less selects the default PICKITEM_DISTANCE.
bool DropItemManager::PickDropItem(const std::string& id, engine::Vector3 centre, float range) {
    CORV_HOTFIX_HOOK(bool, "__DropItemManager__PickDropItem_String_Vector3_Single_Boolean__Delegate", this, id, centre,
                     range);
    const dropItem* d = GetDropItemByDropID(id);
    if (!d || !CanPick(*d)) return false;
    if (range <= 0) range = PICKITEM_DISTANCE;
    if (Dist2D(*d, centre) > range) return false;
    SendPick({id});
    PlayPickSound();
    return true;
}

void DropItemManager::AutoPickByTime() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__AutoPickByTime_Void__Delegate", this);
    // Without a player VehiclePos gives the origin, and drops near it would be requested.
    if (!PlayController::Instance()) return;
    std::vector<std::string> ids;
    isPlaySound = false;
    const GameConst* gc = Consts();
    const float range = gc ? gc->AutoPickDic() : 20;
    const engine::Vector3 at = VehiclePos();
    const float now = GameNow();
    for (auto& [key, c] : DropItems) {
        if (!c || !c->dpitem || c->dpitem->IsMine == 0) continue;
        // LifeTime is the moment from GetLastTime, and -1 marks a drop already requested. The mark
        // needs its own test because -1 also lies before now.
        if (!(c->LifeTime < now) || c->LifeTime == -1) continue;
        const float dx = c->GetDicPos.x - at.x, dz = c->GetDicPos.y - at.z;
        if (!(std::sqrt(dx * dx + dz * dz) < range)) continue;
        ids.push_back(c->dpitem->DropID);
        isPlaySound = true;
        // Without this mark the same drop would be requested again at the next check, a tenth of a
        // second later.
        c->LifeTime = -1;
    }
    if (!ids.empty()) SendPick(ids);
    if (isPlaySound) {
        isPlaySound = false;
        PlayPickSound();
    }
}

// Queues a request for all the player's drops, sent by LateUpdate once the wait is over. Other
// maps ignore the call. Several calls queue several waits.
void DropItemManager::PickAllDropItem() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__PickAllDropItem_Void__Delegate", this);
    const MapManager* maps = MapManager::Instance();
    if (!maps || !(maps->isCopyMap || maps->currentId == 9200)) return;
    const GameConst* gc = Consts();
    pickAllAt_.push_back(GameNow() + (gc ? gc->AutoPickSpaceTime() : 2));
}

// Requests each drop that belongs to the player, looking at neither distance nor LifeTime. Setting
// LifeTime to -1 keeps AutoPickByTime from asking for them too.
void DropItemManager::PickDropItems() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__PickDropItems_Void__Delegate", this);
    std::vector<std::string> ids;
    for (auto& [key, c] : DropItems) {
        if (!c || !c->dpitem || c->dpitem->IsMine == 0) continue;
        ids.push_back(c->dpitem->DropID);
        c->LifeTime = -1;
    }
    if (!ids.empty()) SendPick(ids);
}

void DropItemManager::ShowDropTip() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__ShowDropTip_Void__Delegate", this);
    DataBase* db = LoginSession::database();
    const std::string text = db ? db->GetErrorCode(1101) : std::string();
    if (text.empty()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 1101);
}

// Sends a separate request per drop through PickDropItem, so CanPick still applies to each. The
// ids are gathered first, so the walk over DropItems is finished before any request goes out.
void DropItemManager::AutoPickAllDropItem() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__AutoPickAllDropItem_Void__Delegate", this);
    const engine::Vector3 at = VehiclePos();
    std::vector<std::string> ids;
    for (auto& [key, c] : DropItems)
        if (c && c->dpitem) ids.push_back(c->dpitem->DropID);
    for (const std::string& id : ids) PickDropItem(id, at, 1000);
}

void DropItemManager::ReduceAutoTime() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__ReduceAutoTime_Void__Delegate", this);
    // Zeroing lastCount makes the first drop open a new group. Each drop then gets a new time,
    // including those marked -1, which makes them candidates for automatic picking again.
    lastCount = 0;
    for (auto& [key, c] : DropItems)
        if (c) c->LifeTime = GetLastTime();
}

// The player's closest drop within range, or null. The range is tripled on maps without automatic
// picking: 5 becomes 15.
dropItem* DropItemManager::GetNearestDropItem(int range, int maxCnt, const OnPickupFilter& filter) {
    CORV_HOTFIX_HOOK(dropItem*, "__DropItemManager__GetNearestDropItem_Int32_Int32_Func_dropItem__Delegate", this,
                     range, maxCnt, filter);
    if (DropItems.Count() == 0) return nullptr;
    const engine::Vector3 at = VehiclePos();
    const float limit = float(IsAutoPickMap() ? range : 3 * range);
    float bound = 99999;
    dropItem* best = nullptr;
    for (auto& [key, c] : DropItems) {
        dropItem* d = c ? c->dpitem.get() : nullptr;
        if (!d || d->IsMine == 0) continue;
        // While the joystick is moving the filter is skipped, so drops it would refuse can be
        // chosen too.
        if (filter && !QorxJoystickInput::IsJoyStickMoving && !filter(*d)) continue;
        const float dist = Dist2D(*d, at);
        // bound shrinks to the best distance so far. An equal distance passes the test, so of two
        // equally close drops the later one in the walk wins.
        if (dist > limit || dist > bound) continue;
        bound = dist;
        best = d;
    }
    return best;
}

// Like GetNearestDropItem, but measured from a given centre, with the range taken as it is and the
// player's pick settings respected.
dropItem* DropItemManager::GetNearDropItem(int range, engine::Vector3 centre, const OnPickupFilter& filter) {
    CORV_HOTFIX_HOOK(dropItem*, "__DropItemManager__GetNearDropItem_Int32_Vector3_Func_dropItem__Delegate", this, range,
                     centre, filter);
    if (DropItems.Count() == 0) return nullptr;
    // With no free grid only money can still be picked up.
    const bool bagFull = BagPacks::Instance().GetEmptyGrids() < 1;
    float bound = 99999;
    dropItem* best = nullptr;
    for (auto& [key, c] : DropItems) {
        dropItem* d = c ? c->dpitem.get() : nullptr;
        if (!d || !Pad_SystemSetData::Instance().isPickItem(std::to_string(d->ItemID)) || d->IsMine == 0) continue;
        if (bagFull && d->Type != 1) continue;
        if (filter && !QorxJoystickInput::IsJoyStickMoving && !filter(*d)) continue;
        const float dist = Dist2D(*d, centre);
        if (dist > float(range) || dist > bound) continue;
        bound = dist;
        best = d;
    }
    return best;
}

// The closest drop that the pick settings allow, whoever owns it: IsMine is not looked at here.
// The starting bound doubles as the range limit, so without constants only a drop exactly at the
// centre qualifies.
dropItem* DropItemManager::GetBestNearDropItem(engine::Vector3 centre) {
    CORV_HOTFIX_HOOK(dropItem*, "__DropItemManager__GetBestNearDropItem_Vector3_dropItem__Delegate", this, centre);
    const GameConst* gc = Consts();
    float bound = (2 * (gc ? gc->AutoShowPickNameDic() : 0)) / Astar::Scale;
    dropItem* best = nullptr;
    for (auto& [key, c] : DropItems) {
        dropItem* d = c ? c->dpitem.get() : nullptr;
        if (!d || !Pad_SystemSetData::Instance().isPickItem(std::to_string(d->ItemID))) continue;
        const float dist = Dist2D(*d, centre);
        if (dist > bound) continue;
        bound = dist;
        best = d;
    }
    return best;
}

void DropItemManager::FectchKillMonsReward(const Com::Message::S_FETCH_KILL_MONS_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__FectchKillMonsReward_S_FETCH_KILL_MONS_REWARD_Void__Delegate", this,
                     msg);
    for (int i = msg.dropinfo_size() - 1; i >= 0; --i) {
        const std::string& id = msg.dropinfo(i).dropid();
        // A drop that has already gone, for example by expiry, gets no flight, but its slot and
        // the bag data below are still handled.
        if (DropItemController** c = DropItems.Find(id); c && *c)
            engine::SharedRoutineRunner().StartCoroutine((*c)->InitPickPostiion(
                [](const std::string& done) {
                    // The flight ends later, so the manager is looked up again at that point and
                    // not captured; it may be gone by then.
                    if (DropItemManager* m = DropItemManager::Instance()) m->RemoveDropItem(done);
                },
                id));
        // The slot is freed as soon as the pick is granted, not at the end of the flight. The id
        // alone does not tell which monster the drop came from, so each layout is asked.
        for (auto& [fighter, layout] : DropPoss)
            if (layout) layout->RemoveDropPos(id);
    }
    if (msg.backpacklist_size() > 0) {
        BagPacks::Instance().GetBagData(msg.backpacklist(), true);
    }
}

// ---------------------------------------------------------------- removal

void DropItemManager::AutoRemoveBytime() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__AutoRemoveBytime_Void__Delegate", this);
    tempRemove.clear();
    const float now = GameNow();
    // BornTime is read as the moment the drop expires. The keys are collected first because
    // RemoveDropItem erases from DropItems, which must not happen during the walk.
    for (auto& [key, c] : DropItems)
        if (c && c->BornTime < now) tempRemove.push_back(key);
    for (const std::string& id : tempRemove) RemoveDropItem(id);
    tempRemove.clear();
}

void DropItemManager::RemoveDropItem(const std::string& id) {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__RemoveDropItem_String_Void__Delegate", this, id);
    DropItemController** c = DropItems.Find(id);
    if (!c) return;
    // The pointer is copied before the entry goes, since c points into the map. OnRemove runs
    // last, when the id can no longer be found. An unknown id is ignored, so a drop that expired
    // during its flight can be removed again without effect.
    DropItemController* controller = *c;
    DropItems.Remove(id);
    if (controller) controller->OnRemove();
}

// Returns one monster's layout to its pool and forgets it. A later drop from the same monster
// would start a new pattern at the centre.
void DropItemManager::RemoverDropPos(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__RemoverDropPos_String_Void__Delegate", this, fighterId);
    if (DropPosBase** layout = DropPoss.Find(fighterId)) {
        if (*layout) (*layout)->Dispose();
        DropPoss.Remove(fighterId);
    }
}

void DropItemManager::RemoveAllPos() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__RemoveAllPos_Void__Delegate", this);
    for (auto& [fighter, layout] : DropPoss)
        if (layout) layout->Dispose();
    DropPoss.Clear();
}

void DropItemManager::RemoveAllItem() {
    CORV_HOTFIX_HOOK(void, "__DropItemManager__RemoveAllItem_Void__Delegate", this);
    std::vector<DropItemController*> all;
    // The controllers are copied out and the map emptied before OnRemove runs, so nothing called
    // from there can disturb the walk or find a half-removed drop. The layouts go last, all their
    // drops being gone.
    for (auto& [key, c] : DropItems) all.push_back(c);
    DropItems.Clear();
    for (DropItemController* c : all)
        if (c) c->OnRemove();
    RemoveAllPos();
}
