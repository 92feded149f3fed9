#pragma once
// The helper-pet tip: one tab per helper-pet type of the help table (toggle group 199), the
// selected type's queue slots (open ones up to the type's NUM, the rest locked), up to three
// recommended species (owned or not) and the player's other eligible pets. A click on a pet puts
// it into or takes it out of the type's queue in the instance data; the changed queues go to the
// server when the tip is closed by its close button. The tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/tips/FeatureTipCalls.h"

class TempFightPet;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class UIToolHelpTip;
class UIToolTipManager;
struct T_base_pet_help;
namespace engine {
class GameObject;
}

class ToolPetHelp : public engine::Behaviour, public PetHelpTipCalls {
public:
    static constexpr int kToggleGroup = 199;
    static constexpr size_t kRecSlots = 3;
    static constexpr const char* kHelpingTexture = "ishelpwar";
    static constexpr const char* kLockedFrame = "锁";

    // Shows the tip on tab tog, or hides it.
    void ShowPetHelp(bool show, int tog) override;
    // The one-time set-up: buttons, title, the type tabs, the queue slot atlases.
    void Init();
    void InitTabs();
    void OnClickTog();
    // Rebuilds the selected type's content.
    void UpdatePet();
    // Redraws the queue slots and the entries' masks.
    void UpdatePetQueue(const std::vector<Com::Message::IntIntMapMsg>& queue);
    void RefreshRed();
    bool IsRec(int32_t baseId) const;
    const std::vector<Com::Message::IntIntMapMsg>& GetPetQueue();
    // The bag item, else the worn item, that carries the pet; none when none does.
    BagItemPtr GetItem(int32_t petId) const;
    void OnClickQueueSlot(int32_t slot);
    void OnClickClose();
    void OnClickHelp();
    void OnClickCloseHelp();
    // The tip's bookkeeping of a queue edit: the type goes into ChangeTypes once.
    void MarkChanged(int32_t type);
    // Has no behaviour of its own; kept as a replaceable head.
    void UpdatePetCombpt();
    int32_t GetTotalCombpt();

    // ---- set by the template ----
    engine::Ref<UIToolTipManager> Father;
    engine::Ref<UIToolHelpTip> LocalHelpTip;
    engine::Ref<engine::GameObject> HelpGrey;
    engine::Ref<UILabel> Title;
    engine::Ref<UIGrid> TopGrid;
    engine::Ref<engine::GameObject> HelpBtn;
    std::vector<engine::Ref<engine::GameObject>> Petitems;
    std::vector<engine::Ref<UISprite>> PetQual, PetQueue;
    std::vector<engine::Ref<engine::GameObject>> PetAddSp;
    engine::Ref<UIGrid> LeftGrid;
    engine::Ref<UIGrid> PetGrid;
    engine::Ref<engine::GameObject> TogObj;
    engine::Ref<TempFightPet> tempPet;
    engine::Ref<UILabel> PetDes;
    engine::Ref<engine::GameObject> CloseBtn;
    std::vector<engine::Ref<engine::GameObject>> RecPetObjects;
    std::vector<engine::Ref<TempFightPet>> RecPets;
    engine::Ref<UIGrid> RecGrid;

    // ---- tip state ----
    std::vector<engine::Ref<UIToggle>> PetTog;
    std::vector<engine::Ref<UILabel>> PetTogLab;
    std::vector<engine::Ref<engine::GameObject>> PetTogRed;
    std::vector<engine::Ref<UITexture>> PetTogTextures;
    int32_t Type = 0;
    int32_t OpenCnt = 0;
    std::vector<engine::Ref<TempFightPet>> petList;
    bool _first = true;
    BagItemPtr _bagitem;
    std::vector<int32_t> ChangeTypes;
    std::vector<PlayerPetPtr> _recPetInfos, _oherPetInfos;
    // The selected type's row; null until a tab is chosen.
    const T_base_pet_help* temp = nullptr;
    bool shown = false;
    // The tab index last asked for.
    int tog = 0;
};
