#pragma once
// The emoji picker: one tab per emoji set (owned for a time, for good, or not owned with its
// shop) and the emoji of the selected set; a tap appends the emoji's code to the picker's input,
// or to the line of the opener that asked for the pick.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PadConst.h"

class UIGrid;
class UIInput;
class UILabel;
class UISprite;

class ChatEmoji : public engine::Behaviour {
public:
    std::vector<engine::Ref<UISprite>> SuitList;
    PadConst::OpenUiType _openType = PadConst::OpenUiType::OPENTYPE_DEFAULT;
    std::vector<engine::Ref<UISprite>> Emojis;
    int CurType = 0;
    engine::Ref<UIInput> Input;
    engine::Ref<UIGrid> UpGrid, EmojiGrid;
    engine::Ref<UISprite> tempEmojiSuit, tempEmoji;
    engine::Ref<UILabel> LeftTime;
    engine::Ref<engine::GameObject> Mask;

    void Start() override;
    void OnEnable() override;
    void Show(PadConst::OpenUiType type);
    // Opens the picker for picks into target (the horn composer's line, which shares the chat
    // panel's picker) instead of the picker's own input, until it is shown again by Show.
    void ShowFor(PadConst::OpenUiType type, engine::Ref<UIInput> target);
    void OnChangeUpToggleValue();
    void AddEmoji(engine::Ref<engine::GameObject> go);
    void UpdateEmojiSuit();
    void UpdateEmoji(int index);
    // A cell's name and sprite: "f" and the emoji id in at least three digits.
    static std::string CellName(int id);

private:
    engine::Ref<UIInput> target_;  // none: picks go into Input
};
