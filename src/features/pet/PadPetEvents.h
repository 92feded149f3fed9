#pragma once
// The UI message ids of the pet panel's block and of the feed page's block; the pet pages
// subscribe to them, the pet data object and the pet handlers post them.
#include <cstdint>

#include "ui/MainGuiEvents.h"

enum class PadPetEvents : uint16_t {
    Initial = 39790,
    SetToggle = 39791,       // int: the tab index
    DeletePet = 39792,
    RefreshFeed = 39793,     // the pet
    RefreshUpGrade = 39794,  // the pet (absent when not owned)
    RefreshUpStar = 39795,   // the pet
    RefreshTranfrom = 39796, // the pet
    RefreshHandBook = 39797,
    RefreshHomeList = 39798,
    RefreshEquip = 39799,
    WashRes = 39800,         // the pet (absent when not owned)
    WashSave = 39801,        // the pet (absent when not owned)
    UpGradeSkillRes = 39802,
    RefreshExpectidion = 39803,
    RefreshExpectidionMapTitle = 39804,
    ChangeUseSkill = 39805,
    HideShowBg = 39806,      // bool
    MaxValue = 39815,
};

enum class PadPetFeedEvents : uint16_t {
    Initial = 39816,
    RefreshFeed = 39817,
    FeedPlay = 39818,  // bool true and int 2
    MaxValue = 39821,
};

// The main screen's messages the pet replies post.
namespace PetMainGuiEvents {
inline constexpr auto CheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
inline constexpr auto SetCurentTm = MainGuiEvents::SetCurentTm;
inline constexpr auto RefreshPetIcon = MainGuiEvents::RefreshPetIcon;  // the pet
}  // namespace PetMainGuiEvents
