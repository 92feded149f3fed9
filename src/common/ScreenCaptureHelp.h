#pragma once
// Developer aid for promotion shots: buttons that turn the camera to face the player, turn it
// back, hide and show the UI, and save a screenshot. The camera and the UI manager live in
// layers above this one; start-up installs the calls through SetServices.
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

class ScreenCaptureHelp : public engine::Behaviour {
public:
    // A camera view of the change-view state.
    struct ViewParam {
        float pitch = 0, yaw = 0, distance = 0, turnTime = 1, minAngleSpeed = 0;
        bool fashionShow = false;
        engine::Vector3 pivot;
    };
    // The free camera's current pivot pitch, yaw and distance, and its default pivot position.
    struct CameraState {
        float pitch = 0, yaw = 0, distance = 0;
        engine::Vector3 defaultPivot;
    };
    struct Services {
        std::function<std::optional<float>()> playerYaw;            // none without a main player
        std::function<std::optional<CameraState>()> freeCamera;    // none without a free camera
        std::function<void(const ViewParam&)> changeView;          // the change-view state with a view
        std::function<void(bool show)> showUI;                     // the UI manager's object
        // The screenshot: this client has no picture, so it saves the screen dump.
        std::function<bool(const std::filesystem::path&)> saveScreen;
    };
    static void SetServices(Services s);

    void OnGUI() override;

    void ChangeViewTakePhoto();
    void ChangeViewToNormal();
    void HideAllUI(bool show);
    // Folder "<parent of the data folder>/ExportScreenShot", made when missing; the file is the
    // whole seconds of game time since start. Returns the folder.
    std::filesystem::path CaptureScreen();

    const std::optional<ViewParam>& photoView() const {
        return photoView_;
    }
    const std::optional<ViewParam>& normalView() const {
        return normalView_;
    }

private:
    std::optional<ViewParam> photoView_, normalView_;
};
