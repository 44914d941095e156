// The object of hint 24: the text into which the tree writes the code it proposes for a new type.
#pragma once

#include "platform/ui/document/object.h"
#include "util/text/zt_string.h"

struct CTyporProposta final : platform::ui::Object {
    CZTString strCodigo;
};
