#pragma once
// One day of the guild log: the day and its lines.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class template_log_line : public engine::Behaviour {
public:
    void SetLog(const std::string& datetime, const std::vector<std::string>& data);
    // The lines joined by line breaks (none after the last); nothing without lines.
    void UpdateData();

    std::vector<std::string> _data;
    engine::Ref<UILabel> date, log;
};
