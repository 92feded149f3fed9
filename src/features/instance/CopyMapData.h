#pragma once
// The instance feature's data (the registry's "_copymapData"). Partial: the instance the
// player is in, the unfinished-copy and marriage-instance flags, the choice of an instance
// of one type for the player's level, and the help pets queued per help type.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/pet_play_records.pb.h"
#include "ui/PadData_base.h"

struct T_base_instance;

class CopyMapData : public PadData_base {
public:
    // Instance types of two timed activity instances.
    static constexpr int32_t MAOXIANDAO_TYPE = 305, SHIZIHUANJING_TYPE = 306;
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

    // The day's entry counts by instance id; a new game day empties them (ClearInsTimes).
    common::OrderedMap<int32_t, int32_t> copyTimes;
    void ClearInsTimes();
    // Today's entries of an instance type, 0 when the type is not recorded.
    int32_t GetTimesToType(int32_t type) const;

    // A random instance row of the type whose level range holds the player's level; none
    // when no row fits.
    const T_base_instance* getInstanceByType(int32_t type) const;

    // ---- help pets ----
    // The base id of an owned pet by its id, absent when the player no longer owns it; the pet
    // home sets it.
    static inline std::function<std::optional<int32_t>(int32_t petId)> PetBaseIdOf;

    // Help type to the queued pet ids, in the order they were chosen; the server owns them.
    common::OrderedMap<int32_t, std::vector<int32_t>> EquipPetDic;
    // The type's queue becomes the keys of data, in order.
    void UpdatePetQueue(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data, int32_t type);
    // Queued for a help type other than type.
    bool IsBusy(int32_t petId, int32_t type) const;
    bool IsFighting(int32_t petId, int32_t type) const;
    // The owned pets of the type's queue as (pet id, base id) pairs. One list, refilled by
    // every call.
    const std::vector<Com::Message::IntIntMapMsg>& GetShowPet(int32_t type);
    // The help type of the instance or battle the player is in; 0 where pets do not help.
    int32_t GetCurPetHelpType() const;
    // The help type of an instance: 991 in a multi-player battle, else the instance's type
    // when a help row names it.
    static bool CanPetHelpInstance(int32_t instanceId, int32_t& type);
    // Sends the queues of the listed types that have one, in the map's order, each pet with its
    // position from 1 (pet-play operation 2); the arena's queue also goes to the arena first.
    void SendShowPet(const std::vector<int32_t>& types);
    // The help type of the pet arena, whose queue is also the arena's attack pets.
    static constexpr int32_t kArenaHelpType = 16;
    // The arena's attack-pet request for these (pet id, base id) pairs; the pet home sets it.
    static inline std::function<void(const std::vector<Com::Message::IntIntMapMsg>& atkPets)> SendArenaPets;
    // The pet-play request (operation, types, one list per type); the pet home sets it.
    static inline std::function<void(int32_t opType, const std::vector<int32_t>& types,
                                     const std::vector<Com::Message::PetPlayMsg>& list)>
        SendPetPlay;

private:
    std::vector<Com::Message::IntIntMapMsg> showPets_;
};
