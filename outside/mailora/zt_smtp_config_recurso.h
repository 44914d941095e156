// Mailora's resources: its dialog template, registered under Mailora's own module, where the
// window layer finds it while Mailora is the resource module.
#pragma once

// Registers them once; later calls do nothing.
void ZTMailoraRegistraRecursos();
