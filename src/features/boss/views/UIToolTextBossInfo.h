#pragma once
// A picture tip showing one sprite (the script layer opens it; the title is not shown).
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

class UIToolTextBossInfo : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> Title, texts;
    engine::Ref<UISprite> showinfo;

    void show(const std::string& title, const std::string& str, bool isshow);
};
