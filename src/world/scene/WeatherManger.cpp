/*
 * Runs a scene's cycle of day and night. Start builds a WeatherTime from three durations and sets
 * it to the local time of day; Update advances it and turns its ratios into sky blend, fog,
 * ambient light, a global shader darkness, lens flare and the places of sun and moon. State
 * changes come separately, through a callback that switches lamps, windows, water and weather
 * effects. The colour steps share blendRatio, where 1 gives the white values and 0 the night ones.
 * Until Start has created the clock, calls that need it do nothing or return a neutral value.
 */
#include "world/scene/WeatherManger.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"
#include "world/scene/WeatherTime.h"

namespace {
engine::Ref<WeatherManger> s_instance;

// The local time of day in seconds.
double LocalTimeOfDay() {
    const int64_t ms = engine::Time().WallLocalMillis();
    const int64_t day = 24LL * 3600 * 1000;
    // The remainder keeps the sign of ms in C++, so a day is added and the remainder taken again
    // to land in 0 to below 86400. Example: -1000 ms becomes 86399 s.
    return double(((ms % day) + day) % day) / 1000.0;
}
}  // namespace

CORV_TYPE(WeatherManger, engine::Behaviour, engine::Field("changeTime", &WeatherManger::changeTime),
          engine::Field("whiteTime", &WeatherManger::whiteTime), engine::Field("nightTime", &WeatherManger::nightTime),
          engine::Field("fogStartDisWhite", &WeatherManger::fogStartDisWhite),
          engine::Field("fogStartDisNight", &WeatherManger::fogStartDisNight),
          engine::Field("fogEndDisWhite", &WeatherManger::fogEndDisWhite),
          engine::Field("fogEndDisNight", &WeatherManger::fogEndDisNight),
          engine::Field("whiteShaderParameter", &WeatherManger::whiteShaderParameter),
          engine::Field("nightShaderparameter", &WeatherManger::nightShaderparameter),
          engine::Field("lamps", &WeatherManger::lamps), engine::Field("windows", &WeatherManger::windows),
          engine::Field("bloomThreshold", &WeatherManger::bloomThreshold),
          engine::Field("bloomIntensity", &WeatherManger::bloomIntensity),
          engine::Field("weatherType", &WeatherManger::weatherType),
          engine::Field("ambientWhiteColor", &WeatherManger::ambientWhiteColor),
          engine::Field("ambientNightColor", &WeatherManger::ambientNightColor),
          engine::Field("fogWhiteColor", &WeatherManger::fogWhiteColor),
          engine::Field("fogNightColor", &WeatherManger::fogNightColor),
          engine::Field("rotateParent", &WeatherManger::rotateParent),
          engine::Field("skyMaterial", &WeatherManger::skyMaterial),
          engine::Field("flareStrength", &WeatherManger::flareStrength),
          engine::Field("maxHeight", &WeatherManger::maxHeight), engine::Field("maxWidth", &WeatherManger::maxWidth),
          engine::Field("maxDepth", &WeatherManger::maxDepth),
          engine::Field("waterMaterial", &WeatherManger::waterMaterial),
          engine::Field("whiteWeatherEffect", &WeatherManger::whiteWeatherEffect),
          engine::Field("nightWeatherEffect", &WeatherManger::nightWeatherEffect));

// ---- weather effects ----

WeatherEffect::WeatherEffect(engine::Ref<engine::GameObject> white, engine::Ref<engine::GameObject> night,
                             WeatherEnum state) {
    // Both effect handles are still empty here, so the Dispose at the start of the call finds
    // nothing to destroy.
    ChangeEffectGameobject(state, std::move(white), std::move(night));
}

WeatherEffect::~WeatherEffect() = default;

