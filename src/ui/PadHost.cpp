#include "ui/PadHost.h"

#include "common/CorvEventFrame/PostUi.h"
#include "ui/MainGuiEvents.h"

void PadHost::SetIsShowApp(bool v) {
    IsShowApp = v;
    if (v) return;
    PostUi(MainGuiEvents::ShowAppHead);
}

void PadHost::Reset() {
    PlayUISound = {};
    CheckInInstance = {};
    HeadMenuIsShow = true;
    MainGuiIsShow = true;
    IsShowApp = false;
    ShowJoyStick = {};
    Linkfun = {};
    GraphicLevel = 0;
    ShowEffectOnModel = true;
    ControlBloom_Panel = {};
    SetMainCameraCullingMask = {};
    isAppleX = false;
    disableDynamicLoadAtlas = true;
    HeadTextSetHideShow = {};
    HeadTextChangeAlpha = {};
    SetHpHudRectAlpha = {};
    HeadsDisplayChangeAlpha = {};
    PauseTimeline = {};
    SetMainCameraMask = {};
    OpenCloseProtectFromWall = {};
    NpcCallbackUrl.clear();
    CurrentGuideAllowedPanels = {};
    CheckOpenCondition = {};
    GetCheckDivineRed = {};
    GetSplitData = {};
    Player = {};
    ReadPlayer = {};
    CreateShadow = {};
    SpawnUIEffect = {};
    DestroyEffect = {};
    RoleShaderInstanceIds.clear();
    FishRodID.clear();
    EquipGloveModelID = {};
    GetPreloadUI = {};
}
