#pragma once
// One sub type's collapsible tab of the partners tab: a header that opens it (closing the others)
// and the entry list of that sub type's partners.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class MarryPartnerPage;
class PartnerChair;
class TweenAlpha;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIPlayTween;
class UIScrollView;
class UISprite;
struct PartnerDataExtend;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PartnerRightTog : public engine::Behaviour {
public:
    using RecordList = std::vector<std::shared_ptr<PartnerDataExtend>>;

    void SetChild(const RecordList& records);
    void SetChilScale(bool open);
    void OnClickTweenTog();
    void CloseOtherTween();
    void OpenSelfTween();
    void CloseSelfTween();
    void SetTitle(int32_t subType);
    void SetSelfGrey(int32_t subType);
    void SetRed(bool show);
    // Each entry's dot from the map by config id; every dot off without a map.
    void SetChildRed(const common::OrderedMap<int32_t, bool>* reds);
    void UpdatePartnerChair(const PartnerDataExtend& record);
    // Lays the page's tab column out after delay frames (at once below 1).
    void ResetTable(int32_t delay);
    // The entry panel's alpha: above 0.1 the tab counts as open.
    float PanelAlpha() const;

    engine::Ref<MarryPartnerPage> marrPartnerPage;
    engine::Ref<UIButton> TwenButton;
    engine::Ref<UIPlayTween> uiPlayTween;
    engine::Ref<engine::GameObject> OpenArrow;
    engine::Ref<engine::GameObject> CloseArrow;
    engine::Ref<UISprite> TtileSprite;
    engine::Ref<UILabel> TitleName;
    engine::Ref<engine::GameObject> ChildObj;
    engine::Ref<engine::Transform> ChildList;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<TweenAlpha> ChildAlpa;
    engine::Ref<engine::GameObject> RedObj;
    engine::Ref<UIPanel> ChilePanel;
    engine::Ref<UIGrid> Grid;
    bool _firstSet = true;
    std::vector<engine::Ref<PartnerChair>> ChairList;
    int32_t _nameIndex = 0;
};
