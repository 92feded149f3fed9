#pragma once
// The pet skill page: the skill slots on the left (open with their skill or empty, locked with
// the lock picture), the skill list on the right (one PetSkillContral per skill) and, on
// demand, the upgrade panel of one learned skill. No panel holds it as a tab: whoever shows it
// calls InitPage once, then ShowPage; the skill replies reach it through RefreshSkill.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PetSkillHolder.h"
#include "features/pet/PetRecordTypes.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
class Transform;
}
class BoxItem;
class GuiBagItem;
class PetSkillBox;
class PetSkillContral;
class PetSkillDescInfo;
class PetSkillInfo;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITable;

class PetSkill : public PageBase, public PetSkillHolder {
public:
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;

    // Redraws slots and list from the pet data; the upgrade panel closes, the folds stay.
    void RefreshSkill();
    void SetInfo(const PetSkillInfo& info, bool reset);
    void SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxes);
    void SetRight(const std::vector<std::shared_ptr<PetSkillDescInfo>>* descs, bool reset);
    void ShowUpGradePanel(bool show);
    void SetUpGradeCostName(const pet::ItemList& items);
    void OnClickUpGradeSkill();
    void OnClickCloseUpGradePanel();
    void OpenUpGrade(std::shared_ptr<PetSkillDescInfo> info, bool canUp, const std::string& errTip) override;

    engine::Ref<engine::Transform> LeftSkillTransfrom;
    engine::Ref<engine::Transform> RightListTransform;
    engine::Ref<engine::GameObject> LearnSkillPanel;
    engine::Ref<UITable> Table;
    engine::Ref<engine::GameObject> UpGradeSkillPanel;
    engine::Ref<UILabel> UpGradeSkillTtile;
    engine::Ref<UISprite> UpGradeSkillIcon;
    engine::Ref<UILabel> UpGradeSkillName;
    engine::Ref<UILabel> UpGradeSkillLevel;
    engine::Ref<UILabel> UpGradeCurTip;
    engine::Ref<UILabel> UpGradeCurDesc;
    engine::Ref<UILabel> UpGradeNextTip;
    engine::Ref<UILabel> UpGradeNextDesc;
    engine::Ref<UILabel> UpGradeCostItem;
    std::vector<engine::Ref<UILabel>> UpGradeCostItemNames;
    std::vector<engine::Ref<UILabel>> UpGradeCostItemCounts;
    engine::Ref<UIGrid> UpGradeItemGrid;
    engine::Ref<UIButton> UpGradeSkilBtn;
    engine::Ref<UIButton> CloseUpGradeBtn;
    engine::Ref<UIButton> CloseUpGradeBtn2;
    std::shared_ptr<PetSkillDescInfo> SelectContral;
    bool CanUp = false;
    std::string ErrTip;

    std::vector<engine::Ref<GuiBagItem>> _upGradeItems;
    std::vector<engine::Ref<PetSkillContral>> _controls;
    std::vector<engine::Ref<BoxItem>> _leftSkillObj;
    int _defaultOpenCount = 0;
    bool _first = true;

private:
    bool _ready = false;  // the parts were found
};
