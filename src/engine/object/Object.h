#pragma once
// Base of every scene object (GameObject and Component): a name, an instance id and a slot in
// the object table. Objects are created and destroyed only through the engine's calls; their room
// is recycled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Recycled.h"
#include "engine/object/ObjectTable.h"

namespace engine {

class TypeInfo;
class Component;
class Transform;

// An object's components and a transform's children, in recycled room like the objects.
using ComponentList = std::vector<Component*, Recycling<Component*>>;
using ChildList = std::vector<Transform*, Recycling<Transform*>>;

class Object : public RecycledStorage {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process run, never reused.
    int GetInstanceID() const { return instanceId_; }
    ObjectId objectId() const { return id_; }

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The registered type of this object (nullptr when its class is not registered).
    virtual const TypeInfo* GetTypeInfo() const;
    // Type name as scripts and templates see it.
    std::string GetTypeName() const;

    // True once Destroy was called (the object still lives until the end of the frame).
    bool isDestroyPending() const { return destroyPending_; }

protected:
    std::string name_;

private:
    friend class ObjectLifecycle;
    ObjectId id_;
    int instanceId_;
    bool destroyPending_ = false;
    bool destroying_ = false;  // OnDisable/OnDestroy running
};

}  // namespace engine
