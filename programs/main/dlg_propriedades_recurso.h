// The properties dialog's template (dialog 131) as code.
#pragma once

#include "platform/ui/resource/dialog_template.h"

[[nodiscard]] platform::ui::DialogTemplate QDModeloPropriedades();