void WeatherEffect::ChangeEffectGameobject(WeatherEnum state, engine::Ref<engine::GameObject> white,
                                           engine::Ref<engine::GameObject> night) {
    CORV_HOTFIX_HOOK(void, "__WeatherEffect__ChangeEffectGameobject_Object_GameObject_GameObject_Void__Delegate", this,
                     state, white, night);
    // The old copies go first, even if no camera rig is found afterwards; in that case no effect
    // is left and the type is None.
    Dispose();
    const engine::Ref<engine::GameObject> rig = CameraRig ? CameraRig() : engine::Ref<engine::GameObject>();
    if (!rig) {
        weatherEffectType = WeatherEffectType::None;
        return;
    }
    // The templates are compared by name, not by identity. Two with the same name count as one
    // effect for day and night: only the white one is copied, into whiteEffect, and nightEffect
    // stays empty.
    if (!white) weatherEffectType = night ? WeatherEffectType::OnlyNight : WeatherEffectType::None;
    else if (!night) weatherEffectType = WeatherEffectType::OnlyWhite;
    else if (white->name() == night->name()) weatherEffectType = WeatherEffectType::WhiteAndNight;
    else weatherEffectType = WeatherEffectType::WhiteOrNight;
    // Parents the copy to the camera rig, so it moves with the view, and resets the local
    // transform that came with the template. Copies start inactive; the state checks below decide
    // which one is switched on.
    auto make = [&](const engine::Ref<engine::GameObject>& templ) {
        auto go = engine::Instantiate(templ, rig->transform());
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalEulerAngles({0, 0, 0});
        go->SetActive(false);
        return go;
    };
    if (white) whiteEffect = make(white);
    if (night && weatherEffectType != WeatherEffectType::WhiteAndNight) nightEffect = make(night);
    // BecomeWhite counts as White here and BecomeNight as Night, so new copies can appear during a
    // change. With Null both stay off until one of the show methods is called.
    if ((state == WeatherEnum::White || state == WeatherEnum::BecomeWhite) && whiteEffect) whiteEffect->SetActive(true);
    if ((state == WeatherEnum::Night || state == WeatherEnum::BecomeNight) && nightEffect) nightEffect->SetActive(true);
}

void WeatherEffect::WhiteWeatherEffectsShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WeatherEffect__WhiteWeatherEffectsShow_Boolean_Void__Delegate", this, isShow);
    if (!whiteEffect) return;
    if (isShow) whiteEffect->SetActive(true);
    // A shared day-and-night effect stays on.
    else if (weatherEffectType == WeatherEffectType::OnlyWhite || weatherEffectType == WeatherEffectType::WhiteOrNight)
        whiteEffect->SetActive(false);
}

// A shared effect lives in whiteEffect, so this returns early for it and leaves it as it is.
void WeatherEffect::NightWeatherEffectShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WeatherEffect__NightWeatherEffectShow_Boolean_Void__Delegate", this, isShow);
    if (!nightEffect) return;
    if (isShow) nightEffect->SetActive(true);
    else if (weatherEffectType == WeatherEffectType::OnlyNight || weatherEffectType == WeatherEffectType::WhiteOrNight)
        nightEffect->SetActive(false);
}

void WeatherEffect::Dispose() {
    CORV_HOTFIX_HOOK(void, "__WeatherEffect__Dispose_Void__Delegate", this);
    if (whiteEffect) engine::Destroy(engine::Ref<engine::Object>(whiteEffect));
    if (nightEffect) engine::Destroy(engine::Ref<engine::Object>(nightEffect));
    // Clearing the handles makes a second Dispose harmless and lets the show methods return early.
    whiteEffect = {};
    nightEffect = {};
}

// ---- the manager ----

WeatherManger::WeatherManger() = default;
// Deleting the WeatherTime held by a unique_ptr needs its full type, which is included above.
WeatherManger::~WeatherManger() = default;

WeatherManger* WeatherManger::Instance() {
    CORV_HOTFIX_HOOK(WeatherManger*, "__WeatherManger__get_Instance_WeatherManger__Delegate", nullptr);
    return s_instance.get();
}

void WeatherManger::Awake() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Awake_Void__Delegate", this);
    s_instance = engine::Ref<WeatherManger>(this);
}

void WeatherManger::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__OnDestroy_Void__Delegate", this);
    // Another manager may have registered itself since; its entry must survive this one's end.
    if (s_instance.get() == this) s_instance.reset();
}

