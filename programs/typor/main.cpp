// Typor: the document-type registration program.
#include "platform/ui/app/run_application.h"
#include "programs/typor/typor_app.h"

int main(int argc, char** argv) {
    CTyporApp app;
    return platform::ui::RunApplication(app, argc, argv);
}
