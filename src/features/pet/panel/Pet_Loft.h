#pragma once
// The loft tab of the pet panel: the home's boxes of placed pets (right), one entry per placed pet
// with what it passes on (left), the home's attribute totals, the pet bag for placing a pet, the
// home upgrade and the extra boxes the player's pet stars unlock. The panel calls SetLoft(true)
// when the tab opens and SetLoft(false) on every home change. A home id without its home row
// leaves the page empty (logged).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PlayerPetInfo.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class BoxItem;
class GuiBagItem;
class PetLoftAllInfo;
class Pet_Loft_Control;
class Pet_Loft_UpLevel;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_Loft : public PageBase {
public:
    // Slots made at set-up; the boxes and entries grow when a home needs more.
    static constexpr int32_t kBoxSlots = 15;
    static constexpr int32_t kLeftEntries = 28;
    static constexpr int32_t kBagSlots = 80;
    // Entries a list's view holds: the box list and the left list.
    static constexpr int32_t kRightWindow = 7;
    static constexpr int32_t kLeftWindow = 4;

    Pet_Loft();
    ~Pet_Loft() override;

    void Init();
    void SetLoft(bool reset);
    void SetRightPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount, bool isMax);
    void SetLeftPet(const std::vector<PlayerPetPtr>& petInfos);
    void SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo);
    void SetAttObj(bool show);
    void SetAtt(const pet::AttMap* att, const std::vector<engine::Ref<UISprite>>& attIcon,
                const std::vector<engine::Ref<UILabel>>& attLab);
    void ShowPetBag(bool show);
    static std::vector<BagItemPtr> GetShowBagItems();
    void CheckLocalLoftOpenRed();
    void RefreshOpenBoxRed(bool flag);
    void SetRightSelectIcon(int32_t id, bool setSecrollView);
    void SetSelectLeftControl(int32_t id, bool setSecrollView);

    void OnClickSelectPet(engine::Ref<BoxItem> box);
    void OnClickOpenPetBag(engine::Ref<BoxItem> box);
    void OnClickGreyPetBag(engine::Ref<BoxItem> box);
    void OnClickSelectLeftControl(int32_t id);
    void OnClickSelectBagItem(GuiBagItem& item);
    void OnClickUpLevel();
    void OnClickHelpTip();

    // The vertical drag amount that brings entry index of count entries into the view of a list
    // that holds `window` entries.
    static float ScrollAmount(int32_t index, int32_t count, int32_t window);

        // --- set by the template
    engine::Ref<Pet_Loft_UpLevel> UpLevelPanel;
    engine::Ref<UIButton> HelpBtn;
    engine::Ref<UIButton> UplevelBtn;
    engine::Ref<UILabel> UpLevelLab;
    engine::Ref<UILabel> HomePetCount;
    engine::Ref<engine::GameObject> TempLeftItem;
    engine::Ref<engine::GameObject> TempBoxItem;
    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<engine::GameObject> BagPanel;
    engine::Ref<engine::GameObject> AttPanel;
    engine::Ref<engine::GameObject> NoPetObj;
    engine::Ref<UILabel> NoPetLab;
    engine::Ref<engine::GameObject> BoxItemSelectObj;
    engine::Ref<engine::GameObject> LeftSelectObj;
    engine::Ref<UIScrollView> LeftScrollView;
    engine::Ref<UIGrid> LeftGrid;
    engine::Ref<UIScrollView> RightScrollView;
    engine::Ref<UIGrid> RightGrid;
    engine::Ref<UIGrid> BagGrid;
    engine::Ref<UILabel> Fixed_CurPetAt;
    engine::Ref<UILabel> Fixed_AllPetAt;
    std::vector<engine::Ref<UISprite>> CurAttIcons;
    std::vector<engine::Ref<UILabel>> CurAttlab;
    std::vector<engine::Ref<UISprite>> AllAttIcons;
    std::vector<engine::Ref<UILabel>> AllAttlab;
    engine::Ref<UILabel> Fixed_Tip;
    engine::Ref<UILabel> Fixed_Tip2;
    engine::Ref<UILabel> Fixed_BagTitle;
    engine::Ref<engine::GameObject> UpLoftRed;

    // --- state
    std::shared_ptr<PetLoftAllInfo> _curInfo;
    std::vector<engine::Ref<BoxItem>> _petItems;
    std::vector<engine::Ref<Pet_Loft_Control>> _leftControls;
    std::vector<engine::Ref<GuiBagItem>> _bagItems;
    engine::Ref<BoxItem> _selectBoxItem;
    engine::Ref<BoxItem> _greyBoxItem;
    bool _first = true;

private:
    void GrowBoxes(int32_t count);
    void GrowLeft(int32_t count);
    void ShowEmpty();
};
