#pragma once
// Small helpers the liveness panel, its rows and views share: texts, labels, the data object.
#include <string>
#include <string_view>

#include "engine/object/Ref.h"

class Pad_ActiveData;
class UILabel;
class RoleInfo;

namespace activepanel {

Pad_ActiveData* Data();
const RoleInfo* Role();
int64_t RoleLevel();
std::string Text(std::string_view group, std::string_view key);
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
// A number with at least two digits ("09").
std::string TwoDigits(int v);
void ClickSound();
// Runs a link id through the text links (default opening); false when none is installed.
bool FollowLink(int linkId);

}  // namespace activepanel
