#pragma once
// The large map panel: the world's maps ordered by level with a travel button per map that
// unlocks at the map's level, the shown map's name and line, and the player's position.
// Template mapPanel.json beside this file; the shown map's drop items fill a row of 20 cells.
// Partial: the map texture with its markers, the path and the guild buttons are not built yet.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UILabel;
class UISprite;
struct T_base_map;

class mapLine : public engine::Behaviour {
public:
    engine::Ref<UILabel> level;
    engine::Ref<UILabel> nameLab;
    engine::Ref<UILabel> camp;
    int32_t index = 0;
    const T_base_map* MapInfo = nullptr;
    bool buttonEnabled = true;

    void onClickTransport();
    static void GoToMapBack(const T_base_map& mapInfo);
    void SetButtonEnable(bool enable_);
};

class mapPanel : public PadBase {
public:
    engine::Ref<mapLine> linetemplate;
    engine::Ref<engine::GameObject> lineparent;
    engine::Ref<UILabel> _mapName;
    engine::Ref<UILabel> _mapPos;
    engine::Ref<UILabel> line;
    int32_t _selectId = 0;
    uint32_t choseIndex = 0;
    const T_base_map* nowMapData = nullptr;
    std::vector<const T_base_map*> _worldMalList;
    std::vector<engine::Ref<mapLine>> rows;
    bool IsChangeLine = false;
    // The drop cells: template, container, the cells made.
    engine::Ref<GuiBagItem> templateBg;
    engine::Ref<engine::GameObject> itemCont;
    std::vector<engine::Ref<GuiBagItem>> awardItems;
    static constexpr int kDropCells = 20;
    static constexpr float kDropCellWidth = 85;

    void creatckbag();
    std::vector<engine::Ref<GuiBagItem>> CreateGuiBagItems(const engine::Ref<engine::GameObject>& container, int column,
                                                           float width);
    // The shown map's DROP_INFO items into the cells, the rest emptied.
    void _initMapItem();

    void Start() override;
    void ShowPad(bool isShow) override;
    void OnChangeMap(int mapid);
    void SetLine(uint32_t line_num);
    void CheckMapLevel();
    void OnClickClose();
};