void WeatherManger::Start() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Start_Void__Delegate", this);
    // Comes before the clock check, so a manager without a clock also publishes its darkness once.
    SetDarkMaterial();
    // Null keeps both effects off at first; the state callback registered below switches them
    // later.
    if (weatherType == WeatherType::Effect || weatherType == WeatherType::WeatherAndEffect)
        weatherEffect = std::make_unique<WeatherEffect>(whiteWeatherEffect, nightWeatherEffect, WeatherEnum::Null);
    // Without a clock weatherTime stays null, and the checks on it in the other methods turn them
    // into no-ops.
    if (!RunsClock()) return;
    allDayTime = changeTime + whiteTime + nightTime;
    weatherTime = std::make_unique<WeatherTime>(changeTime, whiteTime, nightTime);
    if (rotateParent) {
        // The rig is copied and rotateParent redirected to the copy, so the sun and moon moved
        // each frame are the copy's and the template stays as it was.
        auto rig = engine::Instantiate(rotateParent->gameObject());
        rotateParent = rig->transform();
        moonTransfor = rotateParent->Find("Moon");
        sunTransfor = rotateParent->Find("Sun");
        if (moonTransfor) {
            tempMoonPos = moonTransfor->localPosition();
            // The starting angles matter later: SetPostion changes only z, so x and y keep the
            // values read here.
            tempMoonAngle = moonTransfor->localEulerAngles();
        }
        if (sunTransfor) {
            tempSunPos = sunTransfor->localPosition();
            tempSunAngle = sunTransfor->localEulerAngles();
            sunLnsFlare = sunTransfor->gameObject()->GetComponent<engine::LensFlare>();
        }
        // Without the sky rig nothing follows the day and night states.
        engine::Ref<WeatherManger> self(this);
        // Captures a Ref instead of the bare pointer, so a state reported after the manager is
        // gone finds null and is ignored.
        weatherTime->AddState([self](WeatherEnum e) {
            if (WeatherManger* m = self.get()) m->WeatherStateChange(e);
        });
    }
    engine::RenderSettings::fog = true;
    // Linear fog is the mode shaped by a start and an end distance, the two values SetFog blends.
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    // Lights go out before the clock is set; in the other order this could undo a Night state
    // reported by SetStartTime.
    SetAll(lamps, false);
    SetAll(windows, false);
    weatherTime->SetStartTime(LocalTimeOfDay());
}

void WeatherManger::Update() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Update_Void__Delegate", this);
    if (!weatherTime || !RunsClock()) return;
    weatherTime->UpdateTime(engine::Time().deltaTime());
    blendRatio = weatherTime->ColorRatio();
    // The setters read blendRatio, so it is assigned first. An exact comparison is enough, as it
    // only saves writing the same values again.
    if (blendRatio != LastRatio) {
        SetSkyMaterial();
        SetFog();
        SetAmbient();
        SetDarkMaterial();
        LastRatio = blendRatio;
    }
    timeRadio = weatherTime->TimeRatio();
    // The flare peaks at a time ratio of 0.25 and fades evenly to both sides, reaching zero at
    // 0.05 and 0.45. With flareStrength 2, a ratio of 0.25 gives 2 and 0.15 gives (0.2 - 0.1) * 5
    // * 2 = 1. It is dark whenever IsWhiteDay is false.
    if (sunLnsFlare)
        sunLnsFlare->brightness =
            weatherTime->IsWhiteDay() ? flareStrength * (0.2f - std::fabs(0.25f - timeRadio)) * 5.0f : 0.0f;
    // Outside the ratio check, because sun and moon have to move on even while the colours stand
    // still.
    SetPostion();
}

void WeatherManger::SetSpeend(float speend) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetSpeend_Single_Void__Delegate", this, speend);
    if (weatherTime) weatherTime->SetSpeend(speend);
}

void WeatherManger::ChangeTimeToNight() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ChangeTimeToNight_Void__Delegate", this);
    if (weatherTime) weatherTime->ChangeTimeToNight();
}

// Returns the id RemoveStateMethod needs. Before Start has made the clock the action is dropped
// and 0 returned, so callers must register after it.
int WeatherManger::AddStateMethod(std::function<void(WeatherEnum)> action) {
    CORV_HOTFIX_HOOK(int, "__WeatherManger__AddStateMethod_Action_Int32__Delegate", this, action);
    return weatherTime ? weatherTime->AddState(std::move(action)) : 0;
}

void WeatherManger::RemoveStateMethod(int id) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__RemoveStateMethod_Int32_Void__Delegate", this, id);
    if (weatherTime) weatherTime->RemoveState(id);
}

