/*
 * Draws debug buttons that drive the camera, the UI and a screen dump through callbacks installed
 * by SetServices. Turning to the photo angle stores both the new view and the one before it; the
 * way back reads the latter, so it does nothing until a photo angle has been taken. Camera and UI
 * callbacks are tested before use, while saving falls back to the built-in dump.
 */
#include "common/ScreenCaptureHelp.h"

#include <cmath>
#include <system_error>

#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/dump/GUI.h"
#include "engine/dump/ScreenDump.h"
#include "engine/io/Files.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// Developer scenes add the capture buttons by their type name.
CORV_TYPE(ScreenCaptureHelp, engine::Behaviour);

namespace {

ScreenCaptureHelp::Services& Svc() {
    static ScreenCaptureHelp::Services s;
    return s;
}

// The view settings both angles share.
ScreenCaptureHelp::ViewParam View(float pitch, float yaw, float distance, engine::Vector3 pivot) {
    ScreenCaptureHelp::ViewParam v;
    v.pitch = pitch;
    v.yaw = yaw;
    v.distance = distance;
    v.turnTime = 1;
    v.minAngleSpeed = 0;
    v.fashionShow = false;
    v.pivot = pivot;
    return v;
}

bool SaveDump(const std::filesystem::path& file) {
    std::string dump = engine::ScreenDump::Render();
    return engine::files::WriteAllText(file, dump);
}

}  // namespace

void ScreenCaptureHelp::SetServices(Services s) {
    if (!s.saveScreen) s.saveScreen = SaveDump;
    Svc() = std::move(s);
}

void ScreenCaptureHelp::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    if (GUI::Button(Rect(100, 100, 80, 30), "拍照视角")) ChangeViewTakePhoto();
    if (GUI::Button(Rect(180, 100, 80, 30), "正常视角")) ChangeViewToNormal();
    if (GUI::Button(Rect(260, 100, 80, 30), "关闭UI")) HideAllUI(false);
    if (GUI::Button(Rect(340, 100, 80, 30), "打开UI")) HideAllUI(true);
    if (GUI::Button(Rect(420, 100, 80, 30), "截图")) CaptureScreen();
}

void ScreenCaptureHelp::ChangeViewTakePhoto() {
    const Services& s = Svc();
    std::optional<float> yaw = s.playerYaw ? s.playerYaw() : std::nullopt;
    std::optional<CameraState> cam = s.freeCamera ? s.freeCamera() : std::nullopt;
    // Checked before anything is stored, so a refused press leaves both saved views as they were.
    if (!yaw || !cam || !s.changeView) {
        engine::LogWarning("photo angle: no main player or free camera");
        return;
    }
    // The camera faces the player from the front.
    photoView_ = View(3, *yaw - 180, 5.5f, cam->defaultPivot);
    // cam was read before changeView turns the camera, so this is the view to return to.
    normalView_ = View(cam->pitch, cam->yaw, cam->distance, cam->defaultPivot);
    s.changeView(*photoView_);
}

void ScreenCaptureHelp::ChangeViewToNormal() {
    if (normalView_ && Svc().changeView) Svc().changeView(*normalView_);
}

void ScreenCaptureHelp::HideAllUI(bool show) {
    if (Svc().showUI) Svc().showUI(show);
}

std::filesystem::path ScreenCaptureHelp::CaptureScreen() {
    std::filesystem::path folder =
        common::StringFormat::Format("{0}/{1}", engine::paths::DataFolder().parent_path().string(), "ExportScreenShot");
    // With an error code create_directories reports failure without throwing, and a folder that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::LogErrorF("screenshot folder {} cannot be made: {}", folder.string(), ec.message());
        return folder;
    }
    // Time is floored to whole seconds, so a capture at 12.7 is named "12.txt".
    std::filesystem::path file = common::StringFormat::Format(
        "{0}/{1}.txt", folder.string(), int64_t(std::floor(engine::Time().time())));
    // The fallback is repeated here for the case where SetServices was never called.
    auto save = Svc().saveScreen ? Svc().saveScreen : SaveDump;
    // A failed write shows only in the log; the caller gets the folder either way.
    if (!save(file)) engine::LogErrorF("screenshot {} not written", file.string());
    return folder;
}
