// CQDDocument: the main program's document. It holds no records; it carries the program's
// commands: opening and closing the company, starting the module's and the suite's programs,
// and the enabling of every command by the company's state and the user's rights. The
// properties, branch and report commands are enabled here; their dialogs are their own.
// User-interface thread only.
#pragma once

#include "outside/pendora/ui/qd_common_doc.h"

class CQDDocument : public CQDCommonDoc {
public:
    CQDDocument();

private:
    void MapeiaEmpresa();
    void MapeiaProgramas();
    void MapeiaDireitos();
};
