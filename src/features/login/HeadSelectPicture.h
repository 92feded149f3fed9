#pragma once
// The head-picture picker of the settings panel's head-show page: asks the current activity
// for a picture from the album (the pick comes back to this object as the activity result with
// the picture's content address, which the content resolver turns into its file), copies it as the prepared picture
// (data folder + "/Image/Temp.png") with a preview, and hands that file to the upload
// controller when the panel's upload button asks.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "platform/AToUConnector_Basic.h"

class UITexture;
namespace engine {
class Texture2D;
}
class UploadHeadControl;

class HeadSelectPicture : public engine::Behaviour {
public:
    // The object the picker answers (this object's name when empty).
    std::string receiverName;
    // Carries the activity results of the picker back to OnActivityResult; handed to the
    // activity by name (receiverName) before the picker starts.
    CorvaneActivityListener activityListener;
    engine::Ref<UploadHeadControl> Post;
    engine::Ref<UITexture> ShowTex;
    std::string GetPathStr;
    std::string filePath;
    int32_t _texLength = 512;
    // Mirrors the settings panel's first-upload flag: until the head page's first upload press
    // has shown its notice, the album stays shut.
    bool uploadNoticePending = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SelectPic();
    // Starts the camera; its photo lands in the data folder as photoname + ".jpg" and comes back
    // through HeadOpenCameraOrAlbum::Message.
    void takePhoto(const std::string& photoname);
    // The picker's answer on a device of SDK level SDKINT. Request code 1 and the
    // success code -1 take the file behind ADDRESS (a provider's document above level 18, else
    // the image table's row) as the path to prepare at the next frame.
    void OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& address, int32_t sdkInt);
    void SetPath(const std::string& url);
    // The picture functions of the upload controller, under this page's names.
    static std::shared_ptr<engine::Texture2D> ResizeTex(const engine::Texture2D& source, int32_t width,
                                                        int32_t height);
    static void MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex);
    // Hands the prepared picture file to the upload controller, which sends it.
    void StartUpload();

private:
    engine::Routine LoadPicture(std::string path);
    bool _setTexture = false;
};

// Receives the name of a photo the phone's camera took (a file of the data folder) and hands
// its path to the upload controller.
class HeadOpenCameraOrAlbum : public engine::Behaviour {
public:
    engine::Ref<UploadHeadControl> PostControl;

    void Awake() override;
    void OnDestroy() override;
    void Message(const std::string& filenName);
};
