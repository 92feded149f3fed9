#pragma once
// Sends the own prepared head picture to the current server's back-stage service and takes
// the stored picture back into the head store: the own head redraws and the server is told
// that the role wears its own picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class UploadHeadControl;
namespace engine {
class Texture2D;
}

class HeadPost : public engine::Behaviour {
public:
    // What the upload controller hands over: the role, its server's game site and the picture
    // already cut into a circle (none sends an empty image part).
    struct PostData {
        int32_t Uid = 0;
        std::string GameSite;
        std::shared_ptr<engine::Texture2D> Tex;
    };
    // A reply of this many bytes or fewer is a failed upload.
    static constexpr size_t kFailedReplyBytes = 1024;

    void Start() override;
    // Starts one upload.
    void PostD(PostData data);

    std::string _serverUrl;
    // The upload controller whose preview shows the stored picture (may be absent).
    engine::Ref<UploadHeadControl> UploadControl;

private:
    engine::Routine Upload(std::string url, PostData data);
};
