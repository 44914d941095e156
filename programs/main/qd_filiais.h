// Branch activation (command 32858): the branch picker on the company, the session and the app
// info's branch connection; a branch picked becomes the company name in the main window's title.
// User-interface thread.
#pragma once

// Runs the picker; with a branch picked, its name goes to the application information (and so
// into the title). Anything else changes nothing.
void QDAtivaFiliais();
