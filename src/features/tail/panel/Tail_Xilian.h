#pragma once
// The tail panel's skill refine page: the saved skills, the preview of the last refine until it
// is saved or replaced, the refine cost, the refine button and, with a preview, the save button.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class Pad_Tail;
class UIGrid;
class UILabel;
class UISprite;

class Tail_Xilian : public engine::Behaviour {
public:
    // One skill row made from a copy of the row template.
    class TempSkill {
    public:
        explicit TempSkill(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t baseid, int32_t lvl, bool isshort);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg;
        engine::Ref<UISprite> Icon;
        engine::Ref<UILabel> Name;
        engine::Ref<UILabel> Lvl;
    };

    void Awake() override;
    void OnEnable() override;

    void UpdateData();
    // No behaviour of its own (the refine tab's dot is the panel's); the scripts may fill it.
    void CheckRed();
    void OnClickXilianBtn();
    void OnClickSaveBtn();
    void UpdateCost();
    void InitLanguage();

    engine::Ref<Pad_Tail> Parent;
    engine::Ref<engine::GameObject> tempSkill;
    engine::Ref<engine::GameObject> CurGo;
    engine::Ref<engine::GameObject> NewGo;
    engine::Ref<engine::GameObject> XilianBtn;
    engine::Ref<engine::GameObject> SaveBtn;
    engine::Ref<UIGrid> CurGrid;
    engine::Ref<UIGrid> NewGrid;
    std::vector<std::unique_ptr<TempSkill>> _curSkillList;
    std::vector<std::unique_ptr<TempSkill>> _newSkillList;
    engine::Ref<UIGrid> CostGrid;
    std::vector<std::shared_ptr<BagItem>> _costList;
    std::vector<engine::Ref<GuiBagItem>> _costItems;
    engine::Ref<UILabel> SkillProLab;
    engine::Ref<UILabel> XilianCostLab;
    engine::Ref<UILabel> XilianBtnLab;
    engine::Ref<UILabel> SaveBtnLab;

private:
    // Rows for skills (base id, level) under grid, grown from tempSkill, the rest hidden.
    void ShowSkills(const std::vector<std::pair<int32_t, int32_t>>& skills, std::vector<std::unique_ptr<TempSkill>>& rows, const engine::Ref<UIGrid>& grid,
                    bool isshort);
};
