#pragma once
// The signet suit list: the view EquipShow of the signet page, which replaces the main view
// while it is open. Left: the signet suits (suit types 3 and 4) in one collapsible
// SzToggleContainer group per type; right: the selected suit's pieces in the eleven signet
// slots and the bonus of every piece count, green once enough pieces are worn.
//
// The component sits on the EquipShow object. The signet page calls InitSuitData when it is
// built, UpdateCurnSuitData on a signet put on, and UpdateRed from its red-dot check; the
// main view's suit-list button binds OnOpenSuitList, the view's close button OnCloseSuitList.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/holysuit/panel/SuitListSteps.h"

class FuYin;
class GuiBagItem;
class SzToggleContainer;
class UILabel;
class UITable;
class UIToggle;
class UITweener;
struct T_base_suit;
namespace engine {
class GameObject;
}

class FuYinSuitList : public engine::Behaviour {
public:
    using SuitProData = ::SuitProData;
    // Toggle group of the suit rows.
    static constexpr int32_t kSuitToggleGroup = SuitListSteps::kSuitToggleGroup;

    // Set by the template.
    engine::Ref<FuYin> FuYinPage;
    engine::Ref<engine::GameObject> MainEquip;
    engine::Ref<engine::GameObject> EquipShow;
    engine::Ref<SzToggleContainer> Container;        // the group template
    engine::Ref<engine::GameObject> LeftToggleFather;
    engine::Ref<engine::GameObject> LeftShowEquip;
    engine::Ref<engine::GameObject> CentreShowEquip;
    // Bonus row objects, each with the labels "ProTitleName" and "ProLab" among its children.
    std::vector<engine::Ref<engine::GameObject>> SuitProRows;
    engine::Ref<UITable> ShowSuitProTab;

    // Built by InitSuitData; empty until then.
    bool _containersMade = false;
    std::vector<engine::Ref<SzToggleContainer>> _ContainerToggles;
    engine::Ref<SzToggleContainer> CurrnSelectContainer;
    int32_t _curnSuitId = 0;
    std::vector<engine::Ref<GuiBagItem>> showLeftEqps;
    std::vector<engine::Ref<GuiBagItem>> showCentreEqps;
    // Server position -> preview cell, in the order the cells are mapped.
    common::OrderedMap<int32_t, engine::Ref<GuiBagItem>> _showBagitems;
    std::vector<SuitProData> SuitProDatas;
    std::string proStrBud;

    // Builds the groups and the preview cells, once.
    void InitSuitData();
    void OnOpenSuitList();
    void OnCloseSuitList();
    void SetSelectFirstSuit();
    // Header toggle of a group changed (the toolkit's current toggle).
    void LeftOptionValueChanged(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween);
    // Click of a group header: expands a collapsed group, collapses an open one.
    void OnClickLeft(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween);
    // A suit row's toggle changed (bound by the row template).
    void LeftItemToggleChanged();
    void SetCurnSelectToggle(engine::Ref<UIToggle> toggle);
    void SetFirstSuit(engine::Ref<UIToggle> toggle);
    void UpdateCurnSuitData();
    void SetCurnShowEquipData(int32_t suitId);
    void SetCurnShowEquipPro(int32_t suitId);
    // Every group's dots (the signet page's red-dot check ends here).
    void UpdateRed();

private:
    friend class SuitListSteps;
    void crateContainer(int32_t type, const std::vector<const T_base_suit*>& rows);
    void InitShowEquipItem();
};
