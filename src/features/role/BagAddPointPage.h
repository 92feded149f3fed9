#pragma once
// The add-point page of the role panel (a page of the bag panel): the server grants points,
// the player spends them on the six base attributes with plus and minus, sees what they add
// to the second attributes, takes the recommended allocation, saves, cancels or resets, flips
// the stored automatic-allocation switch and picks one of three plans. The server holds the
// assignment: save only sends, and its answer resets the page.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class AddPoint;
class AddPointPlanControl;
class SelfAdaptionList;
class UIButton;
class UILabel;
class UIToggle;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BagAddPointPage : public PageBase {
public:
    using AttMap = common::OrderedMap<int32_t, float>;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;

    void ResetPoint();
    void ResetAtt();
    void SetAttributePointLabel(bool client);
    void SetAddBtn(bool flag);
    void SetBaseAtt(const AttMap& atts);
    void RefreshBaseAtt(const AttMap& atts);
    void SetSecondAtt(const AttMap& atts, bool add);
    void AddSelectPoint(int32_t id, int32_t addValue);
    // What the increments of the base attributes add to the derived attributes (by career).
    AttMap GetSecondAddValueByBaseAdd(const AttMap& baseAdd);
    void SetAutoAddTog();
    void ResetAddPointType();
    void OpenPlan();
    void AutoAddPoint();
    void OnClickAutoTog();
    void OnClickChangePlan();
    void OnClickRecommod();
    void OnClickRestPoint();
    void OnClickSave();
    void OnClickCancel();
    // The attribute page's button that opens this page, and this page's close button.
    void OnClickOpen();
    void OnClickClose();

    // The preview of a derived gain: none for 0, else "+" and the whole number.
    static std::string PreviewText(float value);

    engine::Ref<engine::GameObject> Plan;
    engine::Ref<UILabel> CurPanelNameLabel;
    engine::Ref<engine::GameObject> PlanGameObject;
    engine::Ref<SelfAdaptionList> SelfAdaption;
    engine::Ref<engine::Transform> ValueParent;
    engine::Ref<UILabel> LeftPiontLabel;
    engine::Ref<UIToggle> AutoAddTog;
    engine::Ref<UIButton> AutoAddBtn;
    engine::Ref<AddPointPlanControl> AddPointPlan;
    engine::Ref<UIButton> PopButton;
    engine::Ref<engine::Transform> AttParent;
    std::vector<engine::Ref<AddPoint>> AddPoints;
    engine::Ref<UIButton> RestPointBtn, RecommedButton, SaveButton, CancelButton;
    int32_t LeftPoint = 0;
    int32_t _leftSpacing = 43;
    // Pending increments per base attribute, in the order first touched.
    AttMap _clientAdd;
};
