#include "world/player/FreeLookCam.h"

#include <algorithm>

#include "engine/object/TypeRegistry.h"

using engine::Field;

CORV_TYPE(FreeLookCam, engine::Behaviour, Field("CurCameraDist", &FreeLookCam::CurCameraDist),
          Field("minDistance", &FreeLookCam::minDistance), Field("maxDistance", &FreeLookCam::maxDistance));

void FreeLookCam::Awake() { s_instance = this; }

void FreeLookCam::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void FreeLookCam::CameraSceneDraw(float curValue) {
    CurCameraDist = std::clamp(curValue * 11.0f + 4.0f, minDistance, std::max(minDistance, maxDistance));
}
