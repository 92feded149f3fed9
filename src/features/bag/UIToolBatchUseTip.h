#pragma once
// The batch-use tip: uses a chosen number of one stack at once.
#include <cstdint>
#include <map>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class UILabel;

class UIToolBatchUseTip : public engine::Behaviour {
public:
    void Show(BagItemPtr temp, bool isShow);
    void OnClickAdd();
    void OnClickMinus();
    void OnClickAddMax();
    void OnClickBatchUse();
    void OnCloseTip();
    void OnClickGuiBagItem(GuiBagItem& item);

    engine::Ref<UILabel> labItemName;
    engine::Ref<UILabel> labNum;
    engine::Ref<GuiBagItem> guiItem;
    int32_t count = 1;
    int32_t maxNum = 0;
    int32_t id = 0;
    // Cooldown in units of 100 ms; every opening clears it and nothing sets it, so uses are
    // never paced.
    uint32_t cd = 0;
    // The paced use's shared bag id: never written, as the pacing it served is not offered
    // (the cooldown above stays 0).
    static inline int32_t useItemId = 0;
    std::map<uint32_t, int32_t> batchUseItem;

private:
    void Step(int32_t next);
};
