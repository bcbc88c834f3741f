#pragma once

class TAccessGuard;
class TApp;

// The process's permission check, made on first use on the data module's connection
// with the suite's dialogs; raises when there is no data module yet.
TApp& App();
bool AppExists();
// Ends the permission check, and with it the last employee granted, before the
// connection closes at shutdown.
void ReleaseApp();

// The guard of the program's guarded functions: asks App, making it on the first question.
TAccessGuard& AppGuard();
