#pragma once

class Translations;

// dorvikel --diagnose: what a builder, or a helper on a forum, needs to know of the port. Each
// way is tried while the program holds whatever privilege it was given; every capability goes
// before anything is printed. Needs no display. Each way is tried as a plain start tries them:
// --device and --simulate are not taken into account, so "the panel would use" means a start
// without them. Status 0 when a real port would be used, 1 when only the simulated receiver
// is left.
int RunDiagnosis(int argc, char** argv, Translations& translations);