// Goes back to normal speed and the real local time, which ends the effect of SetSpeend,
// ChangeTimeToNight and SetWeatherTime.
void WeatherManger::RestartTime() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__RestartTime_Void__Delegate", this);
    if (!weatherTime) return;
    weatherTime->SetSpeend(1);
    weatherTime->SetStartTime(LocalTimeOfDay());
}

void WeatherManger::SetIsOpenFog(bool value) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetIsOpenFog_Boolean_Void__Delegate", this, value);
    if (value && weatherTime) {
        // Read afresh, since the stored ratio dates from the last Update.
        blendRatio = weatherTime->ColorRatio();
        SetFog();
        LastRatio = blendRatio;
    }
    isOpenFog = value;
}

void WeatherManger::ChangeEffect(engine::Ref<engine::GameObject> white, engine::Ref<engine::GameObject> night) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ChangeEffect_GameObject_GameObject_Void__Delegate", this, white, night);
    weatherType = weatherType == WeatherType::Weather ? WeatherType::WeatherAndEffect : WeatherType::Effect;
    // Passes the current state, so the new copies can be switched on at once instead of waiting
    // for the next state change.
    if (weatherEffect) weatherEffect->ChangeEffectGameobject(WeatherState(), white, night);
    else weatherEffect = std::make_unique<WeatherEffect>(white, night, WeatherState());
}

void WeatherManger::SetSkyMaterial() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetSkyMaterial_Void__Delegate", this);
    // The sky blends the other way round: a blendRatio of 0.25 sets _Blend to 0.75, the share of
    // night.
    if (skyMaterial) skyMaterial->SetFloat("_Blend", 1 - blendRatio);
}

void WeatherManger::SetPostion() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetPostion_Void__Delegate", this);
    // Sun and moon are placed as a pair; if either is missing, neither moves.
    if (!weatherTime || !moonTransfor || !sunTransfor) return;
    // Height grows with p while sideways offset and depth shrink with it. Example: p 0.75 with
    // maxHeight 100, maxWidth 40 and maxDepth 20 gives height 75, width 10, depth 5 and x = 1 - 10
    // = -9. By day and with IsUp true the sun is then at (9, 75, 5) and the moon at (-9, -75, 5).
    const float p = weatherTime->PosRatio(), q = 1 - p;
    tempHeight = p * maxHeight;
    tempWidth = q * maxWidth;
    tempDepth = q * maxDepth;
    const float x = 1 - tempWidth;
    const bool up = weatherTime->IsUp(), day = weatherTime->IsWhiteDay();
    tempMoonPos = {up ? x : -x, day ? -tempHeight : tempHeight, tempDepth};
    tempSunPos = {up ? -x : x, day ? tempHeight : -tempHeight, tempDepth};
    // Only the body that is above the horizon gets a new tilt; the other keeps its last one. The
    // tilt shrinks to zero as p nears 1. The two angles are swapped between sun and moon because
    // their x positions are mirrored.
    if (day) tempSunAngle.z = q * (up ? maxLeftAngel : manRightAngle);
    else tempMoonAngle.z = q * (up ? manRightAngle : maxLeftAngel);
    moonTransfor->SetLocalPosition(tempMoonPos);
    sunTransfor->SetLocalPosition(tempSunPos);
    moonTransfor->SetLocalEulerAngles(tempMoonAngle);
    sunTransfor->SetLocalEulerAngles(tempSunAngle);
}

WeatherEnum WeatherManger::WeatherState() const {
    CORV_HOTFIX_HOOK(WeatherEnum, "__WeatherManger__WeatherState_Object__Delegate", this);
    return weatherTime ? weatherTime->WeatherState() : WeatherEnum::Null;
}

// Takes seconds, the unit LocalTimeOfDay feeds into the same SetStartTime.
void WeatherManger::SetWeatherTime(double time) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetWeatherTime_Double_Void__Delegate", this, time);
    if (weatherTime) weatherTime->SetStartTime(time);
}

void WeatherManger::ShowSceneFog(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ShowSceneFog_Boolean_Void__Delegate", this, isShow);
    showSceneFog = isShow;
    engine::RenderSettings::fog = isShow;
}

