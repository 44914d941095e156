// The location program's dialog templates: the form (101) and the masks dialog (112).
#pragma once

#include "platform/system/library.h"

namespace locan {

void RegisterTelas(platform::HMODULE programa);

}  // namespace locan
