#pragma once
// The handbook page of the pet panel: the links (pairs of pet kinds) that hold the selected pet's
// kind, each with its partner, ownership, needed star level and the action it allows, and the
// attributes of the chosen link. At most 20 links show: the entries are made once.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PetHandBookInfo.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class Pet_HandBook;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}  // namespace engine

class Pet_HandBookList : public PageBase {
public:
    static constexpr int32_t kMaxLinks = 20;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;

    void Init();
    void ShowPetInfo(const PlayerPetPtr& pet, bool reset);
    void SelectPet(const PetHandBookInfo* link);
    void SetAtt(const pet::AttMap* atts, const std::vector<engine::Ref<UISprite>>& icons,
                const std::vector<engine::Ref<UILabel>>& labels, engine::Ref<UIGrid> grid);
    void SetAttNull(const std::vector<engine::Ref<UISprite>>& icons);
    void OnClickClose();

    // The pet the page was last filled for (the panel's selected pet).
    const PlayerPetPtr& CurPet() const {
        CORV_HOTFIX_HOOK(const PlayerPetPtr&, "__Pet_HandBookList__CurPet_Object__Delegate", this);
        return _pet;
    }

    // --- set by the template
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> Tips;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> Mask;  // the backdrop beside the page: a tap there closes it too
    engine::Ref<engine::GameObject> Father;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<UIGrid> BookGrid;
    engine::Ref<engine::GameObject> TempBook;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<UISprite>> AttIcons;
    std::vector<engine::Ref<UILabel>> AttLabs;

    // --- state
    std::vector<engine::Ref<Pet_HandBook>> _bookList;
    std::vector<PetHandBookInfo> _links;
    PlayerPetPtr _pet;
    bool _first = true;
};
