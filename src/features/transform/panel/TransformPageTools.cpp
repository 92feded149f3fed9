#include "features/transform/panel/TransformPageTools.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "features/bag/BagPacks.h"
#include "features/transform/Pad_TransformData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace transformpages {

void Bind(const engine::Ref<UIButton>& button, engine::Ref<engine::Behaviour> target, const char* method) {
    if (button) EventDelegate::Set(button->onClick, EventDelegate(target, method));
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string Trans(std::string_view key) { return Text("Trans", key); }

int32_t BagCount(int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); }

int32_t BagNum(int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); }

Pad_TransformData* Data() { return Pad_TransformData::Get(); }

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

std::vector<AttGroup> SplitAtts(std::string_view text) {
    std::vector<AttGroup> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        const size_t comma = piece.find(',');
        if (comma != std::string_view::npos) {
            const std::string_view rest = piece.substr(comma + 1);
            out.push_back({ExtensionMethods::ToInt(piece.substr(0, comma)),
                           std::string(rest.substr(0, rest.find(',')))});
        }
        start = end + 1;
    }
    return out;
}

}  // namespace transformpages
