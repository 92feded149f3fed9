/*
 * Does its work once, in Start: it adds a UIStretch to its own object and hands it the screen size
 * read at that moment.
 */
#include "ui/widgets/UISpriteFillScreen.h"

#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIStretch.h"

CORV_TYPE(UISpriteFillScreen, engine::Behaviour);

void UISpriteFillScreen::Start() {
    auto stretch = gameObject()->AddComponent<UIStretch>();
    stretch->style = UIStretch::Style::FitInternalKeepingRatio;
    stretch->initialSize = {float(engine::Device::ScreenWidth()), float(engine::Device::ScreenHeight())};
}
