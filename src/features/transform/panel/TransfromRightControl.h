#pragma once
// The right half of the transformation panel: the scrolling list of every transformation (one
// cell each, made once) and the three pages the panel shows beside it.
#include <vector>

#include "engine/object/Ref.h"
#include "features/transform/Pad_TransformData.h"
#include "ui/PageBase.h"

class Pad_Transform;
class TransfromUnAcive;
class TransfromUpGrade;
class TransfromUpStar;
class UIGrid;
class UIScrollView;
class tempTransformItem;
namespace engine {
class GameObject;
}

class TransfromRightControl : public PageBase {
public:
    using TransMap = Pad_TransformData::TransMap;

    void InitGameObject() override;

    void SetInfo(TransMap& list);
    void SelectItem(engine::Ref<tempTransformItem> tmp);
    void SelectTransfrom(engine::Ref<tempTransformItem> item);
    void Refresh(Pad_TransformData::TransData* data);
    void RefreshCur();
    void RefreshInfoRed(TransMap& list);
    // The cells under the grid that are active now.
    void Collect();

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<TransfromUpGrade> UpGrade;
    engine::Ref<TransfromUpStar> UpStar;
    engine::Ref<TransfromUnAcive> UnAcive;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> Prefab;

    // ---- page state ----
    std::vector<engine::Ref<tempTransformItem>> _transfromItems;
    bool _firset = true;
};
