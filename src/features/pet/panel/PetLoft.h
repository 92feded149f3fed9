#pragma once
// The pet home sub-page: the home's boxes (a placed pet or a plus box that opens the pet bag), a
// portrait per placed pet with its name, what the selected pet and the whole home pass on, the pet
// bag and the home level-up panel. It sends requests only on taps; Refresh re-reads the home after
// a change. Every portrait is the one picture "belle1": only the names tell the pets apart.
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
class LoftPet;
class PetLoftAllInfo;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PetLoft : public PageBase {
public:
    static constexpr const char* kPortrait = "belle1";

    PetLoft();
    ~PetLoft() override;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    void Refresh();

    void SetLeftPet(const std::vector<PlayerPetPtr>& petInfos, int32_t openCount);
    void SetInfo(const PetLoftAllInfo* homeInfo, const PlayerPetPtr& petInfo);
    void SetSelectIcon(int32_t id);
    void SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UILabel>>& labels);
    void SetPetTexture(const std::vector<PlayerPetPtr>* petInfos);
    void MoveTexturePos(int32_t index);
    void SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& cells, const pet::ItemList& items,
                     engine::Ref<UIGrid> grid);
    void ShowPetBag(bool show);
    static std::vector<BagItemPtr> GetShowBagItems();

    void OnClickSelectPet(engine::Ref<BoxItem> box);
    void OnClickSelectPetTexture(int32_t index);
    void OnClickOpenPetBag(engine::Ref<BoxItem> box);
    void OnClickSelectBagItem(GuiBagItem& cell);
    void OnClickPutOff();
    void OnClickUpLoft();
    void OnClickCloseUpLoft();
    void OnClickCloseBag();
    void OnClickUpLoftLevel();
    // The result of placing or removing a pet: nothing of its own (scripts may fill it).
    void PutHomePetRes(int32_t id, bool put);

    // --- set by the template
    engine::Ref<engine::Transform> LeftPetTransform;
    engine::Ref<UITexture> TextureBg;
    engine::Ref<UILabel> MiddleTip;
    engine::Ref<UILabel> CurTip;
    engine::Ref<UILabel> NextTip;
    std::vector<engine::Ref<UILabel>> CurAtt;
    std::vector<engine::Ref<UILabel>> NextAtt;
    engine::Ref<UIButton> UpGradeBtn;
    engine::Ref<UILabel> BottomTip;
    engine::Ref<UIGrid> PetTextureGrid;
    engine::Ref<engine::GameObject> PetBagPanel;
    engine::Ref<engine::Transform> PetBagList;
    engine::Ref<UILabel> BagPanelTitle;
    engine::Ref<UIButton> CloseBagBtn;
    engine::Ref<UIButton> PutOffBtn;
    engine::Ref<engine::GameObject> UpLoftPanel;
    engine::Ref<UIButton> CloseUpGradeBtn;
    engine::Ref<UIButton> UpGradeLoftBtn;
    engine::Ref<UILabel> UpGradeTitleLab;
    engine::Ref<UILabel> LoftLevelLab;
    engine::Ref<UILabel> LoftLevelToNextLab;
    engine::Ref<UIGrid> NeedIteGrid;
    engine::Ref<UILabel> NeedPetNumLab;
    engine::Ref<UILabel> NextPerLab;

    // --- state
    std::vector<engine::Ref<GuiBagItem>> _needItems;
    std::vector<engine::Ref<BoxItem>> _leftGuiBagitems;
    engine::Ref<UIGrid> _leftGrid;
    engine::Ref<BoxItem> _selectBoxItem;
    std::vector<engine::Ref<GuiBagItem>> _petBagitems;
    std::vector<engine::Ref<LoftPet>> _petObjs;
    std::shared_ptr<PetLoftAllInfo> _curInfo;

private:
    void ReadHome();
    bool _ready = false;  // the parts were found
};
