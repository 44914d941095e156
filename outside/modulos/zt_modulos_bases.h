// The company databases that hold a module's data: the companies of the registry's company key
// whose data-folder value for the module prefix exists (ZTBuscaDiretorioEmpresa). Any thread.
#pragma once

#include "outside/modulos/zt_modulos_interfaces.h"

#include <vector>

// The databases of `prefixo`, in code order; a code too long to end with a NUL within the entry's
// 24 bytes is left out, as it could not be named whole. Empty when the company key is missing.
[[nodiscard]] std::vector<ZT_BASE_DADOS_PS> ZTListaBasesDados(const char* prefixo);
