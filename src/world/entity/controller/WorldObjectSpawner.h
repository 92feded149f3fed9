#pragma once
// Puts a world object the server named into the map scene: its scene object and behaviour, its
// parts, its attribute record, its place on the ground and its entry in the fighter registry;
// and takes it out again. The world-object managers call it for each record they hold. Nothing
// is spawned outside a map (no fighter registry).
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"

class BaseController;
class BaseAttrInfo;
enum class eObjectType : int32_t;

struct WorldObjectSpawnRecord {
    eObjectType type;
    std::string fighterId;
    std::string name;
    int32_t career = 0, sex = 0, level = 0;
    int32_t hp = 0, maxHp = 0;
    int32_t posX = 0, posY = 0;  // map units
    int32_t direction = 0;       // degrees
};

class WorldObjectSpawner {
public:
    // The new object, registered; null outside a map or for a record without a fighter id.
    static engine::Ref<BaseController> Spawn(const WorldObjectSpawnRecord& rec);
    // Unregisters the object and removes it from the scene; an object already gone does nothing.
    static void Despawn(const engine::Ref<BaseController>& bc);
    // Sets the object on the ground at the point (map units).
    static void Place(const engine::Ref<BaseController>& bc, int32_t posX, int32_t posY);
};
