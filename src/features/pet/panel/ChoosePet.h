#pragma once
// The arena pet choice: the player and the opponent side by side (head, level, combat power,
// three pet slots each) and the player's eligible pets below. A click on an eligible pet puts it
// into the first free slot, a second click or a click on its slot takes it out; the start button
// sends the chosen pets and enters the arena battle. The arena panel hosts the page.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/PlayerArena.h"
#include "features/pvp/PlayerArenaInfo.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
class Transform;
}
class BoxItem;
class OwnPetInfo;
class PlayerPetInfo;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;

class ChoosePet : public PageBase {
public:
    using PetPtr = std::shared_ptr<PlayerPetInfo>;

    // The pet arena's helper-pet type.
    static constexpr int32_t kArenaPetType = 16;

    // PageBase.
    void InitUiEvents() override;
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    void Awake() override;

    void SetData(const PlayerArena* other);
    void SetSelfInfo(const PlayerArenaInfo* playerArenaInfo);
    void SetOtherInfo(const PlayerArena& other);
    void SetOwnPet(const std::vector<PetPtr>& petList, const std::vector<Com::Message::IntIntMapMsg>& eqpIds);
    void SetSelfPets(const std::vector<PetPtr>* petInfos);
    void SetOtherPets(const std::vector<Com::Message::IntIntMapMsg>& petInfos);
    void SetBoxItem(engine::Ref<BoxItem> box, PetPtr info);
    void AddIntIntMap(const PlayerPetInfo& pet);
    void RemoveIntIntMap(const PlayerPetInfo& pet);
    static bool IsEqp(const std::vector<Com::Message::IntIntMapMsg>& eqpIds, int32_t id);
    engine::Ref<OwnPetInfo> GetOwnPet(int32_t id) const;
    void SetDownSelectPet(int32_t id, bool select);
    void RemoveSelectPet(engine::Ref<BoxItem> slot);
    std::vector<engine::Ref<BoxItem>> GetSelfBoxItem() const;

    void OnClickStarWar();
    void SendPetPlay();
    void OnClickClose();
    void OnClickRemoveSelectPet(engine::Ref<BoxItem> slot);

    // The combat power a pet counts for here: its full attributes.
    static int32_t PetCombpt(const PlayerPetInfo& pet);

    // Set by the template.
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UISprite> SelfHeadIcon, OtherHeadIcon;
    engine::Ref<engine::Transform> SelectPetParent, OtherPetParent;
    engine::Ref<UILabel> SelfCombpt, OtherCombpt, SelfLevelLab, OtherLevelLab;
    std::vector<engine::Ref<UILabel>> SelfPosLabs, OtherPosLabs, SelfItemLevels;
    engine::Ref<engine::Transform> OtherSetPetParent, OwnPetPaent;
    engine::Ref<UIButton> StarWarBtn, ClostBtn, GreyBtn;
    // The eligible-pet entry the list is made of.
    engine::Ref<engine::GameObject> OwnPetTemp;

    std::vector<engine::Ref<BoxItem>> _selfPetItems, _otherPetItems;
    engine::Ref<UIGrid> _otherGrid, _ownGrid;
    std::vector<engine::Ref<OwnPetInfo>> _ownPetInfos;
    int32_t _curChangeCombpt = 0;
    std::vector<Com::Message::IntIntMapMsg> equipMsg;
    std::optional<PlayerArena> Other;

private:
    bool _inited = false;
};
