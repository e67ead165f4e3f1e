#include "shell/Game.h"

#include "shell/MainWindow.h"

namespace marvola {

int runGame(ui::DialogServices& services, Random& random) {
    MainWindow mainWindow(services, random);
    services.runModal(mainWindow);
    return 0;
}

} // namespace marvola
