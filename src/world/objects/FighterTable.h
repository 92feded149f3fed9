#pragma once
// What every world-object manager holds: its objects by fighter id, in arrival order, each
// with its map-unit position and the walk in progress; and the manager's single instance
// for the current map (none outside a map).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/Log.h"
#include "engine/object/Ref.h"
#include "world/entity/controller/WorldObjectSpawner.h"

class BaseController;

struct WorldObjectInfo {
    std::string fighterId;
    int32_t posX = 0, posY = 0;  // map units
    // The walk in progress: flat x, y points in map units, and its move type.
    std::vector<int32_t> path;
    int32_t moveType = 0;
    // The object in the map scene, none outside a map.
    engine::Ref<BaseController> controller;
};

// A fighter that belongs to another (partners and summons): template, health and owner.
struct CompanionInfo : WorldObjectInfo {
    int32_t objectId = 0;
    int32_t hp = 0, maxHp = 0;
    std::string ownerId;

    template <class Msg>
    void FillFrom(const Msg& msg) {
        objectId = msg.objectid();
        hp = msg.hp();
        maxHp = msg.maxhp();
        ownerId = msg.ownerid();
    }
};

template <class Derived, class Info>
class FighterTable {
public:
    static Derived* Instance() { return instance_.get(); }
    static Derived& CreateInstance() {
        if (!instance_) instance_ = std::make_unique<Derived>();
        return *instance_;
    }
    static void DestroyInstance() { instance_.reset(); }

    Info* Find(std::string_view fighterId) { return items_.Find(std::string(fighterId)); }
    bool Contains(std::string_view fighterId) const { return items_.ContainsKey(std::string(fighterId)); }
    bool Remove(std::string_view fighterId) {
        if (Info* o = Find(fighterId)) WorldObjectSpawner::Despawn(std::exchange(o->controller, {}));
        return items_.Remove(std::string(fighterId));
    }
    // Hands a walk to the object (whole points only); false when it is not held.
    bool SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType) {
        Info* o = Find(fighterId);
        if (!o) return false;
        o->path.assign(path.begin(), path.end());
        o->moveType = moveType;
        return true;
    }
    // Sets the object on the ground at the point, ending its walk; false when it is not held.
    bool SetPosition(std::string_view fighterId, int32_t posX, int32_t posY) {
        Info* o = Find(fighterId);
        if (!o) return false;
        o->posX = posX;
        o->posY = posY;
        o->path.clear();
        WorldObjectSpawner::Place(o->controller, posX, posY);
        return true;
    }
    // Stops the object's automatic move where it stands.
    bool StopMove(std::string_view fighterId) {
        Info* o = Find(fighterId);
        if (!o) return false;
        o->path.clear();
        return true;
    }
    // Forgets everything held for the current map.
    void Dispose() {
        for (auto& [id, o] : items_) WorldObjectSpawner::Despawn(std::exchange(o.controller, {}));
        items_.Clear();
    }

    size_t Count() const { return items_.size(); }
    const common::OrderedMap<std::string, Info>& Items() const { return items_; }

protected:
    // The entry of a record's fighter (fresh, with its position), or null for a record
    // without a fighter id (logged).
    template <class Msg>
    Info* PlaceFrom(const Msg& msg, const char* kind) {
        if (msg.fighterid().empty()) {
            engine::LogWarning(std::string(kind) + " without a fighter id, ignored");
            return nullptr;
        }
        Info& o = Place(msg.fighterid());
        o.posX = msg.posx();
        o.posY = msg.posy();
        return &o;
    }

    // The entry of the id, made fresh (an object coming into view again starts anew).
    Info& Place(const std::string& fighterId) {
        if (Info* old = Find(fighterId)) WorldObjectSpawner::Despawn(std::exchange(old->controller, {}));
        Info& o = items_.Set(fighterId, Info());
        o.fighterId = fighterId;
        return o;
    }

    common::OrderedMap<std::string, Info> items_;

private:
    inline static std::unique_ptr<Derived> instance_;
};
