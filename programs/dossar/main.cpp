// Dossar, the document registration program.
#include "platform/ui/app/run_application.h"
#include "programs/dossar/dossar_app.h"

int main(int argc, char** argv) {
    CDossarApp app;
    return platform::ui::RunApplication(app, argc, argv);
}
