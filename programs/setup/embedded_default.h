// The embedded default lives with the administration tool's library (outside/kelvo-admin), which
// kelvo-default and the tests use to seed the suite's data.
#pragma once

#include "outside/kelvo-admin/embedded_default.h"
