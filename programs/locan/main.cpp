// The location program.
#include "platform/ui/app/run_application.h"
#include "programs/locan/locan_app.h"

// Hands the app to RunApplication; its result becomes the exit status.
int main(int argc, char** argv) {
    CLocanApp app;
    return platform::ui::RunApplication(app, argc, argv);
}
