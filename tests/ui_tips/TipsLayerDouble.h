#pragma once
// A tips layer of plain objects for the tests of its callers: the manager with the reconnect and
// system tips on child objects, installed as the instance until Remove.
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "ui/UIToolTipManager.h"

namespace tipstest {

struct TipsLayerDouble {
    engine::Ref<engine::GameObject> root;
    engine::Ref<UIToolTipManager> tips;
    engine::Ref<UIToolReconnect> reconnectTip;
    engine::Ref<UIToolSystemTip> systemTip;

    void Make() {
        root = engine::GameObject::Create("ToolTips");
        // The manager never starts, so a test may take the instance away and keep it away.
        auto managerGo = engine::GameObject::Create("ToolTipsManager", root->transform());
        managerGo->SetActive(false);
        tips = managerGo->AddComponent<UIToolTipManager>();
        reconnectTip = engine::GameObject::Create("ToolReconnect", root->transform())->AddComponent<UIToolReconnect>();
        reconnectTip->gameObject()->SetActive(false);
        systemTip = engine::GameObject::Create("ToolSystemTip", root->transform())->AddComponent<UIToolSystemTip>();
        systemTip->gameObject()->SetActive(false);
        tips->ToolReconnect = reconnectTip;
        tips->ToolSystemTip = systemTip;
        UIToolTipManager::SetInstance(tips.get());
    }
    // A system tip as new: hidden, no texts, no callbacks.
    void ResetSystemTip() {
        systemTip->Show(false);
        systemTip->title.clear();
        systemTip->confirmText.clear();
        systemTip->cancelText.clear();
        systemTip->ActionOnSure.clear();
        systemTip->ActionOnCancel.clear();
    }
    void Remove() {
        UIToolTipManager::SetInstance(nullptr);
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    }
};

}  // namespace tipstest
