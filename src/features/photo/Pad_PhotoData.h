#pragma once
// The photograph data object (registry field "_photoData"): the photo titles the player owns and
// the one chosen, kept in step with the server's two replies; the caption of the chosen title
// goes to the photograph panel when it exists.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class S_ASK_PHOTO_INFO;
class S_CHOOSE_PHOTO;
}  // namespace Com::Message

class Pad_PhotoData : public PadData_base {
public:
    using PadData_base::PadData_base;
    static Pad_PhotoData* Get();

    // The photograph panel shows a caption (its home sets this; unset while the panel is not made).
    static inline std::function<void(const std::string& up, const std::string& down)> SetWenYi;

    std::vector<int32_t> HaveWenYiID;
    int32_t currID = 1;

    void HavePhotDataInfo(const Com::Message::S_ASK_PHOTO_INFO& msg);
    void SetLastId(const Com::Message::S_CHOOSE_PHOTO& msg);
    // The two caption lines of the chosen title; none when no table row has its id.
    std::vector<std::string> InitLastInfo() const;
    // The caption of a title split at "|"; a caption without "|" has an empty second line.
    static std::vector<std::string> split(int32_t id);
    // The text "Photo"/"des_" + id with every "|" replaced by ",".
    static std::string DeleteStr(int32_t id);
    void SetLastInfo(const std::string& up, const std::string& down);

private:
    void PushCaption();
};
