#pragma once
// The BBT tower's data object (registry field "_BaBieTaData"): the floor reached in the current
// climb and the reward state of every floor (1 reward ready, 2 taken), as the server reports
// them; the floors (instances of type 27 in table order), each floor's escape limit and the
// record points (floors up to which a climb may be swept) from the config, read on first use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "protocol/proto/babieta_tower.pb.h"
#include "ui/PadData_base.h"

struct T_base_instance;

enum class PadBaBieTaEvents : uint16_t {
    Initial = 40345,
    UpdateBbtData = 40346,
    MaxValue = 40347,
};

class Pad_BaBieTaData : public PadData_base {
public:
    static constexpr int32_t BBT_INSTANCE_TYPE = 27;

    Pad_BaBieTaData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_BaBieTaData* Get();

    // Asks the server for the tower state again (the instance requests sit above this layer;
    // the trial views set it).
    static inline std::function<void()> SendBbtInsInfo;

    int32_t CurnFloorInstanceId() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_BaBieTaData__get_CurnFloorInstanceId_Int32__Delegate", this);
        return _curnFloorInstanceId;
    }
    void SetCurnFloorInstanceId(int32_t id) {
        CORV_HOTFIX_HOOK(void, "__Pad_BaBieTaData__SetCurnFloorInstanceId_Int32_Void__Delegate", this, id);
        _curnFloorInstanceId = id;
    }
    const common::OrderedMap<int32_t, int32_t>& FloorData() const {
        using Result = const common::OrderedMap<int32_t, int32_t>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_BaBieTaData__get_FloorData_Dictionary__Delegate", this);
        return _floorData;
    }

    // The tower's floors; read again while the config gives none.
    const std::vector<const T_base_instance*>& GetBaBieInstance();
    // The floor entered next: the first floor before any, none at the top, and none for a
    // floor id that is not a tower floor (or when the tower has no floors).
    const T_base_instance* GetNextBaBieInstance();
    void UpdateBbtData(const Com::Message::S_GET_BBT_INS_INFO& msg);
    void UpdateReceiveInsFloor(const Com::Message::S_RECEIVE_INS_FLOOR& msg);
    void UpdateBbtInsSweep(const Com::Message::S_BBT_INS_SWEEP& msg);
    // The escape limit of a floor number; 0 when none is configured.
    int32_t GetTaoPaoMaxNum(int32_t seq);
    // The record points as configured (empty without the constant).
    const std::vector<std::string>& JiLuDian();
    bool isJiLuDian(int32_t index);

private:
    void GetTaoPao();
    void GetJiLuDian();

    int32_t _curnFloorInstanceId = 0;
    common::OrderedMap<int32_t, int32_t> _floorData;
    std::vector<const T_base_instance*> instanceCof;
    std::optional<common::OrderedMap<int32_t, int32_t>> TaoPaoDic;
    std::optional<std::vector<std::string>> _jiLuDian;
};
