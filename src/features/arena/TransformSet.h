#pragma once
// The order of transformations for the transformation PvP modes: every transformation as a list
// item and a row of order slots; a list item goes into the first free slot or out again, a slot
// tap empties it, save sends the order.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class HeadControl;
class UILabel;
class pvpTransformItem;

class TransformSet : public engine::Behaviour {
public:
    engine::Ref<pvpTransformItem> TempTransformItem;
    std::vector<engine::Ref<pvpTransformItem>> CurnTransformItems;
    engine::Ref<engine::Transform> AllTransformItemParent;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UILabel> LevelLab, CombptLab, tipLab, TransformSaveBtnLab;
    std::vector<engine::Ref<pvpTransformItem>> ItemList;
    engine::Ref<pvpTransformItem> _curnSelectItem;
    std::vector<int32_t> order;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPad(bool isShow);
    void UpdateItems();
    void InitCurnTransformItems();
    void SetHead();
    void SetTip();
    void UpdateCombpt();
    void OnClickPvpTransformItem(engine::Ref<pvpTransformItem> item);
    void SetSelectCurnItem(engine::Ref<pvpTransformItem> slot);
    void OnClickClearSelectItem();
    void OnClickSave();
    void OnClose();
};
