#include "features/login/HeadControl.h"

#include <memory>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadData.h"
#include "features/role/RoleInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(HeadControl, engine::Behaviour, engine::Field("Icon", &HeadControl::Icon),
          engine::Field("Frame", &HeadControl::Frame), engine::Field("CustomHead", &HeadControl::CustomHead));

namespace {

const T_base_headshow* HeadShow(int32_t id, int32_t type) {
    const auto* table = LoadConfigManager::HeadShowContainer;
    const T_base_headshow* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    return row && row->TYPE == type ? row : nullptr;
}

void Show(const engine::Ref<UISprite>& s, bool on) {
    if (s) s->gameObject()->SetActive(on);
}

}  // namespace

void HeadControl::SetIcon(bool isDIY, int64_t playerid, int32_t carrer, int32_t sex, int32_t frameid, int32_t iconid) {
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        if (playerid == -1) playerid = role->playerid;
        if (carrer == -1) carrer = role->CAREER;
        if (sex == -1) sex = int32_t(role->sex);
    }
    const Pad_SystemSetData& settings = Pad_SystemSetData::Instance();
    if (frameid == -1) frameid = settings.CurHeadFrame;
    if (iconid == -1) iconid = settings.CurHeadIcon;

    const T_base_headshow* frame = HeadShow(frameid, 0);
    if (Frame) Frame->SetSpriteName(frame ? frame->ICON : std::string());

    std::shared_ptr<engine::Texture2D> picture;
    if (const std::vector<uint8_t>* bytes = isDIY && HeadPicture ? HeadPicture(playerid) : nullptr; bytes && CustomHead) {
        constexpr int d = HeadData::HeadDiameter;
        picture = std::make_shared<engine::Texture2D>("customhead", d, d);
        if (!picture->LoadImage(*bytes)) {
            engine::LogError("HeadControl: the head picture of " + std::to_string(playerid) + " does not decode");
            picture.reset();
        }
    }
    if (CustomHead) CustomHead->gameObject()->SetActive(picture != nullptr);
    Show(Icon, picture == nullptr);
    if (picture) {
        CustomHead->SetMainTexture(picture);
        int w = 0, h = 0;
        HeadData::FitPicture(int(picture->width()), int(picture->height()), HeadData::HeadDiameter, w, h);
        CustomHead->SetDimensions(w, h);
        return;
    }
    if (!Icon) return;
    const T_base_headshow* icon = HeadShow(iconid, 1);
    Icon->SetSpriteName(icon ? icon->ICON : "head_" + std::to_string(carrer) + "_" + std::to_string(sex) + "_c");
}
