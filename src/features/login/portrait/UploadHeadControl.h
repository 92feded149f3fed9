#pragma once
// The settings panel's head upload controller: takes a picture file, loads it at the next
// frame, shrinks it to its edge length when both sides exceed it, cuts it into a circle and
// hands it to the head uploader. It lives beside the uploader it feeds (the role feature's
// settings page holds it in its template).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/login/portrait/HeadPost.h"

class HeadSelectPicture;
class UITexture;
namespace engine {
class GameObject;
class Texture2D;
}

class UploadHeadControl : public engine::Behaviour {
public:
    // Binds the album button: the picker on Android, a logged error on Windows, nothing elsewhere.
    void Awake() override;
    void Start() override;
    void Update() override;

    // The picture to load next: "file://" + path, loaded at the next frame.
    void SetPath(const std::string& path);

    // The upload preview (may be absent), the uploader, the edge the picture is shrunk to.
    engine::Ref<UITexture> Texture;
    engine::Ref<HeadPost> Post;
    int32_t Length = 64;
    // The album button and the picker it opens.
    engine::Ref<engine::GameObject> AlbumBtn;
    engine::Ref<HeadSelectPicture> Picker;
    // Made at the first frame: the role and its server's game site.
    std::unique_ptr<HeadPost::PostData> Data;

    // A width x height copy by bilinear samples; none for a zero side.
    static std::shared_ptr<engine::Texture2D> ResizeTex(const engine::Texture2D& source, uint32_t width,
                                                        uint32_t height);
    // The pixels within the shorter side's half of the centre copied, the rest transparent.
    static void MakeCircle(const engine::Texture2D& tex, engine::Texture2D& aftertex);

    const std::string& url() const { return _url; }

private:
    engine::Routine LoadAndPost(std::string url);
    std::string _url;
    bool _load = false;
};
