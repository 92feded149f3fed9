#pragma once
// The toolkit's popup list under a class of the program.
#include "uikit/UIPopupList.h"

class UIPopupListExt : public UIPopupList {
public:
    void Show() { UIPopupList::Show(); }
};
