#pragma once
#include "ui/DialogServices.h"

namespace marvola {

class Random;

// The whole program on one front end: the title picture, then the main window
// until it is closed. Returns the process exit status.
int runGame(ui::DialogServices& services, Random& random);

} // namespace marvola
