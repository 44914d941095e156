// QD, the module's main program: its window opens and closes the company and starts the other
// programs.
#include "platform/ui/app/run_application.h"
#include "programs/main/qd_app.h"

int main(int argc, char** argv) {
    CQDApp app;
    return platform::ui::RunApplication(app, argc, argv);
}
