/*
 * Takes a cutscene from loaded object to running timeline in a fixed order:
 * InitDynamiacTimelineInfo makes the director, InitBinds fills bindDict and prepares the clips,
 * the remaining binding calls attach camera, player and scene objects, and Play starts it.
 * OnTimelineEnd closes the run by stopping the director and calling back the owner.
 */
#pragma once
// The component of a cutscene object: the binding data set on its template, the timeline player
// made at load, and one forwarding operation per timeline action for the clips to call.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/Behaviour.h"
#include "world/effects/timeline/TimelineConst.h"

namespace engine {
class Camera;
}
// The numbers are written out so that a new name added in between cannot shift the existing ones.
enum class eCharacterType : int32_t { player = 0, tuzi = 1, chongwu = 2, gugu = 3 };
enum class eShieldingType : int32_t { npc = 0, pet = 1 };

class TimelineInstance : public engine::Behaviour {
public:
    engine::Ref<engine::TimelineDirector> TimelineDirector;
    // Output name to output, empty until InitBinds. Names are unique here even if the timeline
    // repeats one.
    std::map<std::string, engine::TimelineOutput> bindDict;
    // One record per clip that needs scene objects; the record names its track and clip and
    // carries the objects.
    std::vector<TimelineAssetExposedParamBase> ClipReferenceParams;
    std::vector<TimelineClipInfo> ReferTimelineInstClips;
    std::vector<TimelineBindsInfo> BindsInfos;
    // May be left empty; OnTimelineEnd tests it before calling.
    std::function<void()> OnTimelineEndCallBack;

    // Adds the player to the first child of the object, with the manager's timeline asset.
    void InitDynamiacTimelineInfo(engine::Ref<engine::GameObject> timeLineObj);
    void InitBinds();
    void DynamicBindTargetObj(engine::Ref<engine::GameObject> obj);
    void BindMainCameraShot(engine::Ref<engine::Camera> maincam);
    // Matches by substring, so a short name can bind several tracks at once.
    void BindsTargetObject(const std::string& streamName, engine::Ref<engine::Object> value);
    void BindTrackAssetPlayerTransform(engine::Ref<engine::Transform> trans);
    std::shared_ptr<engine::TimelineTrack> GetTrackAsset(const std::string& trackName) const;
    // Returns a pointer the caller does not own, or null if the track is null or has no such clip.
    static engine::TimelineClipAsset* GetTrackClip(const engine::TimelineTrack* track, const std::string& clipName);
    void BindClipExposedReferenceParam(const std::string& trackName, const std::string& clipName,
                                       const TimelineAssetExposedParamBase& paramBase);
    void BindClipTimelineInst(const std::string& trackName, const std::string& clipName);

    void Play();
    void Stop();
    // Calls Stop itself, so a caller need not do so first.
    void OnTimelineEnd();

    // Timeline actions, forwarded to the manager when it exists.
    void AttachPlayer(engine::Ref<engine::Transform> AttachTarget, engine::Ref<engine::Transform> PlayerTransform);
    void DeAttachMainPlayer(engine::Vector3 pos, float angle);
    void ChangeFogState(bool showFog);
    void ShowPadTimeline(bool isShow);
    void Cleaning(engine::Ref<engine::Transform> shuye, engine::Ref<engine::Transform> longjuanfeng,
                  engine::Ref<engine::Transform> camera);
    void ChangerLayer(bool isChange);
    void TouDingQiPao(const std::string& showWords, eCharacterType eCharacter);
    void ClosePetTouDingQiPao();
    void OpenOrCloseUI(bool isOpen);
    void YanhuaShow(engine::Ref<engine::GameObject> cuantianhou);
    void CloseOrOpenMainCamera(bool isOpenCamera);
    void ChangeWeather();
    void Dialogue(const std::string& str, eCharacterType eCharacter);
    void ShowJoyStick(bool isShowJoyStick);
    void NormalAttack();
    void ShieldingNpcOrPet(bool isShielding, eShieldingType shieldingType);
    void Jingtouqiehuan(engine::Ref<engine::Transform> cam1, engine::Ref<engine::Transform> cam2);
    void ComboStart();
    void ComboEnd();
    void ComboPause(int count);
    void ComboResume();
};
