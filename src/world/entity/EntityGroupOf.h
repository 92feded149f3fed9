#pragma once
// A group whose spawn step keeps the record on a new entity and loads nothing yet: the groups
// whose loading comes with their own features (sounds, dynamic UI assets, textures, timeline
// and scene models). A record of another class is refused with a log.
#include <memory>
#include <string>

#include "engine/Log.h"
#include "world/entity/EntityManager.h"

template <class Record>
class RecordEntity : public EntityBase {
public:
    explicit RecordEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override {
        EntityBase::Init(usedata);
        record = std::dynamic_pointer_cast<Record>(usedata);
    }
    void ShowHideEntity(bool flag) override { shown = flag; }
    void Destroy() override {
        EntityBase::Destroy();
        if (record) record->Dispose();
        record.reset();
    }
    std::shared_ptr<Record> record;
    bool shown = true;
};

template <class Record, class Entity = RecordEntity<Record>>
class EntityGroupOf : public EntityGroupBase {
public:
    using EntityGroupBase::EntityGroupBase;

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override {
        auto record = std::dynamic_pointer_cast<Record>(data);
        if (!record) {
            engine::LogError("entity group " + std::to_string(int(type())) + ": spawn record of another class refused");
            return GUID;
        }
        auto entity = std::make_shared<Entity>(GUID);
        entity->Init(record);
        AddEntity(GUID, entity);
        return GUID;
    }
};
