// QDDeletaArqDoc: removes a document file that a program extracted for viewing (deleta arquivo
// do documento: deletes the document's file).
#pragma once

#include "platform/hresult.h"

// Removes the file `caminho`, a read-only one included (the copy for viewing is left read-only).
// S_OK when it is gone, also when there was none or the path is empty; otherwise 0x80070000 |
// the Win32 error of the file layer (0x80070020 while another open holds it).
platform::HRESULT QDDeletaArqDoc(const char* caminho);
