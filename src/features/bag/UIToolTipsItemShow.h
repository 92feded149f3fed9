#pragma once
// The item list popup: a titled list of item cells with owned counts, a description and one
// action button (rewards, or what an action costs).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;

class UIToolTipsItemShow : public engine::Behaviour, public ItemsShowTipCalls {
public:
    void Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title,
              const std::string& desc, const std::string& button, bool gray) override;
    void OnClickAct();
    void OnClickClose();

    engine::Ref<UILabel> _title;
    engine::Ref<UILabel> _desc;
    engine::Ref<UILabel> btn_act_text;
    engine::Ref<UIButton> btn_act;
    engine::Ref<UIGrid> itemParent;
    std::vector<engine::Ref<GuiBagItem>> _bagitems;
    std::function<void()> _act;
};
