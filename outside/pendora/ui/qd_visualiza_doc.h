// QDVisualizaDoc: shows a document's file with the program the desktop chose for its kind
// (visualiza: views).
#pragma once

#include "util/text/zt_string.h"

namespace platform::ui {
class Wnd;
}

// Hands `caminho` to the desktop's opener. True once started; otherwise message 30 (the file
// could not be opened) owned by `janela`, and false. An empty path opens nothing and is false.
bool QDVisualizaDoc(platform::ui::Wnd* janela, const CZTString& caminho);
