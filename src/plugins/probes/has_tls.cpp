// Answers whether TLS can be had on this workstation, as the network plugin beside it finds, so that the program can
// ask without holding the network and TLS libraries until it talks to a server. Prints "tls" when it can.

#include "platform/environment/plugins.h"
#include "platform/net/network_plugin.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        if (!vestar::pluginFunction<vestar::HasTls>(vestar::networkPlugin, vestar::hasTlsFunction, "TLS")())
            return 1;
    } catch (...) {
        return 2;
    }
    std::fputs("tls\n", stdout);
    return 0;
}
