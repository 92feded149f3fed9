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
    GraphicLevel.Reset(0);
    ShowEffectOnModel.Reset(true);
    ControlBloom_Panel = {};
    SetMainCameraCullingMask = {};
    isAppleX.Reset(false);
    disableDynamicLoadAtlas.Reset(true);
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
    FishRodID = {};
    EquipGloveModelID = {};
    GetPreloadUI = {};
}
