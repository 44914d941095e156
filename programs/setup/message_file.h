// The module's message file lives with the administration tool's library (outside/kelvo-admin).
#pragma once

#include "outside/kelvo-admin/message_file.h"
