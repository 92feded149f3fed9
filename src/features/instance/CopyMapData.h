#pragma once
// The instance feature's data (the registry's "_copymapData"). Partial: the instance the
// player is in, the unfinished-copy and marriage-instance flags, and the choice of an instance
// of one type for the player's level.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PadData_base.h"

struct T_base_instance;

class CopyMapData : public PadData_base {
public:
    CopyMapData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static CopyMapData* Get();
    // The same, or one spare object while the registry has none.
    static CopyMapData& Instance();

    // The instance the player is in, 0 or less outside.
    int32_t CurrentInstanceID = 0;
    // The server keeps an unfinished instance to return to before the map is entered.
    bool NeedEnterUnfinishCopyMap = false;
    bool InMarryInstance = false;
    // The team instances in which the shape-shift button hides and buff 83 disguises (none
    // listed by the configuration yet).
    std::vector<int32_t> TEAM_MXD_INSID;
    bool InTeamMxdInstance() const;

    // A random instance row of the type whose level range holds the player's level; none
    // when no row fits.
    const T_base_instance* getInstanceByType(int32_t type) const;
};
