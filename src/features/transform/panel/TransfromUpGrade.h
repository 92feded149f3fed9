#pragma once
// The advance page of an owned transformation: the advance level, its experience bar, the items
// that give experience (a tap feeds one, holding a cell feeds a growing number, the use-all button
// feeds everything) and the attributes now and at the next level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class Pad_Transform;
class UIButton;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;

class TransfromUpGrade : public PageBase {
public:
    // Holds are sent in batches of this many items.
    static constexpr int32_t kHoldBatch = 10;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void UpdateUpStep(int32_t id);
    void OnClickExpItem(GuiBagItem& gbi);
    void OnPressExpItem(GuiBagItem& gbi);
    void OnClickOnKeyUse();
    void HandleProperty(const std::string& curPro, const std::string& nextPro, engine::Ref<UILabel> proName,
                        engine::Ref<UILabel> proPre, engine::Ref<UILabel> proNext,
                        const std::vector<engine::Ref<UISprite>>& proArrow,
                        const std::vector<engine::Ref<UISprite>>& proIcons);

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<UILabel> CurGrade;
    engine::Ref<UILabel> UpGradeCondition;
    engine::Ref<UISlider> Slider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<GuiBagItem>> ExpItems;
    engine::Ref<UILabel> UpGradeTtile;
    engine::Ref<UIGrid> AddIconGrid;
    std::vector<engine::Ref<UISprite>> AttIcons;
    engine::Ref<UILabel> AttName;
    engine::Ref<UILabel> CurAttVal;
    engine::Ref<UILabel> NextAttVal;
    engine::Ref<UIGrid> AddSpGrid;
    std::vector<engine::Ref<UISprite>> AddArrow;
    engine::Ref<UIButton> UpBtn;
    engine::Ref<UILabel> UpLab;

    // ---- page state ----
    int32_t _selectItemId = 0;
    int32_t _selectItemNum = 0;
    int32_t _transId = 0;

private:
    void SendHolds(int32_t count);
};
