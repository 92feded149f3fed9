#include "features/login/HeadSelectPicture.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"

CORV_TYPE(HeadSelectPicture, engine::Behaviour, engine::Field("receiverName", &HeadSelectPicture::receiverName),
          engine::Method("SelectPic", &HeadSelectPicture::SelectPic),
          engine::Method("StartUpload", &HeadSelectPicture::StartUpload));

void HeadSelectPicture::SelectPic() { engine::sdk::JavaBridge::Instance().Call("setListener", {receiverName}); }

void HeadSelectPicture::StartUpload() {
    // The head uploader is not built yet: nothing is sent, and the player sees no change.
    engine::LogWarning("HeadSelectPicture: no head uploader, the picture is not sent");
}
