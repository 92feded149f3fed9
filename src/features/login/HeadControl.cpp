#include "features/login/HeadControl.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_headshow.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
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

    SetFrame(frameid);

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

void HeadControl::SetFrame(int32_t frameid) {
    if (!Frame) return;
    const T_base_headshow* frame = HeadShow(frameid, 0);
    if (!frame) {
        Frame->SetSpriteName(std::string());
        Show(Frame, false);
        return;
    }
    Show(Frame, true);
    Frame->SetSpriteName(frame->ICON);
    std::vector<float> parts;
    size_t start = 0;
    while (start <= frame->POS.size()) {
        const size_t comma = std::min(frame->POS.find(',', start), frame->POS.size());
        const std::string part = frame->POS.substr(start, comma - start);
        char* end = nullptr;
        const float v = std::strtof(part.c_str(), &end);
        if (part.empty() || end != part.c_str() + part.size()) return;  // not a number: stays put
        parts.push_back(v);
        start = comma + 1;
    }
    if (parts.size() == 3) Frame->gameObject()->transform()->SetLocalPosition({parts[0], parts[1], parts[2]});
}

void HeadControl::SetSelfIcon() {
    const RoleInfo* role = PlayerManager::characterInfo;
    SetIcon(role && role->HaveCustomHead, -1, -1, -1, -1, -1);
}

void HeadControl::SetNullIcon() {
    if (CustomHead) CustomHead->gameObject()->SetActive(false);
    Show(Frame, false);
    Show(Icon, true);
    if (Icon) Icon->SetSpriteName("加号按钮");
}
