#pragma once
// The gauntlet upgrade page: the gauntlet's name and level, the character wearing it (dragged to
// turn), the attributes of the level with their next-level values, the experience bar and the
// experience-item cells; a tap on an owned cell or the upgrade button asks for experience.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/glove/panel/Pad_Glove.h"

class GuiBagItem;
class GuiModelBag;
class UIDragRotation;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
struct T_base_quantao;

class Glove_Upgrade : public engine::Behaviour {
public:
    // The item index the upgrade button sends: every experience item at once.
    static constexpr int32_t kAllItems = 4;

    void Awake() override;
    void OnEnable() override;

    // Rows, bar and cells of the level, then the name; the model is rebuilt only with change.
    void UpdateData(bool change);
    void UpdateProData(const T_base_quantao* cur, const T_base_quantao* next);
    void UpdateProgress(const T_base_quantao* cur, const T_base_quantao* next);
    void UpdateCostItem(const T_base_quantao* cur);
    void UpdateModelData(bool change);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void OnClickCostItem(GuiBagItem& cell);
    void OnClickUpgradeAll();
    void InitLanguage();

    // Set by the template.
    engine::Ref<Pad_Glove> Parent;
    engine::Ref<UILabel> Name;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> DragColid;
    common::OrderedMap<int32_t, int32_t> _equip;
    std::vector<int32_t> removeTemp;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<UIScrollView> ProSv;
    std::vector<Pad_Glove::TempPro> _proList;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProgressLab;
    engine::Ref<engine::GameObject> Cost;
    engine::Ref<engine::GameObject> MaxPic;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    engine::Ref<UILabel> Des;
    engine::Ref<UILabel> BtnLab;
    engine::Ref<UILabel> CurProLab;
};
