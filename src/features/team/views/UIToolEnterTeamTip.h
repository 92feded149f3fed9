#pragma once
// The team-instance ready check: the target's name, the members with their ready marks, the
// ready count and a 20 s countdown; the player confirms with the ready button, and once every
// member is ready and the instance's map is on the device the client asks to enter. Time-out
// answers "not ready" and hides it. The tip manager reaches it through ui/tips/FeatureTipCalls.h.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class TweenScale;
class UILabel;
class UIProgressBar;
class UITexture;
class tempTeamPlayerItem;
namespace engine {
class GameObject;
}

class UIToolEnterTeamTip : public engine::Behaviour, public EnterTeamTipCalls {
public:
    engine::Ref<UITexture> Bg;
    engine::Ref<UILabel> TitleName, ReadyNum, TimeLab;
    std::vector<engine::Ref<tempTeamPlayerItem>> PlayerList;
    engine::Ref<UILabel> ReadyBtnName, ReadyOverBtnName;
    engine::Ref<UIProgressBar> Progess;
    engine::Ref<engine::GameObject> ReadyBtn, ReadyOverBtn;
    engine::Ref<TweenScale> TweenScl;
    static constexpr int TIME = 20;
    int times = 0;
    int _instanceid = 0;
    int tempCount = 0;
    float cacheTime = -1000.0f;
    bool isCounting = false;

    void Start() override;
    void Update() override;

    void Show(bool isShow, int id, int num) override;
    void UpdateTeamReadyState(int playerId, int state, int num) override;
    // The map of an instance; 0 when the instance table has no such row (logged).
    int getMapID(int instanceid);
    void SetPlayerIcon();
    void SetReadyNum(int num);
    void SetReadyBtnState(bool isReady);
    void OnClickReady(engine::Ref<engine::GameObject> go);

private:
    // Asks to enter once every member is ready and the map is present.
    void CheckEnter(int num);
    void Hide();
    // The background texture is held from a show until the next hide.
    bool bgHeld_ = false;
};
