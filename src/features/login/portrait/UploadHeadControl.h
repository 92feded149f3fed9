#pragma once
// The settings panel's head upload controller: takes a picture file, loads it at the next
// frame, shrinks it to the head size when both sides exceed it, cuts it into a circle with a
// transparent outside and hands it to the head uploader. It lives beside the uploader it feeds
// (the settings panel's head page holds it in its template).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/login/portrait/HeadPost.h"
#include "hotfix/Hook.h"

class HeadSelectPicture;
class UITexture;
namespace engine {
class GameObject;
class Texture2D;
}

class UploadHeadControl : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Binds the album button: the picker on Android, OnClickLocal on Windows, nothing elsewhere.
    void InitEvent();
    // Picking a file is not offered on desktop: logged only.
    void OnClickLocal();
    // The upload record: the role and its server's game site (kept from the first enable on).
    void Init();
    // The picture to load next: "file://" + url (backslashes on Windows), loaded next frame.
    void SetPath(const std::string& url);
    // Posts tex, or the picture the preview shows when tex is null.
    void DoPost(std::shared_ptr<engine::Texture2D> tex);

    // A width x height copy by bilinear samples; null for a zero side.
    static std::shared_ptr<engine::Texture2D> ResizeTex(const engine::Texture2D& source, int32_t width,
                                                        int32_t height);
    // aftertex (the same size as tex) takes the pixels of tex within half the shorter side of
    // the centre; the rest is transparent black.
    static void MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex);

    // The location of the picture to load ("file://..."), empty when nothing is pending.
    std::string GetPathStr;
    // A load of GetPathStr is asked for.
    bool SetTexture = false;
    // Template fields: the album button, the uploader, the Android album picker, the preview.
    engine::Ref<engine::GameObject> OpenAlbumBtn;
    engine::Ref<HeadPost> Post;
    engine::Ref<HeadSelectPicture> AndroidBack;
    std::unique_ptr<HeadPost::PostData> _postData;
    std::shared_ptr<engine::Texture2D> _uploadTex;  // not used here
    engine::Ref<UITexture> Texture;
    // The edge in pixels of the uploaded head picture.
    int32_t _texLength = 64;

    const std::string& url() const {
        CORV_HOTFIX_HOOK(const std::string&, "__UploadHeadControl__url_String__Delegate", this);
        return GetPathStr;
    }

private:
    engine::Routine HttpGetTexture(std::string url);
};
