#include "common/DonNotDestroy.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

void DonNotDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }
