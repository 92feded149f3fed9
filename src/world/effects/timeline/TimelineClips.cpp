/*
 * Turns authored cutscene clips into calls on the running timeline instance. A clip type is
 * registered under its name at program start, so the timeline reader can make it; ReadFields then
 * takes settings from JSON, and SetReferenceParam takes scene objects by count and position.
 * During playback OnBehaviourPlay passes those values to TimelineInst and does nothing without
 * one, while a few behaviours also prepare or restore things when the graph starts or stops.
 * Pad_TimeLine's Recover makes several of the same instance calls with fixed values, so a new clip
 * with a lasting effect may need its undo there too.
 */
#include "world/effects/timeline/TimelineClips.h"

#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/GUIManager.h"
#include "uikit/UISprite.h"
#include "world/effects/timeline/Pad_TimeLine.h"
#include "world/scene/WeatherManger.h"

namespace {

// Reads an optional authored value; a value of the wrong type is refused.
bool ReadBool(const nlohmann::json& f, const char* key, bool& out, std::string& error) {
    // An absent key counts as success and leaves out untouched, so the member's initial value
    // serves as the default. The other readers keep this rule.
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}
bool ReadString(const nlohmann::json& f, const char* key, std::string& out, std::string& error) {
    auto it = f.find(key);
    if (it == f.end()) return true;
    // Nothing is converted: the number 12 is refused where the text "12" is wanted. A JSON null is
    // a present value of the wrong type and is refused too.
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}
template <class T>
bool ReadNumber(const nlohmann::json& f, const char* key, T& out, std::string& error) {
    auto it = f.find(key);
    if (it == f.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    // Floating-point fields skip this check; only integer fields have a range to guard.
    if constexpr (std::is_integral_v<T>) {
        // A number the field cannot hold is refused, never converted (undefined for a fraction).
        const double d = it->get<double>();
        // For a 32-bit int, low is -2147483648 and end is 2147483648, so 2147483647 passes and
        // 2147483648 does not. The limits are powers of two or zero, which a double holds exactly;
        // comparing with the largest value itself would go wrong for 64-bit types, where it rounds
        // up.
        const double low = std::is_signed_v<T> ? double(std::numeric_limits<T>::min()) : 0.0;
        const double end = std::is_signed_v<T> ? -low : double(std::numeric_limits<T>::max()) + 1.0;
        // Written as a negation so that a value which compares false with everything, such as NaN,
        // is refused as well.
        if (!(d >= low && d < end)) {
            error = std::string("\"") + key + "\" out of range";
            return false;
        }
    }
    // A fraction within range is cut toward zero for integer fields: 2.7 is stored as 2.
    out = it->get<T>();
    return true;
}
// Reads an enum stored as its number. count is one more than the highest accepted value, so 4
// allows 0 to 3; a value added to the enum needs a higher count at the callers.
template <class E>
bool ReadEnum(const nlohmann::json& f, const char* key, E& out, int count, std::string& error) {
    // Starts from the present value, so an absent key keeps it. The number goes into v first, and
    // out changes only once the range has been checked.
    int v = int(out);
    if (!ReadNumber(f, key, v, error)) return false;
    if (v < 0 || v >= count) {
        error = std::string("\"") + key + "\" out of range";
        return false;
    }
    out = E(v);
    return true;
}

// Lets an empty slot in the reference list become an empty transform, which the play methods can
// test.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform() : engine::Ref<engine::Transform>();
}

// The cutscene panel's copy, when the UI has one.
Pad_TimeLine* TimeLinePanel() {
    // Null when the UI manager, the panel or its component is absent; callers have to test for it.
    GUIManager* g = GUIManager::Instance();
    if (!g) return nullptr;
    return Pad_TimeLine::Of(g->TimelLinePanel());
}

void WeatherRestart() {
    if (auto* w = WeatherManger::Instance()) w->RestartTime();
}

}  // namespace

// --- presentation and flow -------------------------------------------------------------------

bool ShowTipsBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    // Reading stops at the first bad value, so error names that field. Fields read before it have
    // already been stored, so a refused clip is partly filled.
    CORV_HOTFIX_HOOK(bool, "__ShowTipsBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadString(f, "ButtonID", ButtonID, error) && ReadBool(f, "isShowText", isShowText, error) &&
           ReadBool(f, "isShowButton", isShowButton, error);
}

// The clip and its behaviour read the same flat JSON object, so their keys must not clash.
bool ShowTips::ReadFields(const nlohmann::json& fields, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ShowTips__ReadFields_Object_String_Boolean__Delegate", this, &fields, error);
    return ReadString(fields, "showText", showText, error) && behavior.ReadFields(fields, error);
}

// Looks the button up once and keeps it for OnBehaviourPlay. An empty or unknown ButtonID, or a
// panel not there at this moment, leaves passbutton as it was, and playing the clip does not
// search again.
void ShowTipsBehaviour::OnGraphStart(engine::TimelineDirector& arg0) {
    CORV_HOTFIX_HOOK(void, "__ShowTipsBehaviour__OnGraphStart_Object_Void__Delegate", this, &arg0);
    if (ButtonID.empty()) return;
    Pad_TimeLine* pad = TimeLinePanel();
    if (!pad) return;
    if (ButtonID == "PassFly")
        passbutton = pad->ButtonPassFly;
    else if (ButtonID == "PassYanhua")
        passbutton = pad->ButtonPassYanhua;
    else if (ButtonID == "PassCleaning")
        passbutton = pad->ButtonPassCleaning;
    else if (ButtonID == "PassButton")
        passbutton = pad->PassButton;
}

void ShowTipsBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ShowTipsBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (!TimelineInst) return;
    if (lianjibutton) {
        // Object and component are switched together, in reverse order when hiding, so that
        // neither is left on without the other.
        if (isShowText) {
            if (auto go = lianjibutton->gameObject()) go->SetActive(true);
            lianjibutton->SetEnabled(true);
        } else {
            lianjibutton->SetEnabled(false);
            if (auto go = lianjibutton->gameObject()) go->SetActive(false);
        }
    }
    // The flag works both ways: one clip can bring a skip button up and a later clip with the same
    // ButtonID and isShowButton false can take it away.
    if (passbutton) passbutton->SetActive(isShowButton);
}

bool ShowGuidTextBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ShowGuidTextBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadBool(f, "isShowPadTimeline", isShowPadTimeline, error);
}
void ShowGuidTextBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ShowGuidTextBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->ShowPadTimeline(isShowPadTimeline);
}

bool ShowJoyStickBehavior::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ShowJoyStickBehavior__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadBool(f, "isShowJoyStick", isShowJoyStick, error);
}

bool OpenOrCloseUIBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__OpenOrCloseUIBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadBool(f, "isOpenUI", isOpenUI, error);
}
void OpenOrCloseUIBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__OpenOrCloseUIBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    // Recover passes true to the same call, so a skipped cutscene brings back a UI that this clip
    // closed.
    if (TimelineInst) TimelineInst->OpenOrCloseUI(isOpenUI);
}

bool DialogueBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__DialogueBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    // The character number must be 0 to 3, the same range as in TouDingQiPaoBehaviour.
    return ReadEnum(f, "eCharacter", eCharacter, 4, error) && ReadString(f, "content", content, error) &&
           ReadBool(f, "talking", talking, error);
}
void DialogueBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__DialogueBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    // talking is a one-shot flag: it starts from the authored value and is cleared after the line
    // is handed over. A second play notice for the same clip, for example after a pause, then does
    // not repeat the dialogue. Authored as false, the clip stays silent.
    if (!TimelineInst || !talking) return;
    TimelineInst->Dialogue(content, eCharacter);
    talking = false;
}

bool TouDingQiPaoBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__TouDingQiPaoBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadEnum(f, "eCharacter", eCharacter, 4, error) && ReadString(f, "showWords", showWords, error);
}
void TouDingQiPaoBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__TouDingQiPaoBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    // No one-shot flag here, unlike DialogueBehaviour: a repeated play notice shows the words
    // again.
    if (TimelineInst) TimelineInst->TouDingQiPao(showWords, eCharacter);
}

bool PauseBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__PauseBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadNumber(f, "count", count, error) && ReadBool(f, "isPlay", isPlay, error);
}
void PauseBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__PauseBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    // One-shot like the dialogue: if resuming delivers another play notice for this clip, an
    // isPlay left set would pause the timeline again at the same place.
    if (!TimelineInst || !isPlay) return;
    TimelineInst->ComboPause(count);
    isPlay = false;
}

void ComboStartBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ComboStartBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->ComboStart();
}
void ComboEndBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ComboEndBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->ComboEnd();
}
void TimelineEndBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__TimelineEndBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    // The same ending that Recover calls after a skip, so a cutscene played out and one cut short
    // both go through OnTimelineEnd.
    if (TimelineInst) TimelineInst->OnTimelineEnd();
}

// --- world and camera ------------------------------------------------------------------------

void AttachPlayerBehavior::SetReferenceParam(const TimelineAssetExposedParamBase& p) {
    CORV_HOTFIX_HOOK(void, "__AttachPlayerBehavior__SetReferenceParam_TimelineAssetExposedParamBase_Void__Delegate",
                     this, &p);
    // Exactly one object is expected. Any other count is ignored without a message, AttachTarget
    // keeps its value, and if that is empty the play method attaches nothing.
    if (p.ExposedGameobject.size() == 1) AttachTarget = TransformOf(p.ExposedGameobject[0]);
}
void AttachPlayerBehavior::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__AttachPlayerBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst && AttachTarget) TimelineInst->AttachPlayer(AttachTarget, PlayerTransform);
}

bool DeAttachPlayerBehavior::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__DeAttachPlayerBehavior__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    if (auto it = f.find("DeAttachPos"); it != f.end()) {
        // Size and element types are checked before any get, which would throw on a text. [1, 2,
        // 3] is accepted; [1, 2] and [1, 2, "3"] are refused. Without the key the default position
        // stays.
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number()) {
            error = "\"DeAttachPos\" must be three numbers";
            return false;
        }
        DeAttachPos = engine::Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    }
    return ReadNumber(f, "DeAttachAngle", DeAttachAngle, error);
}
void DeAttachPlayerBehavior::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__DeAttachPlayerBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    // Position and angle come from the content here, whereas PassFly uses numbers of its own; a
    // changed landing point in the clip does not reach the skip button.
    if (TimelineInst) TimelineInst->DeAttachMainPlayer(DeAttachPos, DeAttachAngle);
}

bool ChangeFogStateBehavior::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ChangeFogStateBehavior__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadBool(f, "ShowFog", ShowFog, error);
}
void ChangeFogStateBehavior::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ChangeFogStateBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    // Recover turns the fog back on through this call, so a skip also undoes a clip that hid it.
    if (TimelineInst) TimelineInst->ChangeFogState(ShowFog);
}

bool ChangeLayerBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ChangeLayerBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    return ReadBool(f, "isChange", isChange, error);
}
void ChangeLayerBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ChangeLayerBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->ChangerLayer(isChange);
}

void JingtouqiehuanBehaviour::SetReferenceParam(const TimelineAssetExposedParamBase& p) {
    CORV_HOTFIX_HOOK(void, "__JingtouqiehuanBehaviour__SetReferenceParam_TimelineAssetExposedParamBase_Void__Delegate",
                     this, &p);
    // The order carries the meaning: the first object becomes cam1 and the second cam2, so
    // swapping them in the content swaps the arguments of the camera change. With any count but
    // two, both keep their values.
    if (p.ExposedGameobject.size() != 2) return;
    cam1 = TransformOf(p.ExposedGameobject[0]);
    cam2 = TransformOf(p.ExposedGameobject[1]);
}
void JingtouqiehuanBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__JingtouqiehuanBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    if (TimelineInst) TimelineInst->Jingtouqiehuan(cam1, cam2);
}

bool CloseOrOpenMainCameraBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__CloseOrOpenMainCameraBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f,
                     error);
    return ReadBool(f, "isOpenCamera", isOpenCamera, error);
}
void CloseOrOpenMainCameraBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0,
                                                     const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__CloseOrOpenMainCameraBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this,
                     &arg0, &arg1);
    // A clip that closes the main camera needs a later one to open it; on a skip Recover does
    // that.
    if (TimelineInst) TimelineInst->CloseOrOpenMainCamera(isOpenCamera);
}

void YanhuaShowBehaviour::SetReferenceParam(const TimelineAssetExposedParamBase& p) {
    CORV_HOTFIX_HOOK(void, "__YanhuaShowBehaviour__SetReferenceParam_TimelineAssetExposedParamBase_Void__Delegate",
                     this, &p);
    // As with the attach clip, a list of any length but one is ignored.
    if (p.ExposedGameobject.size() == 1) cuantianhou = p.ExposedGameobject[0];
}
// The night is set when the graph starts, not when this clip is reached, so it covers the whole
// timeline wherever the clip lies on its track.
void YanhuaShowBehaviour::OnGraphStart(engine::TimelineDirector& arg0) {
    CORV_HOTFIX_HOOK(void, "__YanhuaShowBehaviour__OnGraphStart_Object_Void__Delegate", this, &arg0);
    auto* w = WeatherManger::Instance();
    if (!w) return;
    // The restart comes first because it is also what OnGraphStop uses to go back to normal;
    // called after the next two lines, it could undo the speed and the night.
    w->RestartTime();
    // The speed grows with the length of the day: an allDayTime of 1920 gives 1 and one of 3840
    // gives 2.
    w->SetSpeend(w->allDayTime / 1920.0f);
    w->ChangeTimeToNight();
}
void YanhuaShowBehaviour::OnGraphStop(engine::TimelineDirector& arg0) {
    CORV_HOTFIX_HOOK(void, "__YanhuaShowBehaviour__OnGraphStop_Object_Void__Delegate", this, &arg0);
    // Pairs with OnGraphStart and runs whether or not the clip itself was ever played.
    WeatherRestart();
}
void YanhuaShowBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__YanhuaShowBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->YanhuaShow(cuantianhou);
}

