// The object of hints 23 and 24: a code handed to the tree, or filled by it.
#pragma once

#include "platform/ui/document/object.h"
#include "util/text/zt_string.h"

struct CLocanTextoHint : platform::ui::Object {
    CZTString strTexto;
};