void WeatherManger::SetFog() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetFog_Void__Delegate", this);
    const float b = blendRatio;
    fogColor = fogWhiteColor * b + fogNightColor * (1 - b);
    // fogColor is kept current even while the scene fog is hidden; only the render settings are
    // left alone.
    if (!showSceneFog) return;
    engine::RenderSettings::fogColor = fogColor;
    // Example: a white distance of 50 and a night distance of 10 at a ratio of 0.75 give 37.5 +
    // 2.5 = 40.
    engine::RenderSettings::fogStartDistance = fogStartDisWhite * b + fogStartDisNight * (1 - b);
    engine::RenderSettings::fogEndDistance = fogEndDisWhite * b + fogEndDisNight * (1 - b);
}

void WeatherManger::SetAmbient() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetAmbient_Void__Delegate", this);
    ambientColor = ambientWhiteColor * blendRatio + ambientNightColor * (1 - blendRatio);
    engine::RenderSettings::ambientLight = ambientColor;
}

void WeatherManger::SetDarkMaterial() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetDarkMaterial_Void__Delegate", this);
    // Darkness is one global shader value, so a disabled manager must not write over what another
    // has set.
    if (!enabled()) return;
    // Without a running clock there is no ratio to blend with, and tempDarkness is published as it
    // stands.
    if (RunsClock()) tempDarkness = whiteShaderParameter * blendRatio + nightShaderparameter * (1 - blendRatio);
    engine::Shader::SetGlobalFloat("Darkness", tempDarkness);
}

// Writes fog, ambient light and darkness again from the last blendRatio without the LastRatio
// check, so they are restored even if the ratio has not moved since something else changed them.
void WeatherManger::ReSetEffect() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ReSetEffect_Void__Delegate", this);
    SetFog();
    SetAmbient();
    SetDarkMaterial();
}

void WeatherManger::SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool on) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetAll_List_Boolean_Void__Delegate", nullptr, objs, on);
    for (const auto& o : objs)
        if (o) o->SetActive(on);
}

void WeatherManger::WeatherStateChange(WeatherEnum e) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__WeatherStateChange_Object_Void__Delegate", this, e);
    auto water = [this](const engine::Color& c, float strength) {
        if (!waterMaterial) return;
        waterMaterial->SetColor("_Color", c);
        waterMaterial->SetFloat("_ColorStrength", strength);
    };
    switch (e) {
        case WeatherEnum::White:
            SetAll(lamps, false);
            SetAll(windows, false);
            water(whiteWaterColor, whiteWaterStrength);
            if (weatherEffect) {
                // The night effect is switched off before the white one comes on; Night does the
                // same the other way round.
                weatherEffect->NightWeatherEffectShow(false);
                weatherEffect->WhiteWeatherEffectsShow(true);
            }
            break;
        case WeatherEnum::Night:
            // isOpenLight only holds back switching on. White puts lamps and windows out whatever
            // its value.
            if (isOpenLight) {
                SetAll(lamps, true);
                SetAll(windows, true);
            }
            water(nightWaterColor, nightWaterStrength);
            if (weatherEffect) {
                weatherEffect->WhiteWeatherEffectsShow(false);
                weatherEffect->NightWeatherEffectShow(true);
            }
            break;
        // During a change only the water is set, to its white look; lamps, windows and effects
        // keep their state until White or Night arrives.
        case WeatherEnum::BecomeWhite:
        case WeatherEnum::BecomeNight: water(whiteWaterColor, whiteWaterStrength); break;
        case WeatherEnum::Null: break;
    }
}

void WeatherManger::SetIsOpenLight(bool value) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__SetIsOpenLight_Boolean_Void__Delegate", this, value);
    if (value == isOpenLight) return;
    isOpenLight = value;
    // In other states only the flag is stored, and the next Night state reads it.
    if (WeatherState() == WeatherEnum::Night) {
        SetAll(lamps, value);
        SetAll(windows, value);
    }
}

// Forgets the lamps and windows without destroying or switching them off, whereas the effect
// copies are destroyed. The weatherEffect object itself remains, so ChangeEffect can fill it
// again.
void WeatherManger::Dispose() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Dispose_Void__Delegate", this);
    lamps.clear();
    windows.clear();
    if (weatherEffect) weatherEffect->Dispose();
}
