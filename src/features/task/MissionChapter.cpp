/*
 * Declares MissionChapter to the type registry; its refresh holds only the hotfix hook.
 */
#include "features/task/MissionChapter.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(MissionChapter, engine::Behaviour);

void MissionChapter::Updata() { CORV_HOTFIX_HOOK(void, "__MissionChapter__Updata_Void__Delegate", this); }
