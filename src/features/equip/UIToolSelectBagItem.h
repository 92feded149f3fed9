#pragma once
// The bag-item selection tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolSelectBagItem : public engine::Behaviour, public SelectBagItemTipCalls {
public:
    // Takes act as its save action when given and moves to pos; hides without a list, else shows
    // or hides itself with the listed item ids.
    void Show(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
              const std::vector<int>* bagItems) override;

    bool shown = false;
    std::function<void(int)> act;
    std::vector<int> bagItems;
};
