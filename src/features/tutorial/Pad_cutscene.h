#pragma once
// The guide layer of cutscenes: talk bubbles beside a target, a frame and arrow on a control,
// the joystick, swipe and mech-armour guides, the scene's name picture, a collect bar and the
// leave button. Only the cutscene scripts call it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/PadBase.h"

class UILabel;
class UISprite;
class UITexture;
class UIWidget;
namespace engine {
class Texture2D;
}

class Pad_cutscene : public PadBase {
public:
    enum class CutsTutType : int { joystick = 0, skill = 1, move = 2, clickmon = 3 };

    // The panel while it exists: the cutscene scripts reach it through the class's static calls.
    static inline Pad_cutscene* Current = nullptr;
    Pad_cutscene() { Current = this; }
    ~Pad_cutscene() override {
        if (Current == this) Current = nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;

    void DoGuildNow();
    void ShowAllSkillBtn();
    void CloseAllSkillBtn(bool includeNormal);
    void ShowSkillTutorial(int skillindex, const std::string& tips);
    void SetSkillGuid(engine::Ref<engine::Transform> trans, const std::string& tip);
    void SetGuidGoinfo(engine::Ref<engine::Transform> target, const std::string& tip);
    void SetFrameColliderPosition(int arrowDir, engine::Ref<engine::Transform> goalTrs);
    void OnButton0Click(int index);
    void OnButton1Down(int index);
    void OnButton2Down(int index);
    void OnButton3Down(int index);
    void OnButton4Down(int index);
    void OnButton5Down(int index);
    void OnButtonArmorDown(engine::Ref<engine::GameObject> go);
    // The flag of that skill button, cleared by the read; false outside 0-6.
    bool isSkillClicked(int index);
    void ShowSceneName(bool show, const std::string& texturename);
    void SetSceneNameTexture(std::shared_ptr<engine::Texture2D> txt);
    void ShowNpcTalkGuild(const std::string& tips, float showtime);
    void HideNpcTalkGuild();
    void ShowHideJoyStickGuild(bool isShow);
    void ShowHideSkipBtn(bool isShow);
    void ShowHideSkillBtnSwipe(bool _isShow);
    void ShowHideJiJiaGuild(bool isShow);
    void ShowCollectProgress(float totalTime, const std::string& showwords, std::function<void()> callback);
    static engine::Vector3 GetEulerAnglesByType(int dir);
    void SetThisGuildOver(CutsTutType cutsceneType);
    void ResetCutScenePad();
    void OnClickExit();

    engine::Ref<UISprite> SelectFrame;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<UIWidget> WidgetCollider;
    engine::Ref<engine::GameObject> LevaBtn;
    engine::Ref<UITexture> scenenametexture;
    engine::Ref<UILabel> leftshowwords;
    engine::Ref<engine::GameObject> leftguidgo;
    engine::Ref<UILabel> rightshowwords;
    engine::Ref<engine::GameObject> rightguidgo;
    engine::Ref<UILabel> curShowWords;
    engine::Ref<engine::GameObject> curguildGo;
    engine::Ref<engine::Transform> guidWidgt;
    engine::Ref<engine::GameObject> skillSwipe;
    engine::Ref<engine::GameObject> JoyStickGuild;
    engine::Ref<engine::GameObject> JoyStickbowen;
    engine::Ref<engine::GameObject> jijiabtnguild;
    engine::Ref<engine::GameObject> CollectingObj;
    engine::Ref<UISprite> CollectProgress;
    engine::Ref<UILabel> CollectingWords;
    engine::Ref<engine::Transform> guidTalkCenterTarget;
    std::array<bool, 7> skillclicked{};
    uint32_t closeNpcTalkTimer = 0;

private:
    engine::Routine CollectRoutine(float totalTime, std::function<void()> callback);
};
