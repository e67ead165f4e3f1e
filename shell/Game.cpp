/*
 * Shows the title picture, then runs the main window modally and returns 0 once it closes.
 */
#include "shell/Game.h"

#include "shell/MainWindow.h"
#include "shell/PictureWindow.h"

namespace marvola {

int runGame(ui::DialogServices& services, Random& random) {
    showTitlePicture(services);
    MainWindow mainWindow(services, random);
    services.runModal(mainWindow);
    return 0;
}

} // namespace marvola
