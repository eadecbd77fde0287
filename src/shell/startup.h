#pragma once

class App;

// From start-up to the end: the evaluation window as the default window, the
// application's Open step, then the event loop until the application quits.
// Windows still open at the end are dropped without their close steps.
// Returns the exit status.
int runApplication(App &app);
