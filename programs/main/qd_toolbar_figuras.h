// The main program's toolbar: its buttons and their pictures, drawn here one 16 x 15 square per
// button: an open folder (open the company), a folder with a cross (close it), a filing cabinet
// (archive locations), a tag (document types) and a page (document registration).
#pragma once

#include "platform/ui/resource/frame_templates.h"
#include "platform/ui/resource/resources.h"

[[nodiscard]] platform::ui::ToolBarTemplate QDBotoesToolBar();
[[nodiscard]] platform::ui::BitmapSource QDFigurasToolBar();
