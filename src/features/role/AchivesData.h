#pragma once
// The achievement data object ("_achivesData" of PadDataManager). Partial: the main player's
// worn titles as the head plate is given them.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class S_GET_TITLE_DATA;
}

class AchivesData : public PadData_base {
public:
    using PadData_base::PadData_base;
    // The registry's current object (made anew whenever play leaves the map step).
    static AchivesData& Instance();

    // The main player's worn titles as last pushed to the head plate.
    std::vector<int32_t> _actAchives;  // the game's actAchives
    // The list is pushed to the head plate only while this holds.
    bool _showAchTitle = true;
    static constexpr int32_t Z_CAMP_MZ = 105;
    static constexpr int32_t X_CAMP_MZ = 103;
    static constexpr int32_t Z_CAMP_JY = 112;
    static constexpr int32_t X_CAMP_JY = 114;
    // Set by the first full title list after this object was made; later ones rebuild the list.
    bool bFirst = false;

    // A full title list: the first only sets bFirst; later ones rebuild the list from every
    // entry whose state is not 0 and push it.
    void InitAchives(const Com::Message::S_GET_TITLE_DATA& msg);
    void AddTitle(int32_t titleId);
    void RemoveTitle(int32_t titleId);
    void RefreshAchives();
    // Pushes the list unchanged; the id is not added.
    void AddAchive(int32_t achid);
    void ClearAchive();

    // Shows ids on the main player's plate.
    static void PushToPlate(const std::vector<int32_t>& ids);

private:
    void RemoveAchive(int32_t achid);
};
