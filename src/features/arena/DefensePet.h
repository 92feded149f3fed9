#pragma once
// The arena's defence team: the player's head, level and line-up power, three defence slots and
// every owned pet as a row below; save sends the team with its power. A sub-page of the arena
// page, which hands it the callback that shows the new total.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PageBase.h"

class BoxItem;
class HeadControl;
class OwnPetInfo;
class PlayerPetInfo;
class UIButton;
class UIGrid;
class UILabel;
class UIToggle;

class DefensePet : public PageBase {
public:
    using PetPtr = std::shared_ptr<PlayerPetInfo>;
    static constexpr size_t kSlots = 3;

    engine::Ref<UILabel> TitleLab;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UILabel> LevelLab, Combpt, HideDefTeamTip;
    std::vector<engine::Ref<BoxItem>> UsePetItems;
    std::vector<engine::Ref<UILabel>> LevelLabs;  // not read
    engine::Ref<UIToggle> HideTog;
    engine::Ref<UIButton> SaveBtn;
    engine::Ref<engine::Transform> OwnPetParent;
    engine::Ref<UILabel> BottonTip;
    engine::Ref<UIButton> CloseBtn, GreyBtn;
    engine::Ref<OwnPetInfo> PetRowTemplate;

    std::vector<engine::Ref<OwnPetInfo>> _ownPetInfos;
    engine::Ref<UIGrid> _ownGrid;
    int32_t _curChangeCombpt = 0;
    std::vector<Com::Message::IntIntMapMsg> equipMsg;
    // The arena page's total after a save (the page sets it).
    std::function<void(int32_t total)> SetParentCombpt;

    void Awake() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void LoadResource(std::function<void()> act) override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;

    void SetData();
    void SetSelfInfo();
    void SetSelfPets(const std::vector<PetPtr>* pets);
    void SetSelectItem(const std::vector<PetPtr>* pets);
    void SetOwnPet(const std::vector<PetPtr>& pets, const std::vector<Com::Message::IntIntMapMsg>& saved);
    void SetBoxItem(engine::Ref<BoxItem> slot, PetPtr pet);
    void RemoveSelectPet(engine::Ref<BoxItem> slot);
    std::vector<engine::Ref<BoxItem>> GetSelfBoxItem() const {
        CORV_HOTFIX_HOOK(std::vector<engine::Ref<BoxItem>>, "__DefensePet__GetSelfBoxItem_List__Delegate", this);
        return UsePetItems;
    }
    void OnClickRemoveSelectPet(engine::Ref<BoxItem> slot);
    void SetDownSelectPet(int32_t id, bool select);
    engine::Ref<OwnPetInfo> GetOwnPet(int32_t id) const;
    void OnClickSaveBtn();
    void OnClickHideTog();
    void OnClickClose();

    // The owned pets named by the keys, in order; pets no longer owned are left out. Absent
    // without a list or without the pet data (the arena page sums the defence power with it).
    static std::optional<std::vector<PetPtr>> GetSelfPetById(const std::vector<Com::Message::IntIntMapMsg>* pets);

private:
    void ShowCombpt();
    void FillSlots(const std::vector<PetPtr>& pets);
    bool _inited = false;
};
