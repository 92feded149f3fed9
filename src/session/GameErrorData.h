#pragma once
// One watched wait of the load-error watchdog, from a small pool.
#include <string>

// Preload: the start-up preload of the update step did not finish (going back reruns the update).
enum class GameEoorrEnum { None = 0, UserRequest = 1, EntryMap = 2, SceneLoad = 3, Preload = 4 };

class GameErrorData {
public:
    bool IsHasContinue = false;
    // Language keys of group "GameError".
    std::string TitleName, DescName;
    // Game-time seconds when the wait runs out; -1 for a released record.
    float EndTime = -1;
    float SustainTime = -1;
    GameEoorrEnum EoorrEnum = GameEoorrEnum::None;
    int showCount = 0;

    // First arming counts in game time.
    static GameErrorData* Allocat(GameEoorrEnum kind, std::string titleName, std::string descName, float sustainTime,
                                  bool isHasContinue);
    static void Release(GameErrorData* record);
    // Re-arms in real time since start; after the second re-arming no continue is offered.
    void UpdateEndTime();
};
