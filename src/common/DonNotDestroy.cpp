#include "common/DonNotDestroy.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"

// Scenes and templates place it on the objects that outlive a scene load.
CORV_TYPE(DonNotDestroy, engine::Behaviour);

void DonNotDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }
