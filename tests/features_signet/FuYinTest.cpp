// The signet page from the holy-suit panel's packaged template.
#include <gtest/gtest.h>

#include "features/holysuit/panel/signet/FuYin.h"
