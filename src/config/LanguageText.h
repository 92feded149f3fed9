#pragma once
// Puts a language text on the label of its object once, when the object comes alive; the
// group and key are set on the template. Later language changes are not followed.
#include <string>

#include "engine/object/Behaviour.h"

class LanguageText : public engine::Behaviour {
public:
    void Awake() override;

    std::string LanbaseKey;    // the group
    std::string LanbaseValue;  // the key
};