void ReqiqiuBehaviour::OnGraphStop(engine::TimelineDirector& arg0) {
    CORV_HOTFIX_HOOK(void, "__ReqiqiuBehaviour__OnGraphStop_Object_Void__Delegate", this, &arg0);
    // The restart does not depend on the clip having played: a graph stopped before reaching it
    // still resets the weather clock.
    WeatherRestart();
}
void ReqiqiuBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ReqiqiuBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->ChangeWeather();
}

void DasaoweishengBehaviour::SetReferenceParam(const TimelineAssetExposedParamBase& p) {
    CORV_HOTFIX_HOOK(void, "__DasaoweishengBehaviour__SetReferenceParam_TimelineAssetExposedParamBase_Void__Delegate",
                     this, &p);
    // The three objects are told apart by position alone: shuye, longjuanfeng, then camera. A list
    // of another length sets none of them.
    if (p.ExposedGameobject.size() != 3) return;
    shuye = TransformOf(p.ExposedGameobject[0]);
    longjuanfeng = TransformOf(p.ExposedGameobject[1]);
    camera = TransformOf(p.ExposedGameobject[2]);
}
void DasaoweishengBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__DasaoweishengBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    // All three are needed, so a single empty slot in the list leaves out the whole cleaning step.
    if (TimelineInst && shuye && longjuanfeng && camera) TimelineInst->Cleaning(shuye, longjuanfeng, camera);
}

void NormalAttackBehavior::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__NormalAttackBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (TimelineInst) TimelineInst->NormalAttack();
}

bool ShieldingNpcOrPetBehaviour::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__ShieldingNpcOrPetBehaviour__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    // The type must be 0 or 1. Recover lifts the shielding for both npc and pet, so a new type
    // would need a line there as well as a higher count here.
    return ReadEnum(f, "shieldingType", shieldingType, 2, error) && ReadBool(f, "isShielding", isShielding, error);
}
void ShieldingNpcOrPetBehaviour::OnBehaviourPlay(engine::TimelineDirector& arg0,
                                                 const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__ShieldingNpcOrPetBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0,
                     &arg1);
    if (TimelineInst) TimelineInst->ShieldingNpcOrPet(isShielding, shieldingType);
}

// --- registration ----------------------------------------------------------------------------

namespace {
// The maker builds a new clip on each call, so two clips of one type do not share settings or
// one-shot flags such as talking and isPlay.
template <class C>
void Add(const char* name) {
    engine::TrackTimelineAsset::RegisterClipType(name, [] { return std::make_shared<C>(); });
}
}  // namespace

// These names are the keys the content uses, so a class can be renamed freely but its text here
// has to stay. A new clip type needs a line in this list before the reader can make it by name.
void RegisterTimelineClips() {
    Add<ShowTips>("ShowTips");
    Add<ShowGuidText>("ShowGuidText");
    Add<ShowJoyStick>("ShowJoyStick");
    Add<OpenOrCloseUI>("OpenOrCloseUI");
    Add<Dialogue>("Dialogue");
    Add<TouDingQiPao>("TouDingQiPao");
    Add<Pause>("Pause");
    Add<ComboStart>("ComboStart");
    Add<ComboEnd>("ComboEnd");
    Add<TimelineEnd>("TimelineEnd");
    Add<AttachPlayer>("AttachPlayer");
    Add<DeAttachPlayer>("DeAttachPlayer");
    Add<ChangeFogState>("ChangeFogState");
    Add<ChangeLayer>("ChangeLayer");
    Add<Jingtouqiehuan>("Jingtouqiehuan");
    Add<CloseOrOpenMainCamera>("CloseOrOpenMainCamera");
    Add<YanhuaShow>("YanhuaShow");
    Add<Reqiqiu>("Reqiqiu");
    Add<Dasaoweisheng>("Dasaoweisheng");
    Add<NormalAttack>("NormalAttack");
    Add<ShieldingNpcOrPet>("ShieldingNpcOrPet");
}

namespace {
// The reader knows the clips from program start: cutscene bundles load before any manager.
const bool kRegistered = (RegisterTimelineClips(), true);
}  // namespace
