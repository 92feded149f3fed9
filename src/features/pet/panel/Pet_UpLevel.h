#pragma once
// The level-up tab of the pet panel. For the selected pet it shows the level, the experience bar
// and the attributes now and at the next level, in one of two modes: experience items while the
// pet can gain levels, or the aptitude items while it waits at an aptitude gate. It sends the
// level requests (by items, one level or every allowed level for currency) and the aptitude
// request. The currency costs are worked out from the level rows in file order so the
// confirmation dialog names what the server will charge.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PetUpGradeInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "ui/PageBase.h"

class AttUiControl;
class BaseItemInfo;
class GuiBagItem;
class PadBase;
class UIGrid;
class UILabel;
class UISlider;
class UITexture;
struct T_base_pet_level;
struct T_base_pet_zz;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_UpLevel : public PageBase {
public:
    static constexpr size_t kSlots = 3;
    // The common constant holding the currency rate per thousand experience.
    static constexpr int32_t kYbRateConstant = 1415;
    static constexpr const char* kMaxTexture = "yimanji";
    // The attribute block sits right of the items below the top, centred at the top.
    static constexpr engine::Vector3 kAttPosMax{66.1f, 7.3f, 0.0f};
    static constexpr engine::Vector3 kAttPos{-29.0f, 7.3f, 0.0f};

    // ---- the page's operations ----
    // The one-time set-up on first use.
    void Init();
    void InitPage() override;
    // Shows a pet, or the empty state for none.
    void ShowPetInfo(PlayerPetPtr info);
    // Redraws the item slots after an item or gold change.
    void RefreshGoldAndItem();

    void OnClickUseItem(GuiBagItem& cell);
    void OnClickOneKey();
    void OnClickUpGradeLevel();
    void OnClickUpGradeMax();
    void OnClickTranfer();

    void SetLevel(int32_t level);
    void SetNeedItem(const pet::ItemList& items);
    void SetConstBag(const pet::ItemList& items);
    void SetTitle(const std::string& text);
    void SetSlider(int32_t cur, int32_t max);
    void SetAtts(const pet::AttMap* cur, const pet::AttMap* next);
    void SetSpecialDesc(bool show);
    // The species' last aptitude row at zzLevel and its last row, in file order; null when none.
    static void GetShowData(int32_t petBaseId, int32_t zzLevel, const T_base_pet_zz*& cur, const T_base_pet_zz*& max);
    // The TYPE of the first help row whose SUB_TYPE is the row's HELP_SUBTYPE; 0 when none.
    static int32_t GetMapType(const T_base_pet_zz* row);

    // ---- pure calcs ----
    // Experience missing for one more level: 0 without the current row; the next row's need minus
    // the held experience, except past an aptitude gate once the held experience already covers it.
    static int32_t OneLevelExp(const T_base_pet_level* cur, const T_base_pet_level* next, int32_t curExp);
    // Experience missing for every level up to the role's level within the current aptitude gate,
    // plus the first level behind the gate when the walk was not stopped by the role's level.
    static int32_t MaxLevelExp(const std::vector<const T_base_pet_level*>& rows, int32_t baseId, int32_t petLevel,
                               int32_t roleLevel, int32_t curExp);
    // Currency for exp experience at rate per thousand, rounded up to a whole number.
    static int32_t CostOf(int32_t exp, int32_t rate);
    // The bar's text: "max" only when both values are 0.
    static std::string SliderText(int32_t cur, int32_t max);

    // ---- page state ----
    PlayerPetPtr _info;
    std::unique_ptr<PetUpGradeInfo> _selectTransformPet;
    bool _first = true;
    std::vector<engine::Ref<GuiBagItem>> _expMatrialItems;
    std::vector<engine::Ref<UILabel>> _expMatrialNumLabs;
    std::vector<engine::Ref<GuiBagItem>> _gradeItems;

    // ---- set by the template ----
    engine::Ref<PadBase> FatherPad;
    engine::Ref<UILabel> CurLevel;
    engine::Ref<UISlider> ExpSlider;
    engine::Ref<UILabel> ExpLab, PetTitle, Fixed_ExpTipLab;
    engine::Ref<engine::GameObject> UpLevelBtn, UpLevelYbBtn, UpLevelYbMaxBtn, UpGradeBtn;
    engine::Ref<UILabel> Fixed_UpLevelBtnLab, Fixed_UpLevelYbBtnLab, Fixed_UpLevelYbMaxBtnLab, Fixed_UpGradeBtnLab;
    engine::Ref<engine::GameObject> Btns, Normal, Special;
    engine::Ref<UITexture> MaxTexture;
    engine::Ref<UILabel> SpecialLab, SpecialLab2, NoAttLab;
    engine::Ref<AttUiControl> AttControl;
    engine::Ref<UIGrid> ExpItemGrid, GradeGrid;
    engine::Ref<engine::GameObject> HasDownItem, TempItem;
    std::vector<engine::Ref<engine::Transform>> Pos;
    std::vector<engine::Ref<engine::GameObject>> GradeObj;
    std::vector<engine::Ref<UILabel>> GradeName, GradeCnt, LinkCnt;

private:
    // The role-level cap of the level buttons: the pet at the role's level with a full bar.
    bool AtRoleCap() const;
    void ShowModes(bool isMax);
    void OnClickLink(int32_t slot);
};
