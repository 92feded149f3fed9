#pragma once
// A sub-page of the bag panel with nothing of its own: a page slot that templates and the
// downloaded scripts may fill.
#include "ui/PageBase.h"

class BagOtherPage : public PageBase {};
