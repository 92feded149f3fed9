#pragma once
// One ask row of the guild aid page: an item of the help table that the player may ask the
// guild for, with its count and the ask button (grey while the item is already asked for).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_guild_help;
class GuiBagItem;
class UIButton;
class UILabel;

class clan_welfare_ask_line : public engine::Behaviour {
public:
    void Awake() override;

    // Once, when the row is made: the button's text and its tap.
    void Init();
    void SetData(const T_base_guild_help* row);
    void UpdateData();
    // Grey and disabled while the own asks hold the item, else normal and enabled.
    void CheckAsk();
    void OnClickAsk();

    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<UILabel> sign_value;
    engine::Ref<UIButton> btn_ask;
    engine::Ref<UILabel> btn_ask_text;
    // A row of the help table, which lives as long as the tables.
    const T_base_guild_help* _data = nullptr;
};
