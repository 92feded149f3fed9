/*
 * Turns attribute keys into texts and plays the click sound when PadHost's hook is set.
 */
#include "features/fashion/FashionWidgetTools.h"

#include "common/GameTexts.h"
#include "ui/PadHost.h"

namespace fashionui {

std::string AttName(int32_t key) { return common::GameTexts::Language("AttName", std::to_string(key)); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace fashionui
