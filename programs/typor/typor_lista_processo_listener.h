// IListaProcessoListener: told of every change of a type's process list, with the new list; the
// search-fields page listens to the processes page of the same form.
#pragma once

#include "server/idl/enumerations.h"

#include <vector>

class IListaProcessoListener {
public:
    virtual void OnListaProcessoAlterada(const std::vector<QD_E_PROCESSO>& processos) = 0;

protected:
    ~IListaProcessoListener() = default;
};
