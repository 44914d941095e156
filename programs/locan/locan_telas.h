// The location program's dialog templates: the form (101), the masks dialog (112) and
// the copy dialog (131).
#pragma once

#include "platform/system/library.h"

namespace locan {

void RegisterTelas(platform::HMODULE programa);

}  // namespace locan
