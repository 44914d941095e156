// Dossar's resources, registered once at start-up under the program's module.
#pragma once

void RegistraRecursosDossar();
