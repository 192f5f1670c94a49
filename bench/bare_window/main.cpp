// An empty main window. Prints a line once it is painted, and stays until its input ends.

#include "../painting.h"

#include <QMainWindow>

#include <iostream>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    const double afterPainting = vestar::untilPainted([&] { window.showMaximized(); });
    std::cout << "painted " << afterPainting << std::endl;
    std::cin.get();
}
