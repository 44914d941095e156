// Which processes (QD_E_PROCESSO) the documents that carry a document field (QD_E_CAMPO_DOC)
// belong to: what the type program's field list offers for the processes a type lists, and which
// search fields a type loses when a process leaves it. Processes are given as the groups of
// QDSimplifyProcesso (a settlement under its entry, an incoming protocol under the outgoing one).
// Constant table; any thread.
#pragma once

#include "server/idl/enumerations.h"

#include <span>

// The processes of field `eCampo`; empty for a free field (ids 0 to 41), which belongs to none,
// and for a value outside the enumeration.
[[nodiscard]] std::span<const QD_E_PROCESSO> QDGetProcessosFromCampo(QD_E_CAMPO_DOC eCampo);
