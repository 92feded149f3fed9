#pragma once
// The pet panel's side list: the pets the open tab applies to, the fighting pet first and marked,
// a red dot on each pet the tab can improve; a click on an entry selects its pet in the panel.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/Pad_Pet.h"

class Pet_Right_Info;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
namespace engine {
class GameObject;
}

class Pet_RightListControl : public engine::Behaviour {
public:
    using DevelopEnum = Pad_Pet::DevelopEnum;
    // Entries made on the first fill.
    static constexpr int kMinEntries = 5;

    void Init();
    // Fills the list for a tab: every owned pet (all) or the pets above grade 3; false when
    // nothing was listed.
    bool SetPetInfo(bool all, DevelopEnum togEnum);
    void SetPrefa(const std::vector<PlayerPetPtr>& data);
    void SelectDefault();
    void RefreshDefault(const PlayerPetPtr& pet);
    void RefreshAllRed(DevelopEnum togEnum);
    void SetSelect(Pet_Right_Info& control);

    // The panel above the list (found on first use when the template leaves it unset).
    Pad_Pet* Father();

    engine::Ref<Pad_Pet> FatherPad;
    engine::Ref<Pet_Right_Info> Temp;
    engine::Ref<UILabel> NoPetLab;
    std::vector<engine::Ref<Pet_Right_Info>> RightLists;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UITexture> EquipTexture;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<UIGrid> Grid;
    bool _first = true;

private:
    void CollectEntries();
    void SetRed(Pet_Right_Info& entry, DevelopEnum togEnum, bool checkKey);
};
