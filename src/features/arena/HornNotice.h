#pragma once
// A one-line ticker of PvP battle-log lines: each queued line starts at StartPos and moves
// sideways until it has fully passed EndPos, then the next one starts.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

class UILabel;
class UIScrollView;

class HornNotice : public engine::Behaviour {
public:
    enum class Direction : int32_t { Left = 0, Right = 1 };
    // Room left past the end so the line's last character is out of sight.
    static constexpr float kEndMargin = 30.f;

    engine::Ref<UIScrollView> Container;
    engine::Ref<UILabel> Content;
    engine::Vector3 StartPos{0, 0, 0};
    engine::Vector3 EndPos{0, 0, 0};
    float Speed = 0.4f;
    Direction Direct = Direction::Left;

    void Awake() override;
    void Update() override;
    void Init();
    void AddNotice(const PvpData::PVPLog& log);
    void AddNotice(const std::vector<PvpData::PVPLog>& logs);
    void PlayAnim(PvpData::PVPLog& log);
    void EndAnim();
    bool IsPlaying() const {
        CORV_HOTFIX_HOOK(bool, "__HornNotice__IsPlaying_Boolean__Delegate", this);
        return _isPlaying;
    }
    size_t Queued() const {
        CORV_HOTFIX_HOOK(size_t, "__HornNotice__Queued_Int32__Delegate", this);
        return _strQueue.size();
    }

private:
    // The line has fully passed the end in the direction it moves.
    bool PassedEnd() const;

    std::vector<PvpData::PVPLog> _strQueue;
    bool _isPlaying = false;
};
