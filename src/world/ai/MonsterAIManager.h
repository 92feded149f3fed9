#pragma once
// Monster AI of the map. Partial: what the fighter registry makes, starts and stops; the AI
// subsystem adds the actions.
class MonsterAIManager {
public:
    void Init() { running = true; }
    void Clear() { running = false; }
    bool running = false;
};
