// An empty main window. Prints a line once it is painted, and stays until its input ends.

#include "../painting.h"

#include <QMainWindow>

#include <iostream>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    vestar::untilPainted([&] { window.showMaximized(); });
    std::cout << "painted" << std::endl;
    std::cin.get();
}
