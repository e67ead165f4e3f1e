#include "shell/game/Game.h"

#include "shell/game/MainWindow.h"
#include "shell/platform/PictureWindow.h"

namespace marvola {

int runGame(ui::DialogServices& services, Random& random) {
    showTitlePicture(services);
    MainWindow mainWindow(services, random);
    services.runModal(mainWindow);
    return 0;
}

} // namespace marvola
