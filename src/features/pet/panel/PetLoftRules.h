#pragma once
// What the two loft pages share of the pet home: the role's home id, the home record (absent,
// logged, when the home table lacks the row), the pets of the bag that can be placed, and the
// four conditions of a home upgrade.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class PetLoftAllInfo;

class PetLoftRules {
public:
    // The plus box of an open, empty home box.
    static constexpr const char* kPlusSprite = "加号按钮";
    static constexpr const char* kCommonAtlas = "Common_Atlas";
    static constexpr int32_t kPlusSide = 68;
    // Item sub type of a pet carried as a bag item.
    static constexpr int32_t kPetItemSubType = 1801;

    // The role's PetHomeId, 1 when below 1 (or without a role).
    static int32_t HomeId();
    // The home at the role's home id; absent with a logged error naming page when the home table
    // has no row for it, so the page stays empty instead of reading a missing record.
    static std::shared_ptr<PetLoftAllInfo> ReadHome(std::string_view page);
    // The bag's pet items (sub type 1801, in the bag's listing order) whose pet is held and of
    // grade above 3.
    static std::vector<BagItemPtr> ShowBagItems();
    // Not at the top, enough pets placed, the role's level reached (a level below 0 asks
    // none), every cost item held in its count.
    static bool CanUpgrade(const PetLoftAllInfo& home);
    // Fills the pet-bag cells with items in order (a tap runs onClick) and empties the cells past them.
    static void FillBagCells(const std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<BagItemPtr>& items,
                             const std::function<void(GuiBagItem&)>& onClick);
};
