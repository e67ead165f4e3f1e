// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class QApplication;

namespace marvola {
class Random;
}

namespace marvola::qt {

// The game on the desktop, with the saved game at startFile loaded after the
// title picture when one is given. Without a display it prints one line and
// returns 1.
int runDesktop(int argc, char** argv, marvola::Random& random, const std::string& startFile = {});

// The game in an application already set up, watched for the ways it can be
// ended from outside; returns the exit status.
int playDesktop(marvola::Random& random, const std::string& startFile = {});

// What the program is to the desktop and to screen readers: its name, its
// icon, its look, Qt's own windows in German, no double click that reaches
// the window its first click opened; and only its dialog loops decide when it
// ends.
void setUpApplication(QApplication& app);
// Qt's own texts and formats in the game's language; again after every change.
void followGameLanguage();

} // namespace marvola::qt
