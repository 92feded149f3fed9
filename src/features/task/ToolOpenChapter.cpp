#include "features/task/ToolOpenChapter.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolOpenChapter, engine::Behaviour);

void ToolOpenChapter::Show(int taskid, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenChapter__Show_Int32_Boolean_Void__Delegate", this, taskid, isShow);
    // Acts only on a show.
    if (!isShow) return;
    this->taskid = taskid;
    shown = true;
    gameObject()->SetActive(true);
}
