#pragma once
// The UI utilities and the head-show table sit above this layer, so start-up installs the few
// of their calls that the widget helpers need. Until then a style is not applied, a frame has
// no row and the number keyboard does not open; each such miss is logged once per call.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Ref.h"

class UILabel;

namespace common {

class WidgetServices {
public:
    // ICON and POS of a T_base_headshow row.
    struct HeadShowRow {
        std::string ICON;
        std::string POS;
    };
    using LabelStyle = std::function<void(UILabel& lab, std::string_view name)>;
    using HeadShowLookup = std::function<std::optional<HeadShowRow>(std::string_view id)>;
    using NumKeyBoard = std::function<void(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action,
                                           int posx, int posy)>;

    // UIUtility.ChangeFontStyle: one of the named label styles.
    static void SetChangeFontStyle(LabelStyle f);
    // UIUtility.TransfromFont: a label preset by name.
    static void SetTransfromFont(LabelStyle f);
    static void SetHeadShow(HeadShowLookup f);
    // ToolNumKeyBoard.Show of the tip manager.
    static void SetNumKeyBoard(NumKeyBoard f);

    static void ChangeFontStyle(UILabel& lab, std::string_view name);
    static void TransfromFont(UILabel& lab, std::string_view preset);
    static std::optional<HeadShowRow> HeadShow(std::string_view id);
    static void ShowNumKeyBoard(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action, int posx,
                                int posy);
};

}  // namespace common
