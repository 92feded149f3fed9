#pragma once
// An attribute block of the signet and holy-suit pages: a title line, or one line of attribute
// names with their values.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class TempProArr : public engine::Behaviour {
public:
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> ProName;
    engine::Ref<UILabel> ProNum;

    // Shows the block and writes its title.
    void SetTitle(const std::string& name);
    void SetProData(const std::string& name, const std::string& num);
};
