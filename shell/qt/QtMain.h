#pragma once

namespace marvola {
class Random;
}

namespace marvola::qt {

// The game on the desktop. Without a display it prints one line and returns 1.
int runDesktop(int argc, char** argv, marvola::Random& random);

} // namespace marvola::qt
