#pragma once
// One reward cell of the instance end pages: the item of a reward entry ("kind,item key,count")
// with its count and name.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;

class GS_CopyEnd_Gift : public engine::Behaviour {
public:
    engine::Ref<UILabel> nameLab, num;
    engine::Ref<GuiBagItem> bagitem;

    void SetValue(const std::string& entry);
    void SetCount(const std::string& text);
};
