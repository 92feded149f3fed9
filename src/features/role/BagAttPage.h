#pragma once
// The attribute page of the role panel (a page of the bag panel): the role card (name, level,
// id, career or transfer title, guild, charm, spouse, gender, career, combat power in digit
// art), the experience bar, the second attributes with their descriptions on a tap, and the
// be-stronger entry.
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class SelfAdaptionList;
class UIButton;
class UILabel;
class UIPopupList;
class UISlider;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BagAttPage : public PageBase {
public:
    using AttMap = common::OrderedMap<int32_t, float>;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;

    void SetRoleInfo();
    void UpdateHp();
    void SetSecondAtt(const AttMap& atts);
    void SetBaseAtt(const AttMap& atts);
    void SetStrongerShow();
    void OnClickAttribute(engine::Ref<engine::GameObject> row);
    void OnCloseAttributePanel(engine::Ref<engine::GameObject> go);
    void OnClickBeStronger();

    engine::Ref<UILabel> RoleNameLabel, RoleLevelLabel, RoleCID, RoleTransfer, RoleClan, RoleCharm, RoleLove,
        genderValue, carrerValue;
    engine::Ref<UIPopupList> RoleTitlePopList;
    engine::Ref<UIButton> SaveTitleBtn;
    engine::Ref<UILabel> RoleCombptLabel;
    engine::Ref<UILabel> ExpNameLabel, ExpValueLabel;
    engine::Ref<UISlider> ExpSlider;
    engine::Ref<UILabel> HpNameLabel, HpValueLabel;
    engine::Ref<UISlider> HpSlider;
    engine::Ref<UILabel> ApNameLabel, ApValueLabel;
    engine::Ref<UISlider> ApSlider;
    engine::Ref<engine::Transform> BassValueParent;
    engine::Ref<engine::Transform> DetailedAttributesParent;
    engine::Ref<SelfAdaptionList> SelfAdaption;
    engine::Ref<UIButton> WanaBeStrong;
    engine::Ref<UILabel> WanaBeStrongLab;
    engine::Ref<engine::GameObject> AttributeTipsPanel;
    engine::Ref<UILabel> AttributeDes;
    int _leftSpacing = 43;
    std::vector<engine::Ref<UILabel>> UpLabel;
};
