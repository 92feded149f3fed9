/*
 * Turns a tapped node into a panel name and a path below that panel, kept in static fields that
 * the next tap overwrites. SetPath needs no instance; OpenBag separately shows the bag panel if it
 * exists.
 */
#include "ui/QorxCheckRay.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"

CORV_TYPE(QorxCheckRay, engine::Behaviour, engine::Field("helperEnabled", &QorxCheckRay::helperEnabled));

void QorxCheckRay::SetPath(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__QorxCheckRay__SetPath_GameObject_Void__Delegate", nullptr, go);
    lastClick = go;
    // A null node clears lastClick but leaves the previous path and panel name standing.
    if (!go) return;
    engine::Ref<PadBase> pad = go->GetComponentInParent<PadBase>();
    if (!pad) {
        // Without a panel above the node, lastPath carries this message instead of a path, and
        // lastClick stays set.
        lastPath = "该物体不是的父物体中不包含padbase";
        lastClickPadBase.clear();
        return;
    }
    engine::Transform* padNode = &pad->gameObject()->transformRef();
    lastClickPadBase = pad->gameObject()->name();
    lastPath.clear();
    // Climbs from the node and puts each parent's name in front, stopping before the panel: Item
    // under Grid gives "Grid/Item", and the panel's own node gives an empty path.
    for (engine::Transform* t = &go->transformRef(); t && t != padNode; t = t->parentPtr())
        lastPath = lastPath.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + lastPath;
    lastClick.reset();
}

void QorxCheckRay::OpenBag() {
    CORV_HOTFIX_HOOK(void, "__QorxCheckRay__OpenBag_Void__Delegate", this);
    if (GUIManager* ui = GUIManager::Instance())
        if (PadBase* bag = ui->pad_Bag.get()) bag->ShowPad(true, 1);
}

void QorxCheckRay::Update() { CORV_HOTFIX_HOOK(void, "__QorxCheckRay__Update_Void__Delegate", this); }
